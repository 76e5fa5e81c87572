// SPDX-License-Identifier: GPL-3.0-or-later
// The three help texts of the run folder: they exist, are UTF-8 and fit the help window, whose
// memo shows at most 100 characters in a line.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Number of characters in a UTF-8 line, or -1 when the line is no valid UTF-8.
int Utf8Length(const std::string& line) {
    int characters = 0;
    for (std::size_t i = 0; i < line.size(); ++characters) {
        const unsigned char lead = static_cast<unsigned char>(line[i]);
        const int length = lead < 0x80           ? 1
                           : (lead >> 5) == 0x6  ? 2
                           : (lead >> 4) == 0xE  ? 3
                           : (lead >> 3) == 0x1E ? 4
                                                 : 0;
        if (length == 0 || i + length > line.size()) return -1;
        for (int k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(line[i + k]) >> 6) != 0x2) return -1;
        i += length;
    }
    return characters;
}

TEST(Utf8Length, CountsCharactersAndRejectsBrokenText) {
    EXPECT_EQ(Utf8Length("abc"), 3);
    EXPECT_EQ(Utf8Length("\xE2\x80\x9C"
                         "L"
                         "\xE2\x80\x9D"),
              3);                      // “L”
    EXPECT_EQ(Utf8Length("\xC3"), -1); // cut short
    EXPECT_EQ(Utf8Length("\x80"), -1); // no lead byte
}

class HelpText : public ::testing::TestWithParam<std::string> {};

TEST_P(HelpText, ExistsIsUtf8AndFitsTheHelpWindow) {
    std::ifstream file(std::string(QUORVANE_RUN_DIR "/") + GetParam(), std::ios::binary);
    ASSERT_TRUE(file.is_open());
    std::string line;
    int number = 0;
    while (std::getline(file, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        SCOPED_TRACE("line " + std::to_string(number) + ": " + line);
        const int length = Utf8Length(line);
        EXPECT_GE(length, 0);
        EXPECT_LE(length, 100);
    }
    EXPECT_GT(number, 10);
}

// The English texts and those of every language the program speaks.
std::vector<std::string> HelpFiles() {
    std::vector<std::string> files;
    std::istringstream languages(QUORVANE_LANGUAGES);
    std::string folder;
    for (bool english = true; english || languages >> folder; english = false)
        for (const char* name : {"quick.txt", "chess.txt", "help.txt"})
            files.push_back(english ? name : folder + "/" + name);
    return files;
}

INSTANTIATE_TEST_SUITE_P(RunFolder, HelpText, ::testing::ValuesIn(HelpFiles()),
                         [](const ::testing::TestParamInfo<std::string>& file) {
                             std::string name = file.param;
                             for (char& c : name)
                                 if (c == '/' || c == '.') c = '_';
                             return name;
                         });

} // namespace
