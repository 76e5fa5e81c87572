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

#include "box_answerer.h"

namespace {

using namespace qt_testing;
using robustness::BoxAnswerer;

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write(bytes);
}

// A file's damage, and how to mend it again. Damages that cannot be made on this machine
// (a file without read permission still reads for root) ask for the case to be skipped.
struct Damage {
    const char* Name;
    std::function<void(const QString& path)> Apply;
    bool RemovesReadPermission = false;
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

const Damage Missing{"missing", [](const QString& path) { QFile::remove(path); }};
const Damage Empty{"empty", [](const QString& path) { Write(path, {}); }};
const Damage Folder{"a folder", [](const QString& path) {
                        QFile::remove(path);
                        QDir().mkdir(path);
                    }};
const Damage Unreadable{"without read permission",
                        [](const QString& path) { QFile::setPermissions(path, {}); }, true};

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
     [](const QString& path) {
         const QByteArray whole = ReadAll(path);
         Write(path, whole.left(whole.size() / 2));
     }},
    {"cut off in the picture data",
     [](const QString& path) {
         const QByteArray whole = ReadAll(path);
         const qsizetype scan = whole.lastIndexOf("\xFF\xDA");
         Write(path, whole.left(scan + (whole.size() - scan) / 2));
     }},
    {"text", [](const QString& path) { Write(path, "no picture at all\n"); }},
    {"a PNG picture", [](const QString& path) { Write(path, PngOf(path)); }},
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
    const QByteArray firstBytes = ReadAll(first), queenBytes = ReadAll(queen);
    damage.Apply(first);
    if (damage.RemovesReadPermission && StillReadable(first))
        GTEST_SKIP() << "this user reads files without read permission (root does)";

    BoxAnswerer answerer;
    Program program;
    ASSERT_EQ(answerer.Boxes.size(), 1u) << "the start-up ends at the damaged picture";
    EXPECT_EQ(answerer.Boxes[0].Icon, QMessageBox::Critical);
    EXPECT_TRUE(answerer.Boxes[0].Text.contains(QLatin1String("./res/empty_b.jpg")))
        << answerer.Boxes[0].Text.toStdString();
    EXPECT_TRUE(program.fChess.isVisible());

    Mend(first, firstBytes);
    program.Choose("mChessPieces");
    EXPECT_EQ(answerer.Boxes.size(), 1u);
    EXPECT_EQ(program.fChess.State().Mode, "moves");
    EXPECT_EQ(Shown(program, "imField1"), "empty_b");

    damage.Apply(queen);
    program.Choose("mOptionsColorBlack");
    ASSERT_EQ(answerer.Boxes.size(), 2u);
    EXPECT_TRUE(answerer.Boxes[1].Text.contains(QLatin1String("./res/queen_bw.jpg")))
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

} // namespace
