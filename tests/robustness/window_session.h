// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A user at the real main window: random actions taken through mouse clicks at the widgets'
// places and through the menu commands, every modal window answered as it opens. After any
// action, Broken() reads the widgets and names the first rule of the window that no longer
// holds. A session is reproducible from its seed.

#include <QPoint>
#include <random>
#include <string>
#include <unordered_map>

#include "chess/model/board.h"
#include "chess/window/qt/clickable_picture.h"
#include "support/qt/box_answerer.h"
#include "support/qt/qt_fixture.h"

namespace robustness {

class WindowSession {
  public:
    explicit WindowSession(unsigned seed);

    // Takes one random action; returns what it did, as "field 29 at 34,12" or "Game position:
    // rbPosEnd2 and Select".
    std::string Act();

    // The first broken rule, or "" when all hold.
    std::string Broken();

    qt_testing::Program& Windows() { return program_; }
    const qt_testing::BoxAnswerer& Answerer() const { return answerer_; }

  private:
    int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    // A left click at `at` inside `widget`, delivered to the main window as the platform would.
    void Click(QWidget* widget, QPoint at, bool takesClicks);
    void AnswerChooser(position::TfPosition& chooser);

    std::string ClickPicture(bool field, int number);
    std::string ClickButton();
    std::string MenuCommand();
    std::string Exit();

    std::string BrokenBoard() const;
    std::string BrokenPictures();
    std::string BrokenFrames() const;
    std::string BrokenOptions() const;

    // The test picture a picture shows, found once per decoded picture.
    QString Shown(const QLabel* picture);

    std::mt19937 random_;
    qt_testing::RunFolder folder_;
    qt_testing::BoxAnswerer answerer_;
    qt_testing::Program program_;
    std::string chooserAnswer_; // how the chooser was last closed
    std::string fault_;         // a fault seen while acting, reported by Broken()
    chess::TBoard drawn_;       // the board the opening or game-position command drew
    chess::OneBasedArray<QLabel*, 64> fields_{};
    chess::OneBasedArray<chess::qt::ClickablePicture*, 16> palette_{};
    std::size_t boxesChecked_ = 0;
    int clicksReported_ = 0; // clicked signals of the pictures and buttons
    std::unordered_map<qint64, QString> shown_;
};

} // namespace robustness
