// SPDX-License-Identifier: GPL-3.0-or-later
// Screenshots of the main window on a real X display (run under Xvfb at QT_SCALE_FACTOR 1 and
// 2): the frame of a selected field lies exactly on that field's picture, the field pictures
// lie over their squares and are enlarged smoothly, and the board comes at the screen's density.

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "chess/window/board_geometry.h"
#include "support/qt/qt_fixture.h"

namespace {

using namespace qt_testing;

using chess::geometry::BoardLeft;
using chess::geometry::BoardTop;
constexpr QRgb FrameBlue = 0xFF0000FF;

// The program in its real run folder, in the opening mode with the pawn on e2 selected.
class Screenshot : public ::testing::Test {
  protected:
    void SetUp() override {
        previous_ = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(QStringLiteral(QUORVANE_RUN_DIR)));
        program_ = std::make_unique<Program>();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&program_->fChess));
        program_->Choose("mChessBegin");
        QTest::mouseClick(Field(5, 2), Qt::LeftButton);
        scale_ = program_->fChess.devicePixelRatioF();
        // The client area's corner in the screenshot, below the menu bar.
        client_ = program_->fChess.centralWidget()->mapTo(&program_->fChess, QPoint(0, 0));
        // The X server shows what was painted once the blue frame around e2 is on the screen.
        const bool painted = QTest::qWaitFor([this] {
            shot_ = program_->fChess.screen()->grabWindow(program_->fChess.winId()).toImage();
            shot_ = shot_.convertToFormat(QImage::Format_RGB32);
            const QPoint corner = FieldRect(5, 2).topLeft() + QPoint(1, 1);
            return shot_.rect().contains(corner) && shot_.pixel(corner) == FrameBlue;
        });
        ASSERT_TRUE(painted) << "the selection frame never reached the screen";
        if (const char* folder = std::getenv("QUORVANE_SCREENSHOTS"))
            shot_.save(QStringLiteral("%1/main-window-scale-%2.png")
                           .arg(QString::fromLocal8Bit(folder))
                           .arg(scale_));
    }
    void TearDown() override {
        program_.reset();
        QDir::setCurrent(previous_);
    }

    QLabel* Field(int col, int row) const {
        return program_->Child<QLabel>(
            QStringLiteral("imField%1").arg(chess::FieldNumber(col, row)).toLatin1().constData());
    }
    // The screenshot's pixels of a rectangle given in client coordinates.
    QRect Device(QRect client) const {
        const QPoint corner = (client_ + client.topLeft()) * scale_;
        return QRect(corner, client.size() * scale_);
    }
    QRect FieldRect(int col, int row) const {
        const chess::geometry::Point at = chess::geometry::FieldPosition(col, row);
        return Device(
            QRect(at.X, at.Y, chess::geometry::PictureSize, chess::geometry::PictureSize));
    }

    std::unique_ptr<Program> program_;
    QString previous_;
    double scale_ = 1;
    QPoint client_;
    QImage shot_;
};

// Mean difference per channel between the screenshot at `area` and `picture` of that size.
double MeanDifference(const QImage& shot, QRect area, const QImage& picture) {
    double sum = 0;
    for (int y = 0; y < area.height(); ++y)
        for (int x = 0; x < area.width(); ++x) {
            const QRgb a = shot.pixel(area.x() + x, area.y() + y), b = picture.pixel(x, y);
            sum += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                   std::abs(qBlue(a) - qBlue(b));
        }
    return sum / (3.0 * area.width() * area.height());
}

TEST_F(Screenshot, IsTakenAtTheScaleOfTheScreen) {
    const double wanted =
        std::getenv("QT_SCALE_FACTOR") ? std::atof(std::getenv("QT_SCALE_FACTOR")) : 1;
    EXPECT_EQ(scale_, wanted);
    EXPECT_EQ(shot_.size(), program_->fChess.size() * scale_);
}

// The four bars of the frame cover exactly the outer 4 pixels of e2's picture.
TEST_F(Screenshot, TheFrameOfTheSelectedFieldLiesOnItsPicture) {
    const QRect field = FieldRect(5, 2);
    const int bar = static_cast<int>(4 * scale_);
    int blue = 0, ring = 0;
    for (int y = field.top(); y <= field.bottom(); ++y)
        for (int x = field.left(); x <= field.right(); ++x) {
            const bool onRing = x < field.left() + bar || x > field.right() - bar ||
                                y < field.top() + bar || y > field.bottom() - bar;
            if (!onRing) continue;
            ++ring;
            if (shot_.pixel(x, y) == FrameBlue) ++blue;
        }
    EXPECT_EQ(blue, ring) << "frame pixels that are not blue: " << ring - blue;

    // Just outside the field and just inside the ring, nothing is blue.
    for (const QPoint outside : {QPoint(field.left() - 1, field.center().y()),
                                 QPoint(field.right() + 1, field.center().y()),
                                 QPoint(field.center().x(), field.top() - 1),
                                 QPoint(field.center().x(), field.bottom() + 1),
                                 QPoint(field.left() + bar, field.top() + bar),
                                 QPoint(field.right() - bar, field.bottom() - bar)})
        EXPECT_NE(shot_.pixel(outside), FrameBlue) << outside.x() << "," << outside.y();
}

// Each field shows its picture file exactly over its square, enlarged smoothly to the screen's
// density: the screenshot matches a smooth enlargement of the file there, and matches it
// worse one screen pixel to the side.
TEST_F(Screenshot, FieldPicturesLieOverTheirSquaresAndAreEnlargedSmoothly) {
    for (const auto& [col, row, file] :
         {std::tuple{5, 2, "res/pawn_ww.jpg"}, std::tuple{5, 4, "res/empty_w.jpg"},
          std::tuple{4, 8, "res/queen_bb.jpg"}, std::tuple{1, 1, "res/rook_wb.jpg"}}) {
        const QRect field = FieldRect(col, row);
        const int bar = static_cast<int>(4 * scale_); // e2 carries the frame
        const QRect inside = field.adjusted(bar, bar, -bar, -bar);
        const QImage expected =
            QImage(QString::fromLatin1(file))
                .scaled(field.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                .convertToFormat(QImage::Format_RGB32)
                .copy(inside.translated(-field.topLeft()));
        const double here = MeanDifference(shot_, inside, expected);
        EXPECT_LT(here, 4) << file;
        EXPECT_GT(MeanDifference(shot_, inside.translated(1, 0), expected), here) << file;
    }

    if (scale_ < 2) return;
    // Doubled pixels would make every 2 x 2 block of the queen's picture a single colour.
    const QRect queen = FieldRect(4, 8);
    int blocks = 0, smooth = 0;
    for (int y = queen.top() + 8; y + 1 < queen.bottom() - 8; y += 2)
        for (int x = queen.left() + 8; x + 1 < queen.right() - 8; x += 2) {
            ++blocks;
            const QRgb p = shot_.pixel(x, y);
            if (shot_.pixel(x + 1, y) != p || shot_.pixel(x, y + 1) != p ||
                shot_.pixel(x + 1, y + 1) != p)
                ++smooth;
        }
    EXPECT_GT(smooth, blocks / 2);
}

// The board picture comes at the screen's density: on a double-density screen the sharp
// double-density board, pixel for pixel.
TEST_F(Screenshot, TheBoardComesAtTheScreensDensity) {
    const QImage board = QImage(scale_ >= 2 ? QStringLiteral(":/pictures/board@2x.png")
                                            : QStringLiteral(QUORVANE_PICTURES_DIR "/board.png"))
                             .convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(board.width(), 600 * scale_);
    // The left margin with the row digits, which no field picture covers.
    const QRect margin(0, 0, 40, 600);
    EXPECT_LT(MeanDifference(shot_, Device(margin.translated(BoardLeft, BoardTop)),
                             board.copy(QRect(margin.topLeft() * scale_, margin.size() * scale_))),
              1);
}

} // namespace
