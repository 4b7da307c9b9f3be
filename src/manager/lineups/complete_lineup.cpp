/*
 * Completes the batting order from the players who already have field positions. CompleteLineup
 * returns at once when all nine spots are taken. Otherwise it settles the spot count, honours
 * preferred spots outside play, scores the fielders who still lack a spot, and gives each open
 * spot to the highest score. A score entry is indexed by position, and zeros mark it as not to be
 * chosen. During play the run-production score alone decides, and the new batter also receives his
 * entry code.
 */
#include <array>

#include "game/state.h"
#include "manager/lineups/lineup_completion.h"
#include "manager/lineups/lineup_facts.h"
#include "manager/shown_real_rates.h"
#include "manager/state.h"
#include "store/basics/random.h"
#include "store/state/state.h"

namespace zephra::manager {

namespace {

// The four batting-order scores of the player at one position.
struct OrderScores {
  double L = 0;  // leadoff
  double S = 0;  // second spot
  double T = 0;  // third spot
  double R = 0;  // run production
};

ShownRealRates ReadRates(int side, int slot, int hand) {
  store::Cursors& cursor = store::Cursor();
  // The cursor is shared state that CompleteLineup and others work from, so its three fields are
  // put back as they were found.
  const int keptSide = cursor.CurrentSide;
  const int keptSlot = cursor.PlayerSlot;
  const int keptSet = cursor.StatSet;
  const ShownRealRates rates = RealRatesShown(side, slot, hand);
  cursor.CurrentSide = keptSide;
  cursor.PlayerSlot = keptSlot;
  cursor.StatSet = keptSet;
  return rates;
}

// The first band whose bound the value is below gives the factor; none gives 1.
double BandBelow(double value, std::initializer_list<std::pair<double, double>> bands) {
  // The bounds must be listed in ascending order. With bounds 0.209, 0.239 and 0.269, a value of
  // 0.225 takes the second factor, and a value equal to a bound falls through to the next.
  for (const auto& [bound, factor] : bands) {
    if (value < bound) return factor;
  }
  return 1;
}

double ThirdSpotFactor(double average) {
  if (average < 0.219) return 0.1;
  if (average < 0.239) return 0.3;
  if (average < 0.259) return 0.5;
  if (average < 0.279) return 0.8;
  if (average < 0.289) return 0.9;
  // The high bounds run downwards so that the strictest match comes first: 0.315 fails two tests
  // and gets 1.4. From 0.289 up to 0.299 the factor is 1.
  if (average > 0.329) return 1.6;
  if (average > 0.319) return 1.5;
  if (average > 0.309) return 1.4;
  if (average > 0.299) return 1.3;
  return 1;
}

OrderScores Score(int side, int slot, int position, int hand, int leaderHomeRuns, bool leader) {
  const store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
  const store::BattingStatLine& real = p.SeasonBatting;
  const int steals = p.BattingExtra[1].SB;
  // At-bats and walks per game, with one game added to avoid dividing by zero. 600 at-bats and 60
  // walks in 149 games give 660 / 150 = 4.4, which earns the factor 1.2 below.
  const double q = static_cast<double>(real.AB + real.BB) / (p.BattingExtra[1].G + 1);
  const ShownRealRates rates = ReadRates(side, slot, hand);
  OrderScores s;
  s.R = rates.runRate + 2 * rates.runRateVsHand;

  s.L = s.R + 2 * rates.onBase + 2 * rates.average + 2 * rates.runRateVsHand;
  s.L += steals * 15.0 / (real.AB + real.BB + 1);
  s.L *= p.BaseRun / 10.0;
  s.L *= BandBelow(rates.averageVsHand, {{0.209, 0.4}, {0.239, 0.6}, {0.269, 0.8}});
  if (position == 2) s.L /= 2;
  if (q > 4.41) s.L *= 1.4;
  if (q > 4.21 && q <= 4.41) s.L *= 1.2;
  if (q < 3.71) s.L *= 0.8;
  const double stealRate = static_cast<double>(steals) / (real.AB + 1);
  s.L *= BandBelow(stealRate, {{0.005, 0.25}, {0.01, 0.5}});

  s.S = s.R + 4 * rates.average + 2 * rates.onBase + 2 * rates.averageVsHand + rates.onBaseVsHand;
  s.S += 2.5 * steals / (real.AB + real.BB + 1);
  s.S *= p.BaseRun / 10.0;
  s.S *= BandBelow(rates.averageVsHand, {{0.219, 0.1}, {0.239, 0.3}, {0.259, 0.5}, {0.269, 0.8}});
  if (position == 2) s.S /= 2;
  if (q > 4.41) s.S *= 1.4;
  if (q > 4.21 && q <= 4.41) s.S *= 1.2;
  const double homeRunRate = static_cast<double>(real.HR) / (real.AB + 1);
  // Power counts against the second spot only for a man who rarely steals. 20 home runs in 499
  // at-bats are a rate of 0.04 and halve the score.
  if (stealRate < 0.015) {
    if (homeRunRate > 0.05) {
      s.S *= 0.25;
    } else if (homeRunRate > 0.035) {
      s.S *= 0.5;
    }
  }

  const bool powerHitter = homeRunRate * 600 >= 10 && (real.Doubles + real.Triples) / (real.AB + 1.0) * 600 >= 40;
  if (p.Season <= 1930 && powerHitter) {
    s.L /= 2;
    s.S /= 2;
  }
  if (p.Durability > 8 && real.AB < 100) {
    s.L /= 2;
    s.S /= 2;
    s.R /= 2;
  }
  // The place of this step matters. Earlier factors change small numbers, so 2 and 1 become about
  // 1002 and 1001, while the cuts below act on the whole sum and drop a man to about 100, behind
  // those who escape them. Adding 1000 after the cuts would almost erase them.
  s.L += 1000 + store::NextRandom();
  s.S += 1000 + store::NextRandom();
  s.R += 1000 + store::NextRandom();
  // With a leader on 40 home runs, a teammate needs more than 28 to be held back as well.
  if (leader || (real.HR > 19 && real.HR > 0.7 * leaderHomeRuns)) {
    s.L *= 0.1;
    s.S *= 0.1;
  }
  const int splitHomeRuns = p.Batting(1, 1).HR + p.Batting(1, 2).HR;
  const double h = static_cast<double>(splitHomeRuns) / (p.Batting(1, 1).AB + p.Batting(1, 2).AB + 1);
  double power = 1;
  if (h > 0.07) {
    power = 0.1;
  } else if (h > 0.05) {
    power = 0.25;
  } else if (h > 0.03 && q < 4.21) {
    power = 0.5;
  }
  // This cut comes on top of the one for the leader: 30 home runs in 500 split at-bats give 0.0599
  // and a factor of 0.25, so a leader's 1000 ends near 25.
  s.L *= power;
  s.S *= power;
  // Third-spot scores are compared only with each other, so they need no added 1000. An average of
  // 0.300 with 0.315 against the hand gives 1.3 * 1.4 = 1.82.
  s.T = (rates.average + 1) * ThirdSpotFactor(rates.averageVsHand);
  if (s.R < 1) s.R = 1;
  return s;
}

// The side's home-run leader among positions 1..9, the first on a tie.
int HomeRunLeader(int side) {
  const game::GameCounts& counts = game::Game().Counts;
  int leader = 0;
  // Starting below zero lets a side without a single home run still have a leader.
  int most = -1;
  for (int position = 1; position <= 9; ++position) {
    const int slot = counts.Fielders(side, position);
    if (slot <= 0) continue;
    const int homeRuns = store::Sides().SidePlayers(side, slot).SeasonBatting.HR;
    if (homeRuns > most) {
      most = homeRuns;
      leader = slot;
    }
  }
  return leader;
}

// The spot count, and the spot whose pinch hitter would become the designated hitter.
void SettleSpotCount(int side) {
  game::LineupState& lineup = game::Game().Lineup;
  const game::GameCounts& counts = game::Game().Counts;
  SetLineupSpotCount(side);
  bool pitcherBats = false;
  for (int spot = 1; spot <= 9; ++spot) {
    if (counts.BattingOrderPosition(side, spot) == 10) lineup.PitcherDHSpot[side] = spot;
    if (counts.BattingOrderPosition(side, spot) == 1) pitcherBats = true;
  }
  // Decided after the loop, because the pitcher may bat later in the order than the spot recorded
  // above.
  if (pitcherBats) lineup.PitcherDHSpot[side] = 0;
}

// Before a game each fielder without a spot takes the spot he prefers
// against the opposing hand, when it is free.
void PlacePreferredSpots(int side, int last, int hand) {
  game::GameCounts& counts = game::Game().Counts;
  for (int position = 2; position <= last; ++position) {
    const int slot = counts.Fielders(side, position);
    if (slot <= 0 || InBattingOrder(side, slot, game::kLineupSpots)) continue;
    const int spot = store::Sides().SidePlayers(side, slot).PreferredBatSpot[hand];
    // When two fielders prefer the same spot, the one at the lower position number gets it, as the
    // other then finds it taken.
    if (spot < 1 || spot > game::kLineupSpots || counts.BattingOrder(side, spot) != 0) continue;
    counts.BattingOrder(side, spot) = slot;
    counts.BattingOrderPosition(side, spot) = position;
  }
}

}  // namespace

void CompleteLineup() {
  game::GameState& game = game::Game();
  game::GameCounts& counts = game.Counts;
  store::Cursors& cursor = store::Cursor();
  if (game.GameInProgress && cursor.CurrentSide > 2) cursor.CurrentSide = counts.FieldingSide;
  const int side = cursor.CurrentSide;
  bool full = true;
  for (int spot = 1; spot <= 9; ++spot) full = full && counts.BattingOrder(side, spot) > 0;
  if (full) return;
  SettleSpotCount(side);
  const int last = game.Lineup.LineupSpotCount[side];
  if (game.GameInProgress) Lineups().OpposingPitcherHand = PitcherHand(OppositeSide(side));
  const int hand = DepthHand();
  const bool outsidePlay = !(game.GameInProgress && game.GameUnderWay);
  if (outsidePlay) PlacePreferredSpots(side, last, hand);

  const int leader = HomeRunLeader(side);
  const int leaderHomeRuns = leader > 0 ? store::Sides().SidePlayers(side, leader).SeasonBatting.HR : 0;
  std::array<OrderScores, game::kLineupSpots + 1> scores{};
  for (int position = 2; position <= last; ++position) {
    const int slot = counts.Fielders(side, position);
    if (slot <= 0) continue;
    OrderScores& s = scores[static_cast<std::size_t>(position)];
    s = Score(side, slot, position, hand, leaderHomeRuns, slot == leader);
    // Zeros keep a man who already bats from being chosen a second time, since a choice needs a
    // value above 0.
    if (InBattingOrder(side, slot, last)) s = OrderScores{};
  }

  for (int k = 1; k <= 9; ++k) {
    int spot = k;
    if (!outsidePlay) {
      // During play the spots are visited from the one after BattingSpot: with 7 the order is 8,
      // 9, 1 and so on to 7.
      spot = counts.BattingSpot[side] + k;
      while (spot > 9) spot -= 9;
    }
    if (spot < 1 || counts.BattingOrder(side, spot) != 0) continue;
    int chosen = 0;
    double best = 0;
    // The window covers nine positions: 2 to 10 when last is 10, and 1 to 9 when it is 9. Entry 1
    // was never scored, so the pitcher is not given a spot here.
    for (int j = last - 8; j <= last; ++j) {
      const OrderScores& s = scores[static_cast<std::size_t>(j)];
      const double value = !outsidePlay ? s.R : spot == 1 ? s.L : spot == 2 ? s.S : spot == 3 ? s.T : s.R;
      if (value > best) {
        best = value;
        chosen = j;
      }
    }
    if (chosen == 0) continue;
    counts.BattingOrder(side, spot) = counts.Fielders(side, chosen);
    counts.BattingOrderPosition(side, spot) = chosen;
    scores[static_cast<std::size_t>(chosen)] = OrderScores{};
    if (!outsidePlay) {
      const int count = ++game.Lineup.SpotPlayerCount(side, spot);
      // The code joins the spot and the man's turn in it: the second player in spot 4 gets 4 * 20
      // + 2 = 82. A code of 1 or more is what ReadPlayer takes as being in the game.
      game.Players.GameEntryCodes(side, counts.Fielders(side, chosen)) = spot * 20 + count;
    }
  }
}

}  // namespace zephra::manager
