// SPDX-License-Identifier: GPL-3.0-or-later
#include "position/sample_positions.h"

#include <string>

namespace position {

// Each text is a run of three-character groups read by CutPositionTexts: group k is characters
// 3k-2..3k, so the first group of position 1 is "kg1"; groups holding "--" are cut like any other.
const OneBasedArray<std::string_view, 6> SamplePieces{{
    "kg1qd1ra1rf1nb1nf3bc1bc4pa2pb2pc2p--"
    "pe4pf2pg2ph2ke8qd8ra8rh8nc6nf6bc8bd4pa7pb7pc7pd7pe5pf7pg7ph7",
    "ke1qd1ra1rh1nc3nf3bc1bb5pa2pb2pc2pd4pe5pf4pg2ph2ke8qd8ra8rh8nb8ng4bd7bg7pa7pb7pc5pd6pe7pf7pg6p"
    "h7",
    "kb1qg4rg1r--n--n--b--b--pa2pb2pc3p--p--pf2p--ph4ke8q--rd7rf8nd8n--bb5b--pa6pb7p--p--p--p--p--"
    "p--",
    "ka1q--rb1ra7n--n--b--b--pa3p--p--p--pe5p--p--ph4kc5q--rc2re2n--n--b--b--p--p--pc6pd5p--p--p--"
    "p--",
    "kb1qe2rd1rh1nc7n--bf4bg2pa2pb2pc2p--p--pf2p--ph4kf8qd8rc8rh8nc6nc5ba4be7pa6pb7p--pd5pe6pf7p--"
    "p--",
    "ke1qf3ra1rh1nc7nd5b--bf1pa3pb2pc2p--pe4pf2pg2ph2kf7qd8ra8rh8nb4nf6bc8bf8pa7pb7p--"
    "pd6pe5pe3pg7ph7",
}};

// Entries are six characters each: an empty text leaves every entry empty, and "wf2ng4" yields one
// entry.
const OneBasedArray<std::string_view, 6> SampleCheck{{
    "",
    "wf2ng4",
    "",
    "wa2rc2wb2rc2bb6rb1bb5rb1bb4rb1bd6pe5",
    "be8nc7",
    "wd2pe3be8nc7be7nd5be6nc7",
}};

// For position 2, "bbd7c8bbd7e6bbd7f5" gives three entries: "bbd7c8", "bbd7e6" and "bbd7f5".
const OneBasedArray<std::string_view, 6> SampleCheck2{{
    "",
    "bbd7c8bbd7e6bbd7f5",
    "",
    "",
    "",
    "bnf6d5bnf6d7bnf6e4bnf6e8bnf6g4bnf6g8bnf6h5",
}};

const OneBasedArray<std::string_view, 6> SampleCheckmate{{
    "",
    "",
    "",
    "brc2a2",
    "",
    "",
}};

namespace {

// Characters first..last (one-based) of text, cut at its end.
std::string Characters(std::string_view text, std::size_t first, std::size_t last) {
    // A group that starts past the end is empty; substr clips a group that runs over, so in a
    // 100-character text characters 100..102 give one character.
    if (first > text.size()) return {};
    return std::string(text.substr(first - 1, last - first + 1));
}

// Entry k of a table text, or empty when the text is shorter than 6k.
void CutEntries(std::string_view text, chess::TPosCheck& entries) {
    // Entry k needs all of characters 6k-5..6k: an 8-character text fills entry 1, drops its last
    // two characters and leaves the other entries empty.
    for (int k = 1; k <= chess::TPosCheck::size(); ++k) {
        const auto end = static_cast<std::size_t>(6 * k);
        entries[k] = text.size() >= end ? std::string(text.substr(end - 6, 6)) : std::string();
    }
}

} // namespace

PositionFields CutPositionTexts(std::string_view pieces, std::string_view check,
                                std::string_view check2, std::string_view checkmate) {
    PositionFields fields;
    for (int k = 1; k <= chess::TPosPieces::size(); ++k) {
        const auto last = static_cast<std::size_t>(3 * k);
        fields.PosPieces[k] = Characters(pieces, last - 2, last);
    }
    CutEntries(check, fields.PosCheck);
    CutEntries(check2, fields.PosCheck2);
    CutEntries(checkmate, fields.PosCheckmate);
    return fields;
}

// number is a position number from 1 to 6, as TfPosition passes it.
PositionFields SelectPosition(int number) {
    return CutPositionTexts(SamplePieces[number], SampleCheck[number], SampleCheck2[number],
                            SampleCheckmate[number]);
}

} // namespace position
