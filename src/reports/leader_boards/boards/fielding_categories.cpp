/*
 * Works out a fielder's twelve category values at one position, whether he had enough chances
 * there, and the text each value prints as. Runs saved depend on shared state: the league rate for
 * each position must be stored in the run estimate table before a player is measured against it.
 * The stolen base rate is held turned round, so that a lower rate gives a higher value, and the
 * text step turns it back.
 */
#include "reports/leader_boards/boards/fielding_categories.h"

#include "reports/leader_boards/leader_rows.h"
#include "store/basics/numbers.h"
#include "store/stats/fielding_run_value.h"

namespace zephra::reports {

const std::array<std::string_view, kFieldingCategories> kFieldSubGridTitles{
    "Games",  "Putouts",      "Assists",      "Great Plays",  "Poor Plays",   "Runs Saved",
    "Errors", "Double Plays", "Triple Plays", "Passed Balls", "Stolen Base%", "HR's Robbed"};

namespace {

// The order must match kFieldSubGridTitles, because one index picks both the title and the value.
enum Category {
  kGames, kPutouts, kAssists, kGreatPlays, kPoorPlays, kRunsSaved, kErrors, kDoublePlays, kTriplePlays,
  kPassedBalls, kStolenBasePct, kHomeRunsRobbed,
};

constexpr int kCatcher = 2;
constexpr int kReplay = 2;

// Chances per team game each position must exceed, in quarters: P 0.25,
// C 3.5, 1B 4.5, 2B 2.5, 3B 1.5, SS 2, outfield 0.75.
constexpr int kChanceQuarters[10] = {0, 1, 14, 18, 10, 6, 8, 3, 3, 3};

bool Outfield(int position) { return position >= 7 && position <= 9; }

}  // namespace

bool EnoughChances(int position, int chances, double teamGames) {
  if (position < 1 || position > 9) return false;
  // The comparison is strict: a catcher over 162 team games needs more than 14 x 162 / 4 = 567
  // chances, so exactly 567 fails.
  return 4.0 * chances > kChanceQuarters[position] * teamGames;
}

void WorkOutLeagueFieldingRates() {
  store::RunEstimateTable& table = store::RunEstimates();
  for (int position = 1; position <= 9; ++position) {
    table.LeagueAveragePerOut[position] = store::LeagueFieldingRate(table, position);
  }
}

int RunsSavedAt(const store::PlayerRecord& p, const store::PlayerRecord2& p2, int position) {
  const double outs = p2.OutsAtPosition(position, kReplay);
  // This also keeps the division below from a zero divisor.
  if (outs <= 0) return 0;
  const store::RunEstimateTable& table = store::RunEstimates();
  const double rate = store::FieldingRunValue(p, p2, position, table.Weights) / outs;
  return static_cast<int>(store::Int(0.5 + outs * (rate - table.LeagueAveragePerOut[position])));
}

void FieldingCategoryValues(const store::PlayerRecord& p, const store::PlayerRecord2& p2, int position,
                            int statSet, std::array<double, kFieldingCategories>& v) {
  v.fill(0);
  const store::FieldingStatLine& f = p.Fielding(position, statSet);
  if (f.G < 1) return;
  const bool replay = statSet == kReplay;
  v[kGames] = f.G;
  v[kPutouts] = f.PO;
  v[kAssists] = f.A;
  v[kGreatPlays] = f.Great;
  v[kErrors] = f.E;
  v[kDoublePlays] = f.DP;
  v[kTriplePlays] = f.TP;
  if (position == kCatcher) v[kPassedBalls] = p.PassedBalls[statSet];
  // Everything below is filled for the replay set only; passed balls come earlier because they
  // count in every set.
  if (!replay) return;
  v[kPoorPlays] = p2.PoorPlays(position, kReplay);
  v[kRunsSaved] = RunsSavedAt(p, p2, position);
  if (position == kCatcher) {
    const int stolen = p.StolenVsCatcher[kReplay];
    const int caught = p.CaughtStealingVsCatcher[kReplay];
    // With 30 stolen and 20 caught the rate .600 is held as 999.4 and prints as 60.0. Without an
    // attempt the value stays 0, so it is not taken for a perfect 1000.
    if (stolen + caught > 0) v[kStolenBasePct] = 1000 - store::ShownValue(static_cast<double>(stolen) / (stolen + caught), 3);
  }
  if (Outfield(position)) v[kHomeRunsRobbed] = p2.HomeRunsRobbed(position, kReplay);
}

std::string FieldingCategoryValueText(int k, double value) {
  if (k == kStolenBasePct) return " " + RightIn(store::FormatNumber(100 * (1000 - value), "##0.0"), 6);
  return " " + RightIn(static_cast<long long>(value), 6);
}

}  // namespace zephra::reports
