/*
 * Fills the matchup window's grids, captions and opposing lists from the loaded sides. Sides 1 and
 * 2 are the teams of a game, 3 and 4 those chosen outside one. For each side the roster slots are
 * listed first, then drawn as grid rows, and then offered in the other frame as possible
 * opponents. Choosing an opponent redraws just the grid that is measured against him. Statistics
 * and team loading go through the shared cursors, so code that moves them has to put them back.
 */
#include "reports/analysis/matchup_grids.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "game/state.h"
#include "platform/text_helpers.h"
#include "reports/analysis/matchup_lists.h"
#include "reports/analysis/matchup_measure.h"
#include "store/state/cursors.h"
#include "store/eras_parks/park_tables.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/basics/numbers.h"
#include "store/state/sides.h"
#include "store/stats/batting_line.h"
#include "store/stats/pitching_line.h"
#include "store/stats/stat_line_results.h"

namespace zephra::reports {

namespace {

// One fixed column to the left of the rates or averages. Column 0 carries the roster slot at width
// 0, which ties a row to its player without showing the number.
struct Column {
  std::string_view Header;
  int Width;
};

constexpr std::array<Column, 7> kBatterColumns = {
    {{"", 0}, {"B", 300}, {"Batter", 1300}, {"Pos", 1200}, {"  PA", 500}, {" HR", 450}, {"  Avg", 630}}};
constexpr std::array<Column, 6> kPitcherColumns = {
    {{"", 0}, {"T", 300}, {"Pitcher", 1300}, {"  G", 450}, {"    IP", 600}, {"  ERA", 620}}};
constexpr std::array<std::string_view, 6> kRateHeaders = {" Hit%", " 2B%", " 3B%", " HR%", " BB%", "   K%"};
constexpr std::array<std::string_view, 4> kAverageHeaders = {"   Avg", "  OB%", "  Slug", "  OPS"};
constexpr int kRateWidth = 580;
constexpr int kAverageWidth = 680;
const std::string kHiddenStats(26, '-');

std::string Trimmed(std::string_view text) { return std::string(platform::TrimmedText(text)); }
std::string Letter(const store::FixedText<1>& text) { return std::string(text.Raw()); }

// Row 0 holds the headers and row 1 is squeezed to height 1; the players' rows are added after
// them. Display type 0 appends six rate columns and any other type four averages, so the seven
// batter columns grow to 13 or 11.
template <std::size_t N>
store::GridTable EmptyGrid(const std::array<Column, N>& columns, int displayType) {
  const int rates = displayType == 0 ? 6 : 4;
  store::GridTable grid(2, static_cast<int>(N) + rates, 2);
  grid.SetRowHeight(1, 1);
  for (std::size_t col = 0; col < N; ++col) {
    grid.Cell(0, static_cast<int>(col)) = columns[col].Header;
    grid.SetColWidth(static_cast<int>(col), columns[col].Width);
  }
  for (int i = 0; i < rates; ++i) {
    const int col = static_cast<int>(N) + i;
    grid.Cell(0, col) = displayType == 0 ? kRateHeaders[static_cast<std::size_t>(i)]
                                         : kAverageHeaders[static_cast<std::size_t>(i)];
    grid.SetColWidth(col, displayType == 0 ? kRateWidth : kAverageWidth);
  }
  return grid;
}

// The frame's caption and header colours from the side's team.
void MarkFrame(MatchupFrame& f, int side) {
  const int team = store::Sides().SideTeam[side];
  if (store::IsTeamNumber(team)) {
    const store::TeamRecord& t = store::Teams(team);
    f.Caption = Trimmed(t.City.Raw());
    f.HeaderFore = t.HomeForeColor;
    f.HeaderBack = t.HomeBackColor;
  } else {
    // Without a valid team number the frame shows a prompt in white on black instead of a city in
    // its team's colours.
    f.Caption = "Choose Team";
    f.HeaderFore = 0xFFFFFF;
    f.HeaderBack = 0;
  }
}

bool HasTeam(int side) { return store::Sides().SideTeam[side] != 0; }

// Outside a game the home team's park and season measure both directions;
// without a home team there is nothing to measure against.
bool Measurable(const MatchupAnalysis& m) { return m.InGame || store::IsTeamNumber(store::Sides().SideTeam[4]); }

bool HidesRealStats() { return store::League().LeagueRules.HideRealStats == 1; }

// Starts at column 3, so the slot, the hand and the name stay readable while the figures are
// dashed out.
void FillHidden(store::GridTable& grid, int row) {
  for (int col = 3; col < grid.Cols(); ++col) grid.Cell(row, col) = kHiddenStats;
}

// The statistics-line routines work on the cursors' player; the caller's
// cursors are put back.
template <class Read>
void WithPlayer(int side, int slot, Read read) {
  store::Cursors& c = store::Cursor();
  // A copy of the whole struct, not of the three fields set below, so whatever read() moves in the
  // cursors is undone as well.
  const store::Cursors saved = c;
  c.CurrentSide = side;
  c.PlayerSlot = slot;
  c.StatSet = 1;
  read();
  c = saved;
}

// Makes the pitcher now in the field for the other side the opponent of this side's batters. The
// choice index stays -1, so until the user picks a line each call follows the game: if slot 12 is
// relieved by slot 15, the next draw measures against 15. A picked line is left alone, and an
// empty pitcher position changes nothing.
void DefaultOpposingPitcher(MatchupAnalysis& m, int side) {
  if (!m.InGame) return;
  MatchupFrame& f = m.Frames[static_cast<std::size_t>(FrameOf(side))];
  const int pitcher = game::Game().Counts.Fielders(OtherSide(side), 1);
  if ((f.OpponentPitcherChoice < 0 || m.OpposingPitcher[side] == 0) && pitcher > 0) {
    m.OpposingPitcher[side] = pitcher;
    f.OpponentPitcherText = Trimmed(store::Sides().SidePlayers(OtherSide(side), pitcher).LastName.Raw());
  }
}

// The second side's lists empty the first side's choice after its batters
// were drawn against the current pitcher; the choice is put back to match.
void KeepInGameDefaults(MatchupAnalysis& m) {
  for (int side = 1; side <= 2; ++side) DefaultOpposingPitcher(m, side);
}

}  // namespace

void DisplayBatters(MatchupAnalysis& m, int side) {
  MatchupFrame& f = m.Frames[static_cast<std::size_t>(FrameOf(side))];
  if (!m.KeepLists) {
    BuildBatterList(m, side);
    MarkFrame(f, side);
  }
  const int displayType = m.Choices.DisplayType;
  f.BatterGrid = EmptyGrid(kBatterColumns, displayType);
  if (!HasTeam(side)) return;
  f.GridsVisible = true;
  store::GridTable& grid = f.BatterGrid;
  const store::LoadedSides& s = store::Sides();
  const bool hidden = HidesRealStats();
  // Has to come before the rows, because each of them is measured against OpposingPitcher[side].
  DefaultOpposingPitcher(m, side);
  for (const int slot : m.BatterList[side]) {
    const store::PlayerRecord& p = s.SidePlayers(side, slot);
    const int row = grid.AddRow();
    grid.Cell(row, 0) = std::to_string(slot);
    grid.Cell(row, 1) = Letter(p.Bats);
    grid.Cell(row, 2) = Trimmed(p.LastName.Raw());
    // Hidden statistics also skip the matchup figures, which would otherwise give the real ones
    // away.
    if (hidden) {
      FillHidden(grid, row);
      continue;
    }
    grid.Cell(row, 3) = MatchupPositionText(p);
    grid.Cell(row, 4) = std::to_string(MatchupPlateAppearances(p));
    grid.Cell(row, 5) = std::to_string(p.SeasonBatting.HR);
    WithPlayer(side, slot, [&grid, row] {
      store::CalcBattingLine();
      grid.Cell(row, 6) = store::StatLines().AverageTexts[3];
    });
    const int pitcher = m.OpposingPitcher[side];
    // The row is already complete up to its fixed columns here; with no opponent the figures to
    // the right simply stay blank.
    if (pitcher == 0 || !Measurable(m)) continue;
    // The figures begin at column 7, just past the fixed ones. The display type must be the one
    // EmptyGrid sized this grid with, or the cells and headers would disagree.
    MatchupRateCells(MeasureMatchup(m.InGame, side, slot, OtherSide(side), pitcher), displayType,
                     &grid.Cell(row, static_cast<int>(kBatterColumns.size())));
  }
}

// Mirrors DisplayBatters with the roles turned round. There is no default batter, even in a game,
// so the matchup columns stay blank until one is chosen.
void DisplayPitchers(MatchupAnalysis& m, int side) {
  MatchupFrame& f = m.Frames[static_cast<std::size_t>(FrameOf(side))];
  if (!m.KeepLists) {
    BuildPitcherList(m, side);
    MarkFrame(f, side);
  }
  const int displayType = m.Choices.DisplayType;
  f.PitcherGrid = EmptyGrid(kPitcherColumns, displayType);
  if (!HasTeam(side)) return;
  f.GridsVisible = true;
  store::GridTable& grid = f.PitcherGrid;
  const store::LoadedSides& s = store::Sides();
  const bool hidden = HidesRealStats();
  for (const int slot : m.PitcherList[side]) {
    const store::PlayerRecord& p = s.SidePlayers(side, slot);
    const int row = grid.AddRow();
    grid.Cell(row, 0) = std::to_string(slot);
    grid.Cell(row, 1) = Letter(p.Throws);
    grid.Cell(row, 2) = Trimmed(p.LastName.Raw());
    if (hidden) {
      FillHidden(grid, row);
      continue;
    }
    grid.Cell(row, 3) = std::to_string(p.Pitching[1].G);
    WithPlayer(side, slot, [&grid, row] {
      store::CalcPitchingLine();
      grid.Cell(row, 4) = Trimmed(store::StatLines().ScratchNumberText2);
      // The calculated text is turned into a number and formatted again to give two decimals, as
      // 3.5 becomes 3.50.
      grid.Cell(row, 5) = store::FormatNumber(store::Val(store::StatLines().ScratchNumberText), "##0.00");
    });
    const int batter = m.OpposingBatter[side];
    if (batter == 0 || !Measurable(m)) continue;
    // MeasureMatchup takes the batter's side and slot first, so here the other side leads.
    MatchupRateCells(MeasureMatchup(m.InGame, OtherSide(side), batter, side, slot), displayType,
                     &grid.Cell(row, static_cast<int>(kPitcherColumns.size())));
  }
}

// Entries follow the order of PitcherList[side] exactly, because ChooseOpposingPitcher uses the
// chosen line as an index into that list. The old choice is dropped since the same line may now
// name another man.
void DisplayOpposingPitcherList(MatchupAnalysis& m, int side) {
  const int other = OtherSide(side);
  MatchupFrame& f = m.Frames[static_cast<std::size_t>(FrameOf(other))];
  f.OpponentPitcherEntries.clear();
  for (const int slot : m.PitcherList[side]) {
    const store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
    f.OpponentPitcherEntries.push_back(Letter(p.Throws) + " " + std::string(p.LastName.Raw()));
  }
  m.OpposingPitcher[other] = 0;
  f.OpponentPitcherChoice = -1;
  f.OpponentPitcherText.clear();
}

void DisplayOpposingBatterList(MatchupAnalysis& m, int side) {
  const int other = OtherSide(side);
  MatchupFrame& f = m.Frames[static_cast<std::size_t>(FrameOf(other))];
  f.OpponentBatterEntries.clear();
  // Same order as BatterList[side], which ChooseOpposingBatter indexes by line.
  for (const int slot : m.BatterList[side]) {
    const store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
    f.OpponentBatterEntries.push_back(Letter(p.Bats) + " " + std::string(p.LastName.Raw()) + " " +
                                      PrimaryPositionText(p));
  }
  m.OpposingBatter[other] = 0;
  f.OpponentBatterChoice = -1;
}

void DisplayTeam(MatchupAnalysis& m, int side) {
  const int team = store::Sides().SideTeam[side];
  if (team == 0) return;
  // Only the home sides, 2 in a game and 4 outside one, decide the park label.
  if ((side == 2 || side == 4) && store::IsTeamNumber(team)) {
    const int park = store::Teams(team).HomePark;
    m.AtLabel = store::IsParkNumber(park) ? "@ " + Trimmed(store::Parks(park).ParkName.Raw()) : "@ ";
  }
  const int other = OtherSide(side);
  // The other side's opponents are slot numbers in this side's roster, so they stop meaning
  // anything when the team here changes.
  m.OpposingPitcher[other] = 0;
  m.OpposingBatter[other] = 0;
  DisplayBatters(m, side);
  DisplayPitchers(m, side);
  DisplayOpposingPitcherList(m, side);
  DisplayOpposingBatterList(m, side);
}

void UpdateGrids(MatchupAnalysis& m) {
  // Every opposing choice goes before either side is drawn, so neither
  // side's grid keeps a choice that its list no longer shows.
  ForgetOpposingPlayers(m);
  // Sides come in pairs: 1 and 2 in a game, 3 and 4 outside one.
  const int first = m.InGame ? 1 : 3;
  for (int side = first; side <= first + 1; ++side) {
    DisplayBatters(m, side);
    DisplayPitchers(m, side);
    DisplayOpposingPitcherList(m, side);
    DisplayOpposingBatterList(m, side);
  }
  // Needed after the loop: filling side 2's opposing list has just cleared the pitcher that side
  // 1's batters were drawn against.
  KeepInGameDefaults(m);
  // The cursors go back to the side and team recorded for the window's opener, not to their values
  // on entry.
  store::Cursor().CurrentSide = m.OpenerSide;
  store::Cursor().CurrentTeam = m.OpenerTeam;
}

void ChooseOpposingPitcher(MatchupAnalysis& m, int frame, int line) {
  const int side = SideOfFrame(m, frame);
  const std::vector<int>& list = m.PitcherList[OtherSide(side)];
  if (line < 0 || line >= static_cast<int>(list.size())) return;
  MatchupFrame& f = m.Frames[static_cast<std::size_t>(frame)];
  m.OpposingPitcher[side] = list[static_cast<std::size_t>(line)];
  f.OpponentPitcherChoice = line;
  f.OpponentPitcherText = f.OpponentPitcherEntries[static_cast<std::size_t>(line)];
  DisplayBatters(m, side);
}

void ChooseOpposingBatter(MatchupAnalysis& m, int frame, int line) {
  const int side = SideOfFrame(m, frame);
  const std::vector<int>& list = m.BatterList[OtherSide(side)];
  if (line < 0 || line >= static_cast<int>(list.size())) return;
  m.OpposingBatter[side] = list[static_cast<std::size_t>(line)];
  m.Frames[static_cast<std::size_t>(frame)].OpponentBatterChoice = line;
  // The chosen batter affects just this side's pitcher grid, so the batter grid is not drawn
  // again.
  DisplayPitchers(m, side);
}

void ChangeDisplayType(MatchupAnalysis& m, int displayType) {
  const int currentSide = store::Cursor().CurrentSide;
  m.Choices.DisplayType = displayType;
  // With the lists kept, slots, captions and chosen opponents all stay as they are and only the
  // columns change. The flag must be cleared afterwards, or later draws would skip rebuilding
  // their lists.
  m.KeepLists = true;
  const int first = m.InGame ? 1 : 3;
  for (int side = first; side <= first + 1; ++side) {
    DisplayBatters(m, side);
    DisplayPitchers(m, side);
  }
  m.KeepLists = false;
  store::Cursor().CurrentSide = currentSide;
}

std::vector<std::string> MatchupTeamEntries(MatchupAnalysis& m) {
  std::vector<int> teams;
  for (int team = 1; team <= 240; ++team)
    if (store::IsTeamNumber(team) && store::Teams(team).InLeague == 1) teams.push_back(team);
  // The stable sort leaves teams of the same city in order of team number.
  std::stable_sort(teams.begin(), teams.end(),
                   [](int a, int b) { return store::Teams(a).City.Raw() < store::Teams(b).City.Raw(); });
  // Starts with team 0 to match the dash line, so entry n of the returned texts is always
  // TeamChoiceNumbers[n].
  m.TeamChoiceNumbers = {0};
  std::vector<std::string> entries = {std::string(25, '-')};
  for (const int team : teams) {
    m.TeamChoiceNumbers.push_back(team);
    entries.push_back(Trimmed(store::Teams(team).City.Raw()));
  }
  return entries;
}

void ChooseMatchupTeam(MatchupAnalysis& m, int list, int entry, void (*loadTeam)(int side, int team)) {
  if (m.InGame || (list != 1 && list != 2)) return;
  store::Cursors& c = store::Cursor();
  const int savedSide = c.CurrentSide, savedTeam = c.CurrentTeam;
  // Visitors, list 1, become side 3 and the home team, list 2, side 4.
  const int side = list + 2;
  // An entry outside the list, such as -1 for no selection, counts as the dash line and gives team
  // 0, which is not loaded.
  const bool known = entry >= 0 && entry < static_cast<int>(m.TeamChoiceNumbers.size());
  const int team = known ? m.TeamChoiceNumbers[static_cast<std::size_t>(entry)] : 0;
  store::Sides().SideTeam[side] = team;
  if (team != 0) loadTeam(side, team);
  DisplayTeam(m, side);
  c.CurrentSide = savedSide;
  c.CurrentTeam = savedTeam;
}

void ActivateMatchup(MatchupAnalysis& m, bool inGame) {
  game::GameState& g = game::Game();
  g.AnalysisBatterSlot = g.AnalysisBattingSide = g.AnalysisPitcherSlot = g.AnalysisFieldingSide = 0;
  m.InGame = inGame;
  if (!inGame) {
    // Both boxes act only on in-game lists, so they are switched off for a showing without a game.
    m.Choices.HidePlayersInLineup = m.Choices.HideUnavailablePlayers = false;
    for (MatchupFrame& f : m.Frames) f.GridsVisible = false;
    return;
  }
  store::Cursors& c = store::Cursor();
  const int savedSide = c.CurrentSide, savedTeam = c.CurrentTeam;
  DisplayTeam(m, 1);
  DisplayTeam(m, 2);
  KeepInGameDefaults(m);
  c.CurrentSide = savedSide;
  c.CurrentTeam = savedTeam;
}

// Clears all four sides whatever the mode, and drops the entries together with the choices so that
// no line is left pointing at an old list. Grids already drawn keep their figures until the next
// draw.
void ForgetOpposingPlayers(MatchupAnalysis& m) {
  for (MatchupFrame& f : m.Frames) {
    f.OpponentPitcherEntries.clear();
    f.OpponentBatterEntries.clear();
    f.OpponentPitcherChoice = f.OpponentBatterChoice = -1;
    f.OpponentPitcherText.clear();
  }
  for (int side = 1; side <= 4; ++side) m.OpposingPitcher[side] = m.OpposingBatter[side] = 0;
}

}  // namespace zephra::reports
