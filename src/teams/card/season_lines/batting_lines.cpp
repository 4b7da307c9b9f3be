/*
 * Fills the card's batting grids: a season grid with real, replay, playoff and career rows, and a
 * grid for each hand. DisplayBatting lays out a grid, runs CalcLine for a stat set, and then
 * writes the counts from the records and the rates from the shared StatLines texts. The next
 * CalcLine replaces those texts, so WriteRates must follow the CalcLine of its own row. The career
 * row has no such texts, and WriteCareerRates works its rates out from the counts.
 */
#include <algorithm>
#include <array>
#include <string>

#include "store/state/cursors.h"
#include "store/league/league_tables.h"
#include "store/basics/numbers.h"
#include "store/records/players/career_record.h"
#include "store/state/sides.h"
#include "store/stats/batting_line.h"
#include "store/stats/careers/career_records.h"
#include "store/stats/stat_line_modes.h"
#include "store/stats/stat_line_results.h"
#include "teams/card/card_display.h"
#include "teams/card/card_state.h"

namespace zephra::teams {

namespace {

constexpr int kRowHeight = 255;
// The place of the rates for both hands together among the result texts; places 1 and 2 belong to
// the single hands.
constexpr int kOverall = 3;
// Real, replay and playoff have the same numbers here as the stat sets given to CalcLine.
enum SeasonRow : int { kHeadings = 0, kReal = 1, kReplay = 2, kPlayoff = 3, kCareer = 4 };

struct Column {
  const char* Heading;
  int Width;
};

// The order is tied to the writers: column 0 names the row, WriteCounts fills 1 to 19 and the
// rates take 20 to 24. Moving a column here means moving it there too.
constexpr std::array<Column, 25> kSeasonColumns{{
    {"", 1000},        {"     G", 515}, {"      PA", 600}, {"     AB", 600}, {"     H", 515},  {"   2B", 465},
    {"   3B", 465},    {"   HR", 465},  {"     R", 515},   {"  Rbi", 515},   {"   BB", 515},  {" IBB", 465},
    {"     K", 515},   {"  Hb", 465},   {"  SH", 465},     {"  SF", 465},    {"   SB", 465},  {"   CS", 465},
    {"  SB%", 600},    {"GIDP", 515},   {"    Avg", 620},  {"     Ob", 620}, {"   Slug", 620}, {"   OPS", 620},
    {"RC27", 550},
}};

constexpr std::array<const char*, 15> kHandHeadings{"",     "  PA",     "  AB",      "    H",    "  2B",
                                                    "  3B", "  HR",     " Rbi",      "  BB",     "    K",
                                                    "     Avg", "      Ob", "    Slug", "  OPS", " RC27"};
constexpr int kHandNarrow = 415;
constexpr int kHandWide = 650;

// The counting columns of a season row, as written.
struct SeasonCounts {
  int G = 0, PA = 0, AB = 0, H = 0, Doubles = 0, Triples = 0, HR = 0, R = 0, RBI = 0, BB = 0, IBB = 0, K = 0,
      HBP = 0, SH = 0, SF = 0, SB = 0, CS = 0, GIDP = 0;
};

// Times reached on interference are not in a stat line and so not in this sum; DisplayBatting adds
// them for the replay season.
int PlateAppearances(const store::BattingStatLine& l) { return l.AB + l.BB + l.HBP + l.SH + l.SF; }

// Sums of the two hand lines, in ints so no field overflows.
SeasonCounts HandSum(const store::BattingStatLine& l, const store::BattingStatLine& r, const store::BattingExtraLine& x) {
  // Games, runs, steals, caught stealing and double plays are not split by hand, so they come from
  // the extra line.
  SeasonCounts c;
  c.G = x.G;
  c.AB = l.AB + r.AB;
  c.H = l.H + r.H;
  c.Doubles = l.Doubles + r.Doubles;
  c.Triples = l.Triples + r.Triples;
  c.HR = l.HR + r.HR;
  c.R = x.R;
  c.RBI = l.RBI + r.RBI;
  c.BB = l.BB + r.BB;
  c.IBB = l.IBB + r.IBB;
  c.K = l.K + r.K;
  c.HBP = l.HBP + r.HBP;
  c.SH = l.SH + r.SH;
  c.SF = l.SF + r.SF;
  c.SB = x.SB;
  c.CS = x.CS;
  c.GIDP = x.GIDP;
  c.PA = PlateAppearances(l) + PlateAppearances(r);
  return c;
}

SeasonCounts RealCounts(const store::PlayerRecord& p) {
  SeasonCounts c = HandSum(p.Batting(1, 1), p.Batting(1, 2), p.BattingExtra[1]);
  const store::BattingStatLine& t = p.SeasonBatting;
  // The season total takes the place of the hand sums for these fields. Hit batsmen, sacrifices
  // and the figures of the extra line stay as HandSum set them.
  c.PA = PlateAppearances(t);
  c.AB = t.AB;
  c.H = t.H;
  c.Doubles = t.Doubles;
  c.Triples = t.Triples;
  c.HR = t.HR;
  c.RBI = t.RBI;
  c.BB = t.BB;
  c.IBB = t.IBB;
  c.K = t.K;
  return c;
}

SeasonCounts CareerCounts(const store::CareerRecord& k, const SeasonCounts& replay, bool addReplay) {
  // Adds the replay season to every total or to none. With 500 career hits and 150 in the replay,
  // the row shows 650, or 500 when the season is not to be added.
  const int m = addReplay ? 1 : 0;
  SeasonCounts c;
  c.G = k.Games + m * replay.G;
  // The career's interference count is added here, while replay.PA already includes its own.
  c.PA = k.AtBats + k.Walks + k.HitByPitch + k.SacrificeHits + k.SacrificeFlies + k.ReachedOnInterference +
         m * replay.PA;
  c.AB = k.AtBats + m * replay.AB;
  c.H = k.Hits + m * replay.H;
  c.Doubles = k.Doubles + m * replay.Doubles;
  c.Triples = k.Triples + m * replay.Triples;
  c.HR = k.HomeRuns + m * replay.HR;
  c.R = k.Runs + m * replay.R;
  c.RBI = k.RunsBattedIn + m * replay.RBI;
  c.BB = k.Walks + m * replay.BB;
  c.IBB = k.IntentionalWalks + m * replay.IBB;
  c.K = k.Strikeouts + m * replay.K;
  c.HBP = k.HitByPitch + m * replay.HBP;
  c.SH = k.SacrificeHits + m * replay.SH;
  c.SF = k.SacrificeFlies + m * replay.SF;
  c.SB = k.StolenBases + m * replay.SB;
  c.CS = k.CaughtStealing + m * replay.CS;
  c.GIDP = k.GroundedIntoDoublePlays + m * replay.GIDP;
  return c;
}

// One figure other than 0 is enough, so a runner with a single steal and no at bat still gets his
// row, and a season without any leaves its row blank.
bool LineHolds(int g, int r, int sb, int cs, int ab, int bb, int hbp, int sh, int sf) {
  return g != 0 || r != 0 || sb != 0 || cs != 0 || ab != 0 || bb != 0 || hbp != 0 || sh != 0 || sf != 0;
}

void WriteCounts(CardGrid& grid, int row, const SeasonCounts& c) {
  const std::array<int, 17> counts{c.G,  c.PA, c.AB, c.H,   c.Doubles, c.Triples, c.HR, c.R,  c.RBI,
                                   c.BB, c.IBB, c.K, c.HBP, c.SH,      c.SF,      c.SB, c.CS};
  for (std::size_t i = 0; i < counts.size(); ++i) grid.Cell(row, static_cast<int>(i) + 1) = std::to_string(counts[i]);
  // Without an attempt the percentage is 0 instead of a division by zero; 30 steals and 10 times
  // caught give 75.0.
  const int attempts = c.SB + c.CS;
  grid.Cell(row, 18) = store::FormatNumber(attempts > 0 ? 100.0 * c.SB / attempts : 0, "##0.0");
  grid.Cell(row, 19) = std::to_string(c.GIDP);
}

std::string Rate(const std::string& text) { return store::FormatNumber(store::Val(text), "#.000"); }

// Avg, Ob, Slug, OPS and RC27 from the texts CalcBattingLine left at `index`.
void WriteRates(CardGrid& grid, int row, int firstColumn, int index) {
  const store::StatLineResults& lines = store::StatLines();
  grid.Cell(row, firstColumn) = Rate(lines.AverageTexts[index]);
  grid.Cell(row, firstColumn + 1) = Rate(lines.OnBaseTexts[index]);
  grid.Cell(row, firstColumn + 2) = Rate(lines.SluggingTexts[index]);
  // OPS is added up from the on-base and slugging texts, since it has no text of its own here.
  grid.Cell(row, firstColumn + 3) =
      store::FormatNumber(store::Val(lines.OnBaseTexts[index]) + store::Val(lines.SluggingTexts[index]), "#.000") + " ";
  grid.Cell(row, firstColumn + 4) = store::FormatNumber(store::Val(lines.RunRateTexts[index]), "##0.0") + " ";
}

void WriteCareerRates(CardGrid& grid, int row, const SeasonCounts& c) {
  const int singles = c.H - c.Doubles - c.Triples - c.HR;
  // Each hit already counts one base in H, so a double adds 1, a triple 2 and a home run 3. With
  // 150 hits, 30 doubles, 5 triples and 20 home runs that is 150 + 30 + 10 + 60 = 250.
  const int tb = c.H + c.Doubles + 2 * c.Triples + 3 * c.HR;
  const double avg = c.AB > 0 ? static_cast<double>(c.H) / c.AB : 0;
  // Sacrifice hits stay out of the on-base divisor, although they count in the plate appearances
  // below.
  const int obBase = c.AB + c.BB + c.HBP + c.SF;
  const double ob = obBase > 0 ? static_cast<double>(c.H + c.BB + c.HBP) / obBase : 0;
  const double slug = c.AB >= 1 ? static_cast<double>(tb) / c.AB : 0;
  grid.Cell(row, 20) = store::FormatNumber(avg, "#.000");
  grid.Cell(row, 21) = store::FormatNumber(ob, "#.000");
  grid.Cell(row, 22) = store::FormatNumber(slug, "#.000");
  grid.Cell(row, 23) = store::FormatNumber(ob + slug, "#.000") + " ";
  const double a = c.H + c.BB + c.HBP - c.CS - c.GIDP;
  const double w = 1.125 * singles + 1.69 * c.Doubles + 3.02 * c.Triples + 3.73 * c.HR;
  // At least 1, so a career without plate appearances does not divide by zero.
  const double pa = std::max(1, c.AB + c.BB + c.HBP + c.SH + c.SF);
  const double rc = (a * (w + 0.29 * (c.BB + c.HBP) + 0.492 * (c.SB + c.SH + c.SF)) - 0.04 * c.K) / pa;
  // Outs are counted in units of 26, and less than one unit counts as one. With 400 at bats, 120
  // hits, 5 caught stealing and 10 double plays, 295 outs make about 11.3 units; a player with 3
  // outs divides by 1, which keeps his figure from shooting up.
  const double outs = std::max(1.0, (c.AB - c.H + c.CS + c.GIDP) / 26.0);
  double v = rc / outs;
  if (v > 0 && v < 100) v = store::Val(store::FormatNumber(v, "###0.0"));
  grid.Cell(row, 24) = store::FormatNumber(v, "####.0") + " ";
}

// Runs the batting line of `statSet` for the shown player.
void CalcLine(int statSet) {
  // CalcBattingLine takes its input from shared state, so the stat set and the mode must be set
  // before the call. StatSet keeps this value afterwards.
  store::Cursor().StatSet = statSet;
  store::StatModes().PlayoffLineMode = false;
  store::CalcBattingLine();
}

int CareerSeasons(const store::CareerRecord& k) {
  int n = 0;
  // A season adds 1 however large its entry is, so the result is a number of seasons and not of
  // games.
  for (int season = 1876; season <= 2100; ++season) n += k.Seasons[season] > 0 ? 1 : 0;
  return n;
}

void LayOutSeasonGrid(CardGrid& grid, bool playoffShown, bool careerShown) {
  grid.Clear(5, static_cast<int>(kSeasonColumns.size()), kRowHeight);
  for (std::size_t col = 0; col < kSeasonColumns.size(); ++col) {
    grid.Cells[0][col] = kSeasonColumns[col].Heading;
    grid.Widths[col] = kSeasonColumns[col].Width;
  }
  // A height of 0 hides the row. Its cells may still be filled, so the writers need not ask
  // whether it shows.
  grid.Heights[kPlayoff] = playoffShown ? grid.Heights[kReplay] : 0;
  grid.Heights[kCareer] = careerShown ? grid.Heights[kReplay] : 0;
}

void LayOutHandGrid(CardGrid& grid, int hand) {
  grid.Clear(4, static_cast<int>(kHandHeadings.size()), kRowHeight);
  for (std::size_t col = 0; col < kHandHeadings.size(); ++col) {
    grid.Cells[0][col] = kHandHeadings[col];
    grid.Widths[col] = col == 0 ? kSeasonColumns[0].Width : col <= 9 ? kHandNarrow : kHandWide;
  }
  grid.Cells[0][0] = hand == 1 ? "vs Left" : "vs Right";
  grid.Cells[1][0] = "Real";
  grid.Cells[2][0] = "Replay";
  grid.Cells[3][0] = "Playoff";
}

void FillHandGrid(CardGrid& grid, int hand, const store::PlayerRecord& p, const store::PlayoffStatsRecord& playoff,
                  bool hideReal) {
  for (int row = 1; row <= 3; ++row) {
    // The row keeps its name from the layout but gets no figures.
    if (row == 1 && hideReal) continue;
    // The row number doubles as the stat set; playoff lines come from a record of their own.
    const store::BattingStatLine& line = row == 3 ? playoff.PlayoffBatting[hand] : p.Batting(row, hand);
    if (PlateAppearances(line) == 0 && line.AB == 0) continue;  // AB, BB, HBP, SH and SF all 0
    // Run again for each row, because the texts still belong to the row or grid calculated before.
    CalcLine(row);
    const std::array<int, 9> counts{PlateAppearances(line), line.AB, line.H,   line.Doubles, line.Triples,
                                    line.HR,                line.RBI, line.BB, line.K};
    for (std::size_t i = 0; i < counts.size(); ++i) grid.Cell(row, static_cast<int>(i) + 1) = std::to_string(counts[i]);
    WriteRates(grid, row, 10, hand);
  }
}

}  // namespace

void DisplayBatting() {
  store::Cursors& cursor = store::Cursor();
  // Changes the shared cursor, so code that reads the slot later also sees slot 1.
  if (cursor.PlayerSlot > store::kRosterSlots) cursor.PlayerSlot = 1;
  PlayerCardState& card = PlayerCard();
  const bool careerRule = store::League().LeagueRules.DisplayCareerStats != 0;
  const int side = cursor.CurrentSide;
  const int slot = cursor.PlayerSlot;
  // Leaves before a player record is read and before the card mode is changed, so there is nothing
  // to put back.
  if (slot == 0 || !store::PerSlot<store::PlayerRecord>::Contains(side, slot)) {
    LayOutSeasonGrid(card.BATgrid, false, false);
    return;
  }
  const store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
  const store::PlayoffStatsRecord& playoff = store::Sides().SidePlayoffStats(side, slot);
  const store::CareerRecord& career = store::CareerOf(p.PlayerId);
  const bool careerShown = careerRule && career.Games > 0;
  CardGrid& grid = card.BATgrid;
  LayOutSeasonGrid(grid, playoff.PlayoffBattingExtra.G != 0, careerShown);

  store::StatLineModes& modes = store::StatModes();
  // Remembered so that a caller who had the mode on keeps it on after the grids are filled.
  const bool cardWasOpen = modes.PlayerCardOpen;
  modes.PlayerCardOpen = true;
  FillSpecialGrid();
  const bool hideReal = store::League().LeagueRules.HideRealStats == 1;
  grid.Cell(kReal, 0) = "Real";
  grid.Cell(kReplay, 0) = "Replay";
  grid.Cell(kPlayoff, 0) = "Playoff";
  if (!hideReal) {
    CalcLine(1);
    const SeasonCounts real = RealCounts(p);
    const store::BattingExtraLine& x = p.BattingExtra[1];
    // The hand sums and the extra line decide whether the real row is written, while the figures
    // written come from RealCounts.
    const SeasonCounts hands = HandSum(p.Batting(1, 1), p.Batting(1, 2), x);
    if (LineHolds(x.G, x.R, x.SB, x.CS, hands.AB, hands.BB, hands.HBP, hands.SH, hands.SF)) {
      WriteCounts(grid, kReal, real);
      WriteRates(grid, kReal, 20, kOverall);
    }
  }
  CalcLine(2);
  SeasonCounts replay = HandSum(p.Batting(2, 1), p.Batting(2, 2), p.BattingExtra[2]);
  // Must come before the career total is made, since CareerCounts takes the replay's plate
  // appearances from here.
  replay.PA += p.ReachedOnInterference;
  {
    const store::BattingExtraLine& x = p.BattingExtra[2];
    if (LineHolds(x.G, x.R, x.SB, x.CS, replay.AB, replay.BB, replay.HBP, replay.SH, replay.SF)) {
      WriteCounts(grid, kReplay, replay);
      WriteRates(grid, kReplay, 20, kOverall);
    }
  }
  CalcLine(3);
  const SeasonCounts post = HandSum(playoff.PlayoffBatting[1], playoff.PlayoffBatting[2], playoff.PlayoffBattingExtra);
  // Games and running figures are passed as 0, so a playoff line with games but no plate
  // appearance leaves its row blank.
  if (LineHolds(0, 0, 0, 0, post.AB, post.BB, post.HBP, post.SH, post.SF)) {
    WriteCounts(grid, kPlayoff, post);
    WriteRates(grid, kPlayoff, 20, kOverall);
  }
  const int seasons = CareerSeasons(career);
  grid.Cell(kCareer, 0) = seasons >= 1 ? "Career(" + std::to_string(seasons) + ")" : "Career";
  if (careerShown) {
    // The replay season is added only if the career record is found to lack it; otherwise it would
    // count twice.
    const SeasonCounts total = CareerCounts(career, replay, store::CareerSeasonMissing(career, p.Season));
    WriteCounts(grid, kCareer, total);
    WriteCareerRates(grid, kCareer, total);
  }

  for (int hand = 1; hand <= 2; ++hand) {
    LayOutHandGrid(card.BATLR[hand], hand);
    FillHandGrid(card.BATLR[hand], hand, p, playoff, hideReal);
  }
  FillBattingSituations();
  FillBattingPlusGrid();
  FillBattingMonthGrids();
  // Put back before DisplayVsTeam, which therefore runs under the caller's mode and not the one
  // forced for the grids above.
  modes.PlayerCardOpen = cardWasOpen;
  DisplayVsTeam();
}

}  // namespace zephra::teams
