// SPDX-License-Identifier: GPL-3.0-or-later
// The board cursor as a sighted keyboard user sees it: rings at least 2 pixels wide that stand
// out by at least 3:1 from both squares and from every frame colour, and that look like no
// frame. Measured on the painted cursor and on the program's square pictures.
#include <QImage>
#include <QPainter>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

#include "chess/model/types.h"
#include "chess/window/qt/cursor_mark.h"

namespace {

// The relative luminance of a colour, as the web's accessibility guidelines define it.
double Luminance(QColor colour) {
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.red()) + 0.7152 * linear(colour.green()) +
           0.0722 * linear(colour.blue());
}

double Contrast(QColor a, QColor b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The cursor painted on a transparent 60 x 60 picture.
QImage PaintedCursor() {
    QWidget parent;
    chess::qt::CursorMark mark(&parent);
    mark.setGeometry(0, 0, 60, 60);
    QImage image(60, 60, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    mark.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image;
}

// The runs of one colour met from the left edge to the middle of row 30: colour and width.
struct ColourRun {
    QColor Colour;
    int Width;
};
std::vector<ColourRun> RunsFromTheEdge(const QImage& image) {
    std::vector<ColourRun> runs;
    for (int x = 0; x < 30; ++x) {
        const QColor pixel = image.pixelColor(x, 30);
        if (pixel.alpha() == 0) continue;
        if (!runs.empty() && runs.back().Colour == pixel)
            ++runs.back().Width;
        else
            runs.push_back({pixel, 1});
    }
    return runs;
}

// Every colour the cursor must stand out from: the darkest and lightest pixels of both empty
// square pictures, and the five frame colours.
std::vector<QColor> Backgrounds() {
    std::vector<QColor> colours;
    for (const char* file : {"empty_w.jpg", "empty_b.jpg"}) {
        const QImage square(QStringLiteral(QUORVANE_RUN_DIR "/res/") + QLatin1String(file));
        EXPECT_FALSE(square.isNull()) << file;
        QColor darkest = Qt::white, lightest = Qt::black;
        for (int y = 0; y < square.height(); ++y)
            for (int x = 0; x < square.width(); ++x) {
                const QColor pixel = square.pixelColor(x, y);
                if (Luminance(pixel) < Luminance(darkest)) darkest = pixel;
                if (Luminance(pixel) > Luminance(lightest)) lightest = pixel;
            }
        colours.push_back(darkest);
        colours.push_back(lightest);
    }
    for (const chess::FrameColor frame :
         {chess::Blue, chess::Green, chess::Yellow, chess::Red, chess::SpringGreen})
        colours.emplace_back(frame.Red, frame.Green, frame.Blue);
    return colours;
}

TEST(BoardCursorLook, TwoRingsOfTwoPixelsInsideTheFrameBars) {
    const std::vector<ColourRun> runs = RunsFromTheEdge(PaintedCursor());
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].Colour, chess::qt::CursorMark::Outer);
    EXPECT_EQ(runs[1].Colour, chess::qt::CursorMark::Inner);
    for (const ColourRun& run : runs)
        EXPECT_GE(run.Width, 2);
    const QImage image = PaintedCursor();
    for (int x = 0; x < 4; ++x)
        EXPECT_EQ(image.pixelColor(x, 30).alpha(), 0) << "column " << x << " is a frame's";
    EXPECT_GE(Contrast(runs[0].Colour, runs[1].Colour), 3.0);
}

TEST(BoardCursorLook, StandsOutFromBothSquaresAndEveryFrameColour) {
    for (const QColor& background : Backgrounds()) {
        const double best = std::max(Contrast(chess::qt::CursorMark::Outer, background),
                                     Contrast(chess::qt::CursorMark::Inner, background));
        EXPECT_GE(best, 3.0) << background.name().toStdString();
    }
}

} // namespace
