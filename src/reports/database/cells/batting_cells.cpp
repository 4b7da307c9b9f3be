/*
 * Fills the catalogue of database columns with functions that turn one player's batting record
 * into a cell's text. Registering a column reads no player; the work happens later, when the
 * stored function is called with a CellInput. The line-based columns pick a batting line, widen it
 * to int counts and derive their number from those, while others read the extra line or the
 * record's own fields. The runs created column works through the shared cursors and totals
 * instead, so it leaves shared state changed behind it.
 */
#include <array>
#include <string>

#include "reports/database/cells/stat_cells.h"
#include "store/state/cursors.h"
#include "store/basics/numbers.h"
#include "store/stats/batting_line_totals.h"
#include "store/stats/split_lines.h"

namespace zephra::reports {

namespace {

// One batting line's counts as whole numbers, so lines add without the
// byte fields overflowing.
struct Counts {
  int AB = 0, H = 0, Doubles = 0, Triples = 0, HR = 0, BB = 0, K = 0, RBI = 0, IBB = 0, HBP = 0, SH = 0, SF = 0;
};

Counts Of(const store::BattingStatLine& l) {
  return {l.AB, l.H, l.Doubles, l.Triples, l.HR, l.BB, l.K, l.RBI, l.IBB, l.HBP, l.SH, l.SF};
}

Counts Sum(const Counts& a, const Counts& b) {
  return {a.AB + b.AB,   a.H + b.H,       a.Doubles + b.Doubles, a.Triples + b.Triples,
          a.HR + b.HR,   a.BB + b.BB,     a.K + b.K,             a.RBI + b.RBI,
          a.IBB + b.IBB, a.HBP + b.HBP,   a.SH + b.SH,           a.SF + b.SF};
}

// Int counts become double in the call, so 1 of 3 gives .333 and not 0; a zero denominator gives 0
// and nothing is divided.
double Ratio(double top, double bottom) { return bottom != 0 ? top / bottom : 0.0; }

// Hits already hold one base for each hit, so only the extra bases are added: 10 hits with 2
// doubles, 1 triple and 1 home run give 10 + 2 + 2 + 3 = 17.
int TotalBases(const Counts& c) { return c.H + c.Doubles + 2 * c.Triples + 3 * c.HR; }
double Average(const Counts& c) { return Ratio(c.H, c.AB); }
// Sacrifice flies count in the denominator, sacrifice hits do not: 30 hits, 10 walks and 2 hit by
// pitch over 98 + 10 + 2 + 2 give 42 / 112, or .375.
double OnBase(const Counts& c) { return Ratio(c.H + c.BB + c.HBP, c.AB + c.BB + c.HBP + c.SF); }
double Slugging(const Counts& c) { return Ratio(TotalBases(c), c.AB); }

std::string Rate(double value) { return store::FormatNumber(value, "#.000"); }
std::string Count(int value) { return std::to_string(value); }

enum class Lines { Both, Left, Right, Pinch };

Counts LinesOf(const CellInput& in, Lines lines) {
  switch (lines) {
    case Lines::Left: return Of(in.P.Batting(in.StatSet, 1));
    case Lines::Right: return Of(in.P.Batting(in.StatSet, 2));
    case Lines::Pinch: return Of(in.P.BattingPinch);
    case Lines::Both: break;
  }
  return Sum(Of(in.P.Batting(in.StatSet, 1)), Of(in.P.Batting(in.StatSet, 2)));
}

const store::BattingExtraLine& Extra(const CellInput& in) { return in.P.BattingExtra[in.StatSet]; }

using LineCell = std::string (*)(const Counts&);

struct LineStat {
  const char* Key;
  LineCell Cell;
};

const std::array<LineStat, 12> kLineStats = {{
    {"AT BATS", [](const Counts& c) { return Count(c.AB); }},
    {"HITS", [](const Counts& c) { return Count(c.H); }},
    {"DOUBLES", [](const Counts& c) { return Count(c.Doubles); }},
    {"TRIPLES", [](const Counts& c) { return Count(c.Triples); }},
    {"HOME RUNS", [](const Counts& c) { return Count(c.HR); }},
    {"BASE ON BALLS", [](const Counts& c) { return Count(c.BB); }},
    {"STRIKEOUTS", [](const Counts& c) { return Count(c.K); }},
    {"RUNS BATTED IN", [](const Counts& c) { return Count(c.RBI); }},
    {"TOTAL BASES", [](const Counts& c) { return Count(TotalBases(c)); }},
    {"BATTING AVERAGE", [](const Counts& c) { return Rate(Average(c)); }},
    {"ON BASE PCT", [](const Counts& c) { return Rate(OnBase(c)); }},
    {"SLUGGING PCT", [](const Counts& c) { return Rate(Slugging(c)); }},
}};

// These keys get no split suffix and are worked on both lines together. On base plus slugging does
// have left and right columns, but under shorter names, so AddLineCells adds them by hand.
const std::array<LineStat, 6> kBothLinesOnly = {{
    {"HIT BY PITCH", [](const Counts& c) { return Count(c.HBP); }},
    {"INTENTIONAL WALKS", [](const Counts& c) { return Count(c.IBB); }},
    {"SACRIFICE HITS", [](const Counts& c) { return Count(c.SH); }},
    {"SACRIFICE FLIES", [](const Counts& c) { return Count(c.SF); }},
    {"PLATE APPEARANCES", [](const Counts& c) { return Count(c.AB + c.BB + c.HBP + c.SH + c.SF); }},
    {"ON BASE + SLUG", [](const Counts& c) { return Rate(OnBase(c) + Slugging(c)); }},
}};

void AddLineCells(CellCatalogue& cells) {
  struct Suffix {
    const char* Text;
    Lines Which;
  };
  // Each key in kLineStats is joined with each suffix, which brings its own leading blank: "HITS"
  // and " VS LEFTY" make "HITS VS LEFTY". The empty suffix gives the plain column.
  for (const Suffix s : {Suffix{"", Lines::Both}, Suffix{" VS LEFTY", Lines::Left}, Suffix{" VS RIGHTY", Lines::Right},
                         Suffix{" AS PINCH HITTER", Lines::Pinch}})
    for (const LineStat& stat : kLineStats) {
      const LineCell cell = stat.Cell;
      const Lines which = s.Which;
      cells[std::string(stat.Key) + s.Text] = [cell, which](const CellInput& in) { return cell(LinesOf(in, which)); };
    }
  for (const LineStat& stat : kBothLinesOnly) {
    const LineCell cell = stat.Cell;
    cells[stat.Key] = [cell](const CellInput& in) { return cell(LinesOf(in, Lines::Both)); };
  }
  const auto ops = [](Lines which) {
    return [which](const CellInput& in) {
      const Counts c = LinesOf(in, which);
      // The sum is taken before rounding: .3334 and .4444 show .778, while adding the shown .333
      // and .444 would give .777.
      return Rate(OnBase(c) + Slugging(c));
    };
  };
  cells["ON BASE + SLUG VS L"] = ops(Lines::Left);
  cells["ON BASE + SLUG VS R"] = ops(Lines::Right);
}

void AddExtraCells(CellCatalogue& cells) {
  cells["GAMES PLAYED"] = [](const CellInput& in) { return Count(Extra(in).G); };
  cells["RUNS"] = [](const CellInput& in) { return Count(Extra(in).R); };
  cells["STOLEN BASES"] = [](const CellInput& in) { return Count(Extra(in).SB); };
  cells["CAUGHT STEALING"] = [](const CellInput& in) { return Count(Extra(in).CS); };
  cells["GRAND SLAMS"] = [](const CellInput& in) { return Count(Extra(in).GrandSlams); };
  cells["GROUND INTO DOUBLE PLAY"] = [](const CellInput& in) { return Count(Extra(in).GIDP); };
  // Streaks are kept with the replay line whichever set is shown.
  cells["CURRENT HIT STREAK"] = [](const CellInput& in) { return Count(in.P.BattingExtra[2].HitStreak); };
  cells["LONG HIT STREAK"] = [](const CellInput& in) { return Count(in.P.BattingExtra[2].LongHitStreak); };

  cells["ISOLATED POWER"] = [](const CellInput& in) {
    const Counts c = LinesOf(in, Lines::Both);
    // The hits cancel out, which leaves extra bases per at-bat: 17 total bases and 10 hits in 40
    // at-bats give 7 / 40, or .175.
    return Rate(Slugging(c) - Average(c));
  };
  cells["TOTAL AVERAGE"] = [](const CellInput& in) {
    const Counts c = LinesOf(in, Lines::Both);
    const store::BattingExtraLine& x = Extra(in);
    // Outs made at bat and on the bases: 100 at-bats, 30 hits, 2 caught stealing and 3 double
    // plays give 75, so 66 bases gained show .880. A denominator of 0 or less shows a zero rate.
    const int bottom = c.AB - c.H + x.CS + x.GIDP;
    return Rate(bottom > 0 ? static_cast<double>(TotalBases(c) + c.BB + c.HBP + x.SB) / bottom : 0.0);
  };
  cells["STOLEN BASE PCT"] = [](const CellInput& in) {
    const store::BattingExtraLine& x = Extra(in);
    return Rate(x.SB > 0 ? static_cast<double>(x.SB) / (x.SB + x.CS) : 0.0);
  };
  // Home runs per ten at-bats, as the column has always read.
  cells["HOME RUN%"] = [](const CellInput& in) {
    const Counts c = LinesOf(in, Lines::Both);
    // 30 home runs in 600 at-bats give 0.05, and times 10 the cell shows 0.5.
    return store::FormatNumber(Ratio(c.HR, c.AB) * 10, "#0.0");
  };
  cells["RUNS CREATED/27 OUTS"] = [](const CellInput& in) {
    store::Cursors& cursors = store::Cursor();
    // The call below is given neither player nor set, so both go in through the shared cursors,
    // and the at-bats through the shared totals, before it runs. The cursors are not put back:
    // code that runs after this cell finds them on this player and set.
    cursors.PlayerSlot = in.Player;
    cursors.StatSet = in.StatSet;
    store::BattingLineTotals& totals = store::BattingTotals();
    totals.SumAtBats = LinesOf(in, Lines::Both).AB;
    store::CalcLeagueRunsCreatedTexts(0);
    // The result comes back as text, so it is read into a number again to get this column's
    // one-decimal format.
    return store::FormatNumber(store::Val(totals.RunRateTexts[3]), "##.0");
  };
}

// These counts are single fields of the record, not kept by set, so `StatSet` plays no part and
// the columns read the same for any set.
void AddSituationCells(CellCatalogue& cells) {
  struct Situation {
    const char* Suffix;
    int (*AB)(const store::PlayerRecord&);
    int (*H)(const store::PlayerRecord&);
    int (*HR)(const store::PlayerRecord&);
    int (*RBI)(const store::PlayerRecord&);
  };
  const Situation situations[] = {
      {" WITH RISP", [](const store::PlayerRecord& p) -> int { return p.RispAtBats; },
       [](const store::PlayerRecord& p) -> int { return p.RispHits; },
       [](const store::PlayerRecord& p) -> int { return p.RispHomeRuns; },
       [](const store::PlayerRecord& p) -> int { return p.RispRBI; }},
      {" WITH RISP - 2 OUT", [](const store::PlayerRecord& p) -> int { return p.Risp2OutAtBats; },
       [](const store::PlayerRecord& p) -> int { return p.Risp2OutHits; },
       [](const store::PlayerRecord& p) -> int { return p.Risp2OutHomeRuns; },
       [](const store::PlayerRecord& p) -> int { return p.Risp2OutRBI; }},
      {" WITH BASES LOADED", [](const store::PlayerRecord& p) -> int { return p.LoadedAtBats; },
       [](const store::PlayerRecord& p) -> int { return p.LoadedHits; },
       [](const store::PlayerRecord& p) -> int { return p.LoadedHomeRuns; },
       [](const store::PlayerRecord& p) -> int { return p.LoadedRBI; }},
  };
  using Field = int (*)(const store::PlayerRecord&);
  const auto count = [](Field f) { return [f](const CellInput& in) { return Count(f(in.P)); }; };
  for (const Situation& s : situations) {
    const std::string suffix = s.Suffix;
    cells["AT BATS" + suffix] = count(s.AB);
    cells["HITS" + suffix] = count(s.H);
    cells["HOME RUNS" + suffix] = count(s.HR);
    cells["RUNS BATTED IN" + suffix] = count(s.RBI);
    // The table is a local array, so the pointers are copied into the stored function; a reference
    // to `s` would dangle by the time a cell is asked for.
    const Field ab = s.AB, h = s.H;
    cells["BATTING AVERAGE" + suffix] = [ab, h](const CellInput& in) { return Rate(Ratio(h(in.P), ab(in.P))); };
  }
}

// Steals by base are counted in replay games only.
void AddStealCells(CellCatalogue& cells) {
  struct Base {
    const char *Steals, *Caught, *Pct;
    int (*SB)(const store::PlayerRecord&);
    int (*CS)(const store::PlayerRecord&);
  };
  const Base bases[] = {
      {"STEALS OF 2ND", "CAUGHT STEALING 2ND", "STEALS OF 2ND PCT",
       [](const store::PlayerRecord& p) -> int { return p.StealsOf2nd; },
       [](const store::PlayerRecord& p) -> int { return p.CaughtStealing2nd; }},
      {"STEALS OF 3RD", "CAUGHT STEALING 3RD", "STEALS OF 3RD PCT",
       [](const store::PlayerRecord& p) -> int { return p.StealsOf3rd; },
       [](const store::PlayerRecord& p) -> int { return p.CaughtStealing3rd; }},
      {"STEALS OF HOME", "CAUGHT STEALING HOME", "STEALS OF HOME PCT",
       [](const store::PlayerRecord& p) -> int { return p.StealsOfHome; },
       [](const store::PlayerRecord& p) -> int { return p.CaughtStealingHome; }},
  };
  using Field = int (*)(const store::PlayerRecord&);
  const auto replayCount = [](Field f) {
    // Other sets show an empty cell, so a 0 in this column means a replay count of none.
    return [f](const CellInput& in) { return in.StatSet == 2 ? Count(f(in.P)) : std::string(); };
  };
  for (const Base& b : bases) {
    cells[b.Steals] = replayCount(b.SB);
    cells[b.Caught] = replayCount(b.CS);
    const Field sb = b.SB, cs = b.CS;
    cells[b.Pct] = [sb, cs](const CellInput& in) {
      const int tries = sb(in.P) + cs(in.P);
      if (in.StatSet != 2 || tries <= 0) return std::string();
      // 3 steals and 1 caught give 100.0 * 3 / 4, shown as 75.0; the double factor keeps the
      // division from dropping the fraction. Without a try the cell is empty, unlike STOLEN BASE
      // PCT, which shows a zero rate.
      return store::FormatNumber(100.0 * sb(in.P) / tries, "##0.0");
    };
  }
}

}  // namespace

void AddBattingCells(CellCatalogue& cells) {
  AddLineCells(cells);
  AddExtraCells(cells);
  AddSituationCells(cells);
  AddStealCells(cells);
}

}  // namespace zephra::reports
