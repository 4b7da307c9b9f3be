/*
 * Answers the questions the lineup card's commands put to the shared game and store state, and
 * adds the lines that report a change. It keeps nothing of its own: each read goes to the live
 * tables, so an answer holds only until the next edit of the card. Side and slot go into those
 * tables without a range check, so callers test them first, with `ValidSlot` for a slot. The spot
 * searches cover batting spots 1..9 only, while `InLineup` also looks at the pitcher's row.
 */
#include "teams/lineup_card/card_facts.h"

#include "game/game_view.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "platform/dialogs.h"
#include "store/formulas/side_fielding_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"
#include "teams/lineup_card/card_services.h"

namespace zephra::teams {

const store::PlayerRecord& CardPlayer(int side, int slot) { return store::Sides().SidePlayers(side, slot); }

std::string ShownName(int side, int slot) { return CardPlayer(side, slot).ShortName.Str(); }
std::string LastNameOf(int side, int slot) { return CardPlayer(side, slot).LastName.Str(); }
std::string FirstAndLast(int side, int slot) {
  const store::PlayerRecord& p = CardPlayer(side, slot);
  return p.FirstName.Str() + " " + p.LastName.Str();
}
std::string CityOf(int side) { return store::Teams(store::Sides().SideTeam[side]).City.Str(); }

bool ValidSlot(int slot) { return slot >= 1 && slot <= store::kRosterSlots; }

bool InLineup(int side, int slot) {
  const game::GameCounts& c = game::Game().Counts;
  for (int row = 1; row <= game::kLineupSpots; ++row) {
    if (c.BattingOrder(side, row) == slot) return true;
  }
  return false;
}

int SpotHolding(int side, int position) {
  const game::GameCounts& c = game::Game().Counts;
  for (int spot = 1; spot <= 9; ++spot) {
    if (c.BattingOrderPosition(side, spot) == position) return spot;
  }
  return 0;
}

int SpotsHolding(int side, int position) {
  const game::GameCounts& c = game::Game().Counts;
  int n = 0;
  for (int spot = 1; spot <= 9; ++spot) n += c.BattingOrderPosition(side, spot) == position ? 1 : 0;
  return n;
}

// With a designated hitter no spot in 1..9 holds position 1, the search gives 0, and the earlier
// value stays.
void FollowPitcherSpot(int side) {
  const int spot = SpotHolding(side, 1);
  if (spot != 0) game::Game().Lineup.DesignatedHitterSpot[side] = spot;
}

bool InGame() { return game::Game().GameInProgress; }
bool UnderWay() { return game::Game().GameUnderWay; }
bool AtBat(int side) { return game::Game().Counts.BattingSide == side; }
bool InTheField(int side) { return game::Game().Counts.FieldingSide == side; }
bool InternetRemote() { return game::Game().IsInternetClient; }

bool ComputerSideLocked(int side) {
  return InGame() && game::Game().SideManagerType[side] == game::ManagerType::Computer &&
         store::Setup().HumanSubsOnly == 0;
}

bool AllowComputerSideChange(int side) {
  return !ComputerSideLocked(side) || Ask("You can't make changes for the computer team! Allow?", "Allow this change?");
}

// Only a strictly larger count replaces the best so far: 40 games at 4 and 40 at 6 give 4.
int MostPlayedPosition(const store::PlayerRecord& p, bool skipMound) {
  int best = 0;
  int most = 0;
  for (int position = skipMound ? 2 : 1; position <= 9; ++position) {
    const int games = p.Fielding(position, 1).G;
    if (games > most) {
      most = games;
      best = position;
    }
  }
  return best;
}

// One real game at the position settles it; the fielding value is read only when no games were
// found.
bool OutOfPosition(int side, int slot, int position, bool withGameLines) {
  const store::PlayerRecord& p = CardPlayer(side, slot);
  if (p.Fielding(position, 1).G > 0) return false;
  if (withGameLines && p.Fielding(position, 3).G > 0) return false;
  return store::FieldingTables().FieldingValues(side, slot)[position] == 0;
}

void Beep() { game::CurrentGameView().Beep(); }

void PlayLineShown(const std::string& text) {
  game::AddPlayLine({text});
  game::GameRecords& records = game::Game().Records;
  // The flag is up only while the lines are being shown, and it is down afterwards whatever it was
  // before.
  records.SubstitutionPending = true;
  CardServiceTable().ShowSubstitutionLines();
  records.SubstitutionPending = false;
}

void PlayLinePair(const std::string& text) {
  PlayLineShown("");
  PlayLineShown(text);
}

}  // namespace zephra::teams
