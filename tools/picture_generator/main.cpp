// SPDX-License-Identifier: GPL-3.0-or-later
// Draws every picture of the program and writes them into the source tree:
//   run/res/*.jpg                                   the 26 field pictures, read at run time
//   src/chess/window/qt/pictures/board.png          the board, compiled into the program
//   src/chess/window/qt/pictures/board@2x.png       the board for screens of double density
//   src/chess/window/qt/pictures/quorvane.png       the program icon, 256 x 256
//   packaging/icons/quorvane-48.png (64, 128)       the icon in the smaller installed sizes
// Usage: picture_generator SOURCE_DIR [PREVIEW_DIR]
// With PREVIEW_DIR it also writes preview pictures there: the contact sheet of the field
// pictures (contact-sheet.png), and the board with the start position laid over it as the main
// window shows it (window.png, and its corner enlarged in corner.png).

#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>
#include <exception>
#include <stdexcept>

#include "board.h"
#include "contact_sheet.h"
#include "field_pictures.h"
#include "geometry.h"
#include "icon.h"
#include "pieces.h"

namespace {

using namespace pictures;

const QString LabelFont = "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf";
constexpr int JpegQuality = 92;
constexpr int IconSize = 256;
constexpr int SmallIconSizes[] = {48, 64, 128};

void Save(const QImage& image, const QString& path, int quality = -1) {
    if (!image.save(path, nullptr, quality))
        throw std::runtime_error("cannot write " + path.toStdString());
}

void WriteFieldPictures(const QDir& res) {
    for (bool darkSquare : {false, true})
        Save(EmptyField(darkSquare), res.filePath(FieldFileName(darkSquare)), JpegQuality);
    for (std::string_view piece : PieceNames)
        for (bool whitePiece : {true, false})
            for (bool darkSquare : {false, true})
                Save(PieceField(piece, whitePiece, darkSquare),
                     res.filePath(FieldFileName(piece, whitePiece, darkSquare)), JpegQuality);
}

QString LoadFamily(const QString& file) {
    const int id = QFontDatabase::addApplicationFont(file);
    if (id < 0) throw std::runtime_error("cannot load the font " + file.toStdString());
    return QFontDatabase::applicationFontFamilies(id).value(0);
}

// The board as the main window shows it, with the start position read back from the written
// field pictures, its bottom-left corner enlarged, and the contact sheet of the field pictures.
void WritePreviews(const QDir& res, const QImage& board, const QDir& preview) {
    QImage window(BoardSize + 2 * BoardLeft, BoardSize + 2 * BoardTop, QImage::Format_RGB32);
    window.fill(QColor(0xF0, 0xF0, 0xF0));
    QPainter painter(&window);
    painter.drawImage(BoardLeft, BoardTop, board);
    constexpr std::string_view backRow[8] = {"rook", "knight", "bishop", "queen",
                                             "king", "bishop", "knight", "rook"};
    for (int column = 1; column <= 8; ++column)
        for (int row = 1; row <= 8; ++row) {
            const bool dark = IsDarkSquare(column, row);
            QString name = FieldFileName(dark);
            if (row <= 2 || row >= 7)
                name = FieldFileName(row == 1 || row == 8 ? backRow[column - 1] : "pawn", row <= 2,
                                     dark);
            const chess::geometry::Point at = chess::geometry::FieldPosition(column, row);
            painter.drawImage(at.X, at.Y, QImage(res.filePath(name)));
        }
    painter.end();
    Save(window, preview.filePath("window.png"));
    Save(window.copy(0, BoardSize / 2, BoardSize / 2, BoardSize / 2 + 2 * BoardTop)
             .scaled(BoardSize, BoardSize + 4 * BoardTop),
         preview.filePath("corner.png"));

    Save(ContactSheet(res), preview.filePath("contact-sheet.png"));
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: picture_generator SOURCE_DIR [PREVIEW_DIR]\n");
        return 2;
    }
    try {
        const QDir source(QString::fromLocal8Bit(argv[1]));
        const QDir res(source.filePath("run/res"));
        const QDir compiled(source.filePath("src/chess/window/qt/pictures"));
        const QDir icons(source.filePath("packaging/icons"));
        if (!source.mkpath("run/res") || !source.mkpath("src/chess/window/qt/pictures") ||
            !source.mkpath("packaging/icons"))
            throw std::runtime_error("cannot create the output folders");

        WriteFieldPictures(res);
        const QString labelFamily = LoadFamily(LabelFont);
        const QImage board = BoardPicture(labelFamily);
        Save(board, compiled.filePath("board.png"));
        Save(BoardPicture(labelFamily, 2), compiled.filePath("board@2x.png"));
        Save(ProgramIcon(IconSize), compiled.filePath("quorvane.png"));
        for (int size : SmallIconSizes)
            Save(ProgramIcon(size), icons.filePath(QString("quorvane-%1.png").arg(size)));

        if (argc == 3) {
            const QDir preview(QString::fromLocal8Bit(argv[2]));
            if (!preview.mkpath(".")) throw std::runtime_error("cannot create the preview folder");
            WritePreviews(res, board, preview);
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "picture_generator: %s\n", error.what());
        return 1;
    }
    return 0;
}
