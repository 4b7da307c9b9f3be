/*
 * Trades players by copying them to the new team and turning the old records into former players.
 * MarkForTrade fills the shared Transactions() selection, which the texts and TradeMarkedPlayers
 * then read. Side 1 holds the giving team and side 2 the receiving one. After the question and the
 * room checks, TradeOne handles one marked slot at a time and saves both teams before the next.
 */
#include "teams/transactions/trade.h"

#include "manager/default_settings.h"
#include "platform/dialogs.h"
#include "store/state/cursors.h"
#include "store/state/game_facts.h"
#include "store/league/teams/league_teams.h"
#include "store/state/sides.h"
#include "teams/player_moves/move_steps.h"
#include "teams/player_moves/player_moves.h"
#include "teams/stat_resets.h"
#include "teams/transactions/dashboard.h"
#include "teams/transactions/record_numbers.h"
#include "teams/transactions/transaction_steps.h"
#include "teams/transactions/transactions_state.h"

namespace zephra::teams {

namespace {

constexpr int kFrom = 1;
constexpr int kTo = 2;

// Holds good only while the giving team is loaded in side 1.
const store::PlayerRecord& Traded(int slot) { return store::Sides().SidePlayers(kFrom, slot); }

// Room on the receiving team is its empty roster entries: a traded player
// needs one.
bool RoomFor(int team, int count) {
  // Reads the roster in the team's record, so the receiving team should be loaded before this is
  // asked.
  const int room = EmptyRosterEntries(team);
  const std::string city = TeamCity(team);
  if (room == 0) {
    platform::Tell(city + " roster is full!");
    return false;
  }
  if (count > room) {
    platform::Tell(city + " has space for only " + std::to_string(room) + " players!");
    return false;
  }
  return true;
}

// The player of slot `from` copied, records, extended records, pitch counts
// and playoff lines, into slot `to` of the receiving side under `number`.
void CopyToNewTeam(int from, int to, int team, int number, bool zeroStatistics) {
  store::LoadedSides& sides = store::Sides();
  sides.SidePlayers(kTo, to) = sides.SidePlayers(kFrom, from);
  sides.SidePlayers2(kTo, to) = sides.SidePlayers2(kFrom, from);
  sides.SidePlayers3(kTo, to) = sides.SidePlayers3(kFrom, from);
  sides.SidePitchCounts(kTo, to) = sides.SidePitchCounts(kFrom, from);
  sides.SidePlayoffStats(kTo, to) = sides.SidePlayoffStats(kFrom, from);
  store::PlayerRecord& copy = sides.SidePlayers(kTo, to);
  copy.Team = static_cast<std::int16_t>(team);
  copy.PlayerId = static_cast<std::int16_t>(number);
  copy.TotalsRecord = 1;
  // The abbreviation is that of SavedTeam, which must still be the giving team at this point.
  copy.PreviousTeam.Set(store::Teams(Transactions().SavedTeam).Abbreviation.Str());
  copy.TradedFlag = 1;
  // Roles and lineup places belong to the old team; carried over, they could clash with those of
  // the new one.
  ClearAssignments(copy, true);
  RemoveFromDailyLineups(team, to);
  if (!zeroStatistics) return;
  // Only the receiving side's copy is reset, so the old team's record keeps the statistics he made
  // there.
  copy.TotalsRecord = 0;
  store::CurrentGameFacts().GameInProgress = false;
  ZeroPlayer(kTo, to, 2);
}

// The copy comes without roles or depth-chart places, and the club's saved
// lineups were made without him: a club the computer coaches makes its
// charts again and builds its lineups from them, or he would never play.
void RemakeComputerCoachsCharts(int team) {
  if (store::Managers(team).ManagerControl != static_cast<int>(RunBy::Computer)) return;
  // The makers below take no team, so this scope has to last until the final one has run.
  const store::TeamSideScope scope(team, kTo);
  manager::SetDefaultPitchingDepthChart();
  manager::SetDefaultPositionDepthCharts();
  manager::SetDefaultPinchHitLists();
  manager::ClearSavedLineups();
}

// Asked once before the trade starts and again before each player, since every trade may use up a
// number.
bool NoFreeRecord() {
  if (TradeRecordNumber() != 0) return false;
  platform::Tell("The league's player file has no free record for a traded player!", "Trade refused!");
  return true;
}

// The new copy is made and saved before the old record changes, because it is taken from side 1.
// `to` is not 0 here, as RoomFor has counted enough empty entries for all marked players.
void TradeOne(int slot, int team, bool zeroStatistics) {
  const int oldTeam = Transactions().SavedTeam;
  LoadSide(kTo, team);
  // Taken anew for each player; the previous trade's save may have changed which number is next.
  const int number = TradeRecordNumber();
  const int to = FirstEmptyRosterEntry(team);
  store::Teams(team).Roster[to] = static_cast<std::int16_t>(number);
  CopyToNewTeam(slot, to, team, number, zeroStatistics);
  RemakeComputerCoachsCharts(team);
  SaveSide(kTo, team);
  // Side 1 is loaded again so that the change below is made to the stored team and the cursor
  // returns to it.
  LoadSide(kFrom, oldTeam);
  store::PlayerRecord& old = store::Sides().SidePlayers(kFrom, slot);
  // A former player carries the team's number plus 100: one traded by team 5 is left with 105. His
  // roster entry is not cleared, so his slot does not become free.
  old.Team = static_cast<std::int16_t>(oldTeam + 100);
  ClearAssignments(old, true);
  RemoveFromDailyLineups(oldTeam, slot);
  SaveSide(kFrom, oldTeam);
}

}  // namespace

// Slots must lie in 1..100 and be distinct: a repeated slot is marked once but counted twice in
// TradeCount.
void MarkForTrade(int savedTeam, const std::vector<int>& slots) {
  TransactionsState& state = Transactions();
  for (int& mark : state.TradeSelection) mark = 0;
  for (int slot : slots) state.TradeSelection[slot] = 1;
  state.TradeCount = static_cast<int>(slots.size());
  state.SavedTeam = savedTeam;
}

bool MarkRosterTrade(int slot) {
  const int team = store::Cursor().CurrentTeam;
  if (RefusedAfterPlayoffs(kFrom, team)) return false;
  // TradeOne loads side 1 again, so changes not saved by now would be lost. This happens even when
  // no player is highlighted.
  SaveSide(kFrom, team);
  LoadSide(kFrom, team);
  if (slot < 1 || slot > store::kRosterSlots) {
    platform::Tell("You must highlight a player to trade!", "No player highlighted!");
    return false;
  }
  MarkForTrade(team, {slot});
  return true;
}

// With a single mark this is the marked player, which is how the texts find his name when
// TradeCount is 1.
int LastTradeSlot() {
  int last = 0;
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    if (Transactions().TradeSelection[slot] == 1) last = slot;
  }
  return last;
}

std::string TradeQuestionText() {
  const TransactionsState& state = Transactions();
  if (state.TradeCount == 1) return "Trade " + Traded(LastTradeSlot()).ShortName.Str() + " to what team?";
  return "Trade " + std::to_string(state.TradeCount) + " to what team?";
}

std::string TradeButtonText() {
  const TransactionsState& state = Transactions();
  if (state.TradeCount == 1) return "Trade " + Traded(LastTradeSlot()).ShortName.Str();
  return "Trade " + std::to_string(state.TradeCount) + " Players";
}

bool TradeMarkedPlayers(int team) {
  const TransactionsState& state = Transactions();
  if (!store::IsTeamNumber(team) || team == state.SavedTeam) {
    platform::Tell("You must select a new team!", "No team selected!");
    return false;
  }
  const std::string question =
      state.TradeCount == 1 ? "Trade " + Traded(LastTradeSlot()).LastName.Str() + " to " + TeamCity(team) + "?"
                            : "Trade " + std::to_string(state.TradeCount) + " players to " + TeamCity(team) + "?";
  if (!platform::Ask(question)) return false;
  // Loaded before the room check, so that the empty entries are counted on the team as stored.
  LoadSide(kTo, team);
  if (!RoomFor(team, state.TradeCount)) return false;
  if (NoFreeRecord()) return false;
  // Asked once; the answer holds for every player of this trade.
  const bool zeroStatistics = platform::Ask("Would you like to set statistics with the new team to zero?");
  bool traded = false;
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    if (state.TradeSelection[slot] != 1) continue;
    // Running out of numbers midway ends the loop but keeps the trades already saved, and the
    // result is then still true.
    if (NoFreeRecord()) break;
    TradeOne(slot, team, zeroStatistics);
    traded = true;
  }
  return traded;
}

}  // namespace zephra::teams
