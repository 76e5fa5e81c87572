#include "pieces.h"

#include <QFont>
#include <QFontDatabase>
#include <QLinearGradient>

#include <stdexcept>

namespace pictures {

namespace {

// The solid glyphs: king U+265A, queen U+265B, rook U+265C, bishop U+265D, knight U+265E,
// pawn U+265F.
char16_t GlyphOf(std::string_view piece) {
    if (piece == "king") return u'\u265A';
    if (piece == "queen") return u'\u265B';
    if (piece == "rook") return u'\u265C';
    if (piece == "bishop") return u'\u265D';
    if (piece == "knight") return u'\u265E';
    return u'\u265F';
}

// Share of the cell that the tallest piece fills, and where the pieces stand.
constexpr double PieceHeight = 0.78;
constexpr double BaseLine = 0.89;
constexpr double GlyphPixels = 1000; // glyph size for exact outlines before scaling down

// The glyph with its holes filled: the outer outline of the piece.
QPainterPath Silhouette(const QPainterPath& glyph) {
    QPainterPath filled;
    filled.setFillRule(Qt::WindingFill);
    for (const QPolygonF& polygon : glyph.toSubpathPolygons()) {
        QPainterPath part;
        part.addPolygon(polygon);
        filled = filled.united(part);
    }
    return filled.simplified();
}

struct PieceColors {
    QColor BodyTop, BodyBottom; // the body's gentle shading
    QColor Outline;             // the outline and the carved lines inside the piece
};

PieceColors ColorsOf(bool white) {
    if (white)
        return {QColor(0xFF, 0xFF, 0xFB), QColor(0xE6, 0xDD, 0xCB), QColor(0x1C, 0x17, 0x12)};
    return {QColor(0x4A, 0x45, 0x42), QColor(0x16, 0x14, 0x13), QColor(0xF4, 0xEE, 0xE2)};
}

} // namespace

PieceArtist::PieceArtist(const QString& fontFile) {
    const int id = QFontDatabase::addApplicationFont(fontFile);
    if (id < 0) throw std::runtime_error("cannot load the font " + fontFile.toStdString());
    family_ = QFontDatabase::applicationFontFamilies(id).value(0);
}

QPainterPath PieceArtist::Shape(std::string_view piece) const {
    QFont font(family_);
    font.setPixelSize(int(GlyphPixels));
    QPainterPath glyph;
    glyph.addText(0, 0, font, QString(QChar(GlyphOf(piece))));

    // All six glyphs share one scale, taken from the king, the tallest piece.
    QPainterPath king;
    king.addText(0, 0, font, QString(QChar(GlyphOf("king"))));
    const double scale = PieceHeight / king.boundingRect().height();

    const QRectF box = glyph.boundingRect();
    QTransform place;
    place.translate(0.5, BaseLine);
    place.scale(scale, scale);
    place.translate(-box.center().x(), -box.bottom());
    return place.map(glyph);
}

void PieceArtist::Draw(QPainter& painter, const QRectF& cell, std::string_view piece,
                       bool white) const {
    QTransform toCell;
    toCell.translate(cell.left(), cell.top());
    toCell.scale(cell.width(), cell.height());
    const QPainterPath glyph = toCell.map(Shape(piece));
    const QPainterPath outline = Silhouette(glyph);
    const PieceColors colors = ColorsOf(white);
    const double pen = cell.width() / 34;

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // A rim around the piece, then the filled outline in the line colour, then the body over
    // it, leaving the glyph's carved lines and the rim in the line colour.
    painter.setPen(QPen(colors.Outline, 2 * pen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(colors.Outline);
    painter.drawPath(outline);
    QLinearGradient shade(glyph.boundingRect().topLeft(), glyph.boundingRect().bottomLeft());
    shade.setColorAt(0, colors.BodyTop);
    shade.setColorAt(1, colors.BodyBottom);
    painter.setPen(Qt::NoPen);
    painter.setBrush(shade);
    painter.drawPath(glyph);
    painter.restore();
}

} // namespace pictures
