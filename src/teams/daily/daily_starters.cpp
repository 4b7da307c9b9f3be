/*
 * Builds the grid of a team's planned starters and applies the user's edits to it.
 * DisplayDailyStarters collects the team's in-league games into the shared StarterGames list and
 * fills one grid row from each, so a row number later leads back to its game through that list.
 * The edits rely on the list of the last rebuild: they find the game by row, change the daily
 * store in memory, then have WriteDailyRecords save the manager records. They do not rebuild the
 * grid themselves.
 */
#include "teams/daily/daily_starters.h"

#include <array>
#include <string>
#include <utility>

#include "game/state.h"
#include "narration/vocabulary/word_lists.h"
#include "store/state/cursors.h"
#include "store/files/file_error.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_files.h"
#include "store/state/sides.h"
#include "teams/daily/daily_state.h"
#include "teams/daily/daily_store.h"
#include "teams/daily/opponent_cache.h"
#include "teams/lineup_card/card_facts.h"
#include "teams/roster/roster_state.h"

namespace zephra::teams {

namespace {

int Side() { return store::Cursor().CurrentSide; }
int Team() { return store::Cursor().CurrentTeam; }

std::string DateText(int month, int day) {
  const std::string abbreviation =
      month >= 1 && month <= 12 ? std::string(narration::kMonthAbbreviations[static_cast<std::size_t>(month - 1)]) : "";
  return abbreviation + " " + std::to_string(day);
}

// The first entry of the game with position 1 that holds a player of the
// side's team; 0 none.
int PlannedStarter(int side, int team, const ListedGame& game) {
  for (int spot = 1; spot <= 10; ++spot) {
    const DailyEntry entry = ReadDailyEntry(team, game.Month, game.Day, spot, game.GameOfDay);
    // An entry that fails here or belongs to another team's player does not end the search; a
    // later spot may still hold the starter.
    if (entry.Position != 1 || entry.Slot < 1 || entry.Slot > store::kRosterSlots) continue;
    if (store::Sides().SidePlayers(side, entry.Slot).Team == team) return entry.Slot;
  }
  return 0;
}

bool DataRow(int row) { return row >= 1 && row <= static_cast<int>(Daily().StarterGames.size()); }

// Callers check DataRow first, since the index is not checked here; row 1 is index 0 because row 0
// holds the headings.
const ListedGame& GameOfRow(int row) { return Daily().StarterGames[static_cast<std::size_t>(row - 1)]; }

bool GameUsesDH(const ListedGame& game) {
  const store::ScheduleRecord& s = store::League().Schedule[game.Record];
  return StarterGameUsesDH(Team(), game.Opponent, s.HomeTeam);
}

}  // namespace

std::optional<CellGrid> DisplayDailyStarters() {
  const int side = Side();
  const game::GameState& g = game::Game();
  if (!RosterScreen().WindowVisible || side < 1 || side > 2 || Team() != store::Sides().SideTeam[side]) {
    return std::nullopt;
  }
  if (g.GameInProgress && g.GameType == store::GameKind::Exhibition) return std::nullopt;
  // The flag is used up only when the page would otherwise have been built; the returns above
  // leave it set for a later call.
  if (std::exchange(Daily().SkipDailyStartersOnce, false)) return std::nullopt;
  const int team = Team();
  const store::LeagueTables& league = store::League();
  std::vector<ListedGame>& games = Daily().StarterGames;
  // The list is emptied only past the checks above, so a skipped repaint keeps the games that the
  // visible rows stand for.
  games.clear();
  for (int n = 1; n <= league.ScheduleCount; ++n) {
    const store::ScheduleRecord& s = league.Schedule[n];
    if (s.VisitorTeam != team && s.HomeTeam != team) continue;
    if (store::Teams(s.VisitorTeam).InLeague != 1 || store::Teams(s.HomeTeam).InLeague != 1) continue;
    const int opponent = s.VisitorTeam == team ? s.HomeTeam : s.VisitorTeam;
    games.push_back({s.Month, s.Day, n, opponent, ScheduledGameOfDay(s.GameOfDay)});
  }
  CellGrid grid(static_cast<int>(games.size()) + 1, 4);
  grid(0, 0) = "Date";
  grid(0, 1) = "Starter";
  grid(0, 2) = " Opp";
  grid(0, 3) = "Opp Starter";
  // Running count by roster slot: rows follow schedule order, so a pitcher's third listed start
  // shows "(3)".
  std::array<int, 101> starts{};
  // Checked once before the rows are filled, so that they do not show opponents read before a file
  // change.
  RefreshOpponents();
  for (std::size_t i = 0; i < games.size(); ++i) {
    const ListedGame& game = games[i];
    const int row = static_cast<int>(i) + 1;
    const store::ScheduleRecord& s = league.Schedule[game.Record];
    grid(row, 0) = DateText(game.Month, game.Day);
    grid(row, 2) = s.VisitorTeam == team ? "@" + store::Teams(s.HomeTeam).Abbreviation.Str()
                                         : "  " + store::Teams(s.VisitorTeam).Abbreviation.Str();
    if (const int slot = PlannedStarter(side, team, game); slot > 0) {
      const store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
      const int count = ++starts[static_cast<std::size_t>(slot)];
      grid(row, 1) = p.Throws.Str() + " " + p.ShortName.Str() + " (" + std::to_string(count) + ")";
    }
    grid(row, 3) = OpponentStarterText(game.Opponent, game.Month, game.Day, game.GameOfDay);
  }
  return grid;
}

bool EnterDailyStarter(int row, int column) {
  if (column != 1 || !DataRow(row)) {
    Beep();
    return false;
  }
  const int slot = RosterScreen().SelectedPlayerSlot;
  const int side = Side();
  if (slot < 1 || slot > store::kRosterSlots || store::Sides().SidePlayers(side, slot).Team != Team()) return false;
  const store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
  // Only a warning: the pitcher can still be entered. The question about a player without pitching
  // outs, in contrast, can stop the entry.
  if (p.DontPitchAsStarter == 1) {
    Tell(p.LastName.Str() + " is checked to NOT pitch as a starter in his manager preferences!", "WARNING!");
  }
  if (p.Pitching[1].Outs == 0 && !Ask("Enter non-pitcher " + p.ShortName.Str() + " to start?", "WARNING!")) {
    return false;
  }
  const ListedGame& game = GameOfRow(row);
  PlaceDailyStarter(Team(), game.Month, game.Day, game.GameOfDay, slot, GameUsesDH(game));
  // The result stays true when this write is refused, because the store in memory has changed by
  // then.
  WriteDailyRecords(Team());
  return true;
}

bool RemoveDailyStarterOfRow(int row, int column) {
  if (column < 1 || !DataRow(row)) return false;
  const ListedGame& game = GameOfRow(row);
  RemoveDailyStarter(Team(), game.Month, game.Day, game.GameOfDay);
  WriteDailyRecords(Team());
  return true;
}

bool ClearStarterGrid() {
  // Only the listed games are cleared; starters stored for other dates stay. The records are
  // written once, after the loop.
  if (!Ask("Clear the starter grid?") || Daily().StarterGames.empty()) return false;
  for (const ListedGame& game : Daily().StarterGames) RemoveDailyStarter(Team(), game.Month, game.Day, game.GameOfDay);
  WriteDailyRecords(Team());
  return true;
}

bool WriteDailyRecords(int team) {
  try {
    store::SaveManagerRecords(team);
  } catch (const store::FileError& error) {
    Tell(error.what(), "File Error!");
    return false;
  }
  // Reached only after a successful write, so the opponent cache takes on the new file stamps
  // without dropping the other teams.
  NoteTeamFilesWritten(team);
  return true;
}

}  // namespace zephra::teams
