// SPDX-License-Identifier: GPL-3.0-or-later
#include "position/qt/tf_position.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "chess/window/window_layout.h"
#include "common/qt/event_guard.h"
#include "common/qt/layout_place.h"
#include "common/qt/program_fonts.h"
#include "common/qt/program_texts.h"
#include "common/qt/screen_fit.h"

namespace position {

namespace {

// The radio buttons' captions by position number, in the order of the layout table.
constexpr chess::OneBasedArray<const char*, 6> RadioCaptions{{
    QT_TRANSLATE_NOOP("Quorvane", " Opening I"),
    QT_TRANSLATE_NOOP("Quorvane", " Opening II"),
    QT_TRANSLATE_NOOP("Quorvane", " Endgame I"),
    QT_TRANSLATE_NOOP("Quorvane", " Endgame II"),
    QT_TRANSLATE_NOOP("Quorvane", " Middle game I"),
    QT_TRANSLATE_NOOP("Quorvane", " Middle game II"),
}};

} // namespace

TfPosition::TfPosition(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("fPosition"));
    setWindowTitle(QCoreApplication::translate("Quorvane", "Quorvane: Game position"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // Closing the chooser never quits the application, even when it is the last visible window.
    setAttribute(Qt::WA_QuitOnClose, false);
    setFont(common::qt::UiFont(17));
    setFixedSize(chess::layout::Chooser.Width, chess::layout::Chooser.Height);
    move(chess::layout::Chooser.X, chess::layout::Chooser.Y);

    Label1 = common::qt::PlaceAt(
        new QLabel(QCoreApplication::translate("Quorvane", "Select sample game position:"), this),
        chess::layout::ChooserCaption);
    // Index 1..6 matches RadioCaptions and PositionRadios; the captions are translated once here,
    // with the catalogue loaded when the chooser is made.
    for (int number = 1; number <= 6; ++number)
        RadioButtons[number] = common::qt::PlaceAt(
            new QRadioButton(common::qt::Translated(RadioCaptions[number]), this),
            chess::layout::PositionRadios[number]);
    // selected_ starts at OpeningI, so one button is checked before the first Select.
    RadioButtons[selected_]->setChecked(true);

    btSelect = common::qt::PlaceAt(
        new QPushButton(QCoreApplication::translate("Quorvane", "Select"), this),
        chess::layout::SelectButton);
    btSelect->setDefault(true);
    connect(btSelect, &QPushButton::clicked, this,
            [this] { common::qt::RunGuarded(this, [this] { btSelectClick(); }); });
}

void TfPosition::btSelectClick() {
    // Radio buttons that share this dialog as parent are exclusive, so at most one is checked; if
    // none is, selected_ keeps its last number.
    for (int number = 1; number <= 6; ++number)
        if (RadioButtons[number]->isChecked()) {
            selected_ = number;
            break;
        }
    // fields_ is set before accept(), so a caller that reads Fields() after exec() returns sees
    // the new position.
    fields_ = SelectPosition(selected_);
    accept();
}

void TfPosition::showEvent(QShowEvent* event) {
    // Runs on every showing, not only the first, before the base handler.
    common::qt::KeepOnScreen(this);
    QDialog::showEvent(event);
}

void TfPosition::reject() {
    // Rechecks the last accepted choice, undoing clicks not confirmed with Select; fields_ is left
    // as it was.
    RadioButtons[selected_]->setChecked(true);
    QDialog::reject();
}

} // namespace position
