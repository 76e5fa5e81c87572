// SPDX-License-Identifier: GPL-3.0-or-later
// The field pictures of run/res and the board picture compiled into the program.

#include <gtest/gtest.h>

#include "chess/window/board_geometry.h"
#include "chess/window/qt/program_start.h"
#include "chess/window/qt/raw_picture.h"

#include <QColor>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QResource>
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

// Every piece stands out from its square (the pawn, the smallest piece, changes about a sixth
// of its picture), and a white piece is lighter than the black one on the same square (its
// body outweighs its dark outline), so no two files are swapped.
TEST(FieldPictures, EveryPieceIsClearlyVisibleOnBothSquares) {
    for (const char* piece : Pieces)
        for (char squareColour : Colours) {
            SCOPED_TRACE(std::string(piece) + " on " + squareColour);
            const QImage empty = Load(EmptyPicture(squareColour));
            const QImage white = Load(PiecePicture(piece, 'w', squareColour));
            const QImage black = Load(PiecePicture(piece, 'b', squareColour));
            EXPECT_GT(ShareOfChangedPixels(white, empty), 0.12);
            EXPECT_GT(ShareOfChangedPixels(black, empty), 0.12);
            EXPECT_GT(ClearlyLighterPixels(white, black), 1.1 * ClearlyLighterPixels(black, white));
        }
}

// The rows of a piece picture that hold the piece: from the first to the last row in which at
// least two pixels clearly differ from the empty square.
struct Rows {
    int Top = -1, Bottom = -1;
    int Height() const { return Bottom - Top + 1; }
};

Rows PieceRows(const QImage& piece, const QImage& empty) {
    Rows rows;
    for (int y = 0; y < piece.height(); ++y) {
        int changed = 0;
        for (int x = 0; x < piece.width(); ++x)
            if (ClearlyDiffers(piece.pixel(x, y), empty.pixel(x, y))) ++changed;
        if (changed < 2) continue;
        if (rows.Top < 0) rows.Top = y;
        rows.Bottom = y;
    }
    return rows;
}

// The pieces are told apart by their height as in a club set: king > queen > bishop and
// knight (about equal) > rook > pawn, and all of them stand on one base line, in every
// colour on every square.
TEST(FieldPictures, PiecesKeepTheirHeightOrderOnOneBaseLine) {
    for (char pieceColour : Colours)
        for (char squareColour : Colours) {
            SCOPED_TRACE(std::string(1, pieceColour) + " on " + squareColour);
            const QImage empty = Load(EmptyPicture(squareColour));
            const auto rows = [&](const char* piece) {
                return PieceRows(Load(PiecePicture(piece, pieceColour, squareColour)), empty);
            };
            const Rows king = rows("king"), queen = rows("queen"), bishop = rows("bishop"),
                       knight = rows("knight"), rook = rows("rook"), pawn = rows("pawn");
            EXPECT_GE(king.Height(), queen.Height() + 2);
            EXPECT_GE(queen.Height(), std::max(bishop.Height(), knight.Height()) + 2);
            EXPECT_LE(std::abs(bishop.Height() - knight.Height()), 2);
            EXPECT_GE(std::min(bishop.Height(), knight.Height()), rook.Height() + 3);
            EXPECT_GE(rook.Height(), pawn.Height() + 3);
            for (const Rows& piece : {queen, bishop, knight, rook, pawn})
                EXPECT_NEAR(piece.Bottom, king.Bottom, 1);
        }
}

TEST(BoardPicture, IsCompiledInAtSixHundredBySixHundred) {
    const QImage board = chess::qt::RawResourcePicture(QStringLiteral(":/pictures/board.raw"));
    ASSERT_FALSE(board.isNull());
    EXPECT_EQ(board.size(), QSize(600, 600));
}

// The raw board that the window paints is the board picture pixel for pixel, stored
// uncompressed and shown in place, without a copy.
TEST(BoardPicture, RawFormIsTheBoardShownInPlace) {
    const QResource raw(QStringLiteral(":/pictures/board.raw"));
    ASSERT_TRUE(raw.isValid());
    ASSERT_EQ(raw.compressionAlgorithm(), QResource::NoCompression);
    const QImage board = chess::qt::RawPicture(raw.data(), raw.size());
    EXPECT_EQ(board, Load(QStringLiteral(QUORVANE_PICTURES_DIR "/board.png")));
    EXPECT_EQ(board.constBits(), raw.data() + chess::qt::RawPictureHeadSize);
}

// The window icon is the drawn icon pixel for pixel, its transparent corners included, taken
// from the raw form compiled into the program.
TEST(ProgramIcon, IsTheDrawnIconWithItsTransparency) {
    const QImage drawn = QImage(QStringLiteral(QUORVANE_PICTURES_DIR "/quorvane.png"))
                             .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    ASSERT_EQ(drawn.size(), QSize(256, 256));
    const QIcon icon = chess::ProgramIcon();
    ASSERT_EQ(icon.availableSizes(), QList<QSize>{QSize(256, 256)});
    const QImage shown =
        icon.pixmap(QSize(256, 256)).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(shown, drawn);
    EXPECT_EQ(qAlpha(shown.pixel(0, 0)), 0);
}

// A raw picture, opaque or with alpha, survives the trip through its bytes from an aligned
// and from an unaligned place and keeps its pixel format; data that is cut off, is no raw
// picture or names another pixel format gives no picture.
TEST(RawPicture, RoundTripsAndRefusesBrokenData) {
    QImage opaque(7, 3, QImage::Format_RGB32);
    QImage seeThrough(7, 3, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 7; ++x) {
            opaque.setPixel(x, y, qRgb(x * 30, y * 80, 200));
            seeThrough.setPixel(x, y, qPremultiply(qRgba(x * 30, y * 80, 200, x * 40)));
        }
    const auto picture = [](const QByteArray& bytes, qsizetype skip = 0) {
        return chess::qt::RawPicture(reinterpret_cast<const uchar*>(bytes.constData()) + skip,
                                     bytes.size() - skip);
    };
    for (const QImage& original : {opaque, seeThrough}) {
        SCOPED_TRACE(original.hasAlphaChannel() ? "with alpha" : "opaque");
        const QByteArray bytes = chess::qt::RawPictureBytes(original);
        EXPECT_EQ(picture(bytes), original);
        EXPECT_EQ(picture(bytes).format(), original.format());
        EXPECT_EQ(picture(QByteArray(1, '\0') + bytes, 1), original); // unaligned

        EXPECT_TRUE(picture(bytes.left(bytes.size() - 1)).isNull());
        QByteArray other = bytes;
        other[0] = 'X';
        EXPECT_TRUE(picture(other).isNull());
        QByteArray otherFormat = bytes;
        otherFormat[16] = static_cast<char>(QImage::Format_RGB888);
        EXPECT_TRUE(picture(otherFormat).isNull());
    }
    EXPECT_TRUE(chess::qt::RawPicture(nullptr, 0).isNull());
}

// Each square of the board lies exactly under its field picture, in the field's wood: the
// 60 x 60 area under a field picture has the tone of the empty picture of its colour and holds
// none of the dark lines between the squares.
TEST(BoardPicture, SquaresLieUnderTheFieldPictures) {
    const QImage board = Load(QStringLiteral(QUORVANE_PICTURES_DIR "/board.png"));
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
