/*
 * Writes pitching usage first and then fielding by position, with the real season beside the
 * replay. Usage() mixes rates per team-game with rates that have their own divisors, such as
 * starts or a single league's decisions. The fielding part runs over positions 1 to 9 for assists,
 * putouts and errors. It ends with fielding percentages, which are worked out here and not by the
 * writer, so a position without chances still gets its line.
 */
#include "shell/menu_reports/stat_check/pitching_fielding_section.h"

#include <array>
#include <string>
#include <string_view>

#include "narration/vocabulary/word_lists.h"
#include "store/basics/line_writer.h"
#include "store/basics/numbers.h"

namespace zephra::shell {

namespace {

using ByPosition = std::array<double, 10>;

std::string_view PositionName(int p) { return narration::kPositionAbbreviations[static_cast<std::size_t>(p)]; }

// Positions index the array directly, so 7, 8 and 9 are the outfield.
double Outfield(const ByPosition& values) { return values[7] + values[8] + values[9]; }

void Usage(CheckWriter& out, const SetTotals& real, const SetTotals& replay) {
  out.Start()
      .Text("OF Assists/G ")
      .Value(Outfield(real.A), out.RealGames, "0.000")
      .Text("  ")
      .Value(Outfield(replay.A), out.ReplayGames, "0.000")
      .End();
  // Innings by starters divided by starts: 600 innings in 100 starts give 6.00.
  out.Compare("5 Inning Pitchers ", real.StarterInnings, real.Starts, replay.StarterInnings, replay.Starts, "0.00");
  // The lines for a single league divide by that league's own decisions, not by RealGames or
  // ReplayGames. A league without decisions in either set loses its line.
  out.Compare("NL Pitchers/G ", real.FirstLeagueAppearances, real.FirstLeagueDecisions,
              replay.FirstLeagueAppearances, replay.FirstLeagueDecisions, "0.00");
  out.Compare("AL Pitchers/G ", real.SecondLeagueAppearances, real.SecondLeagueDecisions,
              replay.SecondLeagueAppearances, replay.SecondLeagueDecisions, "0.00");
  // The two counts need no separator, because Count opens with a blank or a minus sign: 120 and 95
  // come out as " 120 95".
  out.Start()
      .Text("         CG% ")
      .Value(real.CG, out.RealGames, "0.000")
      .Text(" ")
      .Value(replay.CG, out.ReplayGames, "0.000")
      .Text(" ")
      .Count(real.CG)
      .Count(replay.CG)
      .End();
  out.Start()
      .Text("    Shutouts ")
      .Value(real.ShO, out.RealGames, "0.000")
      .Text(" ")
      .Value(replay.ShO, out.ReplayGames, "0.000")
      .Text("   ")
      .Count(real.ShO)
      .Count(replay.ShO)
      .End();
  out.PerGame("       Save% ", real.Sv, replay.Sv, "0.000");
  // The same quotient as the earlier line of this name, to one decimal, now with the innings
  // themselves behind it.
  out.Start()
      .Text("5 Inning Pitchers ")
      .Value(real.StarterInnings, real.Starts, "0.0")
      .Text(" ")
      .Value(replay.StarterInnings, replay.Starts, "0.0")
      .Text(" MAY BE HIGH DUE TO RELIEF  Innings Used: ")
      .Count(static_cast<double>(store::Int(real.StarterInnings)))
      .Text(" ")
      .Count(static_cast<double>(store::Int(replay.StarterInnings)))
      .End();
  out.PerGame("Pitchers/G ", real.Appearances, replay.Appearances, "0.0");
  out.Start()
      .Text("     Save% ")
      .Value(real.Sv, out.RealGames, "0.00")
      .Text(" ")
      .Value(replay.Sv, out.ReplayGames, "0.00")
      .Text("  ")
      .Count(real.Sv)
      .Text("/")
      .Count(replay.Sv)
      .End();
  out.PerGame("HBP/G ", real.HBP, replay.HBP, "0.000");
  out.PerGame("WP/G ", real.WP, replay.WP, "0.000");
  out.PerGame("PB/G ", real.PB, replay.PB, "0.000");
  // Plain counts have no divisor, so this line cannot be skipped.
  out.Start().Text("BK ").Plain(real.BK).Text(" ").Plain(replay.BK).End();
  out.Compare("NL SH/G ", real.FirstLeagueSH, real.FirstLeagueDecisions, replay.FirstLeagueSH,
              replay.FirstLeagueDecisions, "0.000");
  out.Compare("AL SH/G ", real.SecondLeagueSH, real.SecondLeagueDecisions, replay.SecondLeagueSH,
              replay.SecondLeagueDecisions, "0.000");
}

// A games total of 0 in either set would drop all nine lines, each counted as skipped.
void ByPositionLines(CheckWriter& out, const ByPosition& real, const ByPosition& replay) {
  for (int p = 1; p <= 9; ++p)
    out.PerGame(std::string(PositionName(p)) + " ", real[static_cast<std::size_t>(p)],
                replay[static_cast<std::size_t>(p)], "#0.000");
}

// No chances give 0 rather than a division by zero. With 300 putouts, 90 assists and 10 errors the
// result is 390 / 400 = .975.
double FieldingPercentage(const SetTotals& t, std::size_t p) {
  const double chances = t.PO[p] + t.A[p] + t.E[p];
  return chances > 0 ? (t.PO[p] + t.A[p]) / chances : 0;
}

}  // namespace

void WritePitchingAndFielding(CheckWriter& out, const StatCheckTotals& totals) {
  const SetTotals& real = totals.Set[kRealSet];
  const SetTotals& replay = totals.Set[kReplaySet];
  Usage(out, real, replay);
  out.Blank();
  out.Line("Fielding ASSISTS " + std::string(36, '-'));
  ByPositionLines(out, real.A, replay.A);
  // The line without a name is the total for all positions; it comes from its own field and is not
  // added up from the nine lines above.
  out.PerGame("  ", real.AAll, replay.AAll, "#0.000");
  out.PerGame("SF/G  ", real.SF, replay.SF, "#0.000");
  out.Blank();
  out.Line("Fielding PUTOUTS");
  ByPositionLines(out, real.PO, replay.PO);
  out.PerGame("  ", real.POAll, replay.POAll, "#0.000");
  out.Blank();
  out.Blank();
  out.Line("Fielding Errors");
  ByPositionLines(out, real.E, replay.E);
  out.Blank();
  out.Line("Fielding Percentage");
  for (int p = 1; p <= 9; ++p) {
    const auto at = static_cast<std::size_t>(p);
    // The percentages go in as finished text instead of through Value, so a zero does not remove
    // the line or its error counts.
    out.Start()
        .Text(store::LeftPadded(PositionName(p), 5))
        .Text(store::FormatNumber(FieldingPercentage(real, at), "#.000"))
        .Text(" ")
        .Text(store::FormatNumber(FieldingPercentage(replay, at), "#.000"))
        .Text("   Errors:")
        .Plain(real.E[at])
        .Text(" ")
        .Plain(replay.E[at])
        .End();
  }
}

}  // namespace zephra::shell
