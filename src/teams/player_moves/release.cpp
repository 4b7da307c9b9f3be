#include <string>

#include "store/state/cursors.h"
#include "store/league/open/league_opening.h"
#include "store/league/league_players.h"
#include "store/league/teams/league_teams.h"
#include "store/state/sides.h"
#include "teams/lineup_card/card_facts.h"
#include "teams/player_moves/move_steps.h"
#include "teams/player_moves/player_moves.h"

namespace zephra::teams {

namespace {

// The player of the slot goes to the free agents. With replay games he
// stays on the team's list as a former player, keeping his statistics
// there, and the free agent is a new record at `nextNumber`, which moves
// on; without, his slot is freed and his own record becomes the free agent.
void Release(int side, int slot, int& nextNumber) {
  const int team = store::Cursor().CurrentTeam;
  store::TeamRecord& record = store::Teams(team);
  const int number = record.Roster[slot];
  store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
  p.Team = store::kFreeAgentTeam;
  p.OldTeamNumber = store::kFreeAgentTeam;
  p.OriginalTeam.Set(record.Abbreviation.Str());
  const bool keepsStatistics = ReplayGames(p) > 0;
  if (!keepsStatistics) record.Roster[slot] = 0;
  ClearManagerSettings(p);
  RemoveFromDailyLineups(team, slot);
  if (keepsStatistics) {
    store::PlayerRecord agent = p;
    agent.PlayerId = static_cast<std::int16_t>(nextNumber);
    store::WritePlayer(nextNumber, agent);
    ++nextNumber;
    p.Team = static_cast<std::int16_t>(team + 100);
  } else {
    store::WritePlayer(number, p);
    WritePlayer2(number, store::Sides().SidePlayers2(side, slot));
  }
}

}  // namespace

int ReplayGames(const store::PlayerRecord& p) { return p.BattingExtra[2].G + p.Pitching[2].G; }

int NextPlayerNumber() { return store::CountLeaguePlayers() + 1; }

bool ReleasePlayerCommand() {
  if (!store::WarnRosterChange()) return false;
  const int slot = PickedSlotTo(" to release");
  if (slot == 0) return false;
  const int side = store::Cursor().CurrentSide;
  if (!Ask("Release " + FirstAndLast(side, slot) + "?")) return false;
  int next = NextPlayerNumber();
  if (store::Teams(store::Cursor().CurrentTeam).Roster[slot] < 1) {
    Beep();
    return false;
  }
  Release(side, slot, next);
  ClearPick();
  return true;
}

bool ReleaseAllPlayersCommand() {
  if (!Ask("Release all players?") || !Ask("Please confirm..Release all players?")) return false;
  const int side = store::Cursor().CurrentSide;
  const int team = store::Cursor().CurrentTeam;
  int next = NextPlayerNumber();
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    if (store::Sides().SidePlayers(side, slot).Team != team || store::Teams(team).Roster[slot] < 1) continue;
    Release(side, slot, next);
  }
  ClearDailyLineups(team);
  ClearPick();
  return true;
}

}  // namespace zephra::teams
