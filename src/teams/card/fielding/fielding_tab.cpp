/*
 * Fills the fielding tab's grids and label from the shown player's two records, his playoff line
 * and his career record. DisplayFielding is the entry: it settles the shared cursor, then runs the
 * fill functions in a fixed order. FillRangeGrids refreshes the fielding tables it reads,
 * ComputeRunsSaved yields one result that both the position lines and the special-defense grid
 * use, and FillStealGrid sets the width that FillSpecialDefense copies. The fill functions write
 * into named grids of the card and return nothing, so an early return in DisplayFielding leaves
 * those grids as they were.
 */
#include <array>
#include <cctype>
#include <string>

#include "narration/vocabulary/word_lists.h"
#include "platform/text_helpers.h"
#include "store/state/cursors.h"
#include "store/formulas/fielding_values.h"
#include "store/formulas/side_fielding_tables.h"
#include "store/league/league_tables.h"
#include "store/basics/numbers.h"
#include "store/records/players/career_record.h"
#include "store/state/sides.h"
#include "store/stats/careers/career_records.h"
#include "teams/card/card_cells.h"
#include "teams/card/card_display.h"
#include "teams/card/card_state.h"
#include "teams/card/fielding/fielding_tab.h"
#include "teams/card/fielding/runs_saved.h"

// The "Fielding" tab: range ratings, the fielding lines by position, steals
// against him, his defensive runs saved and the catcher's-interference count.
namespace zephra::teams {

namespace {

constexpr int kReal = 1;
constexpr int kReplay = 2;
constexpr int kCatcher = 2;
constexpr int kRangeGridWidth = 2400;
constexpr int kHiddenGridWidth = 2000;
constexpr int kLineColumns = 16;
constexpr std::array<const char*, 4> kRowKinds{"Real", "Replay", "Playoff", "Career"};
constexpr std::array<const char*, kLineColumns> kLineHeadings{
    "Pos", "", "        G", "      GS", "    Inn", "     Po", "   Ast", "    E",
    "     DP", " TP", "Great", " Poor", " PB", "     RS", "    Pct", ""};

std::string Abbreviation(int position) { return std::string(narration::kPositionAbbreviations[static_cast<std::size_t>(position)]); }

// A column's width by its trimmed, upper-cased heading.
int HeadingWidth(std::string_view heading) {
  struct Width {
    std::string_view Heading;
    int Twips;
  };
  static constexpr std::array<Width, 13> kWidths{{{"G", 600}, {"GS", 600}, {"DP", 600}, {"E", 400}, {"PB", 400},
                                                  {"TP", 400}, {"AST", 500}, {"A", 500}, {"POOR", 580},
                                                  {"GREAT", 580}, {"RS", 580}, {"RANGE", 620}, {"PCT", 600}}};
  std::string key(platform::Trimmed(heading));
  for (char& c : key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  for (const Width& w : kWidths) {
    if (w.Heading == key) return w.Twips;
  }
  return key == "RUN IMP" ? 600 : 550;
}

// Innings from outs, rounded half up.
int InningsOf(int outs) { return ShownRuns(outs / 3.0); }

std::string Pct(int po, int a, int e) {
  const int chances = po + a + e;
  // With no chances the divisor becomes 1 and the result .000 instead of a division by zero; 90
  // putouts, 8 assists and 2 errors give 98 / 100 = .980.
  return store::FormatNumber(static_cast<double>(po + a) / (chances < 1 ? 1 : chances), "#.000");
}

// The counts of one fielding row.
struct FieldCounts {
  int G = 0, GS = 0, Inn = 0, PO = 0, A = 0, E = 0, DP = 0, TP = 0, Great = 0, Poor = 0, PB = 0;
};

// Fills columns 2 to 12, 14 and 15 of one row. Column 13 is left to the caller because what it
// shows differs by row kind. A dash marks a figure that does not apply: great and poor plays when
// countsGreat is false, passed balls away from catcher.
void WriteCounts(CardGrid& grid, int row, const FieldCounts& c, int position, bool countsGreat) {
  const std::array<int, 8> counts{c.G, c.GS, c.Inn, c.PO, c.A, c.E, c.DP, c.TP};
  for (std::size_t i = 0; i < counts.size(); ++i) grid.Cell(row, static_cast<int>(i) + 2) = std::to_string(counts[i]);
  grid.Cell(row, 10) = countsGreat ? std::to_string(c.Great) : "-";
  grid.Cell(row, 11) = countsGreat ? std::to_string(c.Poor) : "-";
  grid.Cell(row, 12) = position == kCatcher ? std::to_string(c.PB) : "-";
  grid.Cell(row, 14) = Pct(c.PO, c.A, c.E);
  grid.Cell(row, 15) = " " + Abbreviation(position);
}

void FillRangeGrids(const store::PlayerRecord& p, bool hideReal) {
  CardGrid& range = Grid("RangeGrid");
  range.Clear(10, 2, kCardRowHeight);
  range.ShareWidths(kRangeGridWidth, {0.85, 0.15});
  range.Cell(0, 0) = "Range Rating";
  range.LeftColumns = {1};
  // Runs before the two tables are read below; their rows are picked by the cursor's side and
  // roster slot.
  store::SetFieldingValues();
  const store::Cursors& c = store::Cursor();
  const auto& values = store::FieldingTables().FieldingValues(c.CurrentSide, c.PlayerSlot);
  const auto& pcts = store::FieldingTables().FieldingPctByPosition(c.CurrentSide, c.PlayerSlot);
  // With this league rule on, a man with real games at any outfield position shows the computed
  // value at all three instead of his stored range.
  const bool outOfPosition = store::League().LeagueRules.OutfieldersOutOfPosition != 0 &&
                             p.Fielding(7, kReal).G + p.Fielding(8, kReal).G + p.Fielding(9, kReal).G > 0;
  for (int pos = 1; pos <= 9; ++pos) {
    range.Cell(pos, 0) = std::string(narration::kPositionNames[static_cast<std::size_t>(pos)]);
    std::string value;
    if (pos >= 7 && outOfPosition) value = std::to_string(values[pos]);
    else if (p.Range[pos] != 0 || (pos <= 6 && p.Fielding(pos, kReal).G > 0)) value = std::to_string(p.Range[pos]);
    // Hiding replaces only filled cells, so the stars still tell which positions have a rating.
    range.Cell(pos, 1) = !value.empty() && hideReal ? "*" : value;
  }
  CardGrid& hidden = Grid("HiddenRangeGrid");
  hidden.Clear(10, 3, kCardRowHeight);
  hidden.ShareWidths(kHiddenGridWidth, {0.17, 0.35, 0.48});
  hidden.Cell(0, 1) = "Range";
  hidden.Cell(0, 2) = "     Fielding";
  for (int pos = 1; pos <= 9; ++pos) {
    hidden.Cell(pos, 0) = Abbreviation(pos);
    hidden.Cell(pos, 1) = std::to_string(values[pos]);
    hidden.Cell(pos, 2) = store::FormatNumber(pcts[pos], "#.000");
  }
}

// Cells and Heights grow together, since rows are addressed by the same index in both. The new row
// takes the heading row's height, so the grid must already have row 0.
void AddRow(CardGrid& grid) {
  grid.Cells.emplace_back(kLineColumns);
  grid.Heights.push_back(grid.Heights[0]);
}

void FillFieldingLines(const store::PlayerRecord& p, const store::PlayerRecord2& p2, const store::PlayoffStatsRecord& po,
                       const RunsSaved& saved, bool hideReal) {
  CardGrid& grid = Grid("FieldingGrid");
  grid.Clear(1, kLineColumns, kCardRowHeight);
  for (int col = 0; col < kLineColumns; ++col) {
    grid.Cell(0, col) = kLineHeadings[static_cast<std::size_t>(col)];
    grid.Widths[static_cast<std::size_t>(col)] = col == 0 ? 400 : col == 1 ? 700 : col == 15 ? 400 : HeadingWidth(kLineHeadings[static_cast<std::size_t>(col)]);
  }
  const store::CareerRecord& career = store::CareerOf(p.PlayerId);
  // m is 1 when the career record lacks the player's season; the career row then adds the replay
  // figures. With 500 career games and 40 in replay it shows 540, and with m at 0 it shows 500.
  const int m = store::CareerSeasonMissing(career, p.Season) ? 1 : 0;
  const bool careerShown = store::League().LeagueRules.DisplayCareerStats != 0;
  for (int pos = 1; pos <= 9; ++pos) {
    const store::FieldingStatLine& real = p.Fielding(pos, kReal);
    const store::FieldingStatLine& replay = p.Fielding(pos, kReplay);
    const store::FieldingStatLine& playoff = po.PlayoffFielding[pos];
    if (real.G == 0 && replay.G == 0 && playoff.G == 0) continue;
    const int first = grid.Rows();
    // Each listed position gets all four rows, empty ones included, so first + k always finds kind
    // k.
    for (int k = 0; k < 4; ++k) {
      AddRow(grid);
      grid.Cell(first + k, 1) = kRowKinds[static_cast<std::size_t>(k)];
    }
    const std::string abbreviation = Abbreviation(pos);
    grid.Cell(first, 0) = pos >= 3 && pos <= 5 ? abbreviation + "  " : abbreviation;
    // Copies the figures taken straight from the stat line. Innings, poor plays and passed balls
    // come from other arrays and are set separately where a row shows them.
    const auto lineCounts = [](const store::FieldingStatLine& f) {
      FieldCounts c;
      c.G = f.G, c.GS = f.GS, c.PO = f.PO, c.A = f.A, c.E = f.E, c.DP = f.DP, c.TP = f.TP, c.Great = f.Great;
      return c;
    };
    if (real.G >= 1 && !hideReal) {
      FieldCounts c = lineCounts(real);
      // Already innings, unlike the replay, playoff and career figures, which are outs and go
      // through InningsOf.
      c.Inn = p.InningsAtPosition[pos];
      c.PB = p.PassedBalls[kReal];
      WriteCounts(grid, first, c, pos, false);
      grid.Cell(first, 13) = "-";
    }
    // Worked out even without replay games, because the career row below uses replayCounts too.
    const int replayOuts = p2.OutsAtPosition(pos, kReplay);
    FieldCounts replayCounts = lineCounts(replay);
    replayCounts.Inn = InningsOf(replayOuts);
    replayCounts.Poor = p2.PoorPlays(pos, kReplay);
    replayCounts.PB = p.PassedBalls[kReplay];
    if (replay.G >= 1) {
      WriteCounts(grid, first + 1, replayCounts, pos, true);
      grid.Cell(first + 1, 13) = std::to_string(ShownRuns(saved.ByPosition[pos]));
    }
    if (playoff.G >= 1) {
      FieldCounts c = lineCounts(playoff);
      const int outs = po.PlayoffOutsAtPosition[pos];
      c.Inn = InningsOf(outs);
      c.PB = po.PlayoffPassedBalls;
      WriteCounts(grid, first + 2, c, pos, false);
      // In this row column 13 shows putouts and assists per 27 outs: 6 in 54 outs give 3.00.
      // Without recorded outs it falls back to a per-game figure, where playoff.G >= 1 keeps the
      // divisor above 0. The value is capped at 99.
      double factor = outs > 0 ? (c.PO + c.A) * 27.0 / outs : static_cast<double>(c.PO + c.A) / c.G;
      grid.Cell(first + 2, 13) = store::FormatNumber(factor > 99 ? 99 : factor, "###.00");
    }
    if (careerShown && career.FieldingGames[pos] >= 1) {
      FieldCounts c;
      c.G = career.FieldingGames[pos] + m * replay.G;
      c.GS = career.FieldingStarts[pos] + m * replay.GS;
      c.Inn = InningsOf(career.FieldOuts[pos]) + m * replayCounts.Inn;
      c.PO = career.Putouts[pos] + m * replay.PO;
      c.A = career.Assists[pos] + m * replay.A;
      c.E = career.FieldingErrors[pos] + m * replay.E;
      c.DP = career.DoublePlays[pos] + m * replay.DP;
      c.TP = career.TriplePlays[pos] + m * replay.TP;
      c.Great = career.GreatPlays[pos] + m * replay.Great;
      c.Poor = career.PoorPlays[pos] + m * replayCounts.Poor;
      c.PB = career.PassedBalls + m * replayCounts.PB;
      WriteCounts(grid, first + 3, c, pos, true);
    }
    // Playoff and career rows without games take no room.
    for (int row = first + 2; row <= first + 3; ++row) {
      // Column 2 holds the games; it is empty when the row was not written. The row is kept at
      // height 0 rather than removed, so the other rows keep their indexes.
      const std::string games(platform::Trimmed(grid.Cell(row, 2)));
      if (games.empty() || games == "0") grid.Heights[static_cast<std::size_t>(row)] = 0;
    }
  }
  // A designated hitter has no fielding figures, so one row with games and starts stands in for
  // the usual four.
  if (p2.DHGames[kReplay] > 0 || p2.DHStarts[kReplay] > 0) {
    AddRow(grid);
    const int row = grid.Rows() - 1;
    grid.Cell(row, 0) = "DH";
    grid.Cell(row, 1) = "Replay";
    grid.Cell(row, 2) = std::to_string(p2.DHGames[kReplay]);
    grid.Cell(row, 3) = std::to_string(p2.DHStarts[kReplay]);
  }
}

void FillStealGrid(const store::PlayerRecord& p, const store::PlayerRecord2& p2) {
  CardGrid& grid = Grid("StealGrid");
  grid.Clear(3, 5, kCardRowHeight);
  grid.Widths = {900, 550, 550, 550, 550};
  const std::array<const char*, 5> headings{"Steal Vs", "    SB", "    CS", "      %", "    PO"};
  for (int col = 0; col < 5; ++col) grid.Cell(0, col) = headings[static_cast<std::size_t>(col)];
  grid.Cell(1, 0) = "Pitcher";
  grid.Cell(2, 0) = "Catcher";
  // Zero figures leave their cell blank. The percentage is successful steals over attempts, 6
  // stolen and 2 caught being 6 of 8, and is skipped without attempts.
  const auto write = [&grid](int row, int sb, int cs, int pickoffs) {
    if (sb > 0) grid.Cell(row, 1) = std::to_string(sb);
    if (cs > 0) grid.Cell(row, 2) = std::to_string(cs);
    if (sb + cs > 0) grid.Cell(row, 3) = PercentCell(sb, sb + cs);
    if (pickoffs > 0) grid.Cell(row, 4) = std::to_string(pickoffs);
  };
  write(1, p.StolenVsPitcher[kReplay], p.CaughtStealingVsPitcher[kReplay], p.Pitching[kReplay].Pickoffs);
  write(2, p.StolenVsCatcher[kReplay], p.CaughtStealingVsCatcher[kReplay], p2.CatcherPickoffs[kReplay]);
}

void FillSpecialDefense(const store::PlayerRecord& p, const store::PlayerRecord2& p2, const RunsSaved& saved) {
  CardGrid& grid = Grid("SpecialDefenseGrid");
  grid.Clear(3, 2, kCardRowHeight);
  grid.FixedRows = 0;
  // Takes the steal grid's total width, so FillStealGrid must have run first.
  grid.ShareWidths(Grid("StealGrid").Width(), {0.75, 0.25});
  grid.Cell(0, 0) = "Runs Saved(RS)";
  grid.Cell(1, 0) = "RS/162";
  grid.Cell(2, 0) = "HR's Robbed";
  if (p.BattingExtra[kReplay].G > 0 || p.Pitching[kReplay].G != 0) {
    grid.Cell(0, 1) = std::to_string(saved.Total);
    // RunsSavedPer162 would give 0 without outs; the check leaves the cell blank instead.
    if (saved.Outs > 0) grid.Cell(1, 1) = std::to_string(RunsSavedPer162(saved.Total, saved.Outs));
  }
  const int robbed = p2.HomeRunsRobbed(7, kReplay) + p2.HomeRunsRobbed(8, kReplay) + p2.HomeRunsRobbed(9, kReplay);
  if (robbed > 0) grid.Cell(2, 1) = std::to_string(robbed);
}

void FillInterferenceLabel(const store::PlayerRecord& p, const store::PlayerRecord2& p2) {
  CardLabel& label = Label("CatcherInterferenceLabel");
  // Shown for a nonzero count, or for anyone who caught in either season even when the count is 0.
  label.Visible = p2.CatcherInterferences != 0 || p.Fielding(kCatcher, kReal).G > 0 || p.Fielding(kCatcher, kReplay).G > 0;
  label.Text = label.Visible ? " Catcher Interference: " + std::to_string(p2.CatcherInterferences) : "";
  label.Fore = PlayerCard().Colors.GridFixedFore;
  label.Back = PlayerCard().Colors.GridFixedBack;
}

}  // namespace

void DisplayFielding() {
  store::Cursors& cursor = store::Cursor();
  // A slot past the roster is reset in the shared cursor itself, so later readers see slot 1 too.
  if (cursor.PlayerSlot > store::kRosterSlots) cursor.PlayerSlot = 1;
  if (cursor.PlayerSlot == 0 || !PlayerShown()) return;
  const store::PlayerRecord& p = ShownPlayer();
  const store::PlayerRecord2& p2 = ShownPlayer2();
  const store::PlayoffStatsRecord& po = store::Sides().SidePlayoffStats(cursor.CurrentSide, cursor.PlayerSlot);
  const bool hideReal = store::League().LeagueRules.HideRealStats == 1;
  FillRangeGrids(p, hideReal);
  // Also rewrites the league averages in store::RunEstimates(), not just the local result.
  const RunsSaved saved = ComputeRunsSaved(p, p2, store::RunEstimates());
  FillFieldingLines(p, p2, po, saved, hideReal);
  FillStealGrid(p, p2);
  FillSpecialDefense(p, p2, saved);
  FillInterferenceLabel(p, p2);
  PlayerCard().FieldingMark.GapTwips = kFieldingMarkFieldingGap;
}

bool HiddenRangeShown() { return store::League().LeagueRules.HideRealStats != 1; }

}  // namespace zephra::teams
