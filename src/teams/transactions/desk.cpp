/*
 * Works on the team held in side 1, with its number read from the cursor. Edits to targets, dates
 * and status change the player record in memory and wait for a later SaveSide, while creating,
 * deleting and releasing also write player records directly and adjust the team's Roster entries.
 * The Prepare functions run the checks before a trade, import or draft and leave their result in
 * shared state for the next step. ShowDeskTeam has to load a team into side 1 before the slot
 * functions have the right players to work on.
 */
#include "teams/transactions/desk.h"

#include <algorithm>

#include "platform/dialogs.h"
#include "store/state/cursors.h"
#include "store/league/league_players.h"
#include "store/league/teams/league_teams.h"
#include "store/basics/numbers.h"
#include "store/setup/folders_state.h"
#include "store/state/sides.h"
#include "teams/lineup_card/card_facts.h"
#include "teams/player_moves/move_steps.h"
#include "teams/player_moves/player_moves.h"
#include "teams/roster/info_row.h"
#include "teams/stat_resets.h"
#include "teams/state.h"
#include "teams/transactions/draft_opening.h"
#include "teams/transactions/trade.h"
#include "teams/transactions/transaction_steps.h"
#include "teams/transactions/transactions_state.h"

namespace zephra::teams {

namespace {

constexpr int kSide = 1;
constexpr std::uint8_t kNewPlayerDurability = 5;

int Team() { return store::Cursor().CurrentTeam; }
store::PlayerRecord& Player(int slot) { return store::Sides().SidePlayers(kSide, slot); }
// Former players stay in side 1 under the team's number plus 100, so this comparison leaves them
// out of the rows and counts.
bool IsMember(int slot) { return Player(slot).Team == Team(); }

std::string RowText(const store::PlayerRecord& p) {
  std::string text = p.Inactive == 0 ? "A " : "  ";
  text += platform::Padded(p.LastName.Str() + ", " + p.FirstName.Str(), 20) + " ";
  // The position is right-aligned in three places, which relies on PositionText giving at most
  // three characters: the subtraction is unsigned.
  const std::string position = PositionText(PrimaryPosition(p));
  text += std::string(3 - position.size(), ' ') + position + " ";
  // Innings are whole ones, because the integer division drops the remainder: 20 outs show as 6.
  text += RightNumber(p.BattingExtra[1].G, 3) + "  " + RightNumber(p.SeasonBatting.AB, 3) + "  " +
          RightNumber(p.Pitching[1].G, 3) + "  " + RightNumber(p.Pitching[1].Outs / 3, 3);
  return text;
}

// A question on taking a player off the team warns with the error icon.
bool AskWarned(const std::string& question) {
  return platform::Ask(question, question, platform::DialogIcon::Critical);
}

struct TargetRule {
  int Highest;
  bool ShownWhenPositive;  // at-bats and innings show above 0, games and starts when not 0
};

// Indexed by the value of DeskTarget, so the rows must stay in the order at-bats, innings, games,
// starts. The 255 limits match the one-byte fields that StoreTarget writes.
constexpr TargetRule kTargetRules[] = {{999, true}, {999, true}, {255, false}, {255, false}};

int TargetValue(const store::PlayerRecord& p, DeskTarget target) {
  switch (target) {
    case DeskTarget::AtBats: return p.TargetAtBats;
    case DeskTarget::Innings: return p.TargetInnings;
    case DeskTarget::Games: return p.TargetGames;
    case DeskTarget::Starts: return p.TargetStarts;
  }
  return 0;
}

void StoreTarget(store::PlayerRecord& p, DeskTarget target, int value) {
  switch (target) {
    case DeskTarget::AtBats: p.TargetAtBats = static_cast<std::int16_t>(value); break;
    case DeskTarget::Innings: p.TargetInnings = static_cast<std::int16_t>(value); break;
    case DeskTarget::Games: p.TargetGames = static_cast<std::uint8_t>(value); break;
    case DeskTarget::Starts: p.TargetStarts = static_cast<std::uint8_t>(value); break;
  }
}

// The player's place in the team's daily lineups and manager pages goes.
void LeaveTeamPlans(int slot, bool starterLimits) {
  // Release passes true for starterLimits and deletion passes false. Neither step touches the
  // Roster entry, which the callers handle themselves.
  ClearAssignments(Player(slot), starterLimits);
  RemoveFromDailyLineups(Team(), slot);
}

}  // namespace

std::vector<DeskRow> DeskRosterRows() {
  std::vector<std::pair<std::string, DeskRow>> keyed;
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    if (!IsMember(slot)) continue;
    const store::PlayerRecord& p = Player(slot);
    // The sort key is the last name run straight into the first name. Players with equal keys keep
    // their slot order, thanks to the stable sort.
    keyed.push_back({p.LastName.Str() + p.FirstName.Str(), {slot, RowText(p)}});
  }
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<DeskRow> rows;
  for (auto& [key, row] : keyed) rows.push_back(std::move(row));
  return rows;
}

std::string DeskRosterLabel() {
  int players = 0;
  int active = 0;
  int pitchers = 0;
  int activePitchers = 0;
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    if (!IsMember(slot)) continue;
    const store::PlayerRecord& p = Player(slot);
    const bool isActive = p.Inactive == 0;
    // A pitcher here is anyone with a game in Pitching[1], whatever his listed position, so a
    // fielder who pitched once is counted too.
    const bool pitched = p.Pitching[1].G != 0;
    ++players;
    active += isActive ? 1 : 0;
    pitchers += pitched ? 1 : 0;
    activePitchers += pitched && isActive ? 1 : 0;
  }
  return "  " + TeamCity(Team()) + "   Players:" + SignedText(players) + " (" + std::to_string(active) +
         " Active)    Pitchers:" + SignedText(pitchers) + " (" + std::to_string(activePitchers) + " Active)  ";
}

void ShowDeskTeam(int team) {
  // Saves only when side 1 really holds the current team. Without the second test, the players of
  // one team could be saved under the number of another.
  if (store::IsTeamNumber(Team()) && store::Sides().SideTeam[kSide] == Team()) SaveSide(kSide, Team());
  LoadSide(kSide, team);
}

std::string DeskTargetText(int slot, DeskTarget target) {
  const int value = TargetValue(Player(slot), target);
  const bool shown = kTargetRules[static_cast<int>(target)].ShownWhenPositive ? value > 0 : value != 0;
  return shown ? std::to_string(value) : std::string();
}

bool SetDeskTarget(int slot, DeskTarget target, std::string_view text) {
  if (slot < 1 || slot > store::kRosterSlots) return false;
  const double value = store::Val(text);
  // The range is checked before rounding, so 255.4 games is refused although it would round to
  // 255, while 254.6 is accepted and stored as 255. An exact half goes to the even number: 2.5 is
  // stored as 2.
  if (value < 0 || value > kTargetRules[static_cast<int>(target)].Highest) return false;
  StoreTarget(Player(slot), target, static_cast<int>(store::RoundHalfEven(value)));
  return true;
}

// Returns a reference into the side's record, so a caller both reads and edits the date through
// it. The slot is not checked here.
std::uint8_t& AvailabilityPart(int slot, DeskDate part) {
  store::PlayerRecord& p = Player(slot);
  switch (part) {
    case DeskDate::FromMonth: return p.AvailableFromMonth;
    case DeskDate::FromDay: return p.AvailableFromDay;
    case DeskDate::ToMonth: return p.AvailableToMonth;
    case DeskDate::ToDay: return p.AvailableToDay;
  }
  return p.AvailableToDay;
}

// The period is used directly as the index, so it must be 1 to 5; index 0 is not part of the range
// that ClearInactiveDates resets.
std::uint8_t& InactivePart(int slot, int period, DeskDate part) {
  store::PlayerRecord& p = Player(slot);
  switch (part) {
    case DeskDate::FromMonth: return p.InactiveFromMonth[period];
    case DeskDate::FromDay: return p.InactiveFromDay[period];
    case DeskDate::ToMonth: return p.InactiveToMonth[period];
    case DeskDate::ToDay: return p.InactiveToDay[period];
  }
  return p.InactiveToDay[period];
}

void ClearInactiveDates(int slot) {
  for (int period = 1; period <= 5; ++period) {
    for (DeskDate part : {DeskDate::FromMonth, DeskDate::FromDay, DeskDate::ToMonth, DeskDate::ToDay}) {
      InactivePart(slot, period, part) = 0;
    }
  }
}

void SetDeskActive(int slot, bool active) {
  store::PlayerRecord& p = Player(slot);
  p.Inactive = active ? 0 : 1;
  // Making him active again does not bring Regular back; it has to be set anew.
  if (!active) p.Regular = 0;
}

// Tests the slot number only. Whether the slot holds a current member of the team is not looked
// at.
bool DeskPlayerChosen(int slot) {
  if (slot >= 1 && slot <= store::kRosterSlots) return true;
  platform::Tell("You Must Select A Player!", "Invalid Choice!");
  return false;
}

int CreateDeskPlayer() {
  const int team = Team();
  int slot = 0;
  for (int s = 1; s <= store::kRosterSlots && slot == 0; ++s) {
    // A slot counts as occupied only when its record names this team and its number agrees with
    // the Roster entry. The loop ends at the first slot that fails either test.
    if (Player(s).Team != team || Player(s).PlayerId != store::Teams(team).Roster[s]) slot = s;
  }
  if (slot == 0) {
    platform::Tell("This Team Is Full!", "Warning!");
    return 0;
  }
  // Nothing of a player who held the slot before survives in the new one.
  EmptySlotRecords(kSide, slot);
  store::PlayerRecord& p = Player(slot);
  SetUpNewPlayer(p, team);
  p.Durability = kNewPlayerDurability;
  p.DisplayWithBatters = 1;
  // His lists were chosen here: the load's one-time derivation of them from
  // his pitching lines is marked done.
  store::Sides().SidePlayers2(kSide, slot).Stamp4222 = 99;
  const int number = NextPlayerNumber();
  // The number goes into the record before the write, so the stored player carries his own number.
  // The Roster entry below must match it, or the search above would take this slot as free on the
  // next call.
  p.PlayerId = static_cast<std::int16_t>(number);
  store::WritePlayer(number, p);
  store::Teams(team).Roster[slot] = static_cast<std::int16_t>(number);
  return slot;
}

bool DeleteDeskPlayer(int slot) {
  if (!DeskPlayerChosen(slot)) return false;
  store::PlayerRecord& p = Player(slot);
  // A player with replay games is refused before any question is asked, so his statistics stay
  // with the league.
  if (ReplayGames(p) > 0) {
    const std::string name = p.ShortName.Str();
    platform::Tell(name + " has already played games and may not be deleted!", name + " may not be deleted!");
    return false;
  }
  if (!AskWarned("Delete " + FirstAndLast(kSide, slot) + "?")) return false;
  // The record number is fetched while the player and the Roster entry still belong to the team,
  // since both are changed next.
  const int number = RecordNumberOf(Team(), slot, p);
  p.Team = store::kNoTeam;
  store::Teams(Team()).Roster[slot] = 0;
  ZeroPlayer(kSide, slot, 1);
  ZeroPlayer(kSide, slot, 2);
  LeaveTeamPlans(slot, false);
  // Written last so that the stored record already has no team and cleared assignments. A number
  // below 1 means there is no record to update.
  if (number >= 1) store::WritePlayer(number, p);
  return true;
}

// A player without replay games moves to the free agents as he is, under his own number, and his
// Roster entry becomes 0. One with replay games is split in two: a copy with a new number becomes
// the free agent, while the original keeps his slot, number and statistics as a former player.
bool ReleaseDeskPlayer(int slot) {
  if (!DeskPlayerChosen(slot)) return false;
  if (!AskWarned("Release " + FirstAndLast(kSide, slot) + "?")) return false;
  const int team = Team();
  store::PlayerRecord& p = Player(slot);
  const int number = RecordNumberOf(team, slot, p);
  p.Team = store::kFreeAgentTeam;
  p.OriginalTeam.Set(store::Teams(team).Abbreviation.Str());
  const bool keepsStatistics = ReplayGames(p) > 0;
  if (!keepsStatistics) store::Teams(team).Roster[slot] = 0;
  LeaveTeamPlans(slot, true);
  if (keepsStatistics) {
    // Copied after the team, original team and assignments were changed, so the free agent starts
    // with all of them in place.
    store::PlayerRecord agent = p;
    agent.PlayerId = static_cast<std::int16_t>(NextPlayerNumber());
    store::WritePlayer(agent.PlayerId, agent);
    // Marks the former player: for team 12 the record gets 112. It is changed in memory only and
    // reaches the file when the side is saved.
    p.Team = static_cast<std::int16_t>(team + 100);
    p.PlayerId = static_cast<std::int16_t>(number);
  } else if (number >= 1) {
    store::WritePlayer(number, p);
  }
  return true;
}

bool PrepareDeskTrade(int slot) {
  if (!DeskPlayerChosen(slot)) return false;
  const int team = Team();
  if (RefusedAfterPlayoffs(kSide, team)) return false;
  // Saved before marking, so that the trade starts from the team as edited here.
  SaveSide(kSide, team);
  MarkForTrade(team, {slot});
  return true;
}

bool PrepareDeskImport() {
  const int team = Team();
  if (RefusedAfterPlayoffs(kSide, team)) return false;
  SaveSide(kSide, team);
  TransactionsState& state = Transactions();
  // The source starts out as the open league's own folder. These values are set even when the
  // roster proves full and the import is refused.
  state.SourceLeagueFolder = store::Folders().LeagueFolder;
  state.SavedTeam = team;
  state.ImportTargetTeam = team;
  state.ImportRoomCount = OpenRosterPlaces(kSide, team);
  if (state.ImportRoomCount > 0) return true;
  platform::Tell(TeamCity(team) + " has a full roster!", "Warning!");
  return false;
}

bool PrepareDeskDraft() {
  const int team = Team();
  // Saved ahead of the checks, so edits made in the list are kept even if the draft is then
  // refused.
  SaveSide(kSide, team);
  if (team < 1 || team > 80) return false;
  if (RefusedAfterPlayoffs(kSide, team)) return false;
  // A full roster stops here, before PrepareDraftLog reads and rewrites the log.
  if (OpenRosterPlaces(kSide, team) == 0) {
    platform::Tell(TeamCity(team) + " has a full roster!", "Warning!");
    return false;
  }
  PrepareDraftLog(team);
  Transactions().SavedTeam = team;
  SaveSide(kSide, team);
  // Slot 0 means no player is selected, as roster slots start at 1.
  LeagueOps().SelectedPlayerSlot = 0;
  return true;
}

}  // namespace zephra::teams
