/*
 * Turns the game in progress into plain data for the second window. BuildDualGamePage fills a
 * column for each side, then the count line and line score, and last the score colours, which it
 * also copies into the line score grid. The lineup, bench, bullpen and player box parts come from
 * their own builders. Sides are numbered 1 and 2 throughout, so element 0 of the page's sides
 * stays unused.
 */
#include "gamescreen/second_monitor/dual_game_page.h"

#include <numeric>

#include "game/state.h"
#include "gamescreen/photos/picture_lookup.h"
#include "gamescreen/scoreboard/scoreboard_texts.h"
#include "gamescreen/second_monitor/dual_sources.h"
#include "gamescreen/second_monitor/dual_texts.h"
#include "store/league/teams/league_teams.h"
#include "store/setup/folders_state.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"

// The second screen's game page: the line score, the count line, each
// side's column, badge, player box and photo.
namespace zephra::gamescreen {

using namespace dual;

namespace {

// Column 0 is the team, 1 to 12 hold nine innings and three separators, and 13 to 16 hold runs,
// hits, errors and left on base.
constexpr int kLineScoreColumns = 17;
// The page's innings fill these columns; 4, 8 and 12 separate threes.
constexpr int kInningColumns[9] = {1, 2, 3, 5, 6, 7, 9, 10, 11};

// Whether a side's runs of `inning` show yet: a finished half, or runs
// already scored in the half being played.
bool RunsShown(int side, int inning) {
  // Side 1 bats first. In its half of the 3rd, its cell stays blank until it scores; once side 2
  // bats, a scoreless half of side 1 shows as finished while side 2's cell is blank until a run.
  const game::GameCounts& c = game::Game().Counts;
  if (inning < c.Inning) return true;
  if (inning > c.Inning) return false;
  const int runs = c.InningRuns(side, game::LineScoreColumn(inning));
  if (side == 1) return c.BattingSide == 1 ? runs > 0 : true;
  return c.BattingSide == 2 && runs > 0;
}

// An empty lineup place has no valid slot, and so no photo.
std::optional<std::filesystem::path> PhotoOf(int side, int slot) {
  if (!ValidSlot(slot)) return std::nullopt;
  return FindPicture(store::Folders().PhotoFolder, Player(side, slot).PhotoFile.Raw(), PictureKind::PlayerPhoto);
}

DualSide SideColumn(int side) {
  const game::GameCounts& c = game::Game().Counts;
  const store::TeamRecord& club = Club(side);
  DualSide s;
  const std::string city = Trim(club.City.Raw());
  // A city that already starts with a digit is taken to carry its year; otherwise season 1975 and
  // city "Boston" give "1975 Boston".
  s.Title = !city.empty() && std::isdigit(static_cast<unsigned char>(city[0])) ? city
                                                                               : std::to_string(club.Season) + " " + city;
  s.TitleFore = club.HomeForeColor;
  s.TitleBack = club.HomeBackColor;
  const int team = store::Sides().SideTeam[side];
  // The team number is checked before it is used as an index; outside the range the border is 0.
  s.ShapeBorder = team >= 1 && team <= store::kMaxTeamNumber ? store::Managers(team).ThirdColor : 0;
  s.Lineup = DualLineupGrid(side);
  s.Bench = DualBenchGrid(side);
  s.Bullpen = DualBullpenGrid(side);
  // The batting side shows its current batter, the fielding side the player at position 1, its
  // pitcher.
  if (side == c.BattingSide) {
    s.Box = DualBatterBox(side);
    s.Photo = PhotoOf(side, c.BattingOrder(side, c.BattingSpot[side]));
  }
  if (side == c.FieldingSide) {
    s.Box = DualPitcherBox(side);
    s.Photo = PhotoOf(side, c.Fielders(side, 1));
  }
  s.Abbreviation = Trim(club.Abbreviation.Raw());
  return s;
}

}  // namespace

DualGrid DualLineScore() {
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  DualGrid grid;
  grid.Cells.assign(3, std::vector<std::string>(kLineScoreColumns));
  grid.Widths.assign(kLineScoreColumns, 0.04);
  for (int column = 13; column <= 15; ++column) grid.Widths[column] = 0.06;
  grid.Widths[16] = 0.08;
  grid.Widths[4] = grid.Widths[8] = grid.Widths[12] = 0.005;
  // The team column takes what is left, so this must follow the other widths: 1 - (0.36 + 0.18 +
  // 0.08 + 0.015) = 0.365.
  grid.Widths[0] = 1 - std::accumulate(grid.Widths.begin() + 1, grid.Widths.end(), 0.0);
  grid.Cells[0][13] = " R";
  grid.Cells[0][14] = " H";
  grid.Cells[0][15] = " E";
  grid.Cells[0][16] = "LOB";
  // The nine columns start at this inning, so headings and runs below use the real inning number,
  // not the column's.
  const int first = FirstInningColumn(c.Inning);
  for (int i = 0; i < 9; ++i) {
    const int inning = first + i;
    const int column = kInningColumns[i];
    grid.Cells[0][column] = InningHeading(inning);
    for (int side = 1; side <= 2; ++side) {
      if (RunsShown(side, inning)) grid.Cells[side][column] = RunsCell(c.InningRuns(side, game::LineScoreColumn(inning)));
    }
  }
  const bool records = store::Setup().ScoreboardTeamRecords == 1;
  for (int side = 1; side <= 2; ++side) {
    const store::TeamRecord& club = Club(side);
    std::vector<std::string>& row = grid.Cells[side];
    row[0] = LineScoreTeamText(club.City.Raw(), records, club.Wins, club.Losses);
    row[13] = RightIn(c.TeamRuns[side], 2);
    row[14] = RightIn(c.TeamHits[side], 2);
    row[15] = RightIn(c.TeamErrors[side], 2);
    row[16] = RightIn(g.Step.TeamLeftOnBase[side], 3);
  }
  return grid;
}

DualGamePage BuildDualGamePage() {
  // Declared first so that it lives until the page is complete: the header promises callers
  // unchanged shared cursors.
  const KeptCursors kept;
  const game::GameCounts& c = game::Game().Counts;
  DualGamePage page;
  for (int side = 1; side <= 2; ++side) page.Sides[side] = SideColumn(side);
  page.CountLine = CountLineText(c.Inning, c.Outs, c.Balls, c.Strikes, c.BallsForWalk, c.StrikesForStrikeout);
  page.LineScore = DualLineScore();
  page.ScoreBack = store::Setup().ScoreboardBackColor;
  // Unset colours would hide the text: it then takes the opposite colour.
  page.ScoreFore = store::Setup().ScoreboardTextColor == page.ScoreBack ? page.ScoreBack ^ 0xFFFFFF
                                                                         : store::Setup().ScoreboardTextColor;
  // Copied only now, after the text colour has been settled against the background.
  page.LineScore.FixedFore = page.ScoreFore;
  page.LineScore.FixedBack = page.ScoreBack;
  return page;
}

}  // namespace zephra::gamescreen
