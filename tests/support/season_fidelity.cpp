#include "support/season_fidelity.h"

#include <cmath>
#include <cstdio>

#include "store/league/league_tables.h"
#include "store/league/schedule.h"
#include "store/records/record_file.h"
#include "store/setup/setup_state.h"
#include "store/state.h"
#include "support/demo_league.h"

namespace zephra::test {

namespace {

// Regular players: enough of the real season to judge a replay by.
constexpr double kRegularPA = 300;
constexpr double kRegularOuts = 50 * 3;

// Share of values within 75..125 % of their real ones.
double ShareNearReal(const std::vector<double>& real, const std::vector<double>& replay) {
  int near = 0;
  for (std::size_t i = 0; i < real.size(); ++i) {
    const double ratio = replay[i] / real[i];
    near += ratio >= 0.75 && ratio <= 1.25;
  }
  return real.empty() ? 0.0 : static_cast<double>(near) / static_cast<double>(real.size());
}

// Pearson's correlation of xs and ys (of equal length); 0 when either does not vary.
double Correlation(const std::vector<double>& xs, const std::vector<double>& ys) {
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
  line.Batting = store::CountsOf(p.Batting(set, 1)) + store::CountsOf(p.Batting(set, 2));
  line.R = p.BattingExtra[set].R;
  line.SB = p.BattingExtra[set].SB;
  line.CS = p.BattingExtra[set].CS;
  line.Outs = p.Pitching[set].Outs;
  line.CG = p.Pitching[set].CG;
  line.Sv = p.Pitching[set].Sv;
  return line;
}

LeagueLine SumStatSet(const std::vector<store::PlayerRecord>& players, int set) {
  LeagueLine sum;
  for (const store::PlayerRecord& p : players) {
    const LeagueLine line = PlayerLine(p, set);
    sum.Batting = sum.Batting + line.Batting;
    sum.R += line.R;
    sum.Outs += line.Outs;
    sum.CG += line.CG;
    sum.Sv += line.Sv;
    sum.SB += line.SB;
    sum.CS += line.CS;
  }
  return sum;
}

std::vector<store::PlayerRecord> LeaguePlayers() {
  const store::RecordFile file(store::Folders().LeagueFolder / store::kPlayerFile, store::kPlayerRecordLength);
  std::vector<store::PlayerRecord> players;
  file.ReadAll(file.CountRecordsWhole(), players);
  return players;
}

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
  const std::vector<store::PlayerRecord> players = LeaguePlayers();
  SeasonFidelity f;
  f.Real = SumStatSet(players, 1);
  f.Replay = SumStatSet(players, 2);
  f.TeamGames = 2.0 * games;
  std::vector<double> realOps, replayOps, realPA, replayPA, realOuts, replayOuts;
  for (const store::PlayerRecord& p : players) {
    const LeagueLine r = PlayerLine(p, 1);
    const LeagueLine s = PlayerLine(p, 2);
    if (r.PA() >= kRegularPA) {
      realPA.push_back(r.PA());
      replayPA.push_back(s.PA());
      realOps.push_back(r.Ops());
      replayOps.push_back(s.Batting.AB > 0 ? s.Ops() : 0.0);
    }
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

void PrintSeasonFidelity(const SeasonFidelity& f) {
  const store::BattingCounts& real = f.Real.Batting;
  const store::BattingCounts& replay = f.Replay.Batting;
  std::printf("%-22s %9s %9s\n", "measure", "real", "replay");
  std::printf("%-22s %9.4f %9.4f\n", "AVG", store::AverageOf(real), store::AverageOf(replay));
  std::printf("%-22s %9.4f %9.4f\n", "OBP", store::OnBaseOf(real), store::OnBaseOf(replay));
  std::printf("%-22s %9.4f %9.4f\n", "SLG", store::SluggingOf(real), store::SluggingOf(replay));
  std::printf("%-22s %9.4f %9.4f\n", "HR/PA", real.HR / f.Real.PA(), replay.HR / f.Replay.PA());
  std::printf("%-22s %9.4f %9.4f\n", "BB/PA", real.BB / f.Real.PA(), replay.BB / f.Replay.PA());
  std::printf("%-22s %9.4f %9.4f\n", "SO/PA", real.K / f.Real.PA(), replay.K / f.Replay.PA());
  std::printf("%-22s %9.3f %9.3f\n", "runs/team game", f.Real.R / f.TeamGames, f.Replay.R / f.TeamGames);
  std::printf("%-22s %9d %9d\n", "complete games", f.Real.CG, f.Replay.CG);
  std::printf("%-22s %9d %9d\n", "saves", f.Real.Sv, f.Replay.Sv);
  std::printf("regular batters %d: OPS r = %.3f; within 75..125 %% of real PA: %.1f %%\n", f.RegularBatters,
              f.OpsCorrelation, 100.0 * f.BattersNearReal);
  std::printf("regular pitchers %d: within 75..125 %% of real innings: %.1f %%\n", f.RegularPitchers,
              100.0 * f.PitchersNearReal);
}

}  // namespace zephra::test
