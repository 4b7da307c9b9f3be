#include "game/state.h"
#include "manager/lineups/lineup_facts.h"
#include "manager/pinch_hit/candidate_score.h"
#include "manager/pinch_hit/pinch_hit_facts.h"
#include "manager/pinch_hit/pinch_hitter.h"
#include "manager/relief/relief_facts.h"
#include "manager/state.h"
#include "store/state/state.h"

namespace zephra::manager {

namespace {

ChoiceContext Read(int side, int other) {
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  ChoiceContext x;
  x.side = side;
  x.spot = c.BattingSpot[side];
  x.batter = c.BattingOrder(side, x.spot);
  x.batterRecord = &PlayerOf(side, x.batter);
  x.position = c.BattingOrderPosition(side, x.spot);
  x.halfInningPosition = g.Records.HalfInningStartPositions(side, x.spot);
  x.pitcherHand = PlayerOf(other, c.Fielders(other, 1)).Throws.bytes[0] == 'L' ? 1 : 2;
  x.batterHand = BatsFrom(*x.batterRecord, x.pitcherHand);
  x.inning = c.Inning;
  x.scheduled = c.ScheduledInnings;
  x.margin = c.TeamRuns[side] - c.TeamRuns[other];
  x.runnerInScoringPosition = c.RunnerOnBase[2] != 0 || c.RunnerOnBase[3] != 0;
  x.pinchHitterIn = g.PlateAppearance.PinchHitterIn;
  x.pinchHitters = Bench().PinchHitterCount;
  x.pitcherBattersFaced = GamePitchingLine(other, c.Fielders(other, 1)).BattersFaced;
  x.pitcherJustIn = LastLogLineEndsWith("pitching");
  const int team = store::Sides().SideTeam[side];
  x.teamSeason = store::Teams(team).Season;
  x.modernFactor = x.teamSeason < 2022 ? 1 : 0.4;
  x.teamGames = TeamGamesPlayed(team);
  x.requireRest = store::League().LeagueRules.RequireRest == 1;
  return x;
}

// The batter goes in any case: a platoon player facing the wrong hand with
// the bench to spare, an empty spot or a man who has left, a pitcher past
// his card's inning or losing without finishing games.
bool MustReplace(const ChoiceContext& x) {
  bool must = false;
  if (x.SpotFilled() && x.pinchHitters > 0 && x.inning > 1 && x.position != 1 &&
      LimitedAgainst(*x.batterRecord, x.pitcherHand)) {
    must = !(x.pinchHitters < 2 && x.inning < 6);
  }
  if (!x.SpotFilled() || store::Sides().UsedInGame(x.side, x.batter) == 1) must = true;
  if (!x.SpotFilled() || x.batter != game::Game().Counts.Fielders(x.side, 1)) return must;
  const store::PitchingStatLine& real = x.batterRecord->Pitching[1];
  const double ratio = real.CG / (real.GS + 0.01);
  Relief().CompleteGameRatio = ratio;
  const int v = x.batterRecord->PinchHitForWhen[ScoreSituation(x.margin)];
  if (v != 0 && x.inning >= v) must = true;
  const int trail = -x.margin;
  if ((ratio < 0.3 && trail >= 3 && x.inning > 5) || (ratio < 0.4 && trail >= 4 && x.inning > 4) ||
      (ratio < 0.5 && trail >= 5 && x.inning > 3)) {
    must = true;
  }
  return must;
}

// The batter's worth against this pitcher, less on a small sample or
// against a pitcher of his own hand.
double BatterWorth(const ChoiceContext& x) {
  const store::PlayerRecord& batter = *x.batterRecord;
  const store::BattingStatLine& vsHand = batter.Batting(1, x.pitcherHand);
  double value = HittingValue(batter, x.pitcherHand);
  if (vsHand.AB < 15) value *= 0.5;
  if (vsHand.H < 5) value *= 0.5;
  const bool sameHand = x.batterHand == x.pitcherHand;
  if (sameHand) {
    value *= 0.95;
    if (x.pitcherBattersFaced == 0 && x.pinchHitterIn) value *= 0.9;
  }
  if (x.pitcherJustIn && x.pitcherBattersFaced == 0 && sameHand) value *= 0.8;
  if (x.mustReplace) value = 0;
  if (x.SpotFilled() && x.batter == game::Game().Counts.Fielders(x.side, 1)) value *= 0.01;
  return value;
}

// The roster in slot order: the highest score wins, the lower slot on a
// tie, a score of 0 never; a first choice ends the search at once.
int Search(const ChoiceContext& x) {
  int chosen = 0;
  double best = 0;
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    bool first = false;
    const std::optional<double> score = ScoreCandidate(x, slot, first);
    if (first) {
      PinchHit().FirstChoicePinchHitterFound = true;
      return slot;
    }
    if (score && *score > best) {
      chosen = slot;
      best = *score;
    }
  }
  return chosen;
}

}  // namespace

void ChoosePinchHitter() {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  store::Cursors& cursor = store::Cursor();
  PinchHitTables& pinch = PinchHit();
  const int side = c.BattingSide;
  const int other = c.FieldingSide;
  if (side < 1 || side > 2 || other != 3 - side || c.BattingSpot[side] < 1 || c.BattingSpot[side] > 9) return;
  const int saved = cursor.PlayerSlot;
  pinch.FirstChoicePinchHitterFound = false;
  cursor.CurrentSide = side;
  Bench().OtherSide = other;
  ChoiceContext x = Read(side, other);
  pinch.PitcherHand = x.pitcherHand;
  c.CurrentPitcher = c.Fielders(other, 1);
  Bench().PitcherGameBattersFaced = x.pitcherBattersFaced;
  x.mustReplace = MustReplace(x);
  pinch.MustReplaceBatter = x.mustReplace;
  pinch.ChosenPinchHitter = 0;
  pinch.PinchHitterValue = 0;
  // A computer offence facing a person's defence makes no substitution the
  // set-up reserves to people.
  const bool reserved = g.SideManagerType[side] == game::ManagerType::Computer &&
                        g.SideManagerType[other] == game::ManagerType::Human && store::Setup().HumanSubsOnly == 1 &&
                        g.ZoomTarget == std::string_view("N");
  if (!reserved) {
    x.batterValue = BatterWorth(x);
    pinch.BatterValue = x.batterValue;
    pinch.ChosenPinchHitter = Search(x);
    if (pinch.ChosenPinchHitter > 0) pinch.PinchHitterValue = HittingValue(PlayerOf(side, pinch.ChosenPinchHitter), x.pitcherHand);
  }
  cursor.PlayerSlot = saved;
}

}  // namespace zephra::manager
