/*
 * Keeps the one state that the steps of a roll share, and looks up season bounds in its maps.
 */
#include "teams/legacy/legacy_state.h"

namespace zephra::teams {

namespace {

// Looking up with find adds no entry for a missing season.
int RecordOr0(const std::map<int, int>& bySeason, int season) {
  const auto it = bySeason.find(season);
  return it == bySeason.end() ? 0 : it->second;
}

}  // namespace

LegacyRollState& Legacy() {
  static LegacyRollState state;
  return state;
}

int LegacyFirstRecord(int season) { return RecordOr0(Legacy().LegacyFirstRecord, season); }
int LegacyLastRecord(int season) { return RecordOr0(Legacy().LegacyLastRecord, season); }

}  // namespace zephra::teams
