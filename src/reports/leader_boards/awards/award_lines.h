#pragma once

#include <string>

#include "store/records/players/player_record.h"
#include "store/records/players/player_record2.h"

// The fixed-width lines of the MVP and Quillon Award races.
namespace zephra::reports {

std::string MvpHeading(int statSet);
std::string QuillonHeading();

// The share column: "100.0" for the leader, else the score's share of the
// leader's, one decimal; "0.0" for everyone while the leader's score is 0
// or less, since then there is nothing to share.
std::string AwardShare(int rank, double score, double leaderScore);

// The MVP line of `player` at `rank` in `statSet`, up to its share column.
// Works out his rates on a copy of his record in side 1, slot 1 (the caller
// keeps what that slot held).
std::string MvpLine(int rank, int player, int statSet);

// The Quillon Award line of `player` at `rank`, up to its share column.
std::string QuillonLine(int rank, int player, int statSet);

}  // namespace zephra::reports
