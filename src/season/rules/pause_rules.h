#pragma once

#include "game/state.h"
#include "store/records/league/league_rules_record.h"
#include "store/state/sides.h"

// When an unattended game shown live stops for the user: the league's
// pause rules read against the facts of the play just made.
namespace zephra::season {

// Each batter's season runs batted in as the pause check last saw them in
// this game (-1 not yet seen), so that a runs-batted-in milestone fires on
// the play that reaches it and never again. Cleared when a game starts.
struct RbiSeen {
  store::Array2<std::int16_t, 1, 2, 1, store::kRosterSlots> Season;
  RbiSeen() { Clear(); }
  void Clear() {
    for (auto& v : Season) v = -1;
  }
};

// True when any pause rule holds for the play just made.
bool PauseRuleHolds(const game::GameState& g, const store::LoadedSides& sides, const store::LeagueRulesRecord& rules,
                    RbiSeen& rbi);

// The user's requests the decision reads: Next (consumed by the decision)
// and Finish.
struct PauseRequests {
  bool NextPlayRequested = false;
  bool FinishRequested = false;
};

// The whole decision after a play: the rules, then the overrides in order
// (blowouts skipped, Next, no pause team in the game, Finish).
bool DecidePause(const game::GameState& g, const store::LoadedSides& sides, const store::LeagueRulesRecord& rules,
                 RbiSeen& rbi, PauseRequests& requests);

}  // namespace zephra::season
