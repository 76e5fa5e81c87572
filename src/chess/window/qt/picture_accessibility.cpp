// SPDX-License-Identifier: GPL-3.0-or-later
#include "chess/window/qt/picture_accessibility.h"

#include <QCoreApplication>
#include <QStringList>

#include "chess/model/notation.h"
#include "chess/window/qt/piece_texts.h"
#include "common/translatable.h"

namespace chess::qt {

namespace {

// The words a screen reader says about pictures and frames, in the user's language.
QString Said(const char* text) {
    return QCoreApplication::translate("Quorvane", text);
}

const char* const Empty = QT_TRANSLATE_NOOP("Quorvane", "empty");

// Only a name that changes is set: every setting tells screen readers, and a flood of such
// news (a mode's start redraws the whole board) makes Orca drop what follows it.
void SetName(QWidget* widget, const QString& name) {
    if (widget->accessibleName() != name) widget->setAccessibleName(name);
}

} // namespace

QString PieceWords(const std::optional<Piece>& piece) {
    if (!piece) return Said(Empty);
    return PieceText(piece->Side, piece->Kind);
}

QString FieldWords(Square square, const std::optional<Piece>& piece) {
    return QStringLiteral("%1, %2").arg(QString::fromStdString(FieldName(square)),
                                        PieceWords(piece));
}

QString FrameWords(FrameMark mark) {
    switch (mark) {
    case FrameMark::Selected:
        return Said(QT_TRANSLATE_NOOP("Quorvane", "selected"));
    case FrameMark::Refused:
    case FrameMark::InvalidMove:
        return Said(QT_TRANSLATE_NOOP("Quorvane", "invalid"));
    case FrameMark::ValidMove:
        return Said(QT_TRANSLATE_NOOP("Quorvane", "valid move"));
    case FrameMark::Capture:
        return Said(QT_TRANSLATE_NOOP("Quorvane", "capture"));
    case FrameMark::Target:
    case FrameMark::SpecialTarget:
        return Said(QT_TRANSLATE_NOOP("Quorvane", "target"));
    case FrameMark::CaptureTarget:
        return Said(QT_TRANSLATE_NOOP("Quorvane", "target, capture"));
    case FrameMark::ForbiddenTarget:
        return Said(QT_TRANSLATE_NOOP("Quorvane", "target, invalid"));
    }
    return {};
}

void PictureAccessibility::PictureLoaded(QWidget* widget, Picture picture,
                                         const PictureFile& file) {
    if (picture.Kind == PictureKind::Field) {
        SetName(widget, FieldWords(SquareOf(picture.Number), file.Piece));
    } else if (picture.Kind == PictureKind::Palette) {
        paletteContent_[picture.Number] = PieceWords(file.Piece);
        NamePalette(widget, picture.Number);
    }
}

void PictureAccessibility::PaletteEnabled(QWidget* widget, int slot, bool enabled) {
    paletteDisabled_[slot] = !enabled;
    NamePalette(widget, slot);
}

// "white rook"; a slot that shows an empty field names the piece it holds otherwise: "rook,
// empty". ", disabled" follows while the slot takes no clicks.
void PictureAccessibility::NamePalette(QWidget* widget, int slot) const {
    QString name = paletteContent_[slot];
    if (name.isEmpty() || name == Said(Empty))
        name = PieceText(KindOfSlot(slot)) +
               (name.isEmpty() ? QString() : QStringLiteral(", ") + name);
    if (paletteDisabled_[slot])
        name += QStringLiteral(", ") + Said(QT_TRANSLATE_NOOP("Quorvane", "disabled"));
    SetName(widget, Said(QT_TRANSLATE_NOOP("Quorvane", "palette: %1")).arg(name));
}

void PictureAccessibility::FrameShown(int frame, QWidget* widget, FrameMark mark) {
    QPointer<QWidget> before = frames_[frame].Widget;
    frames_[frame] = {widget, FrameWords(mark)};
    if (before && before != widget) Describe(before);
    Describe(widget);
}

void PictureAccessibility::FrameHidden(int frame) {
    QPointer<QWidget> before = frames_[frame].Widget;
    frames_[frame] = {};
    if (before) Describe(before);
}

void PictureAccessibility::Describe(QWidget* widget) const {
    QStringList meanings;
    for (const Mark& mark : frames_)
        if (mark.Widget == widget && !meanings.contains(mark.Meaning)) meanings << mark.Meaning;
    const QString description = meanings.join(QStringLiteral("; "));
    if (widget->accessibleDescription() != description)
        widget->setAccessibleDescription(description);
}

} // namespace chess::qt
