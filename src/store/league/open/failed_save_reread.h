#pragma once

#include <string_view>

// After a save that failed part way: the unfinished save is put back, so
// the league's files are as before it, and the tables kept in memory are
// read again from them, so nothing of the failed work is written later. A
// read that fails too is shown under `title`.
namespace zephra::store {

void ReadLeagueAfterFailedSave(std::string_view title);

}  // namespace zephra::store
