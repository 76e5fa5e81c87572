// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/qt/tf_help.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>

#include "chess/window/window_layout.h"
#include "common/file_load_error.h"
#include "common/qt/layout_place.h"
#include "common/qt/program_fonts.h"
#include "common/qt/program_language.h"
#include "common/qt/screen_fit.h"
#include "common/qt/text_direction.h"

namespace help {

TfHelp::TfHelp(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("fHelp"));
    setWindowTitle(QStringLiteral("Quorvane"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // Closing the main window ends the program even while this window is open.
    setAttribute(Qt::WA_QuitOnClose, false);
    setFont(common::qt::UiFont(17));
    setFixedSize(chess::layout::HelpWindow.Width, chess::layout::HelpWindow.Height);
    move(chess::layout::HelpWindow.X, chess::layout::HelpWindow.Y);
}

// The title, the text box and the button, made when the window is first filled or shown: the
// program starts without paying for the text box and its fixed-pitch font.
void TfHelp::BuildContents() {
    if (Memo1) return;
    using common::qt::PlaceAt;
    stTitle = new QLabel(this);
    PlaceAt(stTitle, chess::layout::HelpTitle);
    QFont titleFont = common::qt::UiFont(20);
    titleFont.setBold(true);
    stTitle->setFont(titleFont);
    FitTitle(QCoreApplication::translate("Quorvane", "\"Quorvane\" quick start."));

    Memo1 = new QPlainTextEdit(this);
    PlaceAt(Memo1, chess::layout::HelpText);
    Memo1->setReadOnly(true);
    Memo1->setFont(common::qt::HelpFont(17));
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Memo1->setFocusPolicy(Qt::ClickFocus); // the Tab key passes it by
    Memo1->setTabChangesFocus(true);
    common::qt::RunTextLikeWindow(Memo1);

    btClose = new QPushButton(QCoreApplication::translate("Quorvane", "Close"), this);
    PlaceAt(btClose, chess::layout::CloseButton);
    connect(btClose, &QPushButton::clicked, this, [this] { btCloseClick(); });
}

void TfHelp::setVisible(bool visible) {
    if (visible) BuildContents();
    QWidget::setVisible(visible);
}

void TfHelp::ClearText() {
    BuildContents();
    Memo1->clear();
}

void TfHelp::SetTitle(const QString& title) {
    BuildContents();
    FitTitle(title);
}

// The title in its design width, or wider where a translation needs more room: a fixed width
// would cut the end off a longer title. The row above the text box is free up to the window's
// far edge (the right one, or the left where the window runs right to left).
void TfHelp::FitTitle(const QString& title) {
    stTitle->setText(title);
    const int widest = width() - chess::layout::HelpTitle.X - chess::layout::HelpMargin;
    common::qt::ResizeFromTextStart(
        stTitle, std::clamp(stTitle->sizeHint().width(), chess::layout::HelpTitle.Width, widest));
}

namespace {

// The help text in the program's language: "<lang>/<file>" below the run folder where that
// file is there, otherwise the English file.
std::string HelpFileInLanguage(const std::string& file) {
    const QString language = common::qt::CurrentLanguage();
    if (language.isEmpty()) return file;
    const QString translated = language + QLatin1Char('/') + QString::fromStdString(file);
    return QFileInfo::exists(translated) ? translated.toStdString() : file;
}

} // namespace

// A help text is a few pages. A far larger file is no help text, and laying out its lines
// could keep the window from answering for seconds: it is refused once one byte more than the
// largest help file has been read. An error names the file that was tried.
QString TfHelp::ReadHelpFile(const std::string& name) const {
    const std::string path = HelpFileInLanguage(name);
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) throw common::FileLoadError(path);
    const QByteArray bytes = file.read(MaxHelpFileSize + 1);
    if (file.error() != QFileDevice::NoError) throw common::FileLoadError(path);
    if (bytes.size() > MaxHelpFileSize) {
        const QLocale locale;
        const qint64 size = std::max<qint64>(file.size(), bytes.size());
        throw common::FileLoadError(
            path, QCoreApplication::translate(
                      "Quorvane", "it is too large for a help text (%1 bytes; at most %2 bytes)")
                      .arg(locale.toString(size), locale.toString(MaxHelpFileSize))
                      .toStdString());
    }
    QString text = QString::fromUtf8(bytes);
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1); // a byte-order mark is no text
    if (text.endsWith(QLatin1Char('\n'))) text.chop(1);    // the last line's end adds no line
    return text;
}

void TfHelp::SetText(const QString& text) {
    BuildContents();
    Memo1->setPlainText(text);
}

void TfHelp::showEvent(QShowEvent* event) {
    common::qt::KeepOnScreen(this);
    QWidget::showEvent(event);
}

void TfHelp::btCloseClick() {
    close();
}

} // namespace help
