// The field pictures of run/res and the board picture compiled into the program.

#include <gtest/gtest.h>

#include "chess/window/board_geometry.h"

#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QString>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace {

const QString ResDir = QStringLiteral(QUORVANE_RUN_DIR "/res/");
constexpr std::array<const char*, 6> Pieces{"king", "queen", "rook", "knight", "bishop", "pawn"};
constexpr std::array<char, 2> Colours{'w', 'b'};

using chess::geometry::BoardLeft;
using chess::geometry::BoardTop;
using chess::geometry::FieldLeft;
using chess::geometry::FieldTop;

QImage Load(const QString& path) {
    QImage image(path);
    return image.convertToFormat(QImage::Format_RGB32);
}

QString PiecePicture(const char* piece, char pieceColour, char squareColour) {
    return ResDir + piece + "_" + pieceColour + squareColour + ".jpg";
}

QString EmptyPicture(char squareColour) {
    return ResDir + "empty_" + squareColour + ".jpg";
}

double Luminance(QRgb pixel) {
    return 0.299 * qRed(pixel) + 0.587 * qGreen(pixel) + 0.114 * qBlue(pixel);
}

// Mean luminance of a rectangle of the image.
double MeanLuminance(const QImage& image, const QRect& area) {
    double sum = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            sum += Luminance(image.pixel(x, y));
    return sum / (area.width() * area.height());
}

// Whether a pixel clearly differs between two pictures in some colour channel.
bool ClearlyDiffers(QRgb p, QRgb q) {
    return std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                     std::abs(qBlue(p) - qBlue(q))}) > 60;
}

// Share of the pixels that clearly differ between two pictures.
double ShareOfChangedPixels(const QImage& a, const QImage& b) {
    int changed = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (ClearlyDiffers(a.pixel(x, y), b.pixel(x, y))) ++changed;
    return double(changed) / (a.width() * a.height());
}

// Number of pixels that are clearly lighter in the first picture than in the second.
int ClearlyLighterPixels(const QImage& a, const QImage& b) {
    int lighter = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (Luminance(a.pixel(x, y)) > Luminance(b.pixel(x, y)) + 60) ++lighter;
    return lighter;
}

std::vector<QString> AllFieldPictures() {
    std::vector<QString> paths{EmptyPicture('w'), EmptyPicture('b')};
    for (const char* piece : Pieces)
        for (char pieceColour : Colours)
            for (char squareColour : Colours)
                paths.push_back(PiecePicture(piece, pieceColour, squareColour));
    return paths;
}

TEST(FieldPictures, AllTwentySixAreJpegsOfSixtyBySixty) {
    const std::vector<QString> paths = AllFieldPictures();
    ASSERT_EQ(paths.size(), 26u);
    for (const QString& path : paths) {
        SCOPED_TRACE(path.toStdString());
        QImage image;
        ASSERT_TRUE(image.load(path, "JPG"));
        EXPECT_EQ(image.size(), QSize(60, 60));
    }
}

TEST(FieldPictures, LightAndDarkSquaresAreClearlyDifferentWoods) {
    const QRect whole(0, 0, 60, 60);
    EXPECT_GT(MeanLuminance(Load(EmptyPicture('w')), whole) -
                  MeanLuminance(Load(EmptyPicture('b')), whole),
              50);
}

// Every piece stands out from its square, and a white piece is lighter than the black one on
// the same square (its body outweighs its dark outline), so no two files are swapped.
TEST(FieldPictures, EveryPieceIsClearlyVisibleOnBothSquares) {
    for (const char* piece : Pieces)
        for (char squareColour : Colours) {
            SCOPED_TRACE(std::string(piece) + " on " + squareColour);
            const QImage empty = Load(EmptyPicture(squareColour));
            const QImage white = Load(PiecePicture(piece, 'w', squareColour));
            const QImage black = Load(PiecePicture(piece, 'b', squareColour));
            EXPECT_GT(ShareOfChangedPixels(white, empty), 0.2);
            EXPECT_GT(ShareOfChangedPixels(black, empty), 0.2);
            EXPECT_GT(ClearlyLighterPixels(white, black), 1.1 * ClearlyLighterPixels(black, white));
        }
}

TEST(BoardPicture, IsCompiledInAtSixHundredBySixHundred) {
    QImage board;
    ASSERT_TRUE(board.load(":/pictures/board.png"));
    EXPECT_EQ(board.size(), QSize(600, 600));
    EXPECT_FALSE(QImage(":/pictures/quorvane.png").isNull());
}

// Each square of the board lies exactly under its field picture, in the field's wood: the
// 60 x 60 area under a field picture has the tone of the empty picture of its colour and holds
// none of the dark lines between the squares.
TEST(BoardPicture, SquaresLieUnderTheFieldPictures) {
    const QImage board = Load(":/pictures/board.png");
    ASSERT_EQ(board.size(), QSize(600, 600));
    const QRect whole(0, 0, 60, 60);
    const double lightTone = MeanLuminance(Load(EmptyPicture('w')), whole);
    const double darkTone = MeanLuminance(Load(EmptyPicture('b')), whole);
    for (int column = 1; column <= 8; ++column)
        for (int row = 1; row <= 8; ++row) {
            SCOPED_TRACE("column " + std::to_string(column) + ", row " + std::to_string(row));
            const QRect area(FieldLeft[column] - BoardLeft, FieldTop[row] - BoardTop, 60, 60);
            const bool dark = (column + row) % 2 == 0;
            EXPECT_NEAR(MeanLuminance(board, area), dark ? darkTone : lightTone, 6);
            double darkest = 255;
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x)
                    darkest = std::min(darkest, Luminance(board.pixel(x, y)));
            EXPECT_GT(darkest, 60);
        }
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
