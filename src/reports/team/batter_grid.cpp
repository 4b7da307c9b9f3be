/*
 * Builds and sorts the batting grid of a team report. FillBatterGrid lays out the columns for the
 * chosen kind, then walks the roster slots: it points the shared cursor at a player, has the store
 * calculate his line, and lets the cell function of that kind read the results from StatLines()
 * before the next player overwrites them. Column sums gathered on the way feed WriteFooter.
 * DisplayBattingReport runs this from the window's state and then sorts, while BatterGridSort
 * reorders a filled grid by the setup's column.
 */
#include "reports/team/batter_grid.h"

#include <array>
#include <string_view>

#include "narration/state.h"
#include "platform/text_helpers.h"
#include "reports/leader_boards/leader_rows.h"
#include "reports/team/team_lines.h"
#include "store/state/cursors.h"
#include "store/eras_parks/era_tables.h"
#include "store/formulas/side_value_tables.h"
#include "store/state/game_facts.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/basics/numbers.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"
#include "store/stats/batting_line.h"
#include "store/stats/pitching_line.h"
#include "store/stats/stat_line_modes.h"
#include "store/stats/stat_line_results.h"

namespace zephra::reports {

namespace {

using store::FormatNumber;
using store::Val;

constexpr int kNameWidth = 1300;
constexpr int kPitcher = 1;

// The counts of one stat set: its two split lines and its extra line
// added; the playoff lines for set 3.
struct BatCounts {
  int G = 0, AB = 0, H = 0, D = 0, T = 0, HR = 0, BB = 0, K = 0, RBI = 0, IBB = 0, HBP = 0, SH = 0, SF = 0;
  int R = 0, SB = 0, CS = 0;
};

// Games, runs and steals are not added here; CountsOf takes them from the extra line, which is not
// split by hand.
void Add(BatCounts& c, const store::BattingStatLine& l) {
  c.AB += l.AB, c.H += l.H, c.D += l.Doubles, c.T += l.Triples, c.HR += l.HR, c.BB += l.BB, c.K += l.K;
  c.RBI += l.RBI, c.IBB += l.IBB, c.HBP += l.HBP, c.SH += l.SH, c.SF += l.SF;
}

// Reads side 1, the side FillBatterGrid selects in the cursor.
BatCounts CountsOf(int slot, int statSet) {
  const store::PlayerRecord& p = store::Sides().SidePlayers(1, slot);
  BatCounts c;
  if (statSet == 3) {
    const store::PlayoffStatsRecord& po = store::Sides().SidePlayoffStats(1, slot);
    Add(c, po.PlayoffBatting[1]);
    Add(c, po.PlayoffBatting[2]);
    c.G = po.PlayoffBattingExtra.G, c.R = po.PlayoffBattingExtra.R;
    c.SB = po.PlayoffBattingExtra.SB, c.CS = po.PlayoffBattingExtra.CS;
    return c;
  }
  Add(c, p.Batting(statSet, 1));
  Add(c, p.Batting(statSet, 2));
  const store::BattingExtraLine& extra = p.BattingExtra[statSet];
  c.G = extra.G, c.R = extra.R, c.SB = extra.SB, c.CS = extra.CS;
  return c;
}

// Set 3 is taken from the playoff record, because the player's own entry 3 describes his last
// game.
const store::PitchingStatLine& PitchingOf(int slot, int statSet) {
  if (statSet == 3) return store::Sides().SidePlayoffStats(1, slot).PlayoffPitching;
  return store::Sides().SidePlayers(1, slot).Pitching[statSet];
}

// A heading of the "Standard" kind: the title in 3, with one or two more
// leading blanks for the titles of counts.
std::string StandardHeading(std::string_view title) {
  std::string key(platform::Trimmed(title));
  for (char& ch : key) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  std::string heading = RightIn(platform::Trimmed(title), 3);
  if (platform::OneOf(std::string_view(key), {"A", "AB", "PA", "R", "K", "BB", "SH", "SF", "HR", "2B", "3B", "SB", "CS", "IB", "IBB"})) {
    return " " + heading;
  }
  if (platform::OneOf(std::string_view(key), {"H", "G", "TB", "RBI", "AVG", "OB", "SLG"})) return "  " + heading;
  return heading;
}

// Heading and width are appended together so that both lists stay the same length. Cells[0] must
// exist already; FillBatterGrid puts the name column there first.
void SetColumns(TeamGrid& grid, const std::vector<std::pair<std::string, int>>& columns) {
  for (const auto& [heading, width] : columns) {
    grid.Cells[0].push_back(heading);
    grid.Widths.push_back(width);
  }
}

// The heading texts matter beyond display: WriteFooter picks what to put under a column by its
// heading key, so a renamed heading can change or lose its total.
void Headings(TeamGrid& grid, BattingKind kind) {
  switch (kind) {
    case BattingKind::Standard: {
      const store::SetupRecord& setup = store::Setup();
      for (int entry = 1; entry <= 17; ++entry) {
        const int code = setup.StatColumnLayout(1, entry);
        // A layout code outside 0 to 776 gives a column with a blank title instead of reading past
        // the titles.
        const std::string& title = code >= 0 && code <= 776 ? narration::Names().StatColumnTitles[code] : std::string();
        const std::string heading = StandardHeading(title);
        const std::string key(platform::Trimmed(title));
        const bool narrow = platform::OneOf(std::string_view(key), {"G", "2B", "3B", "HR"});
        SetColumns(grid, {{heading, narrow ? 375 : 425}});
      }
      SetColumns(grid, {{"  Avg", 500}, {"   OB", 500}, {"   Slg", 500}, {" OPS", 500}});
      break;
    }
    case BattingKind::LeftRight:
      SetColumns(grid, {{" Avg/L", 650}, {"  Ob/L", 650}, {"  Slg/L", 650}, {"   RC/L", 650}, {"", 650},
                        {" Avg/R", 650}, {"  Ob/R", 650}, {"  Slg/R", 650}, {"   RC/R", 650}});
      break;
    case BattingKind::Value:
      // The zero-width second column holds the value as a plain number for SortBatterGrid.
      SetColumns(grid, {{"         Value", 1000}, {"HIDDEN", 0}});
      break;
    case BattingKind::Roster:
      // The first column is a zero-width one holding the position letter and name that RosterCells
      // builds.
      SetColumns(grid, {{"HIDDEN", 0}, {"", 350}, {"B", 250}, {"T", 250}, {"   A", 350}, {"   R", 350},
                        {" Bt", 350}, {"  Hr", 350}, {" Du", 350}, {"  AB", 450}, {"  HR", 450}, {" RBI ", 450},
                        {" Avg", 450}, {"  G", 350}, {" GS", 350}, {"       IP", 550}, {" W", 290}, {" L", 290},
                        {" Sv", 300}, {"   ERA", 575}});
      break;
  }
  // A last column of no width carries the roster slot. It must stay last, as FillBatterGrid fills
  // it through row.back().
  grid.Cells[0].push_back("");
  grid.Widths.push_back(0);
}

void StandardCells(std::vector<std::string>& row, int slot, int statSet, const BatCounts& c) {
  int pa = c.AB + c.BB + c.HBP + c.SH + c.SF;
  if (statSet == 2) pa += store::Sides().SidePlayers(1, slot).ReachedOnInterference;
  // `H` already counts each hit once, so extra-base hits add only their further bases: 100 hits
  // with 20 doubles, 5 triples and 10 home runs make 100 + 20 + 10 + 30 = 160.
  const int tb = c.H + c.D + 2 * c.T + 3 * c.HR;
  // Fills columns 1 to 17 in this order. WriteFooter addresses the sums by these numbers, such as
  // 3 for AB, 4 for H and 11 for BB, so both must change together.
  const std::array<int, 17> counts{c.G, pa, c.AB, c.H, c.D, c.T, c.HR, tb, c.R, c.RBI, c.BB, c.K, c.IBB, c.SH, c.SF, c.SB, c.CS};
  for (std::size_t i = 0; i < counts.size(); ++i) row[i + 1] = std::to_string(counts[i]);
  const store::StatLineResults& lines = store::StatLines();
  double onBase = 0;
  double slugging = 0;
  if (statSet == 3) {
    row[18] = lines.AverageTexts[3];
    row[19] = lines.OnBaseTexts[3];
    // Without an at-bat the playoff slugging is 0 instead of a division by zero.
    slugging = c.AB > 0 ? static_cast<double>(tb) / c.AB : 0;
    row[20] = FormatNumber(slugging, "###.000");
    onBase = Val(row[19]);
  } else {
    row[18] = FormatNumber(Val(lines.AverageTexts[3]), "##.000");
    row[19] = FormatNumber(Val(lines.OnBaseTexts[3]), "##.000");
    row[20] = FormatNumber(Val(lines.SluggingTexts[3]), "##.000");
    // Read back from the rounded cells, so OPS equals the sum of the figures shown: .3454 and
    // .5004 appear as .345 and .500 and give .845, where the unrounded sum would give .846.
    onBase = Val(row[19]);
    slugging = Val(row[20]);
  }
  row[21] = FormatNumber(onBase + slugging, "#.000");
}

void LeftRightCells(std::vector<std::string>& row) {
  const store::StatLineResults& lines = store::StatLines();
  for (int hand = 1; hand <= 2; ++hand) {
    // The first hand fills columns 1 to 4 and the second 6 to 9; column 5 stays empty as a
    // divider.
    const int at = hand == 1 ? 1 : 6;
    row[at] = FormatNumber(Val(lines.AverageTexts[hand]), "#.000");
    row[at + 1] = FormatNumber(Val(lines.OnBaseTexts[hand]), "#.000");
    row[at + 2] = FormatNumber(Val(lines.SluggingTexts[hand]), "#.000");
    row[at + 3] = FormatNumber(Val(lines.RunRateTexts[hand]), "##0.0");
  }
}

void ValueCells(std::vector<std::string>& row, int slot, int team) {
  // With real figures hidden, the value cells stay empty.
  if (store::League().LeagueRules.HideRealStats == 1) return;
  const store::PlayerRecord& p = store::Sides().SidePlayers(1, slot);
  // Someone listed for this team whose record names another one gets dashes in place of a value.
  if (p.Team != team) {
    row[1] = row[2] = "------";
    return;
  }
  const double value = store::League().LeagueRules.SalaryScale == 1
                           ? store::Sides().SidePlayers2(1, slot).Salary
                           : store::ValueTables().PlayerSalaries(1, slot) * 10000.0;
  // Column 1 is grouped with commas for reading; column 2 repeats the amount through SumText so
  // that it can be sorted.
  row[1] = FormatNumber(value, "###,##0,000");
  row[2] = SumText(value);
}

// Position 1 maps to J and positions 2 to 10 to A through I, so a sort on the letter puts pitchers
// after everyone else. The position must be within 1 to 10, as it indexes the letters directly.
char PositionLetter(int position) {
  constexpr std::string_view kLetters = "JABCDEFGHI";  // positions 1..10
  return kLetters[static_cast<std::size_t>(position - 1)];
}

void RosterCells(std::vector<std::string>& row, int slot, int statSet) {
  const store::PlayerRecord& p = store::Sides().SidePlayers(1, slot);
  const int position = PrimaryPosition(p);
  row[1] = std::string(1, PositionLetter(position)) + LastCommaFirst(p);
  row[2] = narration::Names().PositionAbbreviations[position];
  row[3] = p.Bats.Str();
  row[4] = p.Throws.Str();
  row[5] = std::to_string(p.Age);
  const store::LeagueRulesRecord& rules = store::League().LeagueRules;
  if (rules.HideRealStats != 1) {
    row[6] = std::to_string(p.BaseRun);
    // Shown less 100, so a stored 112 appears as 12.
    row[7] = std::to_string(p.BuntSac - 100);
    row[8] = std::to_string(p.HitAndRun);
    // A league-wide durability other than 0 replaces each player's own.
    row[9] = std::to_string(rules.UniversalDurability != 0 ? rules.UniversalDurability : p.Durability);
  }
  const BatCounts c = CountsOf(slot, statSet);
  // Without an at-bat the batting cells stay empty rather than showing zeros; the pitching cells
  // do the same without a game.
  if (c.AB > 0) {
    row[10] = std::to_string(c.AB);
    row[11] = std::to_string(c.HR);
    row[12] = std::to_string(c.RBI);
    row[13] = store::StatLines().AverageTexts[3];
  }
  const store::PitchingStatLine& pitching = PitchingOf(slot, statSet);
  if (pitching.G > 0) {
    // Works on the player the cursor points at, which FillBatterGrid set before calling here.
    store::CalcPitchingLine();
    const store::StatLineResults& lines = store::StatLines();
    row[14] = std::to_string(pitching.G);
    row[15] = std::to_string(pitching.GS);
    // The line's texts of stat set 3 describe his last game; the playoff
    // choice shows the playoff line instead, as the pitching grid does.
    const bool playoffs = statSet == 3;
    row[16] = FormatNumber(playoffs ? InningsNumber(pitching.Outs) : Val(lines.ScratchNumberText2), "##0.0");
    row[17] = std::to_string(pitching.W);
    row[18] = std::to_string(pitching.L);
    row[19] = std::to_string(pitching.Sv);
    row[20] = FormatNumber(playoffs ? EarnedRunAverage(pitching) : Val(lines.ScratchNumberText), "##0.00");
  }
}

// A pitcher by his primary position, unless his real batting outweighs his
// real pitching.
bool BatsAsPitcher(const store::PlayerRecord& p) {
  const int realAtBats = p.Batting(1, 1).AB + p.Batting(1, 2).AB;
  // Someone with 400 real at-bats and 90 outs pitched counts as a batter even if his primary
  // position is pitcher. With 150 at-bats or fewer the position alone decides.
  if (realAtBats > 150 && realAtBats > p.Pitching[1].Outs) return false;
  return PrimaryPosition(p) == kPitcher;
}

// Team rates are worked out from summed counts, not averaged over players. Hit batsmen come in
// separately because no column shows them.
void WriteFooter(TeamGrid& grid, int team, int statSet, BattingKind kind, const std::vector<double>& sums, int hitByPitch) {
  const auto sum = [&](int col) { return sums[static_cast<std::size_t>(col)]; };
  grid.Footer.assign(static_cast<std::size_t>(grid.Cols()), "");
  const bool rates = kind == BattingKind::Standard;
  double onBase = 0;
  double slugging = 0;
  for (int col = 1; col < grid.Cols(); ++col) {
    const std::string key = grid.HeadingKey(col);
    std::string& cell = grid.Footer[static_cast<std::size_t>(col)];
    // Games are the team's, since adding up the players' games would count each team game many
    // times. Set 1 takes the season length, set 2 wins plus losses, and other sets leave the cell
    // blank.
    if (key == "G") {
      const store::TeamRecord& t = store::Teams(team);
      if (statSet == 1) cell = std::to_string(store::EraRowClamped(t.League, t.Season).SeasonGames);
      if (statSet == 2) cell = std::to_string(t.Wins + t.Losses);
    } else if (key == "AVG") {
      if (rates) cell = FormatNumber(sum(3) > 0 ? sum(4) / sum(3) : 0, "#.000");
    } else if (key == "OB") {
      // The on-base divisor is AB, hit by pitch, BB and SF, from columns 3, 11 and 15 plus the
      // passed count; sacrifice hits are left out.
      const double divisor = sum(3) + hitByPitch + sum(11) + sum(15);
      onBase = divisor > 0 ? (sum(4) + sum(11) + hitByPitch) / divisor : 0;
      if (rates) cell = FormatNumber(onBase, "###.000");
    } else if (key == "SLG" || key == "SLUG") {
      slugging = sum(3) > 0 ? (sum(4) + sum(5) + 2 * sum(6) + 3 * sum(7)) / sum(3) : 0;
      if (rates) cell = FormatNumber(slugging, "###.000");
    } else if (key == "OPS") {
      // Relies on the OB and SLG columns standing further left, as the loop has set both figures
      // by then.
      if (rates) cell = FormatNumber(onBase + slugging, "###.000");
    } else if (key != "VALUE" && key != "SALARY" && key != "HIDDEN" && kind == BattingKind::Standard) {
      cell = SumText(sum(col));
    }
  }
}

}  // namespace

// Rebuilds the grid from nothing, so earlier rows and sorting are lost. `pitcherBatting` keeps
// pitchers in the two kinds made of batting figures; the value and roster kinds list them
// regardless.
void FillBatterGrid(TeamGrid& grid, int team, int statSet, BattingKind kind, bool pitcherBatting) {
  grid = TeamGrid{};
  grid.Cells.push_back({std::string(platform::RightTrimmed(store::Teams(team).City.Raw()))});
  grid.Widths.push_back(kNameWidth);
  Headings(grid, kind);
  const int cols = grid.Cols();
  // Sums cover every row added, also those taken out again below.
  std::vector<double> sums(static_cast<std::size_t>(cols), 0);
  int hitByPitch = 0;
  store::Cursors& cursor = store::Cursor();
  // The cursor is shared with other code and is moved for each player, so it is saved here and
  // restored after the loop.
  const store::Cursors kept = cursor;
  cursor.CurrentSide = 1;
  cursor.StatSet = statSet;
  const bool countsOnly = kind == BattingKind::Standard || kind == BattingKind::LeftRight;
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    const store::PlayerRecord& p = store::Sides().SidePlayers(1, slot);
    if (!ReportsPlayer(p, team, statSet) || PartialOfListedPlayer(slot, team)) continue;
    const BatCounts c = CountsOf(slot, statSet);
    // A player with games but none of these counts has nothing to show in the batting kinds and is
    // left out.
    if (countsOnly && c.AB + c.BB + c.HBP + c.SH + c.SF + c.R + c.SB + c.CS == 0) continue;
    std::vector<std::string> row(static_cast<std::size_t>(cols));
    row.back() = std::to_string(slot);
    // Gathered here with the sums, before rows are dropped, so that the footer's on-base figure
    // covers the same players as its other totals.
    hitByPitch += c.HBP;
    std::string name = LastCommaFirst(p);
    if (countsOnly && p.Bats.Str() == "L") name += "*";
    if (countsOnly && (p.Bats.Str() == "S" || p.Bats.Str() == "B")) name += "#";
    row[0] = name;
    // Must be set before CalcBattingLine, which takes no arguments and finds its player through
    // the cursor.
    cursor.PlayerSlot = slot;
    // Outside a game stat set 3 still holds each player's last game: the
    // playoff choice reads the playoff record alone. The playoff-game mark
    // stays off, or the line would be the record less the last game's start.
    if (statSet == 3) store::StatModes().UsePlayoffLines = true;
    store::CalcBattingLine();
    // Switched off at once, so the playoff mode covers this calculation alone.
    store::StatModes().UsePlayoffLines = false;
    switch (kind) {
      case BattingKind::Standard: StandardCells(row, slot, statSet, c); break;
      case BattingKind::LeftRight: LeftRightCells(row); break;
      case BattingKind::Value: ValueCells(row, slot, team); break;
      case BattingKind::Roster: RosterCells(row, slot, statSet); break;
    }
    // Added before the two tests below, so pitchers taken out of the list still count in the
    // team's totals.
    for (int col = 1; col < cols; ++col) sums[static_cast<std::size_t>(col)] += Val(row[static_cast<std::size_t>(col)]);
    // For the playoffs a pitcher is dropped only if he pitched there; one who merely batted keeps
    // his row.
    const bool pitched = statSet != 3 || store::Sides().SidePlayoffStats(1, slot).PlayoffPitching.G > 0;
    if (countsOnly && !pitcherBatting && pitched && BatsAsPitcher(p)) continue;
    if (grid.RepeatsEarlierRow(row)) continue;
    grid.Cells.push_back(std::move(row));
  }
  cursor = kept;
  // The chosen stat set is the one part of the cursor that is not put back.
  cursor.StatSet = statSet;
  WriteFooter(grid, team, statSet, kind, sums, hitByPitch);
}

void SortBatterGrid(TeamGrid& grid, BattingKind kind, int column) {
  // The visible value column stands for the hidden one beside it, which holds the plain amount.
  if (kind == BattingKind::Value && column == 1) column = 2;
  SortGridRows(grid, column, column == 0);
}

void DisplayBattingReport() {
  TeamReportsState& state = TeamReports();
  if (state.Loading) return;
  store::CurrentGameFacts().GameInProgress = false;
  const int team = store::Cursor().CurrentTeam;
  // Without a valid team the grid keeps its previous content.
  if (!store::IsTeamNumber(team)) return;
  FillBatterGrid(state.Batters, team, ShownStatSet(state.StatSetChoice), state.Batting, state.PitcherBatting);
  // The name choice overrides the column saved in the setup.
  if (state.SortByName) {
    SortGridRows(state.Batters, 0, true);
  } else {
    BatterGridSort();
  }
}

void BatterGridSort() {
  TeamReportsState& state = TeamReports();
  // The saved column is looked up by the kind's number, so reordering BattingKind would give the
  // kinds each other's sort columns.
  const int column = store::Setup().TeamReportsBattingSort[static_cast<int>(state.Batting)];
  SortBatterGrid(state.Batters, state.Batting, column);
}

}  // namespace zephra::reports
