// SPDX-License-Identifier: GPL-3.0-or-later
// Picture paths are handed to the window in the platform's own form: with '\' on Windows and
// '/' elsewhere. The expected paths here are spelled out per platform, independent of the
// conversion that the other tests share with the program.

#include <gtest/gtest.h>

#include <string>

#include "chess/window/picture_files.h"

namespace {

using namespace chess;

#ifdef _WIN32
const std::string kRes = ".\\res\\";
#else
const std::string kRes = "./res/";
#endif

TEST(PicturePaths, UseThePlatformsSeparator) {
    EXPECT_EQ(PiecePath({PieceKind::King, White}, Black), kRes + "king_wb.jpg");
    EXPECT_EQ(PiecePath({PieceKind::Queen, Black}, Black), kRes + "queen_bb.jpg");
    EXPECT_EQ(PiecePath({PieceKind::Knight, White}, White), kRes + "knight_ww.jpg");
    EXPECT_EQ(PiecePath({PieceKind::Bishop, Black}, White), kRes + "bishop_bw.jpg");
    EXPECT_EQ(PiecePath({PieceKind::Rook, White}, Black), kRes + "rook_wb.jpg");
    EXPECT_EQ(PiecePath({PieceKind::Pawn, Black}, White), kRes + "pawn_bw.jpg");
    EXPECT_EQ(EmptyFieldPath(White), kRes + "empty_w.jpg");
    EXPECT_EQ(EmptyFieldPath(Black), kRes + "empty_b.jpg");
    EXPECT_EQ(NativePath("./res/pawn_bw.jpg"), kRes + "pawn_bw.jpg");
    EXPECT_EQ(NativePath("quick.txt"), "quick.txt");
}

} // namespace
