// SPDX-License-Identifier: GPL-3.0-or-later
#include "chess/window/qt/piece_texts.h"

#include <QCoreApplication>

#include <array>

#include "chess/model/notation.h"
#include "common/qt/program_texts.h"
#include "common/translatable.h"

namespace chess::qt {

namespace {

// Each piece with its colour, in the order of PieceKind: White's, then Black's.
constexpr std::array<std::array<const char*, 2>, PieceKindCount> ColouredPieces{{
    {QT_TRANSLATE_NOOP("Quorvane", "white king"), QT_TRANSLATE_NOOP("Quorvane", "black king")},
    {QT_TRANSLATE_NOOP("Quorvane", "white queen"), QT_TRANSLATE_NOOP("Quorvane", "black queen")},
    {QT_TRANSLATE_NOOP("Quorvane", "white rook"), QT_TRANSLATE_NOOP("Quorvane", "black rook")},
    {QT_TRANSLATE_NOOP("Quorvane", "white knight"), QT_TRANSLATE_NOOP("Quorvane", "black knight")},
    {QT_TRANSLATE_NOOP("Quorvane", "white bishop"), QT_TRANSLATE_NOOP("Quorvane", "black bishop")},
    {QT_TRANSLATE_NOOP("Quorvane", "white pawn"), QT_TRANSLATE_NOOP("Quorvane", "black pawn")},
}};

} // namespace

// The piece's word, which the notation table marks for translation.
QString PieceText(PieceKind kind) {
    return common::qt::Translated(PieceName(kind));
}

QString PieceText(Color colour, PieceKind kind) {
    const auto& pair = ColouredPieces[static_cast<std::size_t>(kind)];
    return QCoreApplication::translate("Quorvane", pair[static_cast<std::size_t>(colour)]);
}

} // namespace chess::qt
