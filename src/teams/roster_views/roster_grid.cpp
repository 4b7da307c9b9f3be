/*
 * Fills the roster grid for the team on the current side. FillRosterGrid rebuilds it whole:
 * fielding values, recent pitch counts, headings, then a row for each player IsListedOnView
 * accepts; RefreshRosterRow replaces one existing row. Both pass the player and stat set through
 * the shared cursor, set before the filters and row builders run, and put PlayerSlot back at the
 * end but not StatSet. AddRow extends ListSlotMap and Grid.Rows together, so one index means the
 * same player in both.
 */
#include "teams/roster_views/roster_grid.h"

#include "loading/team_fatigue.h"
#include "game/state.h"
#include "store/state/cursors.h"
#include "store/formulas/fielding_values.h"
#include "store/formulas/fatigue/pitcher_fatigue.h"
#include "store/formulas/fatigue/side_fatigue_tables.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"
#include "store/stats/careers/career_records.h"
#include "store/stats/stat_line_modes.h"
#include "teams/roster/info_row.h"
#include "teams/roster/roster_state.h"
#include "teams/roster/roster_tabs.h"
#include "teams/roster_views/status_column.h"
#include "teams/roster_views/view_columns.h"
#include "teams/roster_views/view_state.h"

namespace zephra::teams {

namespace {

bool PlayedOn(int team, int month, int day) {
  for (const store::GameScoreRecord& score : store::League().GameScores) {
    const store::ScheduleRecord& g = score.Game;
    if ((g.VisitorTeam == team || g.HomeTeam == team) && g.Month == month && g.Day == day) return true;
  }
  return false;
}

// The four recent dates of the roster date and each player's pitches on
// them, then the side's fatigue.
void RefreshRecentPitchCounts(int side, int team) {
  store::LeagueTables& league = store::League();
  const bool played = PlayedOn(team, league.SelectedMonth, league.SelectedDay);
  // An unset month or day turns into April 1. The date is written back to the league tables, so
  // later readers get it too.
  if (league.SelectedMonth == 0 || league.SelectedDay == 0) {
    league.SelectedMonth = 4;
    league.SelectedDay = 1;
  }
  const auto dates = store::RecentGameDates(store::Teams(team).Season, league.SelectedMonth, league.SelectedDay, played);
  RosterScreen().RecentDates = dates;
  store::SideFatigueTables& fatigue = store::FatigueTables();
  store::LoadedSides& sides = store::Sides();
  for (int k = 1; k <= 4; ++k) {
    const store::MonthDay date = dates[static_cast<std::size_t>(k - 1)];
    fatigue.RecentDateMonth[k] = date.Month;
    fatigue.RecentDateDay[k] = date.Day;
    for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
      store::PlayerRecord& p = sides.SidePlayers(side, slot);
      // Clearing first matters for empty slots and for dates the pitch table doesn't cover, which
      // would otherwise keep the count of an earlier refresh.
      p.RecentPitchCounts[k] = 0;
      const store::PitchCountRecord& counts = sides.SidePitchCounts(side, slot);
      if (store::IsTeamPlayer(side, slot) && counts.PitchesOnDate.Contains(date.Month, date.Day)) {
        p.RecentPitchCounts[k] = counts.PitchesOnDate(date.Month, date.Day);
      }
    }
  }
  // Comes last, once the dates and counts of all four days are in place.
  loading::UpdateTeamFatigue(side);
}

bool HasRealGamesAt(const store::PlayerRecord& p, int position) {
  return position >= 1 && position <= 9 && p.Fielding(position, 1).G > 0;
}

// The tests that drop a player before his bats letter is settled.
bool SkippedFirst(const store::PlayerRecord& p, int tab, bool hideReal) {
  if (hideReal && (tab == 4 || tab == 5 || tab == 6)) return true;
  const int primary = PrimaryPosition(p);
  const RosterScreenState& screen = RosterScreen();
  // Position 1 is the pitcher, so option 1 leaves pitchers out and option 2 leaves everyone else
  // out.
  if (tab == kInfoTab && screen.InfoPlayersOption == 1 && primary == 1) return true;
  if (tab == kInfoTab && screen.InfoPlayersOption == 2 && primary != 1) return true;
  if ((tab == 14 || tab == 15) && store::League().LeagueRules.DisplayCareerStats == 0) return true;
  if (tab == 14 && store::CareerOf(p.PlayerId).Games == 0) return true;
  if (tab == 15 && store::CareerOf(p.PlayerId).PitchingGames == 0) return true;
  return p.PlayerId == 0;
}

bool SkippedByFilters(int side, int slot, int tab) {
  const store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
  const RosterScreenState& screen = RosterScreen();
  if (IsBattingView(tab) && p.DisplayWithBatters == 0) return true;
  // A player not marked for the pitching views still appears with at least 10 full innings in set
  // 1. The division drops partial innings: 29 outs count as 9 and fail, 30 count as 10 and pass.
  if (IsPitchingView(tab) && p.DisplayWithPitchers == 0 && p.Pitching[1].Outs / 3 < 10) return true;
  const bool unavailable = store::Sides().UsedInGame(side, slot) == 1 || p.Inactive == 1;
  if (store::Setup().RosterDisplayOption == 0 && unavailable) return true;
  if (screen.PositionFilter >= 1 && !HasRealGamesAt(p, screen.PositionFilter)) return true;
  const std::string& manager = screen.ManagerTabCaption;
  // The depth list starts at the catcher: index 0 is position 2 and index 7 is position 9. Index 8
  // gives 10, which switches the position test off.
  const int depth = screen.DepthListIndex + 2;
  if ((manager == "Pos Depth" || manager == "Depth") && screen.DisplayOnlyPosition && depth < 10 &&
      !HasRealGamesAt(p, depth)) {
    return true;
  }
  const bool onlyStarters = (manager == "Rotation" && screen.DisplayOnlyRotationStarters) ||
                            (manager == "Daily Starters" && screen.DisplayOnlyDailyStarters);
  if (onlyStarters && p.Pitching[1].GS == 0) return true;
  // Equal games and starts mean he never relieved, so he is dropped; that includes a pitcher with
  // no games. 30 games with 28 starts keep him listed.
  return manager == "Bullpen" && screen.DisplayOnlyRelievers && p.Pitching[1].G == p.Pitching[1].GS;
}

void FillHeadings(int tab) {
  RosterGridTable& grid = RosterScreen().Grid;
  const RosterViewShape shape = ViewShape(tab);
  // The shape must have at least three columns, as the widths of columns 1 and 2 are written
  // without a check.
  grid.Headings.assign(static_cast<std::size_t>(shape.Columns), "");
  grid.Widths.assign(static_cast<std::size_t>(shape.Columns), 0);
  grid.Widths[1] = shape.StatusWidth;
  grid.Widths[2] = shape.NameWidth;
  if (tab == kBattersTab) {
    for (int c = 3; c < shape.Columns; ++c) grid.Widths[c] = c == 3 ? 200 : c <= 16 ? 450 : c <= 18 ? 250 : 192;
  }
  grid.LeftAligned.assign(static_cast<std::size_t>(shape.Columns), false);
  if (tab != kTeamHistoryTab) FillRosterViewHeadings(tab, grid);
}

std::vector<std::string> RowOf(int side, int slot, int tab) {
  RosterScreenState& screen = RosterScreen();
  const store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
  // The row takes its length from the headings, so FillHeadings must have run for this tab. The
  // view fillers test that length before they write.
  std::vector<std::string> row(screen.Grid.Headings.size());
  // The slot number in column 0 is the key by which RefreshRosterRow finds the row again.
  row[0] = std::to_string(slot);
  row[1] = RosterStatusText();
  row[2] = p.LastName.Str() + ", " + p.FirstName.Str();
  if (tab == kInfoTab) {
    const auto cells = FillInfoTabRow();
    for (std::size_t c = 3; c < cells.size() && c < row.size(); ++c) row[c] = cells[c];
  } else if (tab != kTeamHistoryTab) {
    FillRosterViewRow(tab, row);
  }
  return row;
}

void AddRow(int side, int slot, int tab) {
  RosterScreenState& screen = RosterScreen();
  screen.ListSlotMap.push_back(slot);
  screen.Grid.Rows.push_back(RowOf(side, slot, tab));
}

}  // namespace

// More than a test, as it also changes the loaded data. During an exhibition game it clears
// Inactive before the filters read it, so nobody is dropped as inactive there. During any game it
// zeroes the pitches thrown of a player without games in set 3.
bool IsListedOnView(int side, int slot) {
  const int tab = RosterScreen().CurrentTab;
  store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
  if (!store::IsTeamPlayer(side, slot)) return false;
  game::GameState& g = game::Game();
  if (g.GameInProgress && g.GameType == store::GameKind::Exhibition) p.Inactive = 0;
  if (g.GameInProgress && p.Pitching[3].G == 0) g.PitchesThrown(side, slot) = 0;
  if (SkippedFirst(p, tab, store::League().LeagueRules.HideRealStats == 1)) return false;
  // The letter is changed in the loaded record itself, so the row built next shows "S". Players
  // rejected by SkippedFirst keep their "B".
  if (p.Bats.Str() == "B") p.Bats = "S";
  return !SkippedByFilters(side, slot, tab);
}

void FillRosterGrid() {
  RosterScreenState& screen = RosterScreen();
  store::Cursors& cursor = store::Cursor();
  const int side = cursor.CurrentSide;
  if (screen.RosterEventsSuspended || !screen.WindowVisible || side < 1 || side > 2) return;
  // When the cursor's team isn't the one loaded on this side, the grid keeps its old contents,
  // since nothing has been cleared yet.
  if (cursor.CurrentTeam != store::Sides().SideTeam[side]) return;
  const int tab = screen.CurrentTab;
  screen.ListSlotMap.clear();
  screen.Grid.Rows.clear();
  if (!ShowsRosterGrid(tab) && tab != kTeamHistoryTab) {
    screen.Grid = {};
    return;
  }
  if (cursor.CurrentTeam == 0) return;
  screen.RosterGridFilling = true;
  const int team = cursor.CurrentTeam;
  screen.SeasonGamesPlayed = store::Teams(team).Wins + store::Teams(team).Losses;
  const int saved = cursor.PlayerSlot;
  // Fielding values are set for every slot before any filter or row runs. SetFieldingValues takes
  // no arguments and gets its player from the cursor.
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    cursor.PlayerSlot = slot;
    store::SetFieldingValues();
  }
  // Must precede FillHeadings, because the Pitchers headings print these dates. During a game the
  // earlier dates and counts stay.
  if (!game::Game().GameInProgress) RefreshRecentPitchCounts(side, team);
  PrepareRosterViews(tab);
  store::StatModes().RosterGridFilling = true;
  FillHeadings(tab);
  store::SetupRecord& setup = store::Setup();
  // Any choice other than 1 or 2 becomes 1, and hidden real stats force 2. The result is stored in
  // the setup record, where RefreshRosterRow later reads it without checking.
  if (setup.RosterZChoice != 1 && setup.RosterZChoice != 2) setup.RosterZChoice = 1;
  if (store::League().LeagueRules.HideRealStats == 1) setup.RosterZChoice = 2;
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    cursor.PlayerSlot = slot;
    cursor.StatSet = setup.RosterZChoice;
    if (IsListedOnView(side, slot)) AddRow(side, slot, tab);
  }
  store::StatModes().RosterGridFilling = false;
  cursor.PlayerSlot = saved;
}

int RefreshRosterRow(int slot) {
  RosterScreenState& screen = RosterScreen();
  store::Cursors& cursor = store::Cursor();
  const int side = cursor.CurrentSide;
  const int tab = screen.CurrentTab;
  if (screen.RosterEventsSuspended || !screen.WindowVisible || side < 1 || side > 2) return -1;
  if (cursor.CurrentTeam == 0 || cursor.CurrentTeam != store::Sides().SideTeam[side]) return -1;
  if (!ShowsRosterGrid(tab) || slot < 1 || slot > store::kRosterSlots) return -1;
  // Filtered players have no row, so a row's position isn't its slot; slot 7 may sit in row 3.
  // Hence the search by the text in column 0.
  const std::string key = std::to_string(slot);
  auto& rows = screen.Grid.Rows;
  std::size_t at = 0;
  while (at < rows.size() && (rows[at].empty() || rows[at][0] != key)) ++at;
  // A player without a row isn't added here, even if he would now pass the filters.
  if (at == rows.size()) return -1;
  const int saved = cursor.PlayerSlot;
  cursor.PlayerSlot = slot;
  store::SetFieldingValues();
  cursor.StatSet = store::Setup().RosterZChoice;
  store::StatModes().RosterGridFilling = true;
  const bool listed = IsListedOnView(side, slot);
  // If he no longer passes the filters, the old row stays in place and the result is -1; a full
  // FillRosterGrid removes it.
  if (listed) rows[at] = RowOf(side, slot, tab);
  store::StatModes().RosterGridFilling = false;
  cursor.PlayerSlot = saved;
  return listed ? static_cast<int>(at) : -1;
}

}  // namespace zephra::teams
