// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The board from the keyboard. While the main window is active and no dialog or menu is open,
// the arrow keys move a board cursor over the 64 field pictures and the 16 palette pictures,
// and Space or Return clicks the picture under it, through the picture's own click. The cursor
// is separate from the Tab focus, which only the three buttons take.
//
// The rule for the keys: the arrows always belong to the cursor (the first one shows it, on a1
// or where it was hidden). Space and Return belong to the cursor while it is shown; while it
// is hidden they go to the focused button as ever. Tab and Shift+Tab hide the cursor and move
// to the buttons, so that Space presses the button Tab reached. A mouse click anywhere in the
// window hides the cursor until the next arrow key.
//
// A screen reader follows the cursor: every move gives the picture under it the accessibility
// focus (its name and description are read), and after Space the window's spoken notice says
// what the click did ("e4: valid move"), as after a click with the mouse.

#include <QObject>
#include <QString>
#include <functional>

#include "chess/model/picture.h"

class QKeyEvent;
class QMainWindow;

namespace chess::qt {

class ClickablePicture;
class CursorMark;
class SpokenNotice;

class BoardKeys : public QObject {
    Q_OBJECT

  public:
    using PictureOf = std::function<ClickablePicture*(Picture)>;

    // Watches the keys and clicks of `window`, whose pictures `pictureOf` gives; the cursor is
    // drawn on `surface`, the pictures' parent, above everything created on it before.
    // `notice` speaks the words of an action.
    BoardKeys(QMainWindow* window, QWidget* surface, SpokenNotice* notice, PictureOf pictureOf);
    ~BoardKeys() override;

    // After a mode's start or a message box: as soon as the window takes keys again, a screen
    // reader hears `words` (what the action did; the words of later actions join them while
    // they wait) and the picture under the cursor once more, if the cursor is shown.
    void AnnounceLater(const QString& words);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Whether `watched` is a widget of the window other than its menu bar.
    bool InWindow(QObject* watched) const;
    // The window takes board keys now: active, no dialog and no menu open.
    bool Listening() const;
    bool OnKey(const QKeyEvent& key);
    void Arrow(int key);
    void Press();
    void Hide();
    void Announce();

    QMainWindow* window_;
    CursorMark* mark_;
    SpokenNotice* notice_;
    PictureOf pictureOf_;
    Picture at_{}; // none until the first arrow key
    bool announce_ = false;
    QString words_;
};

} // namespace chess::qt
