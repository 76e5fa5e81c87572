// SPDX-License-Identifier: GPL-3.0-or-later
#include "position/qt/tf_position.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "common/qt/event_guard.h"
#include "common/qt/program_fonts.h"
#include "common/qt/program_texts.h"
#include "common/qt/screen_fit.h"

namespace position {

namespace {

struct RadioButton {
    const char* Name;
    const char* Caption;
    int Left, Top;
};

// By position number: three columns (openings, endgames, middle games) of two.
constexpr chess::OneBasedArray<RadioButton, 6> RadioLayout{{{
    {"rbPosOp1", QT_TRANSLATE_NOOP("Quorvane", " Opening I"), 10, 48},
    {"rbPosOp2", QT_TRANSLATE_NOOP("Quorvane", " Opening II"), 10, 88},
    {"rbPosEnd1", QT_TRANSLATE_NOOP("Quorvane", " Endgame I"), 194, 48},
    {"rbPosEnd2", QT_TRANSLATE_NOOP("Quorvane", " Endgame II"), 194, 88},
    {"rbPosMid1", QT_TRANSLATE_NOOP("Quorvane", " Middle game I"), 384, 48},
    {"rbPosMid2", QT_TRANSLATE_NOOP("Quorvane", " Middle game II"), 384, 88},
}}};

} // namespace

TfPosition::TfPosition(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("fPosition"));
    setWindowTitle(QCoreApplication::translate("Quorvane", "Quorvane: Game position"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setAttribute(Qt::WA_QuitOnClose, false);
    setFont(common::qt::UiFont(17));
    setFixedSize(536, 173);
    move(234, 143);

    Label1 =
        new QLabel(QCoreApplication::translate("Quorvane", "Select sample game position:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->move(10, 10);
    Label1->adjustSize();

    for (int number = 1; number <= 6; ++number) {
        const RadioButton& layout = RadioLayout[number];
        auto* radio = new QRadioButton(common::qt::Translated(layout.Caption), this);
        radio->setObjectName(QLatin1String(layout.Name));
        radio->setGeometry(layout.Left, layout.Top, radio->sizeHint().width(), 27);
        RadioButtons[number] = radio;
    }
    RadioButtons[selected_]->setChecked(true);

    btSelect = new QPushButton(QCoreApplication::translate("Quorvane", "Select"), this);
    btSelect->setObjectName(QStringLiteral("btSelect"));
    btSelect->setGeometry(429, 136, 94, 31);
    btSelect->setDefault(true);
    connect(btSelect, &QPushButton::clicked, this,
            [this] { common::qt::RunGuarded(this, [this] { btSelectClick(); }); });
}

void TfPosition::ShowModal() {
    exec();
}

void TfPosition::btSelectClick() {
    for (int number = 1; number <= 6; ++number)
        if (RadioButtons[number]->isChecked()) {
            selected_ = number;
            break;
        }
    fields_ = SelectPosition(selected_);
    accept();
}

void TfPosition::showEvent(QShowEvent* event) {
    common::qt::KeepOnScreen(this);
    QDialog::showEvent(event);
}

void TfPosition::reject() {
    RadioButtons[selected_]->setChecked(true);
    QDialog::reject();
}

} // namespace position
