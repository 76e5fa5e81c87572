// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A picture that reports a left click, used for the 64 field pictures and the 16 palette
// pictures. It can be made unclickable without being greyed out: a palette picture that is
// switched off still shows its picture exactly as loaded.

#include <QLabel>

namespace chess::qt {

class ClickablePicture : public QLabel {
    Q_OBJECT

  public:
    explicit ClickablePicture(QWidget* parent);

    // Whether clicks are reported; the picture itself looks the same either way.
    void SetClickable(bool clickable);
    bool Clickable() const { return clickable_; }
    // A click from the keyboard: reported exactly as a mouse click, so only while clickable.
    void Activate();

  signals:
    // A left button pressed and released over the picture while it is clickable.
    void clicked();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    bool clickable_ = true;
    bool pressed_ = false;
};

} // namespace chess::qt
