// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The help window: a title and one help text, shown beside the main window without blocking
// it. The Help menu of the main window fills, shows and hides it. The window exists from the
// start; its title, text box and button are made when it is first filled or shown.

#include <QWidget>
#include <string>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace help {

class TfHelp : public QWidget {
    Q_OBJECT

  public:
    explicit TfHelp(QWidget* parent = nullptr);

    void ClearText();
    void SetTitle(const QString& title);
    // The largest help file shown, in bytes.
    static constexpr qint64 MaxHelpFileSize = 64 * 1024;

    // The text of the UTF-8 text file `name`, one line per line of the file; bytes that are no
    // UTF-8 show as replacement characters. The file in the program's language ("de/quick.txt")
    // is taken where it exists, otherwise `name` itself. Throws common::FileLoadError naming
    // the file tried when it cannot be opened or read, or is larger than MaxHelpFileSize.
    QString ReadHelpFile(const std::string& name) const;
    // Shows `text` in the text box.
    void SetText(const QString& text);

    // Hides the window; the text stays until the next help command replaces it.
    void btCloseClick();

    // Makes the contents before the window is first shown.
    void setVisible(bool visible) override;

  protected:
    // Keeps the window on the screen each time it is shown.
    void showEvent(QShowEvent* event) override;

  private:
    void BuildContents();
    void FitTitle(const QString& title);

    QLabel* stTitle = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QPushButton* btClose = nullptr;
};

} // namespace help
