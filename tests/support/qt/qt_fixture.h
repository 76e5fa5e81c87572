// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Helpers for the tests of the Qt windows: a run folder with test pictures and help texts,
// and the three windows as the program creates them. Modal windows are answered by a
// BoxAnswerer (box_answerer.h).

#include <QColor>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <ostream>
#include <string>
#include <string_view>

#include "chess/window/qt/program_windows.h"
#include "chess/window/window_layout.h"
#include "support/qt/box_answerer.h"

class QAction;
class QLabel;

// Shows a QString as text in test failures.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace qt_testing {

// The 26 picture names without folder and suffix: "empty_b", "empty_w", "king_wb", ...
const QStringList& PictureNames();

// The named font set the test runs with (tests/support/font_sets.cmake): the base name of the
// fontconfig file that ctest gives ("minimal", "gnome"), or "the system's fonts".
std::string FontSetName();

// A picture's path ("./res/empty_b.jpg") as the program writes it on this system: with
// backslashes on Windows.
QString Native(const char* path);

// The object name of the palette picture of slot 1..16: "imPiecesKing", "imPiecesQueen", ...,
// "imPiecesPion8".
const char* PaletteObjectName(int slot);
// Where White's piece of palette slot 1..16 stands at the start: "e1" for the king, "d1" for
// the queen, ..., "h2" for the eighth pawn.
const char* WhiteStartSquare(int slot);

// A temporary folder that the process works in while the object lives. With pictures, it
// holds res/ with the 26 pictures, each a 60 x 60 JPEG of its own solid colour, and the three
// help texts.
class RunFolder {
  public:
    explicit RunFolder(bool withPictures = true);
    ~RunFolder();

    void WritePictures();
    void WriteHelpTexts();
    // Writes `bytes` to a file of the folder, replacing what was there; missing folders on
    // the way are made.
    void WriteFile(const QString& relativePath, const QByteArray& bytes);
    // The bytes of a file of the folder; empty when it cannot be read.
    QByteArray ReadFile(const QString& relativePath) const;
    void Remove(const QString& relativePath);

  private:
    QTemporaryDir dir_;
    QString previous_;
};

// The name of the test picture that `picture` shows, found by its colour; empty when it
// shows none.
QString ShownPicture(const QLabel* picture);

// The three windows as the program creates them, the main window shown.
struct Program : chess::ProgramWindows {
    Program();
    QAction* Action(const char* name) const;
    // Triggers a menu item as a click on it would.
    void Choose(const char* name) const;
    // The field picture of the square written as "e4".
    QLabel* Field(std::string_view square) const;
    // Clicks the main window's widget `name` with the left mouse button.
    void Click(const char* name) const;
    // Clicks the field picture of the square written as "e4".
    void ClickField(std::string_view square) const;
    // Makes the main window the active window, the one the keyboard's input goes to; false
    // when it does not become active.
    bool Activate();
    template <typename Widget> Widget* Child(const char* name) const {
        return fChess.findChild<Widget*>(QLatin1String(name));
    }
};

// Every one of `actions`, the items of one menu or of the menu bar, has a mnemonic letter of
// its own, so that each letter reaches one item. `menu` names the menu in failures.
void ExpectOwnMnemonics(const QList<QAction*>& actions, const QString& menu);

// The board or palette picture at a place of the main window's client area: a field as "e4",
// a palette slot as "P3"; "elsewhere" when none is there. By the picture's top left corner, or
// by its whole geometry.
std::string PictureAt(const Program& program, QPoint topLeft);
std::string PictureAt(const Program& program, const QRect& geometry);

// Where highlight frame `frame` stands and in which colour, as "e4 #00FF00" or "P1 #0000FF";
// "hidden" when hidden.
std::string FrameOn(const Program& program, int frame);

// A window's or component's entry of the layout table as a rectangle.
inline QRect Rect(const chess::layout::Box& box) {
    return {box.X, box.Y, box.Width, box.Height};
}

} // namespace qt_testing
