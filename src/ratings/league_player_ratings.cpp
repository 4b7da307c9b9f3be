#include "ratings/league_player_ratings.h"

#include "ratings/ratings.h"
#include "ratings/state.h"
#include "store/state/cursors.h"

namespace zephra::ratings {

namespace {

// The player and stat set the league-record steps read from the cursor, put
// back as they were when the call ends.
class LeaguePlayerScope {
 public:
  LeaguePlayerScope(int player, int statSet) : slot_(store::Cursor().PlayerSlot), set_(store::Cursor().StatSet) {
    store::Cursor().PlayerSlot = player;
    store::Cursor().StatSet = statSet;
  }
  ~LeaguePlayerScope() {
    store::Cursor().PlayerSlot = slot_;
    store::Cursor().StatSet = set_;
  }
  LeaguePlayerScope(const LeaguePlayerScope&) = delete;
  LeaguePlayerScope& operator=(const LeaguePlayerScope&) = delete;

 private:
  int slot_;
  int set_;
};

}  // namespace

PlayerValues LeaguePlayerValues(int player) {
  const LeaguePlayerScope scope(player, 1);
  SetRatingSalaryWAR();
  LeagueValueTables& values = LeagueValues();
  values.MakeRoomFor(player);
  return {values.LeagueRatingValues(player), values.LeagueSalaryValues(player), values.LeagueWARValues(player)};
}

void CalcLeagueDurability(int player) {
  const LeaguePlayerScope scope(player, store::Cursor().StatSet);
  CalcLeagueDurability();
}

}  // namespace zephra::ratings
