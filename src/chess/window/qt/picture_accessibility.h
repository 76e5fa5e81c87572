// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader says about the field and palette pictures, in the user's language (the
// examples here are English). Every field picture is named after its field and what it shows
// ("e4, white pawn", "a8, empty"), every palette picture after its piece ("white rook", "rook,
// empty" once the set-up took the piece away, and ", disabled" while it takes no clicks). The
// highlight frames add their meaning to the description of the picture they surround
// ("selected", "valid move", "capture", "invalid", "target"). The texts follow the loaded
// picture files and the frames as the window shows them, so they stay true after every change
// of the board. They are made from what the core says each picture shows and what each frame
// means, never from file names or colours.

#include <QPointer>
#include <QString>
#include <QWidget>
#include <optional>

#include "chess/model/one_based_array.h"
#include "chess/model/picture.h"
#include "chess/window/chess_view.h"

namespace chess::qt {

// What a field or palette picture shows: "white pawn", or "empty" for an empty square.
QString PieceWords(const std::optional<Piece>& piece);

// The name of the field picture of `square` showing `piece`: "e4, white pawn".
QString FieldWords(Square square, const std::optional<Piece>& piece);

// What a frame with `mark` says about the picture it surrounds.
QString FrameWords(FrameMark mark);

class PictureAccessibility {
  public:
    // After `file` was loaded into `widget`, the picture `picture` of the window.
    void PictureLoaded(QWidget* widget, Picture picture, const PictureFile& file);
    // After palette slot 1..16 (shown by `widget`) was switched on or off.
    void PaletteEnabled(QWidget* widget, int slot, bool enabled);
    // After `frame` was shown around `widget`, or hidden.
    void FrameShown(int frame, QWidget* widget, FrameMark mark);
    void FrameHidden(int frame);

  private:
    struct Mark {
        QPointer<QWidget> Widget; // none while the frame is hidden
        QString Meaning;
    };

    void NamePalette(QWidget* widget, int slot) const;
    // The description of `widget`: the meanings of the frames around it, in frame order.
    void Describe(QWidget* widget) const;

    OneBasedArray<QString, PiecesPerSide> paletteContent_{};
    OneBasedArray<bool, PiecesPerSide> paletteDisabled_{};
    OneBasedArray<Mark, FrameCount> frames_{};
};

} // namespace chess::qt
