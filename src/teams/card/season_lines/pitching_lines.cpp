/*
 * Draws the pitching part of the player card. DisplayPitching copies the selected slot to the
 * cursor, fills the season grid with real, replay, playoff and career rows, then the two grids by
 * batter hand, and finally calls the fillers of the smaller grids. Several texts come from the
 * shared StatLines results, which CalcLine recalculates for one stat set at a time, so a row must
 * call it before reading them. The career row is worked out from counts alone.
 */
#include <array>
#include <string>

#include "gamescreen/substitutions/substitution_state.h"
#include "platform/text_helpers.h"
#include "store/state/cursors.h"
#include "store/state/game_facts.h"
#include "store/league/league_tables.h"
#include "store/basics/numbers.h"
#include "store/records/players/career_record.h"
#include "store/state/sides.h"
#include "store/stats/careers/career_records.h"
#include "store/stats/pitching_line.h"
#include "store/stats/stat_line_modes.h"
#include "store/stats/stat_line_results.h"
#include "store/stats/stat_texts.h"
#include "teams/card/card_cells.h"
#include "teams/card/card_display.h"
#include "teams/card/card_state.h"

namespace zephra::teams {

namespace {

// The numbers serve as grid rows and also as the stat set given to CalcLine; 1 and 2 select the
// hand lines too. They cannot be renumbered for layout alone.
enum SeasonRow : int { kReal = 1, kReplay = 2, kPlayoff = 3, kCareer = 4 };

struct Column {
  const char* Heading;
  int Width;
};

// WriteCounts, WriteRates and the row fillers address these columns by number, so inserting or
// moving one means changing those numbers as well.
constexpr std::array<Column, 29> kSeasonColumns{{
    {"", 1000},      {"   W", 420},   {"    L", 420},   {"  ERA", 575}, {"     G", 490}, {"   GS", 490},
    {"  CG", 420},   {" Sh", 375},    {"  Sv", 420},    {"        IP", 730}, {"     H", 520}, {"     R", 520},
    {"   ER", 520},  {"   2B", 500},  {"  3B", 420},    {"   HR", 500}, {"    BB", 520}, {" IBB", 420},
    {"     K", 520}, {"Hbp", 420},    {" Bk", 420},     {"Wp", 420},    {"      BF", 600}, {"  H/9", 500},
    {"HR/9", 500},   {" W/9", 500},   {"  K/9", 500},   {" WHIP", 600}, {"  Avg", 550},
}};

// The order from AB to K must match the counts array in FillHandGrid, where HB comes before BB.
constexpr std::array<Column, 12> kHandColumns{{
    {"", 900},
    {"   AB", 475},
    {"    H", 415},
    {"  2B", 415},
    {"  3B", 415},
    {" HR", 415},
    {" HB", 365},
    {"  BB", 415},
    {"    K", 415},
    {"  Avg", 650},
    {"   Ob", 650},
    {" Slug", 650},
}};

// The career row has no entry because its label is built with the number of seasons.
constexpr std::array<const char*, 4> kRowLabels{"", "Real", "Replay", "Playoff"};

// The pitching counts of a row.
struct PitchCounts {
  int W = 0, L = 0, G = 0, GS = 0, CG = 0, Sh = 0, Sv = 0, Outs = 0, R = 0, ER = 0, Bk = 0, Wp = 0, BF = 0;
};

// The values are matched by position, so their order must follow the fields of PitchCounts.
PitchCounts PitchingOf(const store::PitchingStatLine& p) {
  return {p.W, p.L, p.G, p.GS, p.CG, p.ShO, p.Sv, p.Outs, p.R, p.ER, p.BK, p.WP, p.BF};
}

// The multiplier m is 1 or 0 and decides whether the replay season is added: 100 career wins and
// 12 in the replay give 112 or 100.
PitchCounts CareerPitching(const store::CareerRecord& k, const PitchCounts& replay, int m) {
  return {k.Wins + m * replay.W,           k.Losses + m * replay.L,        k.PitchingGames + m * replay.G,
          k.GamesStarted + m * replay.GS,  k.CompleteGames + m * replay.CG, k.Shutouts + m * replay.Sh,
          k.Saves + m * replay.Sv,         k.Outs + m * replay.Outs,      k.RunsAllowed + m * replay.R,
          k.EarnedRuns + m * replay.ER,    k.Balks + m * replay.Bk,       k.WildPitches + m * replay.Wp,
          k.BattersFaced + m * replay.BF};
}

store::BattingCounts CareerAgainst(const store::CareerRecord& k, const store::BattingCounts& replay, int m) {
  store::BattingCounts c;
  c.AB = k.AtBatsAgainst + m * replay.AB;
  c.H = k.HitsAllowed + m * replay.H;
  c.Doubles = k.DoublesAllowed + m * replay.Doubles;
  c.Triples = k.TriplesAllowed + m * replay.Triples;
  c.HR = k.HomeRunsAllowed + m * replay.HR;
  c.BB = k.WalksAllowed + m * replay.BB;
  c.IBB = k.IntentionalWalksAllowed + m * replay.IBB;
  c.K = k.StrikeoutsPitching + m * replay.K;
  c.HBP = k.HitBatsmen + m * replay.HBP;
  return c;
}

// Columns 3 and 9, the ERA and innings, and the rates from 23 on are left to the callers.
void WriteCounts(CardGrid& grid, int row, const PitchCounts& p, const store::BattingCounts& a) {
  const std::array<std::pair<int, int>, 20> cells{{{1, p.W},    {2, p.L},     {4, p.G},        {5, p.GS},
                                                   {6, p.CG},   {7, p.Sh},    {8, p.Sv},       {10, a.H},
                                                   {11, p.R},   {12, p.ER},   {13, a.Doubles}, {14, a.Triples},
                                                   {15, a.HR},  {16, a.BB},   {17, a.IBB},     {18, a.K},
                                                   {19, a.HBP}, {20, p.Bk},   {21, p.Wp},      {22, p.BF}}};
  for (const auto& [col, value] : cells) grid.Cell(row, col) = std::to_string(value);
}

// H/9, HR/9, W/9, K/9 (empty without outs) and WHIP (".000" without outs).
void WriteRates(CardGrid& grid, int row, const store::BattingCounts& a, int outs) {
  if (outs > 0) {
    const std::array<int, 4> counts{a.H, a.HR, a.BB, a.K};
    for (std::size_t i = 0; i < counts.size(); ++i) {
      // Nine innings are 27 outs, so 8 strikeouts in 54 outs give 8 * 27 / 54 = 4.0.
      grid.Cell(row, 23 + static_cast<int>(i)) = store::FormatNumber(counts[i] * 27.0 / outs, "####0.0");
    }
  }
  // Outs divided by 3 are innings: 15 walks and 45 hits in 150 outs give 60 / 50 = 1.200.
  grid.Cell(row, 27) = RateCell(a.BB + a.H, outs / 3.0, "#####.000");
}

int CareerSeasons(const store::CareerRecord& k) {
  int n = 0;
  // A season counts once when its entry is above zero, however large; both end years are included.
  for (int season = 1876; season <= 2100; ++season) n += k.Seasons[season] > 0 ? 1 : 0;
  return n;
}

// The cursor keeps this stat set afterwards, so code that reads it later sees the last set
// calculated.
void CalcLine(int statSet) {
  store::Cursor().StatSet = statSet;
  store::CalcPitchingLine();
}

void LayOutSeasonGrid(CardGrid& grid, bool playoffShown, bool careerShown) {
  grid.Clear(5, static_cast<int>(kSeasonColumns.size()), kCardRowHeight);
  for (std::size_t col = 0; col < kSeasonColumns.size(); ++col) {
    grid.Cells[0][col] = kSeasonColumns[col].Heading;
    grid.Widths[col] = kSeasonColumns[col].Width;
  }
  for (int row = kReal; row <= kPlayoff; ++row) grid.Cell(row, 0) = kRowLabels[static_cast<std::size_t>(row)];
  // Unused rows are given zero height instead of being removed, which keeps the row numbers fixed.
  grid.Heights[kPlayoff] = playoffShown ? grid.Heights[kReal] : 0;
  grid.Heights[kCareer] = careerShown ? grid.Heights[kReal] : 0;
}

// The counts shown and the basis of the rates differ only in the real row, where the counts come
// from the season line and the rates from the sum of both hands.
void FillSeasonRow(CardGrid& grid, int row, const store::PitchingStatLine& line, const store::BattingCounts& shown,
                   const store::BattingCounts& rateBasis, bool playoff) {
  CalcLine(row);
  const store::StatLineResults& texts = store::StatLines();
  WriteCounts(grid, row, PitchingOf(line), shown);
  const bool inGame = store::CurrentGameFacts().GameInProgress;
  // The playoff ERA is worked out from the line itself. Its innings use the calculated text only
  // while a game is in progress; the other rows take both from the texts.
  if (playoff) {
    grid.Cell(row, 3) = store::FormatNumber(EarnedRunAverage(line.ER, line.Outs), "##0.00");
    grid.Cell(row, 9) = inGame ? std::string(platform::Trimmed(texts.ScratchNumberText2)) : InningsText(line.Outs);
  } else {
    grid.Cell(row, 3) = store::FormatNumber(store::Val(texts.ScratchNumberText), "##0.00");
    grid.Cell(row, 9) = std::string(platform::Trimmed(texts.ScratchNumberText2));
  }
  WriteRates(grid, row, rateBasis, line.Outs);
  // Entry 3 serves the whole line, while FillHandGrid reads entries 1 and 2 for the separate
  // hands.
  grid.Cell(row, 28) = texts.OpponentAverageTexts[3];
}

void FillCareerRow(CardGrid& grid, const store::CareerRecord& career, const PitchCounts& replay,
                   const store::BattingCounts& replayAgainst, bool seasonMissing) {
  const int m = seasonMissing ? 1 : 0;
  const PitchCounts p = CareerPitching(career, replay, m);
  const store::BattingCounts a = CareerAgainst(career, replayAgainst, m);
  WriteCounts(grid, kCareer, p, a);
  double era = EarnedRunAverage(p.ER, p.Outs);
  if (era > 0) era = store::ShownValue(era, 2);
  grid.Cell(kCareer, 3) = store::PlainNumberText(era);
  grid.Cell(kCareer, 9) = InningsText(p.Outs);
  // Without an out, the four rates per nine innings stay empty and only WHIP gets a formatted
  // zero.
  if (p.Outs >= 1) WriteRates(grid, kCareer, a, p.Outs);
  else grid.Cell(kCareer, 27) = store::FormatNumber(0, "#####.000");
  grid.Cell(kCareer, 28) = RateCell(a.H, a.AB, "#.000") + " ";
}

void LayOutHandGrid(CardGrid& grid, int hand) {
  grid.Clear(4, static_cast<int>(kHandColumns.size()), kCardRowHeight);
  for (std::size_t col = 0; col < kHandColumns.size(); ++col) {
    grid.Cells[0][col] = kHandColumns[col].Heading;
    grid.Widths[col] = kHandColumns[col].Width;
  }
  grid.Cells[0][0] = hand == 1 ? "vs Left" : "vs Right";
}

void FillHandGrid(CardGrid& grid, int hand, const store::PlayerRecord& p, const store::PlayoffStatsRecord& playoff,
                  bool hideReal) {
  // Taken as a reference ahead of the loop: the texts change with each CalcLine, and a copy made
  // here would hold those of an earlier set.
  const store::StatLineResults& texts = store::StatLines();
  for (int row = kReal; row <= kPlayoff; ++row) {
    // Skipped before the label is written, so a hidden real row has no name either.
    if (row == kReal && hideReal) continue;
    grid.Cell(row, 0) = kRowLabels[static_cast<std::size_t>(row)];
    CalcLine(row);
    // Playoff lines live in a separate record; the other two sets come from the player's own.
    const store::BattingStatLine& line = row == kPlayoff ? playoff.PlayoffAgainst[hand] : p.Against(row, hand);
    if (line.AB + line.BB + line.HBP < 1) continue;
    const std::array<int, 8> counts{line.AB, line.H, line.Doubles, line.Triples, line.HR, line.HBP, line.BB, line.K};
    for (std::size_t i = 0; i < counts.size(); ++i) grid.Cell(row, static_cast<int>(i) + 1) = std::to_string(counts[i]);
    grid.Cell(row, 9) = texts.OpponentAverageTexts[hand] + " ";
    grid.Cell(row, 10) = texts.OpponentOnBaseTexts[hand] + " ";
    grid.Cell(row, 11) = texts.OpponentSluggingTexts[hand] + " ";
  }
}

}  // namespace

void DisplayPitching() {
  // Set ahead of the early return, so the tip is present even when no player is selected.
  Grid("PitchingPlusGrid").ToolTip = kAdjustedRatingTip;
  store::Cursors& cursor = store::Cursor();
  // The window's selection must reach the cursor first, because the slot used below is read from
  // there.
  cursor.PlayerSlot = gamescreen::Substitutions().PlayerWindow.SelectedPlayerSlot;
  // Nothing reads this object; it is held for its lifetime, which lasts until the function returns
  // by either path.
  CardLinesMode linesMode;
  FillPitcherMonthGrid();
  const int side = cursor.CurrentSide;
  const int slot = cursor.PlayerSlot;
  CardGrid& grid = Grid("PITCHgrid");
  // With no player in the slot, the season grid is reset to its headings with playoff and career
  // rows collapsed. The check must come before the records are fetched with this side and slot.
  if (slot == 0 || !store::PerSlot<store::PlayerRecord>::Contains(side, slot)) {
    LayOutSeasonGrid(grid, false, false);
    return;
  }
  const store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
  const store::PlayoffStatsRecord& playoff = store::Sides().SidePlayoffStats(side, slot);
  const store::CareerRecord& career = store::CareerOf(p.PlayerId);
  // The career row needs both the league's rule and at least one career game as a pitcher.
  const bool careerShown = store::League().LeagueRules.DisplayCareerStats != 0 && career.PitchingGames > 0;
  LayOutSeasonGrid(grid, playoff.PlayoffPitching.G != 0, careerShown);
  const bool hideReal = store::League().LeagueRules.HideRealStats == 1;

  const store::BattingCounts real = CountsOf(p.Against(1, 1)) + CountsOf(p.Against(1, 2));
  // A row whose pitcher faced no batter keeps just its label.
  if (!hideReal && p.Pitching[1].BF != 0) {
    FillSeasonRow(grid, kReal, p.Pitching[1], CountsOf(p.SeasonAgainst), real, false);
  }
  const store::BattingCounts replay = CountsOf(p.Against(2, 1)) + CountsOf(p.Against(2, 2));
  if (p.Pitching[2].BF != 0) FillSeasonRow(grid, kReplay, p.Pitching[2], replay, replay, false);
  const store::BattingCounts post = CountsOf(playoff.PlayoffAgainst[1]) + CountsOf(playoff.PlayoffAgainst[2]);
  if (playoff.PlayoffPitching.BF != 0) FillSeasonRow(grid, kPlayoff, playoff.PlayoffPitching, post, post, true);
  if (careerShown) {
    const int seasons = CareerSeasons(career);
    grid.Cell(kCareer, 0) = seasons >= 1 ? "Career(" + std::to_string(seasons) + ")" : "Career";
    // The replay counts are passed in every case; the flag decides whether they are added to the
    // career.
    FillCareerRow(grid, career, PitchingOf(p.Pitching[2]), replay, PlayerCard().CareerSeasonMissing);
  }

  for (int hand = 1; hand <= 2; ++hand) {
    CardGrid& hands = Grid(hand == 1 ? "pitchLR(1)" : "pitchLR(2)");
    LayOutHandGrid(hands, hand);
    FillHandGrid(hands, hand, p, playoff, hideReal);
  }
  // The hand grids leave the cursor on the playoff set, so set 1 is selected and calculated again
  // before the remaining fillers run.
  CalcLine(1);
  FillPitchMiscGrid();
  FillMiscPitchGrid();
  FillPitcherHighGameGrid();
  FillPitcherERAGrid();
  FillPitchingPlusGrid();
  DisplayVsTeam();
}

}  // namespace zephra::teams
