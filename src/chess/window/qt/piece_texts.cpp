// SPDX-License-Identifier: GPL-3.0-or-later
#include "chess/window/qt/piece_texts.h"

#include <QCoreApplication>

#include "chess/model/notation.h"
#include "common/translatable.h"

namespace chess::qt {

namespace {

struct PieceWords {
    std::string_view Piece;
    const char* Alone;
    const char* White;
    const char* Black;
};

constexpr PieceWords PieceTable[] = {
    {"king", QT_TRANSLATE_NOOP("Quorvane", "king"), QT_TRANSLATE_NOOP("Quorvane", "white king"),
     QT_TRANSLATE_NOOP("Quorvane", "black king")},
    {"queen", QT_TRANSLATE_NOOP("Quorvane", "queen"), QT_TRANSLATE_NOOP("Quorvane", "white queen"),
     QT_TRANSLATE_NOOP("Quorvane", "black queen")},
    {"rook", QT_TRANSLATE_NOOP("Quorvane", "rook"), QT_TRANSLATE_NOOP("Quorvane", "white rook"),
     QT_TRANSLATE_NOOP("Quorvane", "black rook")},
    {"knight", QT_TRANSLATE_NOOP("Quorvane", "knight"),
     QT_TRANSLATE_NOOP("Quorvane", "white knight"), QT_TRANSLATE_NOOP("Quorvane", "black knight")},
    {"bishop", QT_TRANSLATE_NOOP("Quorvane", "bishop"),
     QT_TRANSLATE_NOOP("Quorvane", "white bishop"), QT_TRANSLATE_NOOP("Quorvane", "black bishop")},
    {"pawn", QT_TRANSLATE_NOOP("Quorvane", "pawn"), QT_TRANSLATE_NOOP("Quorvane", "white pawn"),
     QT_TRANSLATE_NOOP("Quorvane", "black pawn")},
};

const PieceWords* WordsOf(std::string_view piece) {
    for (const PieceWords& words : PieceTable)
        if (words.Piece == piece) return &words;
    return nullptr;
}

QString Untranslated(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

QString PieceText(std::string_view piece) {
    const PieceWords* words = WordsOf(piece);
    return words ? QCoreApplication::translate("Quorvane", words->Alone) : Untranslated(piece);
}

QString PieceText(char colour, std::string_view piece) {
    const PieceWords* words = WordsOf(piece);
    if (!words) return Untranslated(ColorName(colour) + " " + std::string(piece));
    return QCoreApplication::translate("Quorvane", IsWhite(colour) ? words->White : words->Black);
}

} // namespace chess::qt
