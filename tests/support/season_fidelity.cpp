#include "support/season_fidelity.h"

#include <cmath>

#include "store/league/league_tables.h"
#include "store/league/schedule.h"
#include "store/records/record_file.h"
#include "store/setup/setup_state.h"
#include "store/state.h"
#include "support/demo_league.h"

namespace zephra::test {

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

}  // namespace zephra::test
