/*
 * Writes the league-wide rates of the real season and the replay side by side, block by block in a
 * fixed order. The figures come from the totals passed in, apart from the catcher pickoffs, which
 * are asked of the game code. Per-game lines divide by the writer's RealGames and ReplayGames, so
 * the caller must set both first. A zero divisor drops a line, and several divisors therefore
 * carry a small addition that keeps the line in the report when there is nothing to divide by.
 */
#include "shell/menu_reports/stat_check/league_rates_section.h"

#include <array>
#include <string>
#include <string_view>

#include "game/catcher_pickoff_count.h"
#include "narration/vocabulary/word_lists.h"

namespace zephra::shell {

namespace {

// Label i belongs to band i of BandCG and BandGS, so the order here must follow the order of the
// bands.
constexpr std::array<std::string_view, kCompleteGameBands> kBandLabels = {
    "CG 50% ", "   40% ", "   30% ", "   20% ", "   10% ", "    1% ", "    0% "};

// Both ends are included, and the index is the fielding position itself: 7 to 9 takes the three
// outfield positions, 1 to 6 the infield with pitcher and catcher.
double Sum(const std::array<double, 10>& byPosition, int first, int last) {
  double sum = 0;
  for (int p = first; p <= last; ++p) sum += byPosition[static_cast<std::size_t>(p)];
  return sum;
}

// Lines 10 to 24, written twice; the first time the outfield assists line
// carries its counts.
void PerGameRates(CheckWriter& out, const SetTotals& real, const SetTotals& replay, bool withCounts) {
  out.PerGame("   IBB/Game ", real.IBB, replay.IBB, "#.#0");
  out.PerGame("  GIDP/Game ", real.GIDP, replay.GIDP, "#.#0");
  // Attempts per game, since the times caught are added to the steals.
  out.PerGame("    SB/Game ", real.SB + real.CS, replay.SB + replay.CS, "0.00");
  out.Start()
      .Text("    SB/AB ")
      .Value(real.SB + real.CS, real.AB, "0.00")
      .Text(" ")
      .Value(replay.SB + replay.CS, replay.AB, "##0.00")
      .End();
  // The extra 1 in the divisor keeps the line when nobody tried to steal, at the cost of a
  // slightly low rate: 80 steals and 19 times caught give 8000 / 100 = 80.0, and no attempts give
  // 0 / 1 = 0.0.
  out.Compare("        SB% ", 100 * real.SB, real.SB + real.CS + 1, 100 * replay.SB, replay.SB + replay.CS + 1, "##0.0");
  out.PerGame("    SH/Game ", real.SH, replay.SH, "0.00");
  out.PerGame("    SF/Game ", real.SF, replay.SF, "0.00");
  out.PerGame("Pitcher SF/Game ", real.PitcherSF, replay.PitcherSF, "0.000");
  out.PerGame("   HBP/Game ", real.HBP, replay.HBP, "0.00");
  out.PerGame("    WP/Game ", real.WP, replay.WP, "0.000");
  out.PerGame("    PB/Game ", real.PB, replay.PB, "0.000");
  const double realOF = Sum(real.A, 7, 9), replayOF = Sum(replay.A, 7, 9);
  CheckLine assists = out.Start();
  assists.Text("OF Ast/Game ")
      .Value(realOF, out.RealGames, "0.00")
      .Text(" ")
      .Value(replayOF, out.ReplayGames, "0.00");
  // The raw counts go on the same line, so they are lost with it if either games total is 0.
  if (withCounts) assists.Text("   ").Count(realOF).Text(" -").Count(replayOF).Text("----------------");
  assists.End();
  out.PerGame(" OF PO/Game ", Sum(real.PO, 7, 9), Sum(replay.PO, 7, 9), "0.00");
  out.PerGame("IF Ast/Game ", Sum(real.A, 1, 6), Sum(replay.A, 1, 6), "0.00");
  out.PerGame(" IF PO/Game ", Sum(real.PO, 1, 6), Sum(replay.PO, 1, 6), "0.00");
}

void UsageCounts(CheckWriter& out, const StatCheckTotals& totals) {
  // This line appears only when there is something to report; the two counts after it are written
  // even when they are 0.
  if (totals.OutOfPositionGames > 0)
    out.Start()
        .Text("Out Of Position Games:")
        .Plain(totals.OutOfPositionGames)
        .Text("  ********************************")
        .End();
  out.Start().Text("Out Of Position Games Played By Pitcher:").Plain(totals.OutOfPositionByPitchers).End();
  out.Start().Text("Out Of Position Starts").Plain(totals.OutOfPositionStarts).End();
  out.Blank();
  out.Start().Text("Games Pitched By Non-Pitcher:").Plain(totals.GamesPitchedByNonPitchers).End();
  out.Start().Text("Relief Appearances By Pure Starters:").Count(totals.PureStarterRelief).End();
  // Pitches are divided by the replay's batters faced, so the line is dropped before any replay
  // game has been pitched.
  out.Start().Text("Pitches/Batter: ").Value(totals.Pitches, totals.Set[kReplaySet].BF, "#0.00").End();
}

void CompleteGames(CheckWriter& out, const SetTotals& real, const SetTotals& replay) {
  // Despite the percent sign this is a share of team-games, not multiplied by 100: 400 complete
  // games in 4000 team-games show as 0.10.
  out.Start()
      .Text("       CG% ")
      .Value(real.CG, out.RealGames, "0.00")
      .Text(" ")
      .Value(replay.CG, out.ReplayGames, "0.00")
      .Text("    ")
      .Count(real.CG)
      .Text("/")
      .Count(replay.CG)
      .End();
  // Adding 0.1 to the starts keeps an empty band in the report as 0.00 and hardly moves a filled
  // one: 20 complete games in 40 starts give 20 / 40.1, still 0.50.
  for (std::size_t band = 0; band < kBandLabels.size(); ++band)
    out.Start()
        .Text(kBandLabels[band])
        .Value(real.BandCG[band], real.BandGS[band] + 0.1, "##0.00")
        .Text(" ")
        .Value(replay.BandCG[band], replay.BandGS[band] + 0.1, "##0.00")
        .Text("  ")
        .Count(real.BandCG[band])
        .Text("/")
        .Count(replay.BandCG[band])
        .End();
}

void Pickoffs(CheckWriter& out, const StatCheckTotals& totals) {
  // The 2016 figures in these labels are fixed text for comparison and do not change with the
  // season loaded.
  out.Start().Text("Catcher Interference(2016=47) ").Plain(totals.ReachedOnInterference).End();
  out.Start()
      .Text("Pitcher Pickoffs (2016=274 .056/Game)")
      .Text("   ")
      .Count(totals.Pickoffs)
      .Text("  ")
      .Value(totals.Pickoffs, out.ReplayGames, "#.000")
      .Text("/Game")
      .End();
  // This count is not part of the totals; it is read from the game code at the moment the line is
  // written.
  out.Start().Text("Catcher Pickoffs(2016=67 )").Plain(game::CatcherPickoffCount()).End();
}

void DoublePlays(CheckWriter& out, const SetTotals& real, const SetTotals& replay) {
  // The figure per 1000 at-bats is for the replay alone: 3000 double plays in 150000 at-bats give
  // 20.0. The added 0.1 avoids a zero divisor.
  out.Start()
      .Text("    GIDP ")
      .Value(real.GIDP, out.RealGames, "#.#0")
      .Text(" ")
      .Value(replay.GIDP, out.ReplayGames, "#.#0")
      .Text("   GIDP/1000 AB:")
      .Value(1000 * replay.GIDP, replay.AB + 0.1, "#0.0")
      .End();
  for (int p = 1; p <= 9; ++p) {
    const auto at = static_cast<std::size_t>(p);
    const std::string_view name = narration::kPositionAbbreviations[at];
    out.Start()
        .Text(name)
        .Plain(real.DP[at])
        .Text(" ")
        .Plain(replay.DP[at])
        .Tab(30)
        .Text(name)
        .Text(" ")
        .Value(real.DP[at], out.RealGames, "##.000")
        .Text(" ")
        .Value(replay.DP[at], out.ReplayGames, "##.000")
        .End();
  }
  out.PerGame("Total Infielder DPs: ", Sum(real.DP, 1, 9), Sum(replay.DP, 1, 9), "#0.00");
}

void PerPlateAppearance(CheckWriter& out, const StatCheckTotals& totals) {
  const SetTotals& real = totals.Set[kRealSet];
  const SetTotals& replay = totals.Set[kReplaySet];
  // Plate appearances are taken as at-bats plus walks, without hit batters or sacrifices. The
  // replay's tiny addition lets its rates show as zero when nothing has been played, while a real
  // total of 0 drops the second block of rates.
  const double d1 = real.AB + real.BB;
  const double d2 = replay.AB + replay.BB + 0.0001;
  struct Row {
    std::string_view label;
    double real, replay, expected;
  };
  const std::array<Row, kExpectedStats> expected = {
      Row{"   W/PA  ", real.BB, replay.BB, totals.Expected[kExpectedBB]},
      Row{"   K/PA  ", real.K, replay.K, totals.Expected[kExpectedK]},
      Row{"   D/PA  ", real.D, replay.D, totals.Expected[kExpectedD]},
      Row{"   T/PA  ", real.T, replay.T, totals.Expected[kExpectedT]},
      Row{"  HR/PA  ", real.HR, replay.HR, totals.Expected[kExpectedHR]},
      Row{"   H/PA  ", real.H, replay.H, totals.Expected[kExpectedH]}};
  out.Line(std::string(33, '-'));
  out.Line(" Expected Stats");
  // Expected and replayed counts are both divided by the replay's plate appearances, so a gap
  // between them comes from the counts alone: 60 expected and 66 replayed home runs in 2000 give
  // .0300 and .0330.
  for (const Row& row : expected)
    out.Start().Text(row.label).Value(row.expected, d2, "##.0000").Text("  ").Value(row.replay, d2, "##.0000").End();
  out.Line(std::string(33, '-'));
  CheckLine rbi = out.Start();
  rbi.Text(" RBI/Run ").Value(real.RBI, real.R, "#.000").Text(" ").Value(replay.RBI, replay.R, "#.000");
  rbi.Text("  Extra RBI ((LeagueRBI(2) - ShouldBeRbi#)(can be negative): ");
  // Replay runs times the real RBI per run give the RBI to be expected. With 950 real RBI on 1000
  // runs, a replay of 1000 runs and 970 RBI has 970 - 950 = 20 extra. When the real runs are 0 the
  // line has already failed above, and the test just avoids dividing by zero here.
  if (real.R != 0) rbi.Plain(replay.RBI - replay.R * real.RBI / real.R);
  rbi.End();
  // The errors row is set in before hits. Its expected value is a filler 0, which the loop below
  // does not read.
  const std::array<Row, 7> rates = {expected[0], expected[1], expected[2], expected[3], expected[4],
                                    Row{"   E/PA  ", real.EAll, replay.EAll, 0}, expected[5]};
  for (const Row& row : rates)
    out.Start().Text(row.label).Value(row.real, d1, "##.000").Text("  ").Value(row.replay, d2, "##.000").End();
}

void Fringe(CheckWriter& out, const SetTotals& real, const SetTotals& replay) {
  // Both sets need fringe innings. Otherwise the line is passed over without being counted as
  // skipped. Innings are held as outs, so 27 outs stand for nine innings: 30 earned runs in 270
  // outs give 27 x 30 / 270 = 3.00 over 90.0 innings.
  if (real.FringeOuts > 0 && replay.FringeOuts > 0)
    out.Start()
        .Text("Fringe Pitchers ERA <=5 IP:")
        .Value(27 * real.FringeER, real.FringeOuts, "#0.00")
        .Text(" ")
        .Value(27 * replay.FringeER, replay.FringeOuts, "#0.00")
        .Text("   Fringe IP: ")
        .Value(real.FringeOuts, 3, "#0.0")
        .Text("  ")
        .Value(replay.FringeOuts, 3, "#0.0")
        .End();
  // The extra at-bat keeps this line, as .000, in a league whose pitchers do not bat.
  out.Compare("Pitcher Batting ", real.PitcherBattingH, real.PitcherBattingAB + 1, replay.PitcherBattingH,
              replay.PitcherBattingAB + 1, "#.000");
}

}  // namespace

void WriteLeagueRates(CheckWriter& out, const StatCheckTotals& totals) {
  const SetTotals& real = totals.Set[kRealSet];
  const SetTotals& replay = totals.Set[kReplaySet];
  // The report opens on its heading line, which the report window shows in
  // its first heading bar.
  out.Line("Pinch AB/Team/Game  2024=.68 2015=1.05 1982=1.05 1950=.85 1930=.82 ");
  // Pinch at-bats exist here for the replay only; the heading above supplies past seasons to
  // compare with.
  out.Start()
      .Text(std::string(18, ' '))
      .Value(totals.PinchAB, out.ReplayGames, "#0.00")
      .Text("  Tot Pinch AB:")
      .Count(totals.PinchAB)
      .End();
  out.Start()
      .Text("Pitcher AB/G ")
      .Value(real.PitcherAB, out.RealGames, "0.00")
      .Text(" ")
      .Value(replay.PitcherAB, out.ReplayGames, "0.00")
      .Text("  AB:")
      .Plain(real.PitcherAB)
      .Text(" ")
      .Plain(replay.PitcherAB)
      .End();
  out.Start().Text("League GIDP:").Count(replay.GIDP).End();
  out.Compare("Batting Avg ", real.H, real.AB, replay.H, replay.AB, ".##0");
  out.Compare("        ERA ", 27 * real.ER, real.Outs, 27 * replay.ER, replay.Outs, "#0.00");
  out.PerGame("       Runs ", real.R, replay.R, "#0.00");
  // Putouts and assists over all chances: 980 of them with 20 errors give 980 / 1000 = .980.
  out.Compare("Fielding Pct ", real.POAll + real.AAll, real.POAll + real.AAll + real.EAll, replay.POAll + replay.AAll,
              replay.POAll + replay.AAll + replay.EAll, "#.000");
  out.Blank();
  PerGameRates(out, real, replay, true);
  UsageCounts(out, totals);
  CompleteGames(out, real, replay);
  out.Blank();
  Pickoffs(out, totals);
  out.Blank();
  DoublePlays(out, real, replay);
  out.Blank();
  PerPlateAppearance(out, totals);
  out.Blank();
  Fringe(out, real, replay);
  PerGameRates(out, real, replay, false);
}

}  // namespace zephra::shell
