/*
 * Scores one bench player as a pinch hitter for the spot, through tests that drop him and weights
 * that add to or multiply a running score. `ScoreCandidate` passes one `Candidate` through the
 * steps in a fixed order. That order matters: a factor shrinks what was added before it but not
 * what is added later. `R` and `U` draw, so the same player can score differently on another call,
 * and moving a test changes which draws are made.
 */
#include "manager/pinch_hit/candidate_score.h"

#include <cstdlib>

#include "game/state.h"
#include "manager/lineups/lineup_facts.h"
#include "manager/pinch_hit/pinch_hit_case.h"
#include "manager/pinch_hit/pinch_hit_facts.h"
#include "manager/state.h"
#include "store/state/state.h"

namespace zephra::manager {

namespace {

using pinch::R;
using pinch::U;

// One bench player as the search weighs him.
struct Candidate {
  int slot = 0;
  const store::PlayerRecord* p = nullptr;
  int rank = 0;   // his pinch-hit rank against the pitcher's hand, 15 first
  int main = 10;  // his main position
  // `OutHits` compares this figure as it comes from `HittingValue`; `HittingWorth` then shrinks it
  // on a small sample, and the later steps read the reduced figure.
  double value = 0;
  double x = 1;  // his score

  int AtBats() const { return p->SeasonBatting.AB; }
  int Hits() const { return p->SeasonBatting.H; }
  int OutsPitched() const { return p->Pitching[1].Outs; }
  bool Pitched() const { return p->Pitching[1].G > 3 || p->Pitching[1].BF > 10; }
  int GamesAt(int position) const { return RealGamesAt(*p, position); }
  // The tests look for values above 98, beyond a calendar month, so an ordinary return month
  // brings no rest penalty.
  int RestMarker() const { return p->ReturnMonth; }
};

bool FieldPosition(int position) { return position >= 2 && position <= 9; }

bool InGameToday(const ChoiceContext& x, int slot, const store::PlayerRecord& p) {
  const game::GameState& g = game::Game();
  return g.Players.GameEntryCodes(x.side, slot) > 0 || store::Sides().UsedInGame(x.side, slot) == 1 ||
         g.PitchesThrown(x.side, slot) > 0 || slot == x.batter || p.BattingExtra[3].G > 0 || p.Pitching[3].G > 0;
}

// Who may be tried at all, before his hitting is looked at.
bool Eligible(const ChoiceContext& x, const Candidate& c) {
  const store::PlayerRecord& p = *c.p;
  if (p.Team != store::Sides().SideTeam[x.side] || p.Inactive == 1 || InGameToday(x, c.slot, p)) return false;
  // When the batter need not go and there is a choice of pinch hitters, a man needs either the
  // rank or the at-bats; falling short of both drawn limits rules him out.
  if (!x.mustReplace && x.pinchHitters > 1 && c.rank <= R(9) && c.AtBats() < R(100) + 100) return false;
  // Against a pitcher brought in to face the pinch hitter, only a hitter
  // with the platoon edge, or a switch hitter, will do.
  if (!x.pinchHitterIn) return true;
  const char bats = static_cast<char>(p.Bats.bytes[0]);
  return PlatoonEdge(p, x.pitcherHand) || (bats != 'L' && bats != 'R');
}

// He must out-hit the batter by enough.
bool OutHits(const ChoiceContext& x, const Candidate& c) {
  if (x.mustReplace) return true;
  // The second draw is made only when the first gives 1, so reordering these conditions would
  // alter the sequence of draws.
  if (x.inning < 9 && x.teamSeason < 2022 && R(2) == 1 && c.rank < R(7)) return false;
  const double bv = x.batterValue;
  if (c.value < bv + 0.011 + 0.011 * U()) return false;
  const double y = x.modernFactor;
  // A designated hitter's spot asks for a wider margin. With a batter at 0.300 and a factor of 1,
  // the candidate needs 0.331 plus the drawn part, and must not bat from the side the pitcher
  // throws with.
  return !(x.halfInningPosition == 10 &&
           (c.value < bv + 0.031 * y + 0.031 * U() || BatsLikePitcherThrows(*c.p, x.pitcherHand)));
}

// Rank outweighs the rest here. Late in a close game, a man of rank 15 with the handedness bonus
// goes from 1 to 11 and then to 15011. For a designated hitter's spot the depth rank at position
// 10 takes the place of the pinch-hit rank.
void RankWeight(const ChoiceContext& x, Candidate& c) {
  const store::PlayerRecord& p = *c.p;
  if (c.rank > 0 || (c.OutsPitched() / 3.0 < 3 && c.AtBats() > 50)) {
    if (!BatsLikePitcherThrows(p, x.pitcherHand)) c.x += 10;
  }
  if (x.halfInningPosition == 10) {
    c.x += 1000 * p.DepthRank(10, x.pitcherHand);
  } else if (x.inning < R(2) + 6) {
    // Early on, with nobody in scoring position, the weight per rank is drawn instead of fixed at
    // 1000, which loosens the order of the ranks.
    const double w = x.runnerInScoringPosition ? 1000 : R(250) + 750;
    c.x = w * c.rank + c.x;
  } else {
    c.x += 1000 * c.rank;
  }
  // The best pinch hitters are saved in a lopsided game.
  const int margin = std::abs(x.margin);
  if (margin > 4 && c.rank >= R(5) + 10) c.x *= 0.2;
  // Beyond a margin of 6 both cuts can apply, turning 15011 into about 30. Each line draws its own
  // rank limit, so one may apply without the other.
  if (margin > 6 && c.rank >= R(5) + 10) c.x *= 0.01;
}

// The hitting he brings, discounted on a small sample; false when it is not
// enough.
bool HittingWorth(const ChoiceContext& x, Candidate& c) {
  // The sample is his at-bats against this hand only. A value of 0.400 on 30 at-bats counts as
  // 0.280 and adds 140 plus 3 to the score.
  const int sample = c.p->Batting(1, x.pitcherHand).AB;
  if (sample <= 10) {
    c.value *= 0.5;
  } else if (sample <= 30) {
    c.value *= 0.7;
  } else if (sample <= 50) {
    c.value *= 0.9;
  }
  c.x = c.x + 500 * c.value + sample / 10.0;
  // This floor holds even when the batter must be replaced; the comparisons with the batter below
  // do not.
  if (c.value < 0.081 + 0.061 * U()) return false;
  if (x.mustReplace) return true;
  const double bv = x.batterValue;
  const double y = x.modernFactor;
  const int before = x.scheduled - x.inning;
  if (before > 0) {
    // The earlier the inning, the more he must out-hit the batter. In the sixth of nine, three
    // innings remain, so a batter at 0.300 and a factor of 1 call for 0.461 plus the drawn part.
    // Five or more remaining innings share the last margin.
    constexpr double kMargins[] = {0, 0.101, 0.131, 0.161, 0.191, 0.221};
    const double m = kMargins[before > 5 ? 5 : before] * y;
    if (c.value < bv + m + 0.051 * U()) return false;
  }
  if (!x.pinchHitterIn) return c.value >= bv + 0.071 * y + 0.031 * U();
  if (c.value < bv + 0.051 * y + 0.021 * U()) return false;
  return !(x.batterHand == x.pitcherHand && c.value < bv + 0.021 * y + 0.021 * U());
}

// A bench bat the manager sends up first.
bool FirstChoice(const ChoiceContext& x, const Candidate& c) {
  if (c.rank != 15 || c.value <= x.batterValue + 0.091 * x.modernFactor + 0.091 * U()) return false;
  const store::PlayerRecord& p = *c.p;
  // The added 0.1 keeps a man without games from causing a division by zero.
  const double games = p.BattingExtra[1].G + 0.1;
  int fieldGames = 0;
  for (int position = 2; position <= 9; ++position) fieldGames += c.GamesAt(position);
  // Fewer than two trips to the plate a game and fielding in under half of them mark a man used
  // mainly off the bench. With 40 games, 45 at-bats, 5 walks and 10 games in the field, he gets
  // about 1.25 and 0.25 and passes.
  return (c.AtBats() + p.SeasonBatting.BB) / games < 2 && fieldGames / games < 0.5;
}

// He also plays the spot's position, and the batter is weak against the hand.
void PositionFit(const ChoiceContext& x, Candidate& c) {
  const int q = x.halfInningPosition;
  if (c.value <= x.batterValue || !FieldPosition(q) || c.GamesAt(q) == 0 || c.OutsPitched() >= 20 ||
      c.p->Batting(1, x.pitcherHand).H <= 4 || c.rank < R(5)) {
    return;
  }
  const store::PlayerRecord& batter = *x.batterRecord;
  c.x = 3 * c.x + 100;
  // A factor of 0 for a limited hitter wipes the score at each step passed below, leaving just the
  // 1000 added last.
  double k = LimitedAgainst(batter, x.pitcherHand) ? 0 : c.rank > 0 ? 1.5 : 1;
  if (c.rank > 0) {
    if (x.pitcherHand == 2 && batter.LimitBattingVsLHP == 1) k *= 2;
    if (x.pitcherHand == 1 && batter.LimitBattingVsRHP == 1) k *= 2;
  }
  if (x.pitcherJustIn && x.pitcherBattersFaced == 0 && x.batterHand != x.pitcherHand) k *= 2;
  // Each tenth his value reaches multiplies and adds once more. A value of 0.35 passes three
  // steps: with a factor of 1.5, a score of 100 becomes 1150, 2725 and then 5087.5.
  for (int step = 1; step <= 6; ++step) {
    if (step / 10.0 <= c.value) c.x = c.x * k + 1000;
  }
}

// A man who has batted past his share of the season's at-bats rests.
void UsageTarget(const ChoiceContext& x, Candidate& c) {
  const store::PlayerRecord& p = *c.p;
  const double games = x.teamGames + 1.0;
  if (x.mustReplace || x.pinchHitters <= 2 || p.TargetAtBats <= 1 || x.inning >= 9 || x.teamGames <= R(5) + 5 ||
      games / EraSeasonGames(p) >= 1.1 || c.rank > R(5) + 5) {
    return;
  }
  // A player whose season length was never set counts a full season.
  const double share = games / SeasonGamesOrFull(store::UsageTables().SideSeasonGames(x.side, c.slot));
  const double target = p.TargetAtBats;
  // After 80 of 162 games the share is 81/162, so a target of 200 at-bats expects 100 by now. With
  // two men on the bench for the position, 106 used is over the 1.05 limit and he rests.
  const double expected = share * (target > 0 ? target : c.AtBats());
  const int used = ReplayAtBats(p);
  if (used <= 10 || used <= 0.05 * target || x.pinchHitterIn) return;
  const int n = BenchAt(x.halfInningPosition);
  // The more cover there is, the smaller the excess that counts. Each clause needs at least one
  // bench man, so without cover he is not cut, however much he has batted.
  const bool over = (used > 1.01 * expected && n > 2) || (used > 1.05 * expected && n > 1) ||
                    (used > 1.1 * expected && n > 0) || (used > (0.1 + U()) * target && used > 1.01 * expected && n > 1) ||
                    (used > (0.3 + U()) * target && used > 1.01 * expected && n > 0);
  if (over) c.x *= 0.01;
}

// A bench player the defence may still need stays there early on.
void BenchProtection(const ChoiceContext& x, Candidate& c, double x0) {
  const int q = x.halfInningPosition;
  const store::PlayerRecord& p = *c.p;
  if (q == c.main || q == 10 || x.mustReplace || x.pinchHitters <= 2 || x.inning > x.scheduled - 1 ||
      x.pinchHitterIn || (FieldPosition(q) && c.GamesAt(q) <= 2)) {
    return;
  }
  if (p.Batting(1, x.pitcherHand).AB < 3) c.x *= 0.01;
  if (c.rank == 0 && c.Pitched()) c.x *= 0.001;
  if (LimitedAgainst(p, x.pitcherHand)) c.x *= 0.001;
  if (x.inning <= 5) {
    // The cuts multiply over the positions he has played. For an empty spot, a position with no
    // bench man costs 0.1 times 0.5, and one with a single man costs 0.5.
    for (int j = 2; j <= 9; ++j) {
      if (c.GamesAt(j) == 0) continue;
      if (BenchAt(j) < 1) c.x *= 0.1;
      if (BenchAt(j) < 1 && x.SpotFilled()) c.x = 0;
      if (BenchAt(j) < 2) c.x *= 0.5;
    }
  }
  if (p.UseAsLateDefensiveSub == 1 && x.inning <= x.scheduled - 2 && c.rank <= R(4) + 3) {
    c.x *= 0.25;
    if (x.margin > 0) {
      c.x *= 0.1;
    } else if (x.margin == 0 && x.inning < 8) {
      c.x *= 0.05;
    }
  }
  if (x.requireRest && c.RestMarker() > 98) c.x = 0;
  // `x0` is the score before the usage cut, so this floor limits that cut as well as the ones
  // above: from 5000 he keeps at least 500 here. The cuts below come after the floor and are not
  // held by it.
  if (c.x < 0.1 * x0) c.x = 0.1 * x0;
  if (c.x < 1 && x0 > 0) c.x = 1;
  if (x.SpotFilled() && c.rank == 0 && c.AtBats() == 0) c.x = 0;
  if (c.AtBats() < 10) c.x *= 0.0001;
  // Below five at-bats both factors apply, a hundred-millionth in all.
  if (c.AtBats() < 5) c.x *= 0.0001;
  if (c.RestMarker() > 98) c.x *= 0.001;
}

// Catchers are kept for catching; the catcher's spot wants a catcher.
void Catchers(const ChoiceContext& x, Candidate& c) {
  const int q = x.halfInningPosition;
  if (q != 2 && (c.GamesAt(2) > 2 || c.main == 2)) {
    c.x *= 0.0001;
    if (x.inning <= x.scheduled - 1) c.x = 0;
  }
  // A zero here is a low score and not a refusal: the additions below and in `LastWeights` can
  // still lift him, which matters when an empty spot has to be filled.
  if (c.AtBats() < 10 || c.Hits() < 3 || (c.rank == 0 && c.OutsPitched() > 9)) c.x = 0;
  c.x *= store::UsageTables().AlternateRealityFactor(x.side, c.slot);
  if (!x.SpotFilled()) {
    if (c.GamesAt(1) == 0) c.x += 1000;
    if (c.main != 2) c.x += R(10);
  }
  if (q == 2 && c.main != 2 && x.inning <= x.scheduled - 1) c.x *= 0.0001;
  if (c.main == 2 && q != 2) c.x *= 0.0001;
}

void ThinPositionsEarly(const ChoiceContext& x, Candidate& c) {
  const int q = x.halfInningPosition;
  if (!FieldPosition(q) || x.inning >= 6 || c.GamesAt(q) >= 3) return;
  for (int i = 2; i <= 9; ++i) {
    // Three other thin positions that he has played leave 0.729 of his score.
    if (i != q && c.GamesAt(i) > 4 && BenchAt(i) < 2) c.x *= 0.9;
  }
}

void FieldingAtTheSpot(const ChoiceContext& x, Candidate& c) {
  const int q = x.halfInningPosition;
  if (!FieldPosition(q) || x.inning >= x.scheduled || c.value <= x.batterValue ||
      store::FieldingTables().FieldingValues(x.side, c.slot)[q] < R(3) + 3) {
    return;
  }
  // The factors build up with experience: 1.3 from 3 games at the position, 1.69 from 10 and about
  // 2.2 from 30.
  for (int games : {2, 9, 29}) {
    if (c.GamesAt(q) > games) c.x *= 1.3;
  }
}

// Batting for the pitcher, or for a man who must go, a real hitter counts.
void HitterWanted(const ChoiceContext& x, Candidate& c) {
  if (!(x.mustReplace || x.position == 1) || c.main == 1) return;
  double bonus = 0;
  // With 200 at-bats and 50 hits the bonus is 21 plus 5 plus 1000, or 1026. A man who has pitched
  // ten outs or more misses the at-bat part.
  if (c.OutsPitched() < 10 && c.AtBats() > 10) bonus = c.AtBats() / 10.0 + 1;
  bonus = bonus + c.Hits() / 10.0 + 1000;
  if (c.RestMarker() == 99) bonus *= 0.01;
  c.x += bonus;
}

void LastWeights(const ChoiceContext& x, Candidate& c) {
  const store::PlayerRecord& p = *c.p;
  if (x.requireRest && c.RestMarker() > 98 && !x.pinchHitterIn) c.x *= 0.5;
  // Added before the cuts that follow, so a limited hitter's bonus shrinks along with the rest of
  // his score.
  HitterWanted(x, c);
  if (LimitedAgainst(p, x.pitcherHand)) c.x *= 0.001;
  // A switch hitter is preferred when a pinch hitter is replaced.
  if (x.pinchHitterIn && PlatoonEdge(p, x.pitcherHand)) c.x *= 0.001;
  if (x.position == 1 || x.position == 10) {
    bool coverNeeded = false;
    // One position he has played more than four times, with fewer than two bench men left for it,
    // is enough to hold him back.
    for (int i = 2; i <= 9; ++i) coverNeeded = coverNeeded || (c.GamesAt(i) > 4 && BenchAt(i) < 2);
    if (coverNeeded) {
      c.x *= 0.01;
    } else if (c.main != 1) {
      // Well above the plain rank weight of 15 times 1000, so a man not needed in the field can
      // pass a better-ranked one who is.
      c.x += 100000;
    }
  }
  const HittingRates rates = RealRatesAgainst(p, x.pitcherHand);
  if (c.main >= 2 && c.x < 0.003 * rates.average + rates.onBase + rates.slugging) {
    c.x = 0.03 * rates.average + rates.onBase + rates.slugging;
  }
  if (c.rank > 0 && c.value > x.batterValue + 0.071 * x.modernFactor) c.x += 100000;
  if (c.rank == 0) c.x *= 0.5;
}

}  // namespace

std::optional<double> ScoreCandidate(const ChoiceContext& x, int slot, bool& firstChoice) {
  Candidate c;
  c.slot = slot;
  c.p = &store::Sides().SidePlayers(x.side, slot);
  c.rank = c.p->PinchHitRank[x.pitcherHand];
  if (!Eligible(x, c)) return std::nullopt;
  c.value = HittingValue(*c.p, x.pitcherHand);
  if (!OutHits(x, c)) return std::nullopt;
  c.main = MainPosition(*c.p);
  RankWeight(x, c);
  if (!HittingWorth(x, c)) return std::nullopt;
  if (c.rank == 0 && c.Pitched()) c.x *= 0.001;
  // The first choice leaves before the usage, bench and catcher cuts, so his score cannot be
  // compared with the others'. The flag is only ever set here, so the caller must clear it
  // beforehand.
  if (FirstChoice(x, c)) {
    firstChoice = true;
    return c.x;
  }
  PositionFit(x, c);
  // Kept from before `UsageTarget`, since `BenchProtection` measures its floor against it.
  const double x0 = c.x;
  UsageTarget(x, c);
  BenchProtection(x, c, x0);
  Catchers(x, c);
  ThinPositionsEarly(x, c);
  if (!x.mustReplace && x.SpotFilled() && c.main == 2 && x.halfInningPosition != 2 && c.rank <= R(3) + 3) {
    return std::nullopt;
  }
  FieldingAtTheSpot(x, c);
  LastWeights(x, c);
  return c.x;
}

}  // namespace zephra::manager
