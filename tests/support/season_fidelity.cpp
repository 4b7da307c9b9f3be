/*
 * Judges a replayed season against the real one by reading both from the same player records, stat
 * set 1 for real and 2 for replay. Players are reduced to lines, the lines to league sums and
 * regulars' measures, and those to named rows that can be averaged over seeds and printed. Rows
 * are matched by position throughout, so the seeds compared need the same rows in the same order.
 * NaN stands for a value that does not exist and prints as a dash.
 */
#include "support/season_fidelity.h"

#include <cmath>
#include <cstdio>

#include "store/eras_parks/era_tables.h"
#include "store/league/league_tables.h"
#include "store/league/schedule/schedule.h"
#include "store/league/teams/team_numbers.h"
#include "store/records/record_file.h"
#include "store/setup/setup_state.h"
#include "store/state/state.h"
#include "support/demo_league.h"

namespace zephra::test {

namespace {

// Regular players: enough of the real season to judge a replay by.
constexpr double kRegularPA = 300;
// Pitching is kept in outs, so 50 innings are 150.
constexpr double kRegularOuts = 50 * 3;

// Share of values within 75..125 % of their real ones.
double ShareNearReal(const std::vector<double>& real, const std::vector<double>& replay) {
  // Both vectors run in parallel and no real value may be 0, since it is the divisor; the callers
  // pass only regulars, whose real values start at 300 or 150. The bounds are inclusive: 300 real
  // against 375 replayed is 1.25 and counts.
  int near = 0;
  for (std::size_t i = 0; i < real.size(); ++i) {
    const double ratio = replay[i] / real[i];
    near += ratio >= 0.75 && ratio <= 1.25;
  }
  return real.empty() ? 0.0 : static_cast<double>(near) / static_cast<double>(real.size());
}

// Pearson's correlation of xs and ys (of equal length); 0 when either does not vary.
double Correlation(const std::vector<double>& xs, const std::vector<double>& ys) {
  // The first pass finds the sums for the means, the second the deviations from them. Empty input
  // skips both loops, so nothing is divided by zero and the result is 0.
  const double n = static_cast<double>(xs.size());
  double sx = 0, sy = 0;
  for (std::size_t i = 0; i < xs.size(); ++i) {
    sx += xs[i];
    sy += ys[i];
  }
  double sxy = 0, sxx = 0, syy = 0;
  for (std::size_t i = 0; i < xs.size(); ++i) {
    const double dx = xs[i] - sx / n;
    const double dy = ys[i] - sy / n;
    sxy += dx * dy;
    sxx += dx * dx;
    syy += dy * dy;
  }
  return sxx > 0 && syy > 0 ? sxy / std::sqrt(sxx * syy) : 0.0;
}

}  // namespace

LeagueLine PlayerLine(const store::PlayerRecord& p, int set) {
  LeagueLine line;
  // Batting is stored in two halves per stat set, and only their sum is the player's whole line.
  line.Batting = store::CountsOf(p.Batting(set, 1)) + store::CountsOf(p.Batting(set, 2));
  line.R = p.BattingExtra[set].R;
  line.SB = p.BattingExtra[set].SB;
  line.CS = p.BattingExtra[set].CS;
  line.GIDP = p.BattingExtra[set].GIDP;
  line.Outs = p.Pitching[set].Outs;
  line.CG = p.Pitching[set].CG;
  line.ShO = p.Pitching[set].ShO;
  line.Sv = p.Pitching[set].Sv;
  line.WP = p.Pitching[set].WP;
  line.PB = p.PassedBalls[set];
  for (int position = 1; position <= 9; ++position) line.E += p.Fielding(position, set).E;
  // The rate is per thousand at-bats, taken from the row of the player's own league and season:
  // 500 at-bats at a rate of 12 give 6 sacrifice hits.
  line.EraSH = line.Batting.AB * store::EraRowClamped(p.League, p.Season).SacrificeHitRate / 1000.0;
  return line;
}

// Fields are added one by one, so a field new to the line must be added here too or its league sum
// stays 0.
LeagueLine SumStatSet(const std::vector<store::PlayerRecord>& players, int set) {
  LeagueLine sum;
  for (const store::PlayerRecord& p : players) {
    const LeagueLine line = PlayerLine(p, set);
    sum.Batting = sum.Batting + line.Batting;
    sum.R += line.R;
    sum.Outs += line.Outs;
    sum.CG += line.CG;
    sum.ShO += line.ShO;
    sum.Sv += line.Sv;
    sum.SB += line.SB;
    sum.CS += line.CS;
    sum.GIDP += line.GIDP;
    sum.E += line.E;
    sum.WP += line.WP;
    sum.PB += line.PB;
    sum.EraSH += line.EraSH;
  }
  return sum;
}

std::vector<store::PlayerRecord> LeaguePlayers() {
  const store::RecordFile file(store::Folders().LeagueFolder / store::kPlayerFile, store::kPlayerRecordLength);
  std::vector<store::PlayerRecord> players;
  file.ReadAll(file.CountRecordsWhole(), players);
  return players;
}

// The switches are set in the shared league rules and setup state and are not put back afterwards.
int MarkComputerGames(int limit) {
  store::LeagueRulesRecord& rules = store::League().LeagueRules;
  rules.GameFilmsComputer = 1;
  rules.ApplyAllTimeRecords = 1;
  rules.TenMinuteTicker = 1;
  rules.PostGameInjuries = 1;
  rules.AutoplayDisplayChoice = 0;
  store::Setup().ComputerGameMode = 0;
  return MarkFirstScheduledGames(limit);
}

SeasonFidelity MeasureSeasonFidelity(int games) {
  std::vector<store::PlayerRecord> players = LeaguePlayers();
  // A free agent without a replay game would add real numbers that have no replay counterpart. A
  // club's player who never got into a game stays in, because his lost playing time is part of the
  // result.
  std::erase_if(players, [](const store::PlayerRecord& p) {
    return p.Team == store::kFreeAgentTeam && p.BattingExtra[2].G + p.Pitching[2].G == 0;
  });
  SeasonFidelity f;
  f.Real = SumStatSet(players, 1);
  f.Replay = SumStatSet(players, 2);
  // Two teams play each game, so 10 games are 20 team games. Real runs are divided by this number
  // as well, so runs per team game compare fairly only when `games` matches the length of the real
  // season.
  f.TeamGames = 2.0 * games;
  std::vector<double> realOps, replayOps, realPA, replayPA, realOuts, replayOuts;
  for (const store::PlayerRecord& p : players) {
    const LeagueLine r = PlayerLine(p, 1);
    const LeagueLine s = PlayerLine(p, 2);
    // Only the real season decides who is a regular. One who hardly played in the replay still
    // counts and pulls the shares down.
    if (r.PA() >= kRegularPA) {
      realPA.push_back(r.PA());
      replayPA.push_back(s.PA());
      realOps.push_back(r.Ops());
      // A regular without replay at-bats enters as 0 rather than being skipped, which keeps the
      // paired vectors the same length.
      replayOps.push_back(s.Batting.AB > 0 ? s.Ops() : 0.0);
    }
    // Tested apart from batting, so one man can be a regular in both groups.
    if (r.Outs >= kRegularOuts) {
      realOuts.push_back(r.Outs);
      replayOuts.push_back(s.Outs);
    }
  }
  f.RegularBatters = static_cast<int>(realPA.size());
  f.RegularPitchers = static_cast<int>(realOuts.size());
  f.OpsCorrelation = Correlation(realOps, replayOps);
  f.BattersNearReal = ShareNearReal(realPA, replayPA);
  f.PitchersNearReal = ShareNearReal(realOuts, replayOuts);
  return f;
}

std::vector<FidelityRow> FidelityRows(const SeasonFidelity& f) {
  const store::BattingCounts& real = f.Real.Batting;
  const store::BattingCounts& replay = f.Replay.Batting;
  const double realPA = f.Real.PA();
  const double replayPA = f.Replay.PA();
  std::vector<FidelityRow> rows = {
      {"AVG", store::AverageOf(real), store::AverageOf(replay)},
      {"OBP", store::OnBaseOf(real), store::OnBaseOf(replay)},
      {"SLG", store::SluggingOf(real), store::SluggingOf(replay)},
      {"runs/team game", f.Real.R / f.TeamGames, f.Replay.R / f.TeamGames},
  };
  // Each side is divided by its own plate appearances, so seasons of different length compare: 180
  // home runs in 6000 give 0.03.
  const auto perPA = [&](const char* name, double realCount, double replayCount) {
    rows.push_back({std::string(name) + "/PA", realCount / realPA, replayCount / replayPA});
  };
  // Hits include the extra-base hits: 150 hits with 30 doubles, 5 triples and 20 home runs leave
  // 95 singles.
  const auto singles = [](const store::BattingCounts& c) { return c.H - c.Doubles - c.Triples - c.HR; };
  perPA("1B", singles(real), singles(replay));
  perPA("2B", real.Doubles, replay.Doubles);
  perPA("3B", real.Triples, replay.Triples);
  perPA("HR", real.HR, replay.HR);
  perPA("BB", real.BB, replay.BB);
  perPA("IBB", real.IBB, replay.IBB);
  perPA("HBP", real.HBP, replay.HBP);
  perPA("SO", real.K, replay.K);
  // The league total decides, not each player. At 0 the era's estimate takes the real side, and
  // the row's name says so.
  if (real.SH > 0) {
    perPA("SH", real.SH, replay.SH);
  } else {
    perPA("SH (era)", f.Real.EraSH, replay.SH);
  }
  perPA("SF", real.SF, replay.SF);
  perPA("GIDP", f.Real.GIDP, f.Replay.GIDP);
  perPA("SB", f.Real.SB, f.Replay.SB);
  perPA("CS", f.Real.CS, f.Replay.CS);
  perPA("E", f.Real.E, f.Replay.E);
  perPA("WP", f.Real.WP, f.Replay.WP);
  perPA("PB", f.Real.PB, f.Replay.PB);
  rows.push_back({"complete games", static_cast<double>(f.Real.CG), static_cast<double>(f.Replay.CG)});
  rows.push_back({"shutouts", static_cast<double>(f.Real.ShO), static_cast<double>(f.Replay.ShO)});
  rows.push_back({"saves", static_cast<double>(f.Real.Sv), static_cast<double>(f.Replay.Sv)});
  // These measures already compare replay with real, so they have no real value of their own.
  const double none = std::nan("");
  rows.push_back({"regular batters OPS r", none, f.OpsCorrelation});
  rows.push_back({"batters near real PA", none, f.BattersNearReal});
  rows.push_back({"pitchers near real IP", none, f.PitchersNearReal});
  return rows;
}

// Names and real values come from the first seed, and its row count sets the length, so no seed
// may have fewer rows. Replays of 0.25 and 0.27 average 0.26.
std::vector<FidelityRow> MeanFidelityRows(const std::vector<SeedFidelity>& seeds) {
  std::vector<FidelityRow> mean;
  if (seeds.empty()) return mean;
  const double n = static_cast<double>(seeds.size());
  mean.assign(seeds.front().Rows.size(), FidelityRow{});
  for (std::size_t i = 0; i < mean.size(); ++i) {
    mean[i].Name = seeds.front().Rows[i].Name;
    mean[i].Real = seeds.front().Rows[i].Real;
    for (const SeedFidelity& seed : seeds) mean[i].Replay += seed.Rows[i].Replay / n;
  }
  return mean;
}

namespace {

// Zero is ruled out along with NaN because the departure divides by the real value.
bool HasReal(const FidelityRow& row) { return !std::isnan(row.Real) && row.Real != 0; }

// Counts read whole, means of counts with one decimal, rates with four.
void PrintValue(double value) {
  // NaN has to be caught first, since it fails both later comparisons and would land in the
  // four-decimal branch. After that 12 prints as "12", 12.5 as "12.5" and 0.03125 with four
  // decimals.
  if (std::isnan(value)) {
    std::printf(" %9s", "-");
  } else if (value == std::floor(value)) {
    std::printf(" %9.0f", value);
  } else if (std::fabs(value) >= 10) {
    std::printf(" %9.1f", value);
  } else {
    std::printf(" %9.4f", value);
  }
}

// A replay of 0.275 against a real 0.250 prints +10.0. Without a real value, blanks of the same
// width keep the later columns in line.
void PrintDeparture(const FidelityRow& row) {
  if (HasReal(row)) {
    std::printf(" %+7.1f", 100.0 * (row.Replay / row.Real - 1.0));
  } else {
    std::printf(" %7s", "");
  }
}

}  // namespace

void PrintSeedTable(const std::vector<SeedFidelity>& seeds) {
  const std::vector<FidelityRow> mean = MeanFidelityRows(seeds);
  std::printf("%-22s %9s", "measure", "real");
  for (const SeedFidelity& seed : seeds) std::printf("   seed %2u", static_cast<unsigned>(seed.Seed));
  std::printf(" %9s  | departure from real, %%\n", "mean");
  std::printf("%-22s %9s", "", "");
  // The count runs one past the seeds to cover the mean column too.
  for (std::size_t i = 0; i <= seeds.size(); ++i) std::printf(" %9s", "");
  std::printf("  |");
  for (const SeedFidelity& seed : seeds) std::printf(" seed %2u", static_cast<unsigned>(seed.Seed));
  std::printf(" %7s\n", "mean");
  for (std::size_t i = 0; i < mean.size(); ++i) {
    std::printf("%-22s", mean[i].Name.c_str());
    PrintValue(HasReal(mean[i]) ? mean[i].Real : std::nan(""));
    for (const SeedFidelity& seed : seeds) PrintValue(seed.Rows[i].Replay);
    PrintValue(mean[i].Replay);
    std::printf("  |");
    for (const SeedFidelity& seed : seeds) PrintDeparture(seed.Rows[i]);
    PrintDeparture(mean[i]);
    std::printf("\n");
  }
}

}  // namespace zephra::test
