#pragma once
// The six chess pieces, drawn from the solid chess glyphs of the DejaVu Sans font: white
// pieces light with a dark outline, black pieces dark with a light outline.

#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QString>

#include <array>
#include <string_view>

namespace pictures {

// The piece names in the order of the file names' loops.
inline constexpr std::array<std::string_view, 6> PieceNames{"king",   "queen",  "rook",
                                                            "knight", "bishop", "pawn"};

class PieceArtist {
  public:
    // Loads the font from its file; throws std::runtime_error when it cannot.
    explicit PieceArtist(const QString& fontFile);

    // Draws the piece into the square cell, standing on a common base line. white chooses
    // the piece colour.
    void Draw(QPainter& painter, const QRectF& cell, std::string_view piece, bool white) const;

  private:
    // The glyph of the piece, scaled to a cell of size 1 x 1 and placed on its base line.
    QPainterPath Shape(std::string_view piece) const;

    QString family_;
};

} // namespace pictures
