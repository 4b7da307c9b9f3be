/*
 * Answers whether a side's coming batter calls for the full pinch-hit decision.
 * CheckPinchHitNeeded first tries the cases that settle the matter at once, then lets the
 * remaining rules raise or lower a flag. Along the way it refreshes the shared current batter and
 * pitcher, the pitcher's line for the game, both hands and the relief figures. An early answer
 * leaves the later ones of these as they were.
 */
#include "game/state.h"
#include "manager/game_decisions.h"
#include "manager/pinch_hit/pinch_hit_case.h"
#include "manager/pinch_hit/pinch_hit_facts.h"
#include "manager/relief/relief_facts.h"
#include "manager/state.h"
#include "store/state/state.h"

namespace zephra::manager {

namespace {

// The complete-game ratio of the side's pitcher, with the bonus of the old
// game; true when his card's inning or the score already says he goes.
bool PitcherGoes(int side, const store::PlayerRecord& p, int margin, int inning) {
  // The ratio is 0 once the side has used a second pitcher, so such a man meets the lowest limit
  // of every score rule below. A ratio of 0.15 when trailing by three in the sixth passes the
  // second rule; a ratio of 0.25 would need a deficit of four.
  const double ratio = StarterCompleteGames(p, game::Game().PitchersUsedCount[side] == 1);
  Relief().CompleteGameRatio = ratio;
  // A 0 on the card names no inning and leaves the answer to the score rules.
  const int v = p.PinchHitForWhen[ScoreSituation(margin)];
  if (v != 0 && inning >= v) return true;
  const int trail = -margin;
  return (ratio < 0.1 && trail >= 2 && inning > 6) || (ratio < 0.2 && trail >= 3 && inning > 5) ||
         (ratio < 0.3 && trail >= 4 && inning > 4) || (ratio < 0.4 && trail >= 5 && inning > 3);
}

bool ComputerRunsBothOffences(int side) {
  const store::SetupRecord& setup = store::Setup();
  return game::Game().SideManagerType[side] == game::ManagerType::Computer && setup.HumanSubsOnly != 1 &&
         setup.ComputerManagesBothOffenses == 1;
}

// A reliever who faced nobody yet, against a batter of the other hand late:
// the defence has just brought him in.
bool FreshRelieverLate(const game::GameState& g, int other, int pitcher, bool sameHand) {
  const game::GameCounts& c = g.Counts;
  const bool started = c.Inning > 1 || c.Outs > 0 || c.RunnerOnBase[1] != 0 || c.RunnerOnBase[2] != 0 ||
                       c.RunnerOnBase[3] != 0;
  return !sameHand && PlayerOf(other, pitcher).Pitching[3].BF == 0 && started && c.Inning > 6;
}

}  // namespace

bool CheckPinchHitNeeded(int side) {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  store::Cursors& cursor = store::Cursor();
  const store::SetupRecord& setup = store::Setup();
  if (!g.PlayWithoutScreen && setup.HumanSubsOnly == 1 && g.ZoomTarget == std::string_view("N")) return false;
  // Side and spot index the tables below, so they are checked before anything is read or written.
  if (side < 1 || side > 2 || c.BattingSpot[side] < 1 || c.BattingSpot[side] > 9) return false;
  const int other = 3 - side;
  const store::SideCursor sideCursor(side);
  const int spot = c.BattingSpot[side];
  const int batter = c.BattingOrder(side, spot);
  c.CurrentBatter = batter;
  cursor.PlayerSlot = batter;
  // The pitcher on the mound leaves here, so the later rules for position 1 see only a batter
  // whose spot says pitcher while someone else holds that fielding position.
  if (batter == 0 || batter == c.Fielders(side, 1)) return true;
  const int pitcher = c.Fielders(other, 1);
  c.CurrentPitcher = pitcher;
  const GamePitching facing = GamePitchingLine(other, pitcher);
  Bench().PitcherGameBattersFaced = facing.BattersFaced;
  Bench().PitcherGameOuts = facing.Outs;
  // A pinch hitter just went in; a pitcher just came in to face him.
  if (LastLogLineEndsWith("batting")) return false;
  if (facing.BattersFaced == 0 && LastLogLineEndsWith("pitching")) return true;

  const store::PlayerRecord& p = PlayerOf(side, batter);
  const int position = c.BattingOrderPosition(side, spot);
  const int margin = c.TeamRuns[side] - c.TeamRuns[other];
  bool flag = false;
  if (position == 1) {
    if (PitcherGoes(side, p, margin, c.Inning)) return true;
    flag = TendencyAllows(TendencyOf(side, 7), c.Inning);
  }
  PinchHitTables& pinch = PinchHit();
  pinch.PitcherHand = PlayerOf(other, pitcher).Throws.bytes[0] == 'L' ? 1 : 2;
  pinch.BatterHand = BatsFrom(p, pinch.PitcherHand);
  const int hand = pinch.PitcherHand;
  const bool sameHand = pinch.BatterHand == hand;
  // After this line a batter of the pitcher's own hand can only be met in the first three innings.
  if (sameHand && c.Inning >= 4) return true;

  const bool limited = LimitedAgainst(p, hand);
  if (position >= 2 && position <= 9 && BenchAt(position) > 0 && limited) flag = true;
  if (c.Inning > 1 && position != 1) {
    const store::BattingStatLine& vsHand = p.Batting(1, hand);
    // Ten hits and five walks in 50 at-bats give 15 / 56, about 0.268, and raise the flag. The
    // added 1 keeps the divisor above zero, and a man with no record scores 0 and is flagged too.
    if (static_cast<double>(vsHand.H + vsHand.BB) / (vsHand.BB + vsHand.AB + 1) < 0.291) flag = true;
    // The tendency has the last word here: it also clears a flag raised by the bench rule above.
    if (!TendencyAllows(TendencyOf(side, 8), c.Inning)) flag = false;
  }
  const int used = g.PitchersUsedCount[side];
  if (position == 1) {
    // An estimate of 95 with 70 thrown leaves 25, which is under 30 and raises the flag. The
    // figure is stored for the relief tables as well.
    const int left = store::FatigueTables().EstimatedPitchCount(side, batter) - g.PitchesThrown(side, batter);
    Relief().PitchesLeft = left;
    if (left < 30 || c.Inning > 4 || used > 1) flag = true;
  }
  if (ComputerRunsBothOffences(side)) flag = true;
  // This branch ignores the flag gathered so far. Since same-hand batters from the fourth inning
  // on have already been answered, it can say yes only in the first three.
  if (g.PlateAppearance.PinchHitterIn) {
    // The defence answers a pinch hitter only with a fresh pitcher of his hand.
    const GamePitching again = GamePitchingLine(other, pitcher);
    Bench().PitcherGameBattersFaced = again.BattersFaced;
    Bench().PitcherGameOuts = again.Outs;
    return !(again.BattersFaced >= 1 || !sameHand);
  }
  // The finer rules above thus matter only for a batter at position 2 or higher, in the first five
  // innings, who is not limited against this hand, with the screen on.
  if (position <= 1 || c.Inning > 5 || limited || g.PlayWithoutScreen) flag = true;
  if (FreshRelieverLate(g, other, pitcher, sameHand)) flag = true;
  return flag || ComputerRunsBothOffences(side);
}

}  // namespace zephra::manager
