/*
 * Lists a team's scheduled games and shows and edits the lineup stored for one of them.
 * ListDailyLineupGames builds the list, ChooseDailyGame turns a list row into the chosen date in
 * Daily(), and DisplayDailyLineup reads that date's entries into the spot arrays and returns the
 * text rows. The edits go straight to the daily store and do not refresh those arrays, so the
 * display has to run again before SetDailyPosition sees a new player. Side and team come from the
 * shared cursors. Spots 1 to 9 are the batting order and spot 10 is the pitcher.
 */
#include "teams/daily/daily_lineups.h"

#include <algorithm>

#include "game/state.h"
#include "narration/vocabulary/word_lists.h"
#include "platform/dialogs.h"
#include "store/state/cursors.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/state/sides.h"
#include "teams/daily/daily_state.h"
#include "teams/lineup_card/card_facts.h"
#include "teams/roster/roster_state.h"

namespace zephra::teams {

namespace {

// Makes the text exactly `width` long, cutting a longer one, so the columns of a row line up.
std::string Fit(std::string text, std::size_t width) {
  text.resize(width, ' ');
  return text;
}

// Unlike Fit this does not cut: a text already wider than `width` is returned whole.
std::string RightAligned(const std::string& text, std::size_t width) {
  return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

std::string MonthAbbreviation(int month) {
  // The table starts at index 0 for month 1; a month outside 1 to 12 gives an empty text instead
  // of a read outside it.
  if (month < 1 || month > 12) return "";
  return std::string(narration::kMonthAbbreviations[static_cast<std::size_t>(month - 1)]);
}

// The date part of a game-list row: the day cut or padded to 6, then the
// game of the day ("(2)") or three blanks.
std::string GameDateText(const store::ScheduleRecord& s) {
  // With a three-letter month, day 5 is padded to six characters and day 12 fills them exactly, so
  // the part after it starts in the same place in every row.
  return Fit(MonthAbbreviation(s.Month) + " " + std::to_string(s.Day), 6) +
         (s.GameOfDay >= 2 ? "(" + std::to_string(s.GameOfDay) + ")" : "   ");
}

int Side() { return store::Cursor().CurrentSide; }
int Team() { return store::Cursor().CurrentTeam; }

// The slot holds a player of `CurrentTeam` on the side.
bool TeamSlot(int slot) {
  // The range checks come first because slot and side index the roster. A player whose team
  // differs from the cursor's team does not count, even when the slot is filled.
  if (slot < 1 || slot > store::kRosterSlots || Side() < 1 || Side() > 3) return false;
  const store::PlayerRecord& p = store::Sides().SidePlayers(Side(), slot);
  return p.Team == Team() && p.PlayerId != 0;
}

bool GameChosen() {
  const DailyState& d = Daily();
  return ValidDailyDate(d.DailyGameMonth, d.DailyGameDay, d.DailyGameNumber);
}

DailyEntry ShownEntry(int spot) {
  const DailyState& d = Daily();
  return ReadDailyEntry(Team(), d.DailyGameMonth, d.DailyGameDay, spot, d.DailyGameNumber);
}

// Changes only the store; DailySpotPlayer and DailySpotPosition keep their old values until the
// next display.
void WriteShown(int spot, DailyEntry entry) {
  const DailyState& d = Daily();
  WriteDailyEntry(Team(), d.DailyGameMonth, d.DailyGameDay, spot, d.DailyGameNumber, entry);
}

std::string BattingRow(int spot) {
  const DailyState& d = Daily();
  const int slot = d.DailySpotPlayer[static_cast<std::size_t>(spot)];
  const int position = d.DailySpotPosition[static_cast<std::size_t>(spot)];
  std::string bats = " ";
  std::string name;
  if (slot > 0) {
    const store::PlayerRecord& p = store::Sides().SidePlayers(Side(), slot);
    bats = Fit(p.Bats.Str(), 1);
    name = p.ShortName.Str();
  }
  const std::string abbreviation =
      position >= 1 && position <= 10 ? std::string(narration::kPositionAbbreviations[static_cast<std::size_t>(position)])
                                      : "";
  // Position 0 is a valid index whose counts stay 0, since the tally skips it. A player tallied 3
  // times at this position and 5 times in all shows "  3/5".
  const int atPosition = slot > 0 ? d.ScheduledStartsByPosition[static_cast<std::size_t>(position)][static_cast<std::size_t>(slot)] : 0;
  const int total = slot > 0 ? d.ScheduledStartsTotal[static_cast<std::size_t>(slot)] : 0;
  return std::to_string(spot) + " " + bats + " " + Fit(name, 15) + " " + RightAligned(abbreviation, 2) + "  " +
         RightAligned(std::to_string(atPosition), 3) + "/" + std::to_string(total);
}

// Reads index 10 of the spot arrays, which DisplayDailyLineup may have filled from a batting spot.
std::string PitcherRow() {
  const DailyState& d = Daily();
  const int slot = d.DailySpotPlayer[10];
  const int position = d.DailySpotPosition[10];
  std::string name;
  std::string throws = " ";
  if (slot > 0) {
    const store::PlayerRecord& p = store::Sides().SidePlayers(Side(), slot);
    name = p.ShortName.Str();
    throws = Fit(p.Throws.Str(), 1);
  }
  const int starts = slot > 0 ? d.ScheduledStartsByPosition[static_cast<std::size_t>(position)][static_cast<std::size_t>(slot)] : 0;
  return "P " + name + " " + throws + "HP " + std::to_string(starts) + " Starts";
}

}  // namespace

// Returns nullopt when the list should not be rebuilt, and in that case leaves the games listed
// before and the chosen game untouched.
std::optional<DailyGameList> ListDailyLineupGames() {
  const RosterScreenState& screen = RosterScreen();
  const int side = Side();
  // Only sides 1 and 2 get a game list, although other functions here also accept side 3.
  if (screen.DailyDisplayHold || !screen.WindowVisible || side < 1 || side > 2) return std::nullopt;
  if (Team() != store::Sides().SideTeam[side] || screen.RosterScreenLoading || screen.RosterDateBusy) return std::nullopt;
  DailyState& d = Daily();
  // A new list drops the old choice, so the month is cleared until ChooseDailyGame sets it again.
  d.DailyGameMonth = 0;
  d.DailySpotPlayer = {};
  d.DailySpotPosition = {};
  d.LineupGames.clear();
  DailyGameList list;
  // During a game the rows are still built, but the list is marked disabled and its label changed.
  if (game::Game().GameInProgress) {
    list.Enabled = false;
    list.LoadLabelCaption = "Load Lineup For Date";
  }
  const store::LeagueTables& league = store::League();
  for (int n = 1; n <= league.ScheduleCount; ++n) {
    const store::ScheduleRecord& s = league.Schedule[n];
    if (s.VisitorTeam != Team() && s.HomeTeam != Team()) continue;
    const int opponent = s.VisitorTeam == Team() ? s.HomeTeam : s.VisitorTeam;
    const ListedGame game{s.Month, s.Day, n, opponent, ScheduledGameOfDay(s.GameOfDay)};
    // Each game is stored along with its row, so row i of the list is LineupGames[i];
    // ChooseDailyGame relies on that.
    d.LineupGames.push_back(game);
    std::string row = GameDateText(s);
    // "@" marks an away game, where the opponent is the home team.
    row += opponent == s.HomeTeam ? "@" : " ";
    row += Fit(store::Teams(opponent).City.Str(), 15);
    list.Rows.push_back(row);
  }
  return list;
}

// Takes a zero-based row. All checks come before the first assignment, so a refused choice leaves
// the earlier one in place.
std::optional<std::string> ChooseDailyGame(int row) {
  DailyState& d = Daily();
  if (game::Game().GameInProgress || row < 0 || row >= static_cast<int>(d.LineupGames.size())) return std::nullopt;
  const ListedGame& game = d.LineupGames[static_cast<std::size_t>(row)];
  const store::LeagueTables& league = store::League();
  // The record number was saved when the list was built, so it is checked against the schedule's
  // present length before it is used as an index.
  if (game.Record < 1 || game.Record > league.ScheduleCount) return std::nullopt;
  d.DailyGameMonth = game.Month;
  d.DailyGameDay = game.Day;
  d.DailyGameNumber = game.GameOfDay;
  // The row's first nine characters: a doubleheader's second game says so.
  std::string date = GameDateText(league.Schedule[game.Record]).substr(0, 9);
  while (!date.empty() && date.back() == ' ') date.pop_back();
  return "Assign Saved Lineup For " + date;
}

// Walks the whole schedule and counts, for the side's team, how often each roster slot is entered,
// by position and in total. Both tables are cleared before the side is checked, so an invalid side
// leaves zeros and not the counts of another team.
void TallyScheduledStartsByPosition() {
  DailyState& d = Daily();
  d.ScheduledStartsByPosition = {};
  d.ScheduledStartsTotal = {};
  const int side = Side();
  if (side < 1 || side > 3) return;
  const int team = store::Sides().SideTeam[side];
  const store::LeagueTables& league = store::League();
  for (int n = 1; n <= league.ScheduleCount; ++n) {
    const store::ScheduleRecord& s = league.Schedule[n];
    if (s.VisitorTeam != team && s.HomeTeam != team) continue;
    for (int spot = 1; spot <= 10; ++spot) {
      const DailyEntry entry = ReadDailyEntry(team, s.Month, s.Day, spot, ScheduledGameOfDay(s.GameOfDay));
      if (entry.Slot < 1 || entry.Slot > 100) continue;
      // Spot 10 counts as position 1 whatever position is stored with it. Entries at positions
      // outside 1 to 10 count in neither table, so the total covers only starts with a position.
      int position = spot == 10 ? 1 : entry.Position;
      if (position < 1 || position > 10) continue;
      ++d.ScheduledStartsByPosition[static_cast<std::size_t>(position)][static_cast<std::size_t>(entry.Slot)];
      ++d.ScheduledStartsTotal[static_cast<std::size_t>(entry.Slot)];
    }
  }
}

// Returns ten rows, the nine batting spots and then the pitcher. The tally must run before the
// rows are built, as they print its counts.
std::optional<std::array<std::string, 10>> DisplayDailyLineup() {
  if (RosterScreen().DailyDisplayHold) return std::nullopt;
  DailyState& d = Daily();
  d.DailySpotPlayer = {};
  d.DailySpotPosition = {};
  TallyScheduledStartsByPosition();
  for (int spot = 1; spot <= 10; ++spot) {
    DailyEntry entry = ShownEntry(spot);
    if (!TeamSlot(entry.Slot)) {
      // Showing a lineup can also write: when the slot no longer holds a player of the team, the
      // stored position is cleared, the slot number is kept and the spot is shown empty.
      if (entry.Position != 0) WriteShown(spot, {entry.Slot, 0});
      continue;
    }
    const std::size_t s = static_cast<std::size_t>(spot);
    d.DailySpotPlayer[s] = entry.Slot;
    d.DailySpotPosition[s] = entry.Position >= 1 && entry.Position <= 10 ? entry.Position : 0;
    // A pitcher who bats also fills the pitcher row. Spot 10 is read last, so its own entry wins:
    // with slot 14 pitching from spot 9 and slot 20 in spot 10, the row shows slot 20; with spot
    // 10 empty it shows slot 14.
    if (entry.Position == 1) {
      d.DailySpotPlayer[10] = entry.Slot;
      d.DailySpotPosition[10] = 1;
    }
  }
  std::array<std::string, 10> rows;
  for (int spot = 1; spot <= 9; ++spot) rows[static_cast<std::size_t>(spot - 1)] = BattingRow(spot);
  rows[9] = PitcherRow();
  return rows;
}

// Puts the player selected on the roster screen into a spot of the chosen game. True means the
// store was changed; each refusal returns before any write.
bool EnterDailyPlayer(int spot) {
  if (game::Game().GameInProgress) return false;
  if (!GameChosen() || spot < 1 || spot > 10) {
    Tell("You must select a game from the list below!", "Invalid Selection!");
    return false;
  }
  const int slot = RosterScreen().SelectedPlayerSlot;
  if (!TeamSlot(slot)) {
    Tell("You must select a player to enter!", "Invalid Selection!");
    return false;
  }
  const store::PlayerRecord& p = store::Sides().SidePlayers(Side(), slot);
  if (spot == 10 && p.Pitching[1].G == 0 && !Ask("Use " + p.LastName.Str() + " as a pitcher?", "Confirm Selection!")) {
    return false;
  }
  // A player may hold one spot per game, so his other entries are blanked first. Done after the
  // write below, this loop would erase the new entry too.
  for (int other = 1; other <= 10; ++other) {
    if (ShownEntry(other).Slot == slot) WriteShown(other, {});
  }
  WriteShown(spot, {slot, spot == 10 ? 1 : MostPlayedPosition(p, false)});
  return true;
}

// Changes the position of the player already in a spot and keeps the player.
bool SetDailyPosition(int spot, int position) {
  if (game::Game().GameInProgress) return false;
  if (spot < 1 || spot > 10 || !GameChosen()) {
    Tell("Highlight a lineup slot and then a position!", "Invalid Choice!");
    return false;
  }
  if (spot == 10 && position != 1) {
    Tell("Lineup slot 10 is the pitcher slot!", "Invalid Choice!");
    return false;
  }
  // Read from the displayed lineup and not the store, so the chosen game must have been displayed
  // first.
  const int slot = Daily().DailySpotPlayer[static_cast<std::size_t>(spot)];
  if (slot == 0) {
    Tell("Lineup slot " + std::to_string(spot) + " is empty!", "Invalid Choice!");
    return false;
  }
  const store::PlayerRecord& p = store::Sides().SidePlayers(Side(), slot);
  // Asks only when the player has no games at the position; position 10 is accepted without the
  // question.
  if (position != 10 && p.Fielding(position, 1).G == 0 &&
      !Ask("Play " + p.LastName.Str() + " out of position?", "Play Out Of Position?", platform::DialogIcon::Critical)) {
    return false;
  }
  WriteShown(spot, {slot, position});
  return true;
}

// Replaces the chosen game's whole lineup with one of the ten saved ones, after confirmation.
bool AssignSavedLineupForDate(int lineup, const std::string& name) {
  if (game::Game().GameInProgress) {
    Beep();
    return false;
  }
  const DailyState& d = Daily();
  if (!GameChosen() || lineup < 1 || lineup > 10) {
    Tell("You must select a game to edit!", "Invalid Choice!");
    return false;
  }
  const std::string question = "Assign " + name + " to " + MonthAbbreviation(d.DailyGameMonth) + " " +
                               std::to_string(d.DailyGameDay) + "?";
  if (!Ask(question)) return false;
  // Every spot is blanked first, because the saved lineup may leave some unfilled and the old
  // entries would remain there.
  for (int spot = 1; spot <= 10; ++spot) WriteShown(spot, {});
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    if (!TeamSlot(slot)) continue;
    const store::PlayerRecord& p = store::Sides().SidePlayers(Side(), slot);
    // The saved lineup is kept with the players, each holding his own spot. A value outside 1 to
    // 10 leaves him out, and if two share a spot, the one in the higher slot is written last and
    // stays.
    const int spot = p.SavedLineupSpot[lineup];
    if (spot >= 1 && spot <= 10) WriteShown(spot, {slot, p.SavedLineupPosition[lineup]});
  }
  return true;
}

bool ClearDailyLineups(DailyClearKind kind) {
  const int side = Side();
  const std::string city = side >= 1 && side <= 3 ? store::Teams(store::Sides().SideTeam[side]).City.Str() : "";
  const char* what = kind == DailyClearKind::All               ? "ALL daily lineups for "
                     : kind == DailyClearKind::PositionPlayers ? "POSITION PLAYERS from daily lineups for "
                                                               : "PITCHERS from daily lineups for ";
  const char* confirm = kind == DailyClearKind::All ? "Confirm deletion of all daily lineups?"
                        : kind == DailyClearKind::PositionPlayers
                            ? "Confirm deletion of POSITION PLAYERS from daily lineups?"
                            : "Confirm deletion of PITCHERS from daily lineups?";
  // The second question appears only after a yes to the first, and a no to either leaves the store
  // as it was.
  if (!Ask("Clear " + std::string(what) + city + "?") || !Ask(confirm)) return false;
  ClearDailyStore(Team(), kind);
  return true;
}

}  // namespace zephra::teams
