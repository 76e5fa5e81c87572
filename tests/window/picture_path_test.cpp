// SPDX-License-Identifier: GPL-3.0-or-later
// Picture paths are handed to the window in the platform's own form: with '\' on Windows and
// '/' elsewhere. The expected paths here are spelled out per platform, independent of the
// conversion that the other tests share with the program.

#include <gtest/gtest.h>

#include <string>

#include "chess/window/display.h"

namespace {

using namespace chess;

#ifdef _WIN32
const std::string kRes = ".\\res\\";
#else
const std::string kRes = "./res/";
#endif

TEST(PicturePaths, UseThePlatformsSeparator) {
    EXPECT_EQ(PiecePath("king", 'w', 'b'), kRes + "king_wb.jpg");
    EXPECT_EQ(PiecePath("queen", 'b', 'b'), kRes + "queen_bb.jpg");
    EXPECT_EQ(EmptyFieldPath('w'), kRes + "empty_w.jpg");
    EXPECT_EQ(EmptyFieldPath('b'), kRes + "empty_b.jpg");
    EXPECT_EQ(NativePath("./res/pawn_bw.jpg"), kRes + "pawn_bw.jpg");
    EXPECT_EQ(NativePath("quick.txt"), "quick.txt");
}

} // namespace
