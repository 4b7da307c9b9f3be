/*
 * Fills the cell catalogue with pitching columns: each key gets a closure that takes a CellInput
 * and returns the finished text. Opponents' batting is copied from the left and right split lines
 * into a small struct, added up or picked by side, then formatted by a plain function. The
 * pitcher's own line is read for the StatSet the input asks for, while the replay counters come
 * from a second record, P2. Zero denominators are handled before any division, and the result is a
 * zero or a blank depending on the column.
 */
#include <array>
#include <cstdlib>
#include <string>

#include "reports/database/cells/stat_cells.h"
#include "store/basics/numbers.h"

namespace zephra::reports {

namespace {

// The fields are filled by position in Of and LinesOf, so their order here must match both
// initializer lists. Nearly all are plain ints, and a swap would compile and show one count under
// another's heading.
struct Against {
  int AB = 0, H = 0, Doubles = 0, Triples = 0, HR = 0, BB = 0, K = 0, RBI = 0, IBB = 0, HBP = 0, SH = 0, SF = 0;
};

// Copies the stored line into ints so that both sides can be added without touching the player's
// record.
Against Of(const store::BattingStatLine& l) {
  return {l.AB, l.H, l.Doubles, l.Triples, l.HR, l.BB, l.K, l.RBI, l.IBB, l.HBP, l.SH, l.SF};
}

enum class Hands { Both, Left, Right };

// Index 1 of the split is the left-handed side and index 2 the right-handed one. Both adds the two
// field by field, so 30 hits by lefties and 50 by righties give 80; no separate total is read.
Against LinesOf(const CellInput& in, Hands hands) {
  const Against l = Of(in.P.Against(in.StatSet, 1));
  const Against r = Of(in.P.Against(in.StatSet, 2));
  if (hands == Hands::Left) return l;
  if (hands == Hands::Right) return r;
  return {l.AB + r.AB, l.H + r.H,     l.Doubles + r.Doubles, l.Triples + r.Triples, l.HR + r.HR, l.BB + r.BB,
          l.K + r.K,   l.RBI + r.RBI, l.IBB + r.IBB,         l.HBP + r.HBP,         l.SH + r.SH, l.SF + r.SF};
}

const store::PitchingStatLine& Line(const CellInput& in) { return in.P.Pitching[in.StatSet]; }

// A zero bottom gives 0, so a pitcher nobody has batted against shows a zero rate and not a
// division result. Taking doubles also keeps integer counts from being divided as integers.
double Ratio(double top, double bottom) { return bottom != 0 ? top / bottom : 0.0; }
std::string Count(int value) { return std::to_string(value); }

// Innings for the per-nine rates: a pitcher without an out counts a third
// of an inning, so his rate still shows.
double RateInnings(int outs) { return outs == 0 ? 0.3333 : outs / 3.0; }

using AgainstCell = std::string (*)(const Against&);
// The cell is a plain function pointer, which the captureless lambdas below convert to, so one
// table row can be registered under several keys.
struct AgainstStat {
  const char* Key;
  AgainstCell Cell;
};

// Each row here is registered three times by AddAgainstCells, so a new row also gains its two
// split columns. The array size has to grow with it.
const std::array<AgainstStat, 11> kAgainstByHand = {{
    {"AT BATS ALLOWED", [](const Against& c) { return Count(c.AB); }},
    {"HITS ALLOWED", [](const Against& c) { return Count(c.H); }},
    {"DOUBLES ALLOWED", [](const Against& c) { return Count(c.Doubles); }},
    {"TRIPLES ALLOWED", [](const Against& c) { return Count(c.Triples); }},
    {"HOME RUNS ALLOWED", [](const Against& c) { return Count(c.HR); }},
    {"BASE ON BALLS ALLOWED", [](const Against& c) { return Count(c.BB); }},
    {"STRIKEOUTS ALLOWED", [](const Against& c) { return Count(c.K); }},
    {"RUNS BATTED IN ALLOWED", [](const Against& c) { return Count(c.RBI); }},
    {"OPPONENT BATTING AVERAGE ALLOWED",
     [](const Against& c) { return store::FormatNumber(Ratio(c.H, c.AB), "#.000"); }},
    {"OPPONENT ON BASE PCT ALLOWED",
     [](const Against& c) {
       // Sacrifice flies count in the bottom but sacrifice hits do not: 50 hits, 20 walks and 2
       // hit batters over 200 at-bats and 3 flies give 72 / 225, or .320.
       return store::FormatNumber(Ratio(c.H + c.BB + c.HBP, c.AB + c.BB + c.HBP + c.SF), "###.000");
     }},
    {"OPPONENT SLUGGING PCT ALLOWED",
     [](const Against& c) {
       // H already holds every hit once, so a double adds one more base, a triple two and a home
       // run three. Ten hits with 2 doubles, 1 triple and 1 home run make 10 + 2 + 2 + 3 = 17
       // bases, which over 40 at-bats is .425.
       return store::FormatNumber(Ratio(c.H + c.Doubles + 2 * c.Triples + 3 * c.HR, c.AB), "###.000");
     }},
}};

// These four have no split columns and always add both sides.
const std::array<AgainstStat, 4> kAgainstBothOnly = {{
    {"HIT BY PITCH ALLOWED", [](const Against& c) { return Count(c.HBP); }},
    {"INTENTIONAL WALKS ALLOWED", [](const Against& c) { return Count(c.IBB); }},
    {"SACRIFICE HITS ALLOWED", [](const Against& c) { return Count(c.SH); }},
    {"SACRIFICE FLIES ALLOWED", [](const Against& c) { return Count(c.SF); }},
}};

void AddAgainstCells(CellCatalogue& cells) {
  struct Suffix {
    const char* Text;
    Hands Which;
  };
  // The empty suffix leaves the key as it stands in the table; the others need their leading
  // space, as in "HITS ALLOWED VS LEFTY".
  for (const Suffix s : {Suffix{"", Hands::Both}, Suffix{" VS LEFTY", Hands::Left}, Suffix{" VS RIGHTY", Hands::Right}})
    for (const AgainstStat& stat : kAgainstByHand) {
      // The function pointer and the side are copied into the closure, because s is a loop
      // variable that is gone by the time the cell is asked for.
      const AgainstCell cell = stat.Cell;
      const Hands which = s.Which;
      cells[std::string(stat.Key) + s.Text] = [cell, which](const CellInput& in) { return cell(LinesOf(in, which)); };
    }
  for (const AgainstStat& stat : kAgainstBothOnly) {
    const AgainstCell cell = stat.Cell;
    cells[stat.Key] = [cell](const CellInput& in) { return cell(LinesOf(in, Hands::Both)); };
  }
}

void AddLineCells(CellCatalogue& cells) {
  using Field = int (*)(const store::PitchingStatLine&);
  struct Plain {
    const char* Key;
    Field Value;
  };
  // The explicit int return gives every lambda the same signature, so each converts to Field
  // whatever integer type the stored member has.
  const Plain counts[] = {
      {"GAMES PITCHED", [](const store::PitchingStatLine& l) -> int { return l.G; }},
      {"GAMES STARTED", [](const store::PitchingStatLine& l) -> int { return l.GS; }},
      {"GAMES FINISHED", [](const store::PitchingStatLine& l) -> int { return l.GF; }},
      {"COMPLETE GAMES", [](const store::PitchingStatLine& l) -> int { return l.CG; }},
      {"SAVES", [](const store::PitchingStatLine& l) -> int { return l.Sv; }},
      {"SAVE OPPORTUNITIES", [](const store::PitchingStatLine& l) -> int { return l.SvOpp; }},
      {"HOLDS", [](const store::PitchingStatLine& l) -> int { return l.Hold; }},
      {"WINS", [](const store::PitchingStatLine& l) -> int { return l.W; }},
      {"LOSSES", [](const store::PitchingStatLine& l) -> int { return l.L; }},
      {"SHUTOUTS", [](const store::PitchingStatLine& l) -> int { return l.ShO; }},
      {"WILD PITCHES", [](const store::PitchingStatLine& l) -> int { return l.WP; }},
      {"BALKS", [](const store::PitchingStatLine& l) -> int { return l.BK; }},
      {"BATTERS FACED", [](const store::PitchingStatLine& l) -> int { return l.BF; }},
      {"RUNS ALLOWED", [](const store::PitchingStatLine& l) -> int { return l.R; }},
      {"EARNED RUNS", [](const store::PitchingStatLine& l) -> int { return l.ER; }},
  };
  for (const Plain& c : counts) {
    const Field f = c.Value;
    cells[c.Key] = [f](const CellInput& in) { return Count(f(Line(in))); };
  }
  // Quality starts are kept beside the pitching lines, in an array of their own indexed by the
  // same set.
  cells["QUALITY STARTS"] = [](const CellInput& in) { return Count(in.P.QualityStarts[in.StatSet]); };

  cells["BLOWN SAVES"] = [](const CellInput& in) {
    const store::PitchingStatLine& l = Line(in);
    // Five opportunities with 3 saves give 2. Where fewer opportunities than saves are recorded
    // the cell stays blank and shows no negative count.
    return l.SvOpp >= l.Sv ? Count(l.SvOpp - l.Sv) : std::string();
  };
  cells["SAVE%"] = [](const CellInput& in) {
    return store::FormatNumber(Ratio(Line(in).Sv, Line(in).SvOpp), "#.000");
  };
  cells["WINNING PCT"] = [](const CellInput& in) {
    const store::PitchingStatLine& l = Line(in);
    // Testing for wins first avoids 0 / 0 for a pitcher with no decisions; a winless pitcher gets
    // zero either way.
    return store::FormatNumber(l.W > 0 ? static_cast<double>(l.W) / (l.W + l.L) : 0.0, "#.000");
  };
  // Whole innings and a digit for the extra outs.
  cells["INNINGS PITCHED"] = [](const CellInput& in) {
    const int outs = Line(in).Outs;
    const int whole = static_cast<int>(store::Int(outs / 3.0));
    // The digit after the point counts outs, not tenths: 200 outs are 66 whole innings with 2 left
    // over, shown as 66.2.
    return store::FormatNumber(whole + (outs - 3 * whole) / 10.0, "##0.0");
  };
  cells["EARNED RUN AVERAGE"] = [](const CellInput& in) {
    const store::PitchingStatLine& l = Line(in);
    // Without an out the result is 0.00, even if earned runs were charged.
    return store::FormatNumber(l.Outs >= 1 ? l.ER * 9.0 / (l.Outs / 3.0) : 0.0, "##0.00");
  };
  // Builds a closure around one count of the opponents' line. 100 strikeouts in 300 outs give 100
  // * 9 / 100 = 9.0, and 2 walks without an out give 2 * 9 / 0.3333 = 54.0.
  const auto perNine = [](int (*count)(const Against&)) {
    return [count](const CellInput& in) {
      return store::FormatNumber(count(LinesOf(in, Hands::Both)) * 9.0 / RateInnings(Line(in).Outs), "#0.0");
    };
  };
  cells["STRIKEOUTS/9 INNINGS"] = perNine([](const Against& c) { return c.K; });
  cells["WALKS/9 INNINGS"] = perNine([](const Against& c) { return c.BB; });
  cells["HITS/9 INNINGS"] = perNine([](const Against& c) { return c.H; });
  // Per inning, whatever the name says.
  cells["WALKS + HITS/9 INNINGS"] = [](const CellInput& in) {
    const Against c = LinesOf(in, Hands::Both);
    const int outs = Line(in).Outs;
    return store::FormatNumber(outs != 0 ? (c.BB + c.H) / (outs / 3.0) : 0.0, "#####.000");
  };
}

// Counted in replay games only, once per player.
void AddReplayCounterCells(CellCatalogue& cells) {
  // Index 2 is fixed, so these columns show the replay figures even when the window is on another
  // stat set.
  cells["INHERITED RUNNERS"] = [](const CellInput& in) { return Count(in.P2.InheritedRunners[2]); };
  cells["INHERITED RUNNERS SCORED"] = [](const CellInput& in) { return Count(in.P2.InheritedRunnersScored[2]); };
  cells["INHERITED RUNNERS SCORED%"] = [](const CellInput& in) {
    return store::FormatNumber(Ratio(in.P2.InheritedRunnersScored[2], in.P2.InheritedRunners[2]) * 100, "##0.0");
  };
  // Pitch counts exist for replay games only, so the real set shows 0.
  const auto pitchCount = [](std::string (*cell)(const CellInput&)) {
    // Set 1 is answered before the wrapped cell runs, so the pitch columns below need no test of
    // their own.
    return [cell](const CellInput& in) { return in.StatSet == 1 ? std::string("0") : cell(in); };
  };
  cells["PITCHES"] = pitchCount([](const CellInput& in) { return Count(in.P2.Pitches); });
  cells["STRIKE%"] = pitchCount([](const CellInput& in) {
    const int pitches = in.P2.Pitches;
    // The counter beside the pitches keeps the balls.
    return store::FormatNumber(Ratio(pitches - in.P2.Strikes, pitches) * 100, "##0.0");
  });
  cells["PITCHES/G"] = pitchCount([](const CellInput& in) {
    const int games = in.P.Pitching[2].G;
    // No games gives a blank here, where the percentage above gives a zero.
    return games != 0 ? store::FormatNumber(static_cast<double>(in.P2.Pitches) / games, "##0.0") : std::string();
  });
  cells["PITCHES/IP"] = pitchCount([](const CellInput& in) {
    const int outs = in.P.Pitching[2].Outs;
    // Pitches per out times three: 90 pitches over 18 outs give 15.0.
    return outs > 0 ? store::FormatNumber(static_cast<double>(in.P2.Pitches) / outs * 3, "##0.0") : std::string();
  });
  cells["PITCHER RUN SUPPORT"] = [](const CellInput& in) {
    const int outs = in.P2.RunSupportOuts[2];
    // Runs per nine innings over the outs counted for support, not the outs of his pitching line;
    // 10 runs in 54 outs give 5.00.
    return store::FormatNumber(outs >= 1 ? in.P2.RunSupportRuns[2] * 9.0 / (outs / 3.0) : 0.0, "#####0.00");
  };
  cells["PITCHER WIN STREAK"] = [](const CellInput& in) {
    // One signed counter serves both streak columns: 3 shows as a win streak, -3 as a loss streak
    // of 3, and 0 leaves both blank.
    return in.P2.DecisionStreak > 0 ? Count(in.P2.DecisionStreak) : std::string();
  };
  cells["PITCHER LOSS STREAK"] = [](const CellInput& in) {
    return in.P2.DecisionStreak < 0 ? Count(std::abs(in.P2.DecisionStreak)) : std::string();
  };
}

}  // namespace

void AddPitchingCells(CellCatalogue& cells) {
  AddAgainstCells(cells);
  AddLineCells(cells);
  AddReplayCounterCells(cells);
}

}  // namespace zephra::reports
