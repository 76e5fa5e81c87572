// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/qt/qt_fixture.h"

#include "chess/window/window_layout.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QPixmap>
#include <QSet>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

#include "chess/model/types.h"
#include "chess/window/picture_files.h"
#include "support/test_notation.h"

namespace qt_testing {

namespace {

// A colour of its own for each picture, far enough apart to survive JPEG compression.
QColor PictureColour(int index) {
    // Hues step by 360/26 degrees and brightness alternates: index 1 gives hue 13 at value 150,
    // index 2 hue 27 at value 255, so neighbours differ in both.
    return QColor::fromHsv((index * 360) / 26, 255, index % 2 == 0 ? 255 : 150);
}

// The first picture that `isThere` accepts, named as in PictureAt.
std::string PictureWhere(const Program& program,
                         const std::function<bool(const QWidget&)>& isThere) {
    // Fields are looked up by their numbers 1..64 and named through SquareOf, then palette slots
    // 1..16 as "P" and the slot; the first match wins.
    for (int number = 1; number <= 64; ++number)
        if (isThere(*program.Child<QWidget>(QStringLiteral("imField%1").arg(number).toLatin1())))
            return chess::FieldName(chess::SquareOf(number));
    for (int slot = 1; slot <= 16; ++slot)
        if (isThere(*program.Child<QWidget>(PaletteObjectName(slot))))
            return "P" + std::to_string(slot);
    return "elsewhere";
}

// The sum of the three channel differences: 0 for equal colours, at most 765.
int Distance(QColor a, QColor b) {
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
           std::abs(a.blue() - b.blue());
}

} // namespace

QString Native(const char* path) {
    return QString::fromStdString(chess::NativePath(path));
}

const QStringList& PictureNames() {
    // Built once on first use: the two empty fields, then four colour suffixes for each of the six
    // pieces, 2 + 6 × 4 = 26 names whose positions are the indexes PictureColour is given.
    static const QStringList names = [] {
        QStringList list{QStringLiteral("empty_b"), QStringLiteral("empty_w")};
        for (const char* piece : {"king", "queen", "rook", "knight", "bishop", "pawn"})
            for (const char* colours : {"wb", "ww", "bb", "bw"})
                list << QStringLiteral("%1_%2").arg(QLatin1String(piece), QLatin1String(colours));
        return list;
    }();
    return names;
}

const char* PaletteObjectName(int slot) {
    return chess::layout::PaletteNames[slot];
}

const char* WhiteStartSquare(int slot) {
    static const char* const squares[] = {"e1", "d1", "h1", "a1", "b1", "g1", "f1", "c1",
                                          "a2", "b2", "c2", "d2", "e2", "f2", "g2", "h2"};
    // Slot 1 maps to index 0, so slot 1 gives "e1" and slot 9 "a2"; the slot must lie in 1..16.
    return squares[slot - 1];
}

RunFolder::RunFolder(bool withPictures) : previous_(QDir::currentPath()) {
    // dir_ is declared first, so the temporary folder exists before this runs; previous_ is the
    // working folder to return to.
    QDir::setCurrent(dir_.path());
    if (withPictures) {
        WritePictures();
        WriteHelpTexts();
    }
}

RunFolder::~RunFolder() {
    // The destructor body runs before dir_ is destroyed, so the process leaves the folder before
    // the folder is removed.
    QDir::setCurrent(previous_);
}

void RunFolder::WritePictures() {
    QDir(dir_.path()).mkpath(QStringLiteral("res"));
    for (int i = 0; i < PictureNames().size(); ++i) {
        QImage image(60, 60, QImage::Format_RGB32);
        image.fill(PictureColour(i));
        // Each picture takes its PictureNames entry as file name and that index's colour, the pair
        // ShownPicture later matches.
        image.save(dir_.filePath(QStringLiteral("res/%1.jpg").arg(PictureNames()[i])), "JPG");
    }
}

void RunFolder::WriteHelpTexts() {
    WriteFile(QStringLiteral("quick.txt"), "Quick start, line 1\nQuick start, line 2\n");
    WriteFile(QStringLiteral("chess.txt"), "The pieces\n\nThe board\n");
    WriteFile(QStringLiteral("help.txt"), "Program help: L\xc3\xa4ufer\n");
}

void RunFolder::WriteFile(const QString& relativePath, const QByteArray& bytes) {
    const QString path = dir_.filePath(relativePath);
    // Making the parent folder first lets paths such as "res/x.jpg" be written; when the file
    // cannot be opened nothing is written and nothing is reported.
    QFileInfo(path).dir().mkpath(QStringLiteral("."));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) file.write(bytes);
}

QByteArray RunFolder::ReadFile(const QString& relativePath) const {
    QFile file(dir_.filePath(relativePath));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void RunFolder::Remove(const QString& relativePath) {
    // A failed removal fails the test with the path but lets the test go on.
    EXPECT_TRUE(QFile::remove(dir_.filePath(relativePath))) << relativePath.toStdString();
}

std::string FontSetName() {
    const QString file = qEnvironmentVariable("FONTCONFIG_FILE");
    // completeBaseName drops only the last suffix, so "gnome.conf" gives "gnome".
    return file.isEmpty() ? "the system's fonts" : QFileInfo(file).completeBaseName().toStdString();
}

QString ShownPicture(const QLabel* picture) {
    const QPixmap pixmap = picture->pixmap();
    if (pixmap.isNull()) return {};
    // (30, 30) is the centre of a 60 x 60 test picture.
    const QColor centre = pixmap.toImage().pixelColor(30, 30);
    int best = -1;
    for (int i = 0; i < PictureNames().size(); ++i)
        if (best < 0 || Distance(centre, PictureColour(i)) < Distance(centre, PictureColour(best)))
            best = i;
    // The nearest colour counts only at a distance below 40; a picture whose centre is far from
    // all 26 colours gives an empty name.
    return Distance(centre, PictureColour(best)) < 40 ? PictureNames()[best] : QString();
}

Program::Program() {
    fChess.show();
    // Boxes the program opens while starting are answered before the constructor returns, or the
    // wait fails.
    SettleBoxes();
}

QAction* Program::Action(const char* name) const {
    return Child<QAction>(name);
}

void Program::Choose(const char* name) const {
    Action(name)->trigger();
    // Waiting on the boxes lets the menu item's whole effect finish before the test checks it.
    SettleBoxes();
}

QLabel* Program::Field(std::string_view square) const {
    const int number = chess::FieldNumber(chess::ParseField(square).value());
    return Child<QLabel>(QStringLiteral("imField%1").arg(number).toLatin1());
}

void Program::Click(const char* name) const {
    QWidget* widget = Child<QWidget>(name);
    // An ASSERT returns from this void function, so a missing widget fails the test without any
    // click.
    ASSERT_NE(widget, nullptr) << name;
    QTest::mouseClick(widget, Qt::LeftButton);
    SettleBoxes();
}

void Program::ClickField(std::string_view square) const {
    QWidget* picture = Field(square);
    ASSERT_NE(picture, nullptr) << square;
    QTest::mouseClick(picture, Qt::LeftButton);
    SettleBoxes();
}

// The main window itself: Qt counts a window active while one of its boxes is, even a box
// that has closed, so the wait is for the main window to be the active one.
bool Program::Activate() {
    fChess.activateWindow();
    // qWaitFor processes events until the condition holds or its default timeout passes, and
    // returns whether it held.
    return QTest::qWaitFor([this] { return QApplication::activeWindow() == &fChess; });
}

void ExpectOwnMnemonics(const QList<QAction*>& actions, const QString& menu) {
    QSet<QString> letters;
    for (const QAction* action : actions) {
        const QString letter = QKeySequence::mnemonic(action->text()).toString();
        // An item without a mnemonic gives an empty letter; two such items are also reported as a
        // letter used twice.
        EXPECT_FALSE(letter.isEmpty()) << action->text().toStdString();
        EXPECT_FALSE(letters.contains(letter))
            << menu.toStdString() << ": " << letter.toStdString() << " twice";
        letters.insert(letter);
    }
}

std::string PictureAt(const Program& program, QPoint topLeft) {
    return PictureWhere(program,
                        [topLeft](const QWidget& picture) { return picture.pos() == topLeft; });
}

std::string PictureAt(const Program& program, const QRect& geometry) {
    return PictureWhere(
        program, [&geometry](const QWidget& picture) { return picture.geometry() == geometry; });
}

std::string FrameOn(const Program& program, int frame) {
    const chess::qt::HighlightFrames& frames = program.fChess.Frames();
    if (!frames.Shown(frame)) return "hidden";
    const std::string at = PictureAt(program, frames.TopLeft(frame));
    // QColor::name gives "#rrggbb" in lower case; upper-casing turns it into the "#00FF00" form.
    return at + " " + frames.Colour(frame).name().toUpper().toStdString();
}

} // namespace qt_testing
