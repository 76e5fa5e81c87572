// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures that cannot be loaded: the error box names the file, the running command ends
// there, and the program goes on.

#include <QImage>
#include <QLabel>
#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>

#include "chess/window/qt/picture_file.h"
#include "common/file_load_error.h"
#include "support/qt/qt_fixture.h"

namespace {

using namespace qt_testing;

TEST(PictureErrors, StartingWithoutPicturesReportsTheFirstAndOpensTheWindow) {
    RunFolder folder(false);
    BoxAnswerer watcher;
    Program program;

    // The piece-movement command fills the palette before it empties the board.
    ASSERT_EQ(watcher.Boxes.size(), 1u) << "the start-up ends at the first picture";
    EXPECT_EQ(watcher.Boxes[0].Icon, QMessageBox::Critical);
    EXPECT_TRUE(watcher.Boxes[0].Text.contains(Native("./res/king_wb.jpg")))
        << watcher.Boxes[0].Text.toStdString();
    EXPECT_TRUE(program.fChess.isVisible());

    folder.WritePictures();
    program.Choose("mChessPieces");
    EXPECT_EQ(watcher.Boxes.size(), 1u);
    EXPECT_EQ(program.fChess.State().Mode, chess::TrainingMode::Moves);
    EXPECT_EQ(ShownPicture(program.Child<QLabel>("imField1")), "empty_b");
    EXPECT_EQ(ShownPicture(program.Child<QLabel>("imPiecesKing")), "king_wb");
}

// A file that is there but holds no JPEG picture counts as unreadable.
TEST(PictureErrors, AFileThatIsNoJpegEndsTheCommandAtThatPicture) {
    RunFolder folder;
    Program program;
    folder.WriteFile(QStringLiteral("res/rook_bw.jpg"), "not a picture");
    BoxAnswerer watcher;

    program.Choose("mOptionsColorBlack");
    ASSERT_EQ(watcher.Boxes.size(), 1u);
    EXPECT_TRUE(watcher.Boxes[0].Text.contains(Native("./res/rook_bw.jpg")))
        << watcher.Boxes[0].Text.toStdString();
    EXPECT_EQ(ShownPicture(program.Child<QLabel>("imPiecesQueen")), "queen_bw");
    EXPECT_EQ(ShownPicture(program.Child<QLabel>("imPiecesRook1")), "rook_wb")
        << "the failing slot keeps its old picture";
    EXPECT_EQ(ShownPicture(program.Child<QLabel>("imPiecesPion1")), "pawn_wb")
        << "nothing after the failing load is done";

    program.Choose("mOptionsColorWhite");
    EXPECT_EQ(watcher.Boxes.size(), 1u);
    EXPECT_EQ(ShownPicture(program.Child<QLabel>("imPiecesRook1")), "rook_wb");
    EXPECT_TRUE(program.Action("mOptionsColorWhite")->isChecked());
}

} // namespace

namespace {

using namespace qt_testing;

// Pictures are read again when their file has changed or gone since they were last shown.
TEST(PictureErrors, APictureThatChangesOrGoesWhileRunningIsReadAgain) {
    RunFolder folder;
    Program program;
    // (Read whole and closed: Windows keeps an open file from being removed.)
    const QByteArray white = folder.ReadFile(QStringLiteral("res/empty_w.jpg"));
    ASSERT_FALSE(white.isEmpty());
    folder.WriteFile(QStringLiteral("res/empty_b.jpg"), white);
    program.Choose("mChessPieces");
    EXPECT_EQ(ShownPicture(program.Child<QLabel>("imField1")), "empty_w");

    folder.Remove(QStringLiteral("res/empty_w.jpg"));
    BoxAnswerer watcher;
    program.Choose("mChessPieces");
    ASSERT_EQ(watcher.Boxes.size(), 1u);
    EXPECT_TRUE(watcher.Boxes[0].Text.contains(Native("./res/empty_w.jpg")))
        << watcher.Boxes[0].Text.toStdString();
}

// A kept picture stands for the file its path reaches: a file put in the place of another is
// read, even when its size and time of change are those of the file it replaces.
TEST(PictureFiles, AFilePutInThePlaceOfAnotherIsReadAgain) {
    RunFolder folder;
    QByteArray white = folder.ReadFile(QStringLiteral("res/empty_w.jpg"));
    QByteArray black = folder.ReadFile(QStringLiteral("res/empty_b.jpg"));
    ASSERT_FALSE(white.isEmpty());
    ASSERT_FALSE(black.isEmpty());
    // Bytes after a JPEG picture's end are no part of it: both files get the same size.
    const qsizetype size = std::max(white.size(), black.size());
    white.append(QByteArray(size - white.size(), '\0'));
    black.append(QByteArray(size - black.size(), '\0'));
    folder.WriteFile(QStringLiteral("res/shown.jpg"), white);
    folder.WriteFile(QStringLiteral("res/other.jpg"), black);
    const auto changed = std::filesystem::last_write_time("res/shown.jpg");
    std::filesystem::last_write_time("res/other.jpg", changed);

    chess::qt::PictureFiles files;
    const QImage before = files.Load("./res/shown.jpg").toImage();
    std::filesystem::rename("res/other.jpg", "res/shown.jpg");
    ASSERT_EQ(std::filesystem::last_write_time("res/shown.jpg"), changed);
    files.StartAction();
    const QImage after = files.Load("./res/shown.jpg").toImage();
    EXPECT_NE(after, before);
    EXPECT_EQ(after, chess::qt::ReadJpeg("./res/shown.jpg").toImage());
}

// Within one action every picture of a file is the same, however often it is loaded; the next
// action looks at the file again, and a file that has gone is reported then.
TEST(PictureFiles, AnActionLooksAtEachFileOnce) {
    RunFolder folder;
    const QByteArray black = folder.ReadFile(QStringLiteral("res/empty_b.jpg"));
    folder.WriteFile(QStringLiteral("res/shown.jpg"), folder.ReadFile("res/empty_w.jpg"));

    chess::qt::PictureFiles files;
    const QImage white = files.Load("./res/shown.jpg").toImage();
    folder.WriteFile(QStringLiteral("res/shown.jpg"), black);
    EXPECT_EQ(files.Load("./res/shown.jpg").toImage(), white) << "the same action";

    files.StartAction();
    const QImage changed = files.Load("./res/shown.jpg").toImage();
    EXPECT_NE(changed, white);
    EXPECT_EQ(changed, chess::qt::ReadJpeg("./res/empty_b.jpg").toImage());

    folder.Remove(QStringLiteral("res/shown.jpg"));
    EXPECT_EQ(files.Load("./res/shown.jpg").toImage(), changed) << "the same action";
    files.StartAction();
    EXPECT_THROW(files.Load("./res/shown.jpg"), common::FileLoadError);
}

} // namespace
