/*
 * Turns a pitcher's record into 36 category values for ranking, and turns a ranked value back into
 * the text of its row. Rates where lower is better are held as 1000 minus the rate, so one
 * descending order serves every category; the text step undoes this from the same table that holds
 * the number patterns. Counting categories are filled for everyone, while rates need a minimum of
 * innings, at-bats or save opportunities and otherwise stay 0. Some categories are filled only
 * outside stat set 1.
 */
#include "reports/leader_boards/boards/pitching_categories.h"

#include "reports/leader_boards/leader_rows.h"
#include "store/basics/numbers.h"

namespace zephra::reports {

const std::array<std::string_view, kPitchingCategories> kPitchSubGridTitles{
    "Games",           "Innings Pitched",    "Complete Games", "Wins",           "Losses",
    "Saves",           "Shutouts",           "Strikeouts",     "Walks",          "Home Runs",
    "Opponent Avg",    "Hits",               "WHIP",           "Doubles",        "Triples",
    "Hit By Pitch",    "Wild Pitches",       "K/W Ratio",      "Runs",           "Earned Runs",
    "Strikeouts/9 IP", "Opponent On Base%",  "Opponent Slugging%", "Opponent OPS", "Avg vs LHB",
    "Avg vs RHB",      "Quality Starts",     "Batters Faced",  "GIDP Induced",   "Save%",
    "Save Opp",        "Blown Saves",        "Holds",          "SB Allowed",     "Pitcher Win Streak",
    "No-Hitters"};

namespace {

// These numbers index kPitchSubGridTitles as well as the value array, so both orders must change
// together.
enum Category {
  kGames, kInnings, kCompleteGames, kWins, kLosses, kSaves, kShutouts, kStrikeouts, kWalks, kHomeRuns,
  kOpponentAvg, kHits, kWhip, kDoubles, kTriples, kHitByPitch, kWildPitches, kStrikeoutsPerWalk, kRuns,
  kEarnedRuns, kStrikeoutsPerNine, kOpponentOnBase, kOpponentSlugging, kOpponentOps, kAvgVsLeft, kAvgVsRight,
  kQualityStarts, kBattersFaced, kDoublePlays, kSavePct, kSaveOpportunities, kBlownSaves, kHolds,
  kStolenBases, kWinStreak, kNoHitters,
};

// How a category's value shows; the rest are plain numbers.
struct Shown {
  int Category;
  const char* Pattern;
  int Decimals;
  bool Inverted;
};
// An inverted entry must pair with a value stored through Inverted in PitchingCategoryValues;
// changing only one side would print 1000 minus the rate. A category missing here prints as a
// whole number, its decimals cut off.
constexpr Shown kShown[] = {
    {kInnings, "##0.0", 1, false},          {kOpponentAvg, "#.000", 3, true},
    {kWhip, "##.000", 3, true},             {kStrikeoutsPerWalk, "##0.0", 1, false},
    {kStrikeoutsPerNine, "##0.0", 1, false}, {kOpponentOnBase, "#.000", 3, true},
    {kOpponentSlugging, "#.000", 3, true},  {kOpponentOps, "#.000", 3, true},
    {kAvgVsLeft, "#.000", 3, true},         {kAvgVsRight, "#.000", 3, true},
    {kSavePct, "##0.0", 1, false},
};

const Shown* ShownAs(int k) {
  for (const Shown& s : kShown) {
    if (s.Category == k) return &s;
  }
  return nullptr;
}

double Ratio(double numerator, double denominator) { return denominator > 0 ? numerator / denominator : 0; }

// A lower-is-better value as its list holds it, rounded as it shows.
double Inverted(double value, int decimals) { return 1000 - store::ShownValue(value, decimals); }

}  // namespace

double InningsShown(int outs) {
  const int whole = outs / 3;
  // The digit after the point counts leftover outs and is not a decimal fraction: 100 outs give 33
  // + 0.1 x 1 = 33.1.
  return whole + 0.1 * (outs - 3 * whole);
}

// Compared in outs, so exactly one inning per game qualifies.
bool PitchedEnough(int outs, double teamGames) { return outs >= 3 * teamGames; }

int SaveOpportunityShare(int season) {
  if (season <= 1940) return 5;
  if (season <= 1970) return 10;
  if (season <= 1990) return 15;
  return 20;
}

void PitchingCategoryValues(const store::PlayerRecord& p, const store::PlayerRecord2& p2, int statSet,
                            double teamGames, std::array<double, kPitchingCategories>& v) {
  v.fill(0);
  const store::PitchingStatLine& line = p.Pitching[statSet];
  const store::BattingStatLine& l = p.Against(statSet, 1);
  const store::BattingStatLine& r = p.Against(statSet, 2);
  const double g = teamGames;
  const int outs = line.Outs;
  const bool enough = PitchedEnough(outs, g);
  const bool replay = statSet != 1;
  const int ab = l.AB + r.AB;
  const int h = l.H + r.H;
  const int bb = l.BB + r.BB;
  const int k = l.K + r.K;
  const int hbp = l.HBP + r.HBP;
  const int sf = l.SF + r.SF;
  // Every hit already counts once in h, so extra-base hits add only their further bases: 100 hits
  // with 20 doubles, 2 triples and 10 home runs make 100 + 20 + 4 + 30 = 154.
  const int tb = h + l.Doubles + r.Doubles + 2 * (l.Triples + r.Triples) + 3 * (l.HR + r.HR);
  v[kGames] = line.G;
  v[kInnings] = InningsShown(outs);
  v[kCompleteGames] = line.CG;
  v[kWins] = line.W;
  v[kLosses] = line.L;
  v[kSaves] = line.Sv;
  v[kShutouts] = line.ShO;
  v[kStrikeouts] = k;
  v[kWalks] = bb;
  v[kHomeRuns] = l.HR + r.HR;
  // Opponent average has its own minimum of three at-bats per team game, apart from the innings
  // test. The inner check matters when team games are 0 and no at-bats would otherwise pass into
  // the division.
  if (ab >= 3 * g) v[kOpponentAvg] = Inverted(ab >= 1 ? static_cast<double>(h) / ab : 0, 3);
  v[kHits] = h;
  v[kDoubles] = l.Doubles + r.Doubles;
  v[kTriples] = l.Triples + r.Triples;
  v[kHitByPitch] = hbp;
  v[kWildPitches] = line.WP;
  v[kRuns] = line.R;
  v[kEarnedRuns] = line.ER;
  v[kBattersFaced] = line.BF;
  v[kDoublePlays] = line.GIDPInduced;
  // A record with fewer opportunities than saves gives 0, not a negative count.
  v[kBlownSaves] = line.SvOpp >= line.Sv ? line.SvOpp - line.Sv : 0;
  v[kHolds] = line.Hold;
  v[kStolenBases] = p.StolenVsPitcher[statSet];
  if (enough) {
    // With 200 hits, 50 walks and 600 outs this is 750 / 600 = 1.25, held as 998.75. The 0.3333
    // replaces a zero divisor, which can occur because no outs are enough when team games are 0.
    v[kWhip] = Inverted((bb + h) * 3 / (outs > 0 ? static_cast<double>(outs) : 0.3333), 3);
    // A pitcher without a walk gets 0 here, however many he struck out.
    v[kStrikeoutsPerWalk] = store::ShownValue(Ratio(k, bb), 1);
    v[kStrikeoutsPerNine] = store::ShownValue(Ratio(k * 27.0, outs), 1);
    const double obp = Ratio(h + bb + hbp, ab + bb + hbp + sf);
    const double slg = Ratio(tb, ab);
    v[kOpponentOnBase] = Inverted(obp, 3);
    v[kOpponentSlugging] = Inverted(slg, 3);
    // The sum is rounded once, from the unrounded parts: .3204 and .4004 show as .320 and .400,
    // but together as .721.
    v[kOpponentOps] = Inverted(obp + slg, 3);
    // One who never faced that hand heads the list at .000.
    v[kAvgVsLeft] = l.AB == 0 ? 1000 : Inverted(static_cast<double>(l.H) / l.AB, 3);
    v[kAvgVsRight] = r.AB == 0 ? 1000 : Inverted(static_cast<double>(r.H) / r.AB, 3);
  }
  if (!replay) return;
  v[kQualityStarts] = p.QualityStarts[statSet];
  v[kSaveOpportunities] = line.SvOpp;
  // The first test guards the division, since a share of 0 team games would let 0 opportunities
  // pass.
  if (line.SvOpp > 0 && 100.0 * line.SvOpp >= g * SaveOpportunityShare(p.Season)) {
    v[kSavePct] = store::ShownValue(100.0 * line.Sv / line.SvOpp, 1);
  }
  // A streak of 0 or below is left at 0, so only positive runs are ranked.
  if (p2.DecisionStreak > 0) v[kWinStreak] = p2.DecisionStreak;
  v[kNoHitters] = p2.NoHitters;
}

std::string PitchingCategoryValueText(int k, double value) {
  const Shown* shown = ShownAs(k);
  if (shown == nullptr) return " " + RightIn(static_cast<long long>(value), 6);
  return " " + RightIn(store::FormatNumber(shown->Inverted ? 1000 - value : value, shown->Pattern), 6);
}

}  // namespace zephra::reports
