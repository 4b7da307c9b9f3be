#pragma once

#include <filesystem>

#include "platform/talk.h"
#include "tools/data/history/history_snips.h"

// The peak-season league: the league folder handed, a copy of a real season in a
// folder named like "BB1982-Peak-Season", its rostered players replaced by
// their records of the career master set and every club readied for
// computer play.
namespace zephra::tools::data {

// Whether the league folder's name (a closing separator aside) ends
// "Peak-Season".
bool IsPeakSeasonFolder(const std::filesystem::path& folder);

// The master records searched for a player of `season`, both ends
// included: from the first record of season - 20 (record 1 when that year
// has none) to the first record of season + 21 (the set's last record when
// that year has none).
struct MasterSpan {
  int First = 0;
  int Last = 0;
};
MasterSpan PeakSearchSpan(const HistorySnips& master, int season);

// "BBPlayer" of the edition's career master set.
std::filesystem::path PeakMasterFile();

// The tool on the league folder `league`. A player keeps
// his own record number as player id, so rosters, moves and the box-score
// id check still find him.
void CreatePeakSeason(const std::filesystem::path& league, platform::Talk& talk);

// The button's tool.
void CreatePeakSeasonCommandClick(const std::filesystem::path& league, platform::Talk& talk);

}  // namespace zephra::tools::data
