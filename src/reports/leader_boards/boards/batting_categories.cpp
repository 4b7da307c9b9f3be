/*
 * Works out one batter's value in each of the 36 batting categories and the text that shows it.
 * `SumBatting` joins his lines against left and right-handed pitching, and `BattingCategoryValues`
 * builds on those sums. A category whose minimum he misses stays 0, which is how the ranking code
 * learns that he does not qualify. Two forms of the plate appearance minimum are in use, and which
 * one applies depends on the category. Some categories are worked out for replay statistics only.
 */
#include "reports/leader_boards/boards/batting_categories.h"

#include "reports/leader_boards/leader_rows.h"
#include "store/state/cursors.h"
#include "store/basics/numbers.h"
#include "store/stats/batting_line_totals.h"
#include "store/stats/split_lines.h"

namespace zephra::reports {

// Indexed by category number, so the order must stay the same as in `Category`.
const std::array<std::string_view, kBattingCategories> kBatSubGridTitles{
    "Home Runs",      "Triples",         "Doubles",          "Runs",           "Walks",
    "Strikeouts",     "Runs Batted In",  "Hits",             "Total Bases",    "Stolen Bases",
    "On Base%",       "Slugging%",       "Games",            "At Bats",        "Plate Appearances",
    "Intentional Walks", "Sacrifice Hits", "Sacrifice Flies", "Avg vs LHP",    "Avg vs RHP",
    "On Base vs LHP", "On Base vs RHP",  "Slugging vs LHP",  "Slugging vs RHP", "OPS",
    "OPS vs LHP",     "OPS vs RHP",      "RC/27 Outs",       "Hit By Pitch",   "Grounded Into DP",
    "Multi-Hit Games", "RISP Avg",       "Pinch Avg",        "Bases Loaded Avg", "Home Avg",
    "Road Avg"};

namespace {

// The values index the titles, the value array and the board's grids, and the printing code picks
// its blocks by number. A new entry in the middle would shift all of these.
enum Category {
  kHomeRuns, kTriples, kDoubles, kRuns, kWalks, kStrikeouts, kRunsBattedIn, kHits, kTotalBases, kStolenBases,
  kOnBase, kSlugging, kGames, kAtBats, kPlateAppearances, kIntentionalWalks, kSacrificeHits, kSacrificeFlies,
  kAvgVsLeft, kAvgVsRight, kOnBaseVsLeft, kOnBaseVsRight, kSluggingVsLeft, kSluggingVsRight, kOps, kOpsVsLeft,
  kOpsVsRight, kRunsCreated, kHitByPitch, kDoublePlays, kMultiHitGames, kRispAvg, kPinchAvg, kLoadedAvg,
  kHomeAvg, kRoadAvg,
};

// The categories shown as rates, "##.000".
constexpr std::array<bool, kBattingCategories> kRateCategories = [] {
  // A rate left out of this list would be printed as a whole number, so .345 would show as 0.
  std::array<bool, kBattingCategories> rates{};
  for (const int k : {kOnBase, kSlugging, kAvgVsLeft, kAvgVsRight, kOnBaseVsLeft, kOnBaseVsRight, kSluggingVsLeft,
                      kSluggingVsRight, kOps, kOpsVsLeft, kOpsVsRight, kRispAvg, kPinchAvg, kLoadedAvg, kHomeAvg,
                      kRoadAvg}) {
    rates[static_cast<std::size_t>(k)] = true;
  }
  return rates;
}();

// A zero denominator gives 0, the same value as not qualifying.
double Ratio(double numerator, double denominator) { return denominator > 0 ? numerator / denominator : 0; }

// `H` already counts each hit once, so only the extra bases are added. Ten hits with 2 doubles, 1
// triple and 3 home runs make 10 + 2 + 2 + 9 = 23.
int TotalBases(const store::BattingStatLine& b) { return b.H + b.Doubles + 2 * b.Triples + 3 * b.HR; }

double Obp(const store::BattingStatLine& b) { return Ratio(b.H + b.BB + b.HBP, b.AB + b.BB + b.HBP + b.SF); }
double Slg(const store::BattingStatLine& b) { return Ratio(TotalBases(b), b.AB); }
double Avg(const store::BattingStatLine& b) { return Ratio(b.H, b.AB); }

double Three(double value) { return store::ShownValue(value, 3); }

}  // namespace

BattingSums SumBatting(const store::PlayerRecord& p, int statSet) {
  const store::BattingStatLine& l = p.Batting(statSet, 1);
  const store::BattingStatLine& r = p.Batting(statSet, 2);
  BattingSums s;
  s.AB = l.AB + r.AB;
  s.H = l.H + r.H;
  const int bb = l.BB + r.BB;
  const int hbp = l.HBP + r.HBP;
  const int sf = l.SF + r.SF;
  // Sacrifice hits count as plate appearances, but the on-base percentage below leaves them out of
  // its denominator.
  s.PA = s.AB + bb + hbp + l.SH + r.SH + sf;
  s.TB = TotalBases(l) + TotalBases(r);
  s.Obp = Ratio(s.H + bb + hbp, s.AB + bb + hbp + sf);
  s.Slg = Ratio(s.TB, s.AB);
  s.Avg = s.AB >= 1 ? static_cast<double>(s.H) / s.AB : 0;
  return s;
}

// Compared as 10 x PA against 31 x G, so PA of exactly 3.1 x G qualifies.
bool ReachesMinimum(int pa, double teamGames) { return 10.0 * pa >= 31.0 * teamGames; }

// More lenient than `ReachesMinimum`. Over 162 games, 495 plate appearances give 30.56, which
// rounds to 31 and passes, while the exact form needs 503.
bool ReachesRoundedMinimum(int pa, double teamGames) { return store::Int(10.0 * pa / teamGames + 0.5) >= 31; }

void BattingCategoryValues(int player, const store::PlayerRecord& p, const store::PlayerRecord2& p2, int statSet,
                           double teamGames, std::array<double, kBattingCategories>& v) {
  // The caller reuses one array for all candidates, so without this the previous player's values
  // would remain wherever a minimum is missed.
  v.fill(0);
  const store::BattingStatLine& l = p.Batting(statSet, 1);
  const store::BattingStatLine& r = p.Batting(statSet, 2);
  const store::BattingExtraLine& extra = p.BattingExtra[statSet];
  const BattingSums s = SumBatting(p, statSet);
  const double g = teamGames;
  const bool qualified = ReachesMinimum(s.PA, g);
  const bool roundedQualified = ReachesRoundedMinimum(s.PA, g);
  const bool replay = statSet != 1;
  v[kHomeRuns] = l.HR + r.HR;
  v[kTriples] = l.Triples + r.Triples;
  v[kDoubles] = l.Doubles + r.Doubles;
  v[kRuns] = extra.R;
  v[kWalks] = l.BB + r.BB;
  v[kStrikeouts] = l.K + r.K;
  v[kRunsBattedIn] = l.RBI + r.RBI;
  v[kHits] = s.H;
  v[kTotalBases] = s.TB;
  v[kStolenBases] = extra.SB;
  v[kGames] = extra.G;
  v[kAtBats] = s.AB;
  v[kPlateAppearances] = s.PA;
  v[kIntentionalWalks] = l.IBB + r.IBB;
  v[kSacrificeHits] = l.SH + r.SH;
  v[kSacrificeFlies] = l.SF + r.SF;
  v[kHitByPitch] = l.HBP + r.HBP;
  v[kDoublePlays] = extra.GIDP;
  // On-base, slugging and runs created use the rounded minimum; the split rates and OPS below use
  // the exact one.
  if (roundedQualified) {
    v[kOnBase] = s.Obp;
    v[kSlugging] = Three(s.Slg);
    store::Cursors& c = store::Cursor();
    // The runs-created routine takes no player or stat set as an argument, so the cursor and the
    // at-bats total have to be set before the call. Its result comes back as text and is turned
    // into a number again.
    c.PlayerSlot = player;
    c.StatSet = statSet;
    store::BattingTotals().SumAtBats = s.AB;
    store::CalcLeagueRunsCreatedTexts(0);
    v[kRunsCreated] = store::ShownValue(store::Val(store::BattingTotals().RunRateTexts[3]), 1);
  }
  // The minimum is tested on all his plate appearances, not on those of the split. A qualified
  // batter with 2 hits in 3 at-bats against left-handers therefore ranks at .667 there.
  if (qualified) {
    v[kAvgVsLeft] = Three(Avg(l));
    v[kAvgVsRight] = Three(Avg(r));
    v[kOnBaseVsLeft] = Three(Obp(l));
    v[kOnBaseVsRight] = Three(Obp(r));
    v[kSluggingVsLeft] = Three(Slg(l));
    v[kSluggingVsRight] = Three(Slg(r));
    // The two full values are added before the sum is cut to three places, so it can differ in the
    // last digit from adding the shown figures.
    v[kOps] = Three(s.Obp + s.Slg);
    v[kOpsVsLeft] = Three(Obp(l) + Slg(l));
    v[kOpsVsRight] = Three(Obp(r) + Slg(r));
  }
  // With real statistics the categories below stay 0.
  if (!replay) return;
  for (const std::uint8_t games : p2.MultiHitGames) v[kMultiHitGames] += games;
  // These minimums count at-bats of the situation itself: over 162 games it takes 33 with runners
  // in scoring position, and 17 for pinch hitting or bases loaded.
  if (p.RispAtBats >= 0.2 * g) v[kRispAvg] = Ratio(p.RispHits, p.RispAtBats);
  if (p.BattingPinch.AB >= 0.1 * g) v[kPinchAvg] = Ratio(p.BattingPinch.H, p.BattingPinch.AB);
  if (p.LoadedAtBats >= 0.1 * g) v[kLoadedAvg] = Ratio(p.LoadedHits, p.LoadedAtBats);
  if (qualified) {
    v[kHomeAvg] = Three(Ratio(p.BattingHome.H, p.BattingHome.AB));
    // Road figures are the total less the home part: 150 for 500 overall and 80 for 250 at home
    // leave 70 for 250, or .280.
    v[kRoadAvg] = Three(Ratio(s.H - p.BattingHome.H, s.AB - p.BattingHome.AB));
  }
}

std::string BattingCategoryValueText(int k, double value) {
  if (kRateCategories[static_cast<std::size_t>(k)]) return RightIn(store::FormatNumber(value, "##.000"), 6);
  // The leading blank and a width of 5 match the 6 of the rates, so the value column lines up
  // across categories.
  if (k == kRunsCreated) return " " + RightIn(store::FormatNumber(value, "##0.0"), 5);
  return " " + RightIn(static_cast<long long>(value), 5);
}

}  // namespace zephra::reports
