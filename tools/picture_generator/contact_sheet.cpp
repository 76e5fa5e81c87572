// SPDX-License-Identifier: GPL-3.0-or-later
#include "contact_sheet.h"

#include <QPainter>

#include <array>
#include <string_view>

#include "field_pictures.h"
#include "geometry.h"

namespace pictures {

namespace {

// Four times the field size, so each field pixel becomes a 4 x 4 block on the right side of the
// sheet.
constexpr int Enlarged = 4 * FieldSize;
constexpr int Gap = 20;
// Each step leaves a 4-pixel seam between neighbouring pictures; RowStep leaves the same seam
// between rows.
constexpr int SmallStep = FieldSize + 4;
constexpr int RowStep = Enlarged + 4;
// The enlarged block starts after a margin, four true-size columns and a second gap.
constexpr int LargeLeft = Gap + 4 * SmallStep + Gap;

constexpr std::array<std::string_view, 7> RowNames{"empty",  "king", "queen", "bishop",
                                                   "knight", "rook", "pawn"};

// The files of a row in the order of its columns.
QStringList RowFiles(std::string_view name) {
    // Only the light and dark empty squares, so this row fills just the first two columns and
    // leaves the other two grey.
    if (name == "empty") return {FieldFileName(false), FieldFileName(true)};
    QStringList files;
    // The outer loop is the piece colour and the inner one the square colour, giving white on
    // light, white on dark, black on light, black on dark.
    for (bool whitePiece : {true, false})
        for (bool darkSquare : {false, true})
            files << FieldFileName(name, whitePiece, darkSquare);
    return files;
}

} // namespace

QImage ContactSheet(const QDir& res) {
    // The width is the large block's left edge plus four enlarged columns, with the last seam
    // swapped for the right margin; the height is two margins and seven rows without the last
    // row's seam.
    QImage sheet(LargeLeft + 4 * (Enlarged + 4) + Gap - 4, 2 * Gap + 7 * RowStep - 4,
                 QImage::Format_RGB32);
    sheet.fill(QColor(0x80, 0x80, 0x80));
    QPainter painter(&sheet);
    // Turned off so the enlarged copies repeat pixels instead of blending them.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    for (int row = 0; row < int(RowNames.size()); ++row) {
        const QStringList files = RowFiles(RowNames[row]);
        const int top = Gap + row * RowStep;
        for (int column = 0; column < files.size(); ++column) {
            const QImage picture(res.filePath(files[column]));
            // The true-size copy is centred vertically against the enlarged one, (Enlarged -
            // FieldSize) / 2, which is 1.5 field sizes, below the row's top.
            painter.drawImage(Gap + column * SmallStep, top + (Enlarged - FieldSize) / 2, picture);
            painter.drawImage(QRect(LargeLeft + column * (Enlarged + 4), top, Enlarged, Enlarged),
                              picture);
        }
    }
    return sheet;
}

} // namespace pictures
