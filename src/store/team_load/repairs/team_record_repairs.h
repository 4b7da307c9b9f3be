#pragma once

namespace zephra::store {

struct TeamRecord;

// Checks of a team record as it loads. Each works on the record alone.

// An abbreviation holding a character that cannot be shown becomes the
// first three characters of the city.
void RepairAbbreviation(TeamRecord& team);

// A record without games, or with replay counters past any real season, is
// damaged; a game side clears it.
bool TeamRecordDamaged(const TeamRecord& team);

// The starter and reliever split of the replay totals starts from zero once.
void StampStarterReliefSplit(TeamRecord& team);

// Old per-opponent wins, team counters, earned runs, fielding totals,
// shutouts and complete games outside their ranges become 0.
void RepairTeamRanges(TeamRecord& team);

// A real won-lost record outside 0..162 is cleared.
void RepairRealRecord(TeamRecord& team);

}  // namespace zephra::store
