// SPDX-License-Identifier: GPL-3.0-or-later
// Checks the real quorvane.exe as a Windows user meets it, from outside the program: it starts
// the program, finds its main window on the screen, and compares what the screen shows with
// the picture files in res\. It clicks and types through Windows' own input (SendInput), so that
// the program receives them as it would from a user.
//
//   program_window_check --program EXE --folder DIR [--screenshot PNG]
//       starts EXE in DIR; the main window shows the palette's pieces from res\; "Game opening"
//       (Alt+C, O) shows the start position from res\; a click on e2 gives a blue frame, a
//       click on e4 then a green one; saves the window as PNG; closes it with its close
//       button's message and expects the program to end with exit code 0. Then EXE --version:
//       from a command line (its output taken by a pipe) it prints "quorvane VERSION"; started
//       without one, as from a shortcut, it shows the same words in a message box.
//   program_window_check --shortcut LNK
//       starts the target of the shortcut LNK in the shortcut's working folder and checks that
//       its main window shows the palette's pieces from res\; then closes it.
//
// Exit code 0 when every check passed; every failure is printed. Waits are bounded (60 s for
// the window, 20 s for each change on the screen): a program that never answers fails.

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QString>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "chess/window/board_geometry.h"
#include "chess/window/window_layout.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <objbase.h>
#include <shlobj.h>
#include <shobjidl.h>

#define QUORVANE_WIDEN(text) L##text
#define QUORVANE_WIDE(text) QUORVANE_WIDEN(text)

namespace {

namespace geometry = chess::geometry;

// The main window's client area below the menu bar: the size the program gives it.
constexpr int ClientWidth = chess::layout::MainWindow.Width;
constexpr int ClientHeight = chess::layout::MainWindow.Height;

int failures = 0;

void Fail(const std::string& what) {
    std::fprintf(stderr, "FAIL: %s\n", what.c_str());
    ++failures;
}

// Calls `done` every 100 ms until it returns true or `seconds` have passed; returns its last
// answer.
bool WaitFor(double seconds, const std::function<bool()>& done) {
    for (int tenth = 0; tenth < seconds * 10; ++tenth) {
        if (done()) return true;
        QThread::msleep(100);
    }
    return done();
}

struct Started {
    PROCESS_INFORMATION Process{};
    HWND Window = nullptr;
};

// The visible top-level window titled "Quorvane" of the process `processId`, if any.
HWND FindMainWindow(DWORD processId) {
    struct Search {
        DWORD ProcessId;
        HWND Found;
    } search{processId, nullptr};
    EnumWindows(
        [](HWND window, LPARAM data) -> BOOL {
            auto* s = reinterpret_cast<Search*>(data);
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            wchar_t title[64] = {};
            GetWindowTextW(window, title, 64);
            if (owner == s->ProcessId && IsWindowVisible(window) &&
                std::wstring(title) == L"Quorvane") {
                RECT client;
                GetClientRect(window, &client);
                if (client.right - client.left == ClientWidth) {
                    s->Found = window;
                    return FALSE;
                }
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.Found;
}

bool Start(const QString& program, const QString& folder, Started& started) {
    std::wstring commandLine = L"\"" + QDir::toNativeSeparators(program).toStdWString() + L"\"";
    const std::wstring directory = QDir::toNativeSeparators(folder).toStdWString();
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        directory.c_str(), &startup, &started.Process)) {
        Fail("cannot start " + program.toStdString() + " in " + folder.toStdString());
        return false;
    }
    const bool shown = WaitFor(60, [&] {
        started.Window = FindMainWindow(started.Process.dwProcessId);
        return started.Window != nullptr;
    });
    if (!shown) Fail("the program showed no main window within 60 s");
    return shown;
}

// The client area below the menu bar, in screen coordinates.
QRect ClientArea(HWND window) {
    RECT client;
    GetClientRect(window, &client);
    POINT origin{0, 0};
    ClientToScreen(window, &origin);
    const int menuBar = (client.bottom - client.top) - ClientHeight;
    return {origin.x, origin.y + menuBar, ClientWidth, ClientHeight};
}

QImage Grab(const QRect& area) {
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// The mean difference per colour channel between `picture` and the 60 x 60 part of `screen` at
// `at`. JPEG decoding is exact in Qt, so a picture shown unscaled differs by 0.
double Difference(const QImage& screen, QPoint at, const QImage& picture) {
    double sum = 0;
    for (int y = 0; y < geometry::PictureSize; ++y)
        for (int x = 0; x < geometry::PictureSize; ++x) {
            const QRgb a = screen.pixel(at.x() + x, at.y() + y);
            const QRgb b = picture.pixel(x, y);
            sum += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                   std::abs(qBlue(a) - qBlue(b));
        }
    return sum / (3.0 * geometry::PictureSize * geometry::PictureSize);
}

QImage Picture(const QString& folder, const QString& name) {
    QImage picture(folder + QStringLiteral("/res/") + name + QStringLiteral(".jpg"));
    if (picture.isNull()) Fail("cannot read res\\" + name.toStdString() + ".jpg");
    return picture.convertToFormat(QImage::Format_RGB32);
}

QPoint FieldAt(int col, int row) {
    const geometry::Point at = geometry::FieldPosition(col, row);
    return {at.X, at.Y};
}

// 'w' for a light square, 'b' for a dark one: a1 is dark.
char SquareColour(int col, int row) {
    return (col + row) % 2 == 0 ? 'b' : 'w';
}

// The start position's piece on (col, row), or "" for an empty field.
QString StartPiece(int col, int row) {
    static const char* const officers[] = {"rook", "knight", "bishop", "queen",
                                           "king", "bishop", "knight", "rook"};
    if (row == 1 || row == 8) return QString::fromLatin1(officers[col - 1]);
    if (row == 2 || row == 7) return QStringLiteral("pawn");
    return {};
}

// Every field shows its picture from res\: that of the start position, or with `empty` that
// of an empty field. With `report`, each field that does not is a failure.
bool ShowsPosition(const QImage& screen, const QString& folder, bool empty, bool report) {
    bool all = true;
    for (int row = 1; row <= 8; ++row)
        for (int col = 1; col <= 8; ++col) {
            const QString piece = empty ? QString() : StartPiece(col, row);
            const QChar square = QLatin1Char(SquareColour(col, row));
            const QString name = piece.isEmpty() ? QStringLiteral("empty_") + square
                                                 : piece + QLatin1Char('_') +
                                                       QLatin1Char(row <= 2 ? 'w' : 'b') + square;
            const double difference = Difference(screen, FieldAt(col, row), Picture(folder, name));
            if (difference > 2) {
                all = false;
                if (report)
                    Fail(QStringLiteral("field %1%2 does not show res\\%3.jpg (difference %4)")
                             .arg(QLatin1Char('a' + col - 1))
                             .arg(row)
                             .arg(name)
                             .arg(difference)
                             .toStdString());
            }
        }
    return all;
}

// Palette slot 1..16 shows the white piece of the palette's order, on whichever square colour.
void CheckPalette(const QImage& screen, const QString& folder) {
    static const char* const order[] = {"king",   "queen",  "rook", "rook", "knight", "knight",
                                        "bishop", "bishop", "pawn", "pawn", "pawn",   "pawn",
                                        "pawn",   "pawn",   "pawn", "pawn"};
    for (int slot = 1; slot <= 16; ++slot) {
        const geometry::Point at = geometry::PalettePosition(slot);
        const QString piece = QString::fromLatin1(order[slot - 1]);
        const double difference =
            std::min(Difference(screen, {at.X, at.Y}, Picture(folder, piece + "_ww")),
                     Difference(screen, {at.X, at.Y}, Picture(folder, piece + "_wb")));
        if (difference > 2)
            Fail(QStringLiteral("palette slot %1 does not show the white %2 from res\\ "
                                "(difference %3)")
                     .arg(slot)
                     .arg(piece)
                     .arg(difference)
                     .toStdString());
    }
}

// The four bars of a frame around the field at `field` (client coordinates) are all `colour`.
bool Framed(const QImage& screen, QPoint field, QRgb colour) {
    const QRect bars[] = {{0, 0, 60, 4}, {0, 56, 60, 4}, {0, 0, 4, 60}, {56, 0, 4, 60}};
    for (const QRect& bar : bars)
        for (int y = bar.top(); y <= bar.bottom(); ++y)
            for (int x = bar.left(); x <= bar.right(); ++x)
                if ((screen.pixel(field.x() + x, field.y() + y) & 0xFFFFFF) != (colour & 0xFFFFFF))
                    return false;
    return true;
}

void SendKeys(std::initializer_list<std::pair<WORD, bool>> keys) {
    for (const auto& [key, down] : keys) {
        INPUT input{};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = key;
        input.ki.dwFlags = down ? 0 : KEYEVENTF_KEYUP;
        SendInput(1, &input, sizeof input);
        QThread::msleep(50);
    }
}

void ClickAt(QPoint screenPoint) {
    SetCursorPos(screenPoint.x(), screenPoint.y());
    QThread::msleep(100);
    INPUT press[2] = {};
    press[0].type = press[1].type = INPUT_MOUSE;
    press[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    press[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    SendInput(2, press, sizeof(INPUT));
}

// Waits up to 20 s for `process` to end (`after` says what it was waiting for) and expects exit
// code 0; a process that does not end is stopped. Closes the process's handles.
void AwaitExit(PROCESS_INFORMATION& process, const std::string& after) {
    if (WaitForSingleObject(process.hProcess, 20000) != WAIT_OBJECT_0) {
        Fail("the program did not end within 20 s " + after);
        TerminateProcess(process.hProcess, 1);
    } else {
        DWORD code = 1;
        GetExitCodeProcess(process.hProcess, &code);
        if (code != 0)
            Fail("the program ended with exit code " + std::to_string(code) + " " + after);
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
}

// Asks the window to close as its close button does, and expects the program to end with 0.
void Close(Started& started) {
    PostMessageW(started.Window, WM_CLOSE, 0, 0);
    AwaitExit(started.Process, "of closing its window");
}

// The words "quorvane VERSION" that --version gives.
const std::wstring VersionAnswer = L"quorvane " QUORVANE_WIDE(QUORVANE_VERSION);

// EXE --version with its standard output on a pipe, as from a command line: the answer is
// printed, and the program ends with 0 without a window.
void CheckVersionPrinted(const QString& program) {
    SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE readEnd = nullptr, writeEnd = nullptr;
    if (!CreatePipe(&readEnd, &writeEnd, &inherit, 0)) {
        Fail("cannot make a pipe");
        return;
    }
    SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
    std::wstring commandLine =
        L"\"" + QDir::toNativeSeparators(program).toStdWString() + L"\" --version";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = startup.hStdError = writeEnd;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    PROCESS_INFORMATION process{};
    const bool started = CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0,
                                        nullptr, nullptr, &startup, &process);
    CloseHandle(writeEnd);
    if (!started) {
        CloseHandle(readEnd);
        Fail("cannot start " + program.toStdString() + " --version");
        return;
    }
    std::string output;
    char buffer[256];
    DWORD read = 0;
    while (ReadFile(readEnd, buffer, sizeof buffer, &read, nullptr) && read > 0)
        output.append(buffer, read);
    CloseHandle(readEnd);
    AwaitExit(process, "of printing its --version answer");
    const std::string expected = QString::fromStdWString(VersionAnswer).toStdString();
    while (!output.empty() && (output.back() == '\n' || output.back() == '\r'))
        output.pop_back();
    if (output != expected) Fail("--version printed \"" + output + "\", not \"" + expected + "\"");
}

// The text of the static control in the message box `box` that holds `words`, if any.
bool BoxSays(HWND box, const std::wstring& words) {
    struct Search {
        const std::wstring* Words;
        bool Found;
    } search{&words, false};
    EnumChildWindows(
        box,
        [](HWND child, LPARAM data) -> BOOL {
            auto* s = reinterpret_cast<Search*>(data);
            wchar_t text[256] = {};
            GetWindowTextW(child, text, 256);
            if (std::wstring(text).find(*s->Words) != std::wstring::npos) s->Found = true;
            return !s->Found;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.Found;
}

// EXE --version started without standard handles, as from a shortcut or Explorer: a message box
// of the program shows the answer; its OK button ends the program with 0.
void CheckVersionShown(const QString& program) {
    std::wstring commandLine =
        L"\"" + QDir::toNativeSeparators(program).toStdWString() + L"\" --version";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process)) {
        Fail("cannot start " + program.toStdString() + " --version");
        return;
    }
    struct Search {
        DWORD ProcessId;
        HWND Found;
    } search{process.dwProcessId, nullptr};
    const bool shown = WaitFor(30, [&] {
        EnumWindows(
            [](HWND window, LPARAM data) -> BOOL {
                auto* s = reinterpret_cast<Search*>(data);
                DWORD owner = 0;
                GetWindowThreadProcessId(window, &owner);
                if (owner == s->ProcessId && IsWindowVisible(window)) s->Found = window;
                return s->Found == nullptr;
            },
            reinterpret_cast<LPARAM>(&search));
        return search.Found != nullptr;
    });
    if (!shown) {
        Fail("--version without a command line showed no message box within 30 s");
    } else {
        if (!WaitFor(5, [&] { return BoxSays(search.Found, VersionAnswer); }))
            Fail("the --version message box does not say \"" +
                 QString::fromStdWString(VersionAnswer).toStdString() + "\"");
        PostMessageW(search.Found, WM_COMMAND, IDOK, 0);
    }
    AwaitExit(process, "of its --version message box's OK");
}

void CheckProgram(const QString& program, const QString& folder, const QString& screenshot) {
    Started started;
    if (!Start(program, folder, started)) return;
    SetForegroundWindow(started.Window);
    const QRect client = ClientArea(started.Window);
    // The program starts in "Piece movements": an empty board and the palette.
    if (!WaitFor(20, [&] { return ShowsPosition(Grab(client), folder, true, false); }))
        ShowsPosition(Grab(client), folder, true, true);
    CheckPalette(Grab(client), folder);

    // Chess > Game opening, from the keyboard as a user without a mouse chooses it.
    SendKeys({{VK_MENU, true}, {'C', true}, {'C', false}, {VK_MENU, false}});
    QThread::msleep(300);
    SendKeys({{'O', true}, {'O', false}});
    if (!WaitFor(20, [&] { return ShowsPosition(Grab(client), folder, false, false); }))
        ShowsPosition(Grab(client), folder, false, true);

    const QPoint e2 = FieldAt(5, 2), e4 = FieldAt(5, 4);
    const QPoint centre(geometry::PictureSize / 2, geometry::PictureSize / 2);
    ClickAt(client.topLeft() + e2 + centre);
    if (!WaitFor(20, [&] { return Framed(Grab(client), e2, qRgb(0, 0, 255)); }))
        Fail("a click on e2 in the game opening gave no blue frame around e2");
    ClickAt(client.topLeft() + e4 + centre);
    if (!WaitFor(20, [&] { return Framed(Grab(client), e4, qRgb(0, 255, 0)); }))
        Fail("a click on e4 after e2 gave no green frame around e4");
    if (!Framed(Grab(client), e2, qRgb(0, 0, 255)))
        Fail("e2 lost its blue frame after the click on e4");

    if (!screenshot.isEmpty()) {
        RECT outer;
        GetWindowRect(started.Window, &outer);
        const QRect window(outer.left, outer.top, outer.right - outer.left,
                           outer.bottom - outer.top);
        if (!Grab(window).save(screenshot)) Fail("cannot write " + screenshot.toStdString());
    }
    Close(started);
}

// The target and working folder of a shortcut, read through the Windows shell.
bool ReadShortcut(const QString& link, QString& target, QString& folder) {
    CoInitialize(nullptr);
    IShellLinkW* shellLink = nullptr;
    if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                reinterpret_cast<void**>(&shellLink)))) {
        Fail("no shell link object");
        return false;
    }
    IPersistFile* file = nullptr;
    bool read = false;
    if (SUCCEEDED(shellLink->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)))) {
        const std::wstring path = QDir::toNativeSeparators(link).toStdWString();
        if (SUCCEEDED(file->Load(path.c_str(), STGM_READ))) {
            wchar_t buffer[MAX_PATH] = {};
            if (SUCCEEDED(shellLink->GetPath(buffer, MAX_PATH, nullptr, 0)))
                target = QString::fromWCharArray(buffer);
            wchar_t directory[MAX_PATH] = {};
            if (SUCCEEDED(shellLink->GetWorkingDirectory(directory, MAX_PATH)))
                folder = QString::fromWCharArray(directory);
            read = !target.isEmpty() && !folder.isEmpty();
        }
        file->Release();
    }
    shellLink->Release();
    if (!read) Fail("cannot read the target and working folder of " + link.toStdString());
    return read;
}

void CheckShortcut(const QString& link) {
    QString target, folder;
    if (!ReadShortcut(link, target, folder)) return;
    std::printf("shortcut: %s in %s\n", qPrintable(target), qPrintable(folder));
    // The installed program finds every DLL in its own folder: the search path that this check
    // was given (the build's Qt) is not handed on.
    wchar_t systemFolder[MAX_PATH] = {}, windowsFolder[MAX_PATH] = {};
    GetSystemDirectoryW(systemFolder, MAX_PATH);
    GetWindowsDirectoryW(windowsFolder, MAX_PATH);
    SetEnvironmentVariableW(L"PATH", (std::wstring(systemFolder) + L";" + windowsFolder).c_str());
    SetEnvironmentVariableW(L"QT_PLUGIN_PATH", nullptr);
    Started started;
    if (!Start(target, folder, started)) return;
    const QRect client = ClientArea(started.Window);
    if (!WaitFor(20, [&] { return ShowsPosition(Grab(client), folder, true, false); }))
        ShowsPosition(Grab(client), folder, true, true);
    CheckPalette(Grab(client), folder);
    Close(started);
}

} // namespace

int main(int argc, char* argv[]) {
    QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    auto option = [&](const QString& name) {
        const qsizetype at = arguments.indexOf(name);
        return at > 0 && at + 1 < arguments.size() ? arguments[at + 1] : QString();
    };
    if (!option(QStringLiteral("--shortcut")).isEmpty()) {
        CheckShortcut(option(QStringLiteral("--shortcut")));
    } else if (!option(QStringLiteral("--program")).isEmpty() &&
               !option(QStringLiteral("--folder")).isEmpty()) {
        CheckProgram(option(QStringLiteral("--program")), option(QStringLiteral("--folder")),
                     option(QStringLiteral("--screenshot")));
        CheckVersionPrinted(option(QStringLiteral("--program")));
        CheckVersionShown(option(QStringLiteral("--program")));
    } else {
        std::fprintf(stderr, "usage: program_window_check --program EXE --folder DIR "
                             "[--screenshot PNG] | --shortcut LNK\n");
        return 2;
    }
    if (failures == 0) std::printf("program window check: passed\n");
    return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
