// SPDX-License-Identifier: GPL-3.0-or-later
// Run-time files that are missing or damaged: each is reported in the error box, which names
// the file; the command that needed it ends there, and the program goes on as before.

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

#include <cctype>
#include <functional>

#include "help/qt/tf_help.h"
#include "support/qt/qt_fixture.h"

namespace {

using namespace qt_testing;
using qt_testing::BoxAnswerer;

void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write(bytes);
}

// A damage to a file of the run folder, and how to mend it again. Damages that cannot be made on
// this machine (a file without read permission still reads for root) ask for the case to be
// skipped.
struct Damage {
    const char* Name;
    std::function<void(const RunFolder& folder, const QString& path)> Apply;
    bool RemovesReadPermission = false;
    QString BoxMentions = {}; // what the error box says besides the file's name
};

void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.Name;
}

// Puts the file back as it was, whatever the damage did to it.
void Mend(const QString& path, const QByteArray& bytes) {
    QDir().rmdir(path);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                    QFile::ReadOther);
    Write(path, bytes);
}

// The damage's name as a test name: "cut off halfway" gives "CutOffHalfway".
std::string TestName(const testing::TestParamInfo<Damage>& param) {
    std::string name;
    bool capital = true;
    for (const char* c = param.param.Name; *c; ++c) {
        if (!std::isalnum(static_cast<unsigned char>(*c))) {
            capital = true;
            continue;
        }
        name += capital ? static_cast<char>(std::toupper(static_cast<unsigned char>(*c))) : *c;
        capital = false;
    }
    return name;
}

bool StillReadable(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly);
}

const Damage Missing{"missing", [](const RunFolder&, const QString& path) { QFile::remove(path); }};
const Damage Empty{"empty", [](const RunFolder&, const QString& path) { Write(path, {}); }};
const Damage Folder{"a folder", [](const RunFolder&, const QString& path) {
                        QFile::remove(path);
                        QDir().mkdir(path);
                    }};
const Damage Unreadable{
    "without read permission",
    [](const RunFolder&, const QString& path) { QFile::setPermissions(path, {}); }, true};

// ---- Pictures -----------------------------------------------------------------------------

QByteArray PngOf(const QString& jpegPath) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImage(jpegPath).save(&buffer, "PNG");
    return png;
}

const Damage PictureDamages[] = {
    Missing,
    Empty,
    {"cut off halfway",
     [](const RunFolder& folder, const QString& path) {
         const QByteArray whole = folder.ReadFile(path);
         Write(path, whole.left(whole.size() / 2));
     }},
    {"cut off in the picture data",
     [](const RunFolder& folder, const QString& path) {
         const QByteArray whole = folder.ReadFile(path);
         const qsizetype scan = whole.lastIndexOf("\xFF\xDA");
         Write(path, whole.left(scan + (whole.size() - scan) / 2));
     }},
    {"text", [](const RunFolder&, const QString& path) { Write(path, "no picture at all\n"); }},
    {"a PNG picture", [](const RunFolder&, const QString& path) { Write(path, PngOf(path)); }},
    Folder,
    Unreadable,
};

class DamagedPicture : public testing::TestWithParam<Damage> {};

QString Shown(const Program& program, const char* picture) {
    return ShownPicture(program.Child<QLabel>(picture));
}

// At start-up the first field's picture is damaged; later, while the program runs, the queen
// of Black's palette.
TEST_P(DamagedPicture, IsReportedByNameAndTheProgramGoesOn) {
    const Damage& damage = GetParam();
    RunFolder folder;
    const QString first = QStringLiteral("res/empty_b.jpg");
    const QString queen = QStringLiteral("res/queen_bw.jpg");
    const QByteArray firstBytes = folder.ReadFile(first), queenBytes = folder.ReadFile(queen);
    damage.Apply(folder, first);
    if (damage.RemovesReadPermission && StillReadable(first))
        GTEST_SKIP() << "this user reads files without read permission (root does)";

    BoxAnswerer answerer;
    Program program;
    ASSERT_EQ(answerer.Boxes.size(), 1u) << "the start-up ends at the damaged picture";
    EXPECT_EQ(answerer.Boxes[0].Icon, QMessageBox::Critical);
    EXPECT_TRUE(answerer.Boxes[0].Text.contains(Native("./res/empty_b.jpg")))
        << answerer.Boxes[0].Text.toStdString();
    EXPECT_TRUE(program.fChess.isVisible());

    Mend(first, firstBytes);
    program.Choose("mChessPieces");
    EXPECT_EQ(answerer.Boxes.size(), 1u);
    EXPECT_EQ(program.fChess.State().Mode, chess::TrainingMode::Moves);
    EXPECT_EQ(Shown(program, "imField1"), "empty_b");

    damage.Apply(folder, queen);
    program.Choose("mOptionsColorBlack");
    ASSERT_EQ(answerer.Boxes.size(), 2u);
    EXPECT_TRUE(answerer.Boxes[1].Text.contains(Native("./res/queen_bw.jpg")))
        << answerer.Boxes[1].Text.toStdString();
    EXPECT_EQ(Shown(program, "imPiecesKing"), "king_bw") << "loaded before the damaged picture";
    EXPECT_EQ(Shown(program, "imPiecesQueen"), "queen_wb") << "keeps its picture";
    EXPECT_EQ(Shown(program, "imPiecesRook1"), "rook_wb") << "the command ended at the queen";

    Mend(queen, queenBytes);
    program.Choose("mOptionsColorBlack");
    EXPECT_EQ(answerer.Boxes.size(), 2u);
    EXPECT_EQ(Shown(program, "imPiecesQueen"), "queen_bw");
    EXPECT_EQ(Shown(program, "imPiecesPion8"), "pawn_bw");
}

INSTANTIATE_TEST_SUITE_P(Kinds, DamagedPicture, testing::ValuesIn(PictureDamages), TestName);

// ---- Help texts ---------------------------------------------------------------------------

QString HelpTitle(const Program& program) {
    return program.fHelp.findChild<QLabel*>(QStringLiteral("stTitle"))->text();
}
QString HelpText(const Program& program) {
    return program.fHelp.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"))->toPlainText();
}

// `size` bytes of 64-byte lines.
QByteArray Lines(qint64 size) {
    QByteArray bytes;
    while (bytes.size() + 64 <= size)
        bytes += QByteArray(63, 'x') + '\n';
    return bytes + QByteArray(size - bytes.size(), 'y');
}

QString SizeText(qint64 bytes) {
    return QLocale().toString(bytes) + QStringLiteral(" bytes");
}

// The 50 MiB file is sparse: it takes next to no room on the disk.
const Damage HelpRefusals[] = {
    Missing,
    Folder,
    Unreadable,
    {"one byte over the largest help text",
     [](const RunFolder&, const QString& path) {
         Write(path, Lines(help::TfHelp::MaxHelpFileSize + 1));
     },
     false,
     QStringLiteral("too large for a help text (%1;")
         .arg(SizeText(help::TfHelp::MaxHelpFileSize + 1))},
    {"of 50 MiB",
     [](const RunFolder&, const QString& path) {
         QFile file(path);
         ASSERT_TRUE(file.resize(50 * 1024 * 1024));
     },
     false, QStringLiteral("too large for a help text (%1;").arg(SizeText(50 * 1024 * 1024))},
};

class RefusedHelpFile : public testing::TestWithParam<Damage> {};

// The help command ends at the file: the title is already set and the text box emptied, the
// window stays hidden. Afterwards the help commands and the main window work as before.
TEST_P(RefusedHelpFile, IsReportedByNameAndTheProgramGoesOn) {
    const Damage& damage = GetParam();
    RunFolder folder;
    const QString path = QStringLiteral("chess.txt");
    const QByteArray bytes = folder.ReadFile(path);
    damage.Apply(folder, path);
    if (damage.RemovesReadPermission && StillReadable(path))
        GTEST_SKIP() << "this user reads files without read permission (root does)";

    BoxAnswerer answerer;
    Program program;
    program.Choose("mHelpQuick");
    program.Choose("mHelpQuick");
    ASSERT_FALSE(HelpText(program).isEmpty());
    program.Choose("mHelpChess");
    ASSERT_EQ(answerer.Boxes.size(), 1u);
    const qt_testing::SeenBox& box = answerer.Boxes[0];
    EXPECT_EQ(box.Icon, QMessageBox::Critical);
    EXPECT_TRUE(box.Text.contains(QLatin1String("\"chess.txt\""))) << box.Text.toStdString();
    EXPECT_TRUE(box.Text.contains(damage.BoxMentions)) << box.Text.toStdString();
    EXPECT_FALSE(program.fHelp.isVisible());
    EXPECT_EQ(HelpTitle(program), "Chess game help.");
    EXPECT_EQ(HelpText(program), "");

    Mend(path, bytes);
    program.Choose("mHelpChess");
    EXPECT_TRUE(program.fHelp.isVisible());
    EXPECT_EQ(HelpText(program), "The pieces\n\nThe board");
    program.Choose("mChessBegin");
    EXPECT_EQ(program.fChess.State().Mode, chess::TrainingMode::Begin);
    EXPECT_EQ(ShownPicture(program.Child<QLabel>("imField5")), "king_wb");
    EXPECT_EQ(answerer.Boxes.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Kinds, RefusedHelpFile, testing::ValuesIn(HelpRefusals), TestName);

// Help files that are odd but small are shown as well as they can be, without a box.
TEST(OddHelpFile, IsShownAsWellAsItCanBe) {
    QByteArray binary;
    for (int i = 0; i < 4096; ++i)
        binary += static_cast<char>(i % 256);
    const struct {
        const char* Name;
        QByteArray Bytes;
        QString Shown; // the text box's text; empty for any text with a replacement character
    } cases[] = {
        {"empty", "", ""},
        {"Latin-1, no UTF-8", "caf\xe9 cr\xe8me\nline 2\n",
         QStringLiteral("caf\uFFFD cr\uFFFDme\nline 2")},
        {"Windows line ends", "one\r\ntwo\r\n", "one\ntwo"},
        {"a byte-order mark", "\xEF\xBB\xBFmarked\n", "marked"},
        {"the largest help text", Lines(help::TfHelp::MaxHelpFileSize),
         QString::fromLatin1(Lines(help::TfHelp::MaxHelpFileSize).chopped(1))},
        {"binary", binary, {}},
    };
    RunFolder folder;
    BoxAnswerer answerer;
    Program program;
    for (const auto& odd : cases) {
        SCOPED_TRACE(odd.Name);
        folder.WriteFile(QStringLiteral("help.txt"), odd.Bytes);
        program.Choose("mHelpHelp");
        EXPECT_TRUE(program.fHelp.isVisible());
        if (odd.Shown.isEmpty() && !odd.Bytes.isEmpty())
            EXPECT_TRUE(HelpText(program).contains(QChar::ReplacementCharacter));
        else
            EXPECT_EQ(HelpText(program), odd.Shown);
        program.Choose("mHelpHelp"); // hides it again
        EXPECT_FALSE(program.fHelp.isVisible());
    }
    EXPECT_TRUE(answerer.Boxes.empty());
}

} // namespace
