/*
 * Turns a batter's real season into weights for the depth charts and pinch-hitter lists.
 * ReadBatterChartFacts copies what is needed from the player under the cursor, and the two weight
 * functions then work from that copy alone, without touching shared state. Each starts from a base
 * figure, games for a position and run rate for pinch hitting, and multiplies it by factors for
 * hand, playing time and role. The cap of 255 comes after the factors.
 */
#include "manager/batter_chart_weights.h"

#include <algorithm>

#include "store/basics/numbers.h"
#include "store/state/state.h"
#include "store/stats/batting_line.h"

namespace zephra::manager {

namespace {

// How much a position's range rating r counts: the weight is multiplied by
// (r + a) / b, most at catcher, shortstop and centre field.
struct RangeTerms {
  double a;
  double b;
};
constexpr RangeTerms kRangeTerms[] = {
    {10, 15},  // catcher
    {20, 25},  // first base
    {20, 25},  // second base
    {20, 25},  // third base
    {10, 15},  // shortstop
    {30, 35},  // left field
    {10, 15},  // centre field
    {30, 35},  // right field
};

// The factor of the share of his fielding games played at the position.
struct ShareStep {
  double above;
  double factor;
};
// Must stay in descending order, since the first step exceeded wins. The test is strict: a share
// of exactly 0.15 gets 0.6, and a share of 0 passes every step and gets 0.
constexpr ShareStep kShareSteps[] = {{0.2, 1},   {0.15, 0.8}, {0.11, 0.6}, {0.08, 0.4},
                                     {0.04, 0.3}, {0.03, 0.2}, {0.01, 0.05}, {0, 0.01}};

double ShareFactor(double share) {
  for (const ShareStep& step : kShareSteps) {
    if (share > step.above) return step.factor;
  }
  return 0;
}

// Against left-handers a batter with few at-bats is trusted less than
// against right-handers.
double AtBatFactor(int atBats, int hand) {
  if (hand == 1) {
    if (atBats >= 60) return 1;
    if (atBats >= 40) return 0.75;
    return atBats >= 20 ? 0.5 : 0.25;
  }
  if (atBats >= 80) return 1;
  return atBats >= 40 ? 0.75 : 0.5;
}

double RegularFactor(int gamesAtPosition, int battingGames) {
  if (gamesAtPosition >= 121) return 1.3;
  if (gamesAtPosition >= 101) return 1.2;
  if (gamesAtPosition >= 81) return 1.1;
  if (gamesAtPosition >= 40 && battingGames >= 120) return 1.2;
  return 1;
}

// A batter who sees the ball better from the other side of the plate.
bool OppositeHand(char bats, int hand) { return (hand == 1 && bats == 'R') || (hand == 2 && bats == 'L'); }

bool Limited(const BatterChartFacts& f, int hand) { return hand == 1 ? f.LimitVsLeft : f.LimitVsRight; }

}  // namespace

BatterChartFacts ReadBatterChartFacts() {
  // The caller must have set CurrentSide and PlayerSlot; the chart texts below are worked out for
  // the cursor, not for an argument.
  store::Cursors& c = store::Cursor();
  const store::PlayerRecord& p = store::Sides().SidePlayers(c.CurrentSide, c.PlayerSlot);
  BatterChartFacts f;
  for (int position = 1; position <= 9; ++position) {
    f.GamesAt[position] = p.Fielding(position, 1).G;
    f.Range[position] = p.Range[position];
  }
  f.BattingGames = p.BattingExtra[1].G;
  f.AtBats = p.SeasonBatting.AB;
  f.Walks = p.SeasonBatting.BB;
  for (int hand = 1; hand <= 2; ++hand) f.AtBatsVsHand[hand] = p.Batting(1, hand).AB;
  f.PitchingGames = p.Pitching[1].G;
  f.Bats = p.Bats.bytes[0];
  f.LimitVsLeft = p.LimitBattingVsLHP == 1;
  f.LimitVsRight = p.LimitBattingVsRHP == 1;
  f.SeasonGames = store::UsageTables().SideSeasonGames(c.CurrentSide, c.PlayerSlot);
  c.StatSet = 1;
  store::CalcChartTexts();
  const store::StatLineResults& texts = store::StatLines();
  for (int hand = 1; hand <= 2; ++hand) {
    f.HittingValue[hand] = store::Val(texts.SluggingTexts[hand] + texts.OnBaseTexts[hand]);
    f.RunRate[hand] = store::Val(texts.RunRateTexts[hand]);
  }
  return f;
}

double PositionChartWeight(const BatterChartFacts& f, int position, int hand, bool quality) {
  const int g = f.BattingGames;
  int fieldingGames = 0;
  for (int games : f.GamesAt) fieldingGames += games;
  const bool field = position <= 9;
  const int gp = field ? f.GamesAt[position] : 0;

  double w = 0;
  if (!field) {
    // Games batted but not fielded count most: 150 games with 100 in the field give 3 * 50 + 7.5 =
    // 157.5. The max covers a player with more fielding than batting games.
    w = 3 * std::max(0, g - fieldingGames) + 0.05 * g;
  } else if (quality) {
    // By quality, ten games at the position count as a full season, while nine count as 9.
    w = gp > 9 ? 162 : gp;
  } else {
    w = gp > 29 && g > 119 ? g : gp;
  }
  // Scales a short season up to 162 games, so 81 season games double the weight. The floor of 30
  // also keeps the divisor from being zero.
  if (!quality) w = w * 162 / std::max(f.SeasonGames, 30);
  // The hand in question counts 90 percent and the other, 3 - hand, 10 percent: values of 0.5 and
  // 0.4 give 0.54 + 0.05 = 0.59.
  w *= (f.HittingValue[hand] + 0.1) * 0.9 + (f.HittingValue[3 - hand] + 0.1) * 0.1;

  if (field) {
    const int r = f.Range[position];
    if (r != 0) {
      const RangeTerms& t = kRangeTerms[position - 2];
      w = w * (r + t.a) / t.b;
    }
    const double share = static_cast<double>(gp) / std::max(fieldingGames, 1);
    // A regular with 40 games here and 130 overall skips the share penalty. By quality the penalty
    // is halved from a share of 0.1 up: 0.12 gives 0.6, which becomes 0.8.
    const double l = gp > 39 && g > 129 ? 1 : ShareFactor(share);
    w *= share >= 0.1 && quality ? (l + 1) / 2 : l;
    if (share < 0.1 && r < 2) w *= 0.5;
  }
  if (!quality) {
    if ((hand == 1 && f.Bats == 'L') || (hand == 2 && f.Bats == 'R')) w *= 0.8;
    w *= AtBatFactor(f.AtBats, hand);
    if (field) w *= RegularFactor(gp, g);
  }
  if (Limited(f, hand)) w *= 0.01;
  w = std::min(w, 255.0);
  // Comes after the limit and the cap, so a batter limited against this hand still keeps a weight
  // of 1 wherever he has played.
  if (field && w < 1 && gp != 0) w = 1;
  return w;
}

double PinchHitWeight(const BatterChartFacts& f, int hand, bool quality) {
  const int g = f.BattingGames;
  if (f.PitchingGames != 0 || g <= 4) return 0;
  double w = f.RunRate[hand];
  if (OppositeHand(f.Bats, hand)) w = w * 5 + 10;
  if (f.AtBatsVsHand[hand] < 30) w *= 0.25;
  if (f.AtBats > 50 || (quality && f.AtBats > 25)) {
    // The fewer at-bats and walks per game, the larger the boost, which favours men used off the
    // bench. With 60 at-bats, 5 walks and 49 games the figure is 65/50 = 1.3, so a weight of 5
    // becomes 36. The inner caps hold each boosted result below 255, the first at 40 * 6 + 6 =
    // 246.
    const double perGame = static_cast<double>(f.AtBats + f.Walks) / (g + 1);
    if (perGame < 1.5) {
      w = std::min(w, 40.0) * 6 + 6;
    } else if (perGame < 2) {
      w = std::min(w, 60.0) * 4 + 4;
    } else if (perGame < 2.5) {
      w = std::min(w, 120.0) * 2 + 2;
    } else if (perGame < 3) {
      w = std::min(w, 240.0) + 1;
    } else if (perGame < 3.5) {
      w *= 0.8;
    } else if (perGame < 4) {
      w *= 0.7;
    } else {
      w *= 0.6;
    }
  }
  if (f.GamesAt[4] > 4 && f.GamesAt[5] > 4 && f.GamesAt[6] > 4) w *= 0.05;
  if (!quality) {
    // Both lines apply below 20 games, leaving a quarter of the weight. The catcher cuts below
    // stack the same way, to 0.04 past 50 games.
    if (g < 20) w *= 0.5;
    if (g < 40) w *= 0.5;
  }
  if (f.GamesAt[2] > 20) w *= 0.2;
  if (f.GamesAt[2] > 50) w *= 0.2;
  if (f.AtBats > 500) w *= 0.2;
  return std::min(w, 255.0);
}

}  // namespace zephra::manager
