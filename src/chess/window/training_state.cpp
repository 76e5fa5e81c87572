/*
 * Empties the six check tables, white's and black's of each kind, through EmptyTable.
 */
#include "chess/window/training_state.h"

namespace chess {

void TrainingState::EmptyCheckTables() {
    EmptyTable(WhiteCheck);
    EmptyTable(BlackCheck);
    EmptyTable(WhiteCheck2);
    EmptyTable(BlackCheck2);
    EmptyTable(WhiteCheckmate);
    EmptyTable(BlackCheckmate);
}

} // namespace chess
