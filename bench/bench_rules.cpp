// The move rules: the target list of every piece of a position, and one judgement.

#include <benchmark/benchmark.h>

#include "chess/model/load_position.h"
#include "chess/model/notation.h"
#include "chess/rules/judge_move.h"
#include "chess/rules/piece_moves.h"
#include "chess/window/chess_view.h"
#include "position/sample_positions.h"

namespace {

using namespace chess;

// A window that does nothing, so that only the judgement itself is measured.
class SilentView : public ChessView {
  public:
    void LoadPicture(Picture, const std::string&) override {}
    void SetPaletteEnabled(int, bool) override {}
    void ShowFrame(int frame, Picture, FrameColor) override { benchmark::DoNotOptimize(frame); }
    void HideFrame(int frame) override { benchmark::DoNotOptimize(frame); }
    void ShowMessage(std::string_view, std::string_view text, MessageKind) override {
        benchmark::DoNotOptimize(text.data());
    }
    void SetCaption(Caption, std::string_view) override {}
    void ClearMemo(Memo) override {}
    void AddMemoText(Memo, std::string_view) override {}
    int MemoLineCount(Memo) const override { return 0; }
    void SetPawnsVisible(bool) override {}
    bool Checked(OptionItem) const override { return false; }
    void SetChecked(OptionItem, bool) override {}
    void ShowPositionChooser() override {}
    position::PositionFields PositionChooserFields() const override { return {}; }
    bool HelpVisible() const override { return false; }
    void CloseHelp() override {}
    void ClearHelp() override {}
    void SetHelpTitle(std::string_view) override {}
    void LoadHelpFile(const std::string&) override {}
    void ShowHelp() override {}
    void CloseMainWindow() override {}
};

struct Position {
    TBoard Board;
    CheckTables Tables;
};

void PutSide(TBoard& board, const TPieces& pieces, char colour) {
    for (const TPiece& piece : pieces)
        if (TBoard::OnBoard(piece.Col, piece.Row)) {
            board(piece.Col, piece.Row).Piece = piece.Name;
            board(piece.Col, piece.Row).PieceColor = colour;
        }
}

// Position 0 is the start position, 1..6 the sample positions.
Position MakePosition(int number) {
    TPieces white, black;
    for (int k = 1; k <= 16; ++k)
        white[k].Name = black[k].Name = PaletteNames[k];
    Position p;
    if (number == 0) {
        SetStartSquares(white, black);
    } else {
        const auto f = position::SelectPosition(number);
        LoadPosition(f.PosPieces, f.PosCheck, f.PosCheck2, f.PosCheckmate, white, black,
                     p.Tables.WhiteCheck, p.Tables.BlackCheck, p.Tables.WhiteCheck2,
                     p.Tables.BlackCheck2, p.Tables.WhiteCheckmate, p.Tables.BlackCheckmate);
    }
    for (int c = 1; c <= 8; ++c)
        for (int r = 1; r <= 8; ++r) {
            p.Board(c, r).Color = FieldColor(c, r);
            p.Board(c, r).Image = FieldPicture(c, r);
        }
    PutSide(p.Board, white, 'w');
    PutSide(p.Board, black, 'b');
    return p;
}

// PieceMoves for every piece of one position; the counter gives the time of one call.
void BM_PieceMoves(benchmark::State& state) {
    const Position p = MakePosition(static_cast<int>(state.range(0)));
    const CheckTables& t = p.Tables;
    TMoves moves;
    moves.reserve(27);
    std::int64_t calls = 0;
    for (auto _ : state) {
        for (int c = 1; c <= 8; ++c)
            for (int r = 1; r <= 8; ++r) {
                if (p.Board(c, r).Piece.empty()) continue;
                PieceMoves(p.Board, c, r, t.WhiteCheck, t.BlackCheck, t.WhiteCheck2, t.BlackCheck2,
                           moves);
                benchmark::DoNotOptimize(moves.data());
                ++calls;
            }
    }
    state.counters["per_call"] = benchmark::Counter(
        static_cast<double>(calls), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PieceMoves)->DenseRange(0, 6);

// One judgement with the check test: e2-e4 in the start position (0), the listed checkmate
// c2-a2 of Endgame II (4).
void BM_JudgeMove(benchmark::State& state) {
    const int number = static_cast<int>(state.range(0));
    const Position p = MakePosition(number);
    const CheckTables& t = p.Tables;
    const int from[2] = {number == 0 ? 5 : 3, 2};
    const int to[2] = {number == 0 ? 5 : 1, number == 0 ? 4 : 2};
    SilentView view;
    for (auto _ : state)
        JudgeMove(p.Board, from[0], from[1], to[0], to[1], t.WhiteCheck, t.BlackCheck,
                  t.WhiteCheck2, t.BlackCheck2, t.WhiteCheckmate, t.BlackCheckmate, view);
}
BENCHMARK(BM_JudgeMove)->Arg(0)->Arg(4);

} // namespace

BENCHMARK_MAIN();
