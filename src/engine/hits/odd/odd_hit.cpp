#include "engine/frame/play_cues.h"
#include "engine/frame/play_people.h"
#include "engine/frame/play_runners.h"
#include "engine/frame/scorebook_notation.h"
#include "engine/game/play_cues.h"
#include "engine/game/play_lines.h"
#include "engine/hits/credit_hit.h"
#include "engine/hits/hit_resolvers.h"
#include "engine/hits/odd/odd_plays.h"
#include "engine/state.h"
#include "narration/phrase_builders.h"
#include "store/random.h"

namespace zephra::engine {

namespace {

void Describe(std::string_view how) {
  GameState& g = Game();
  g.Scoring.PlayDescription = g.Play.PlayBatterName.View();
  g.Scoring.PlayDescription += how;
}

// The play at first is close and the batter beats it.
void SafeAtFirst() {
  CallSafe();
  narration::DescribeBaseHit();
  Describe(" singled on the infield");
}

}  // namespace

void DescribeOddInfieldHit() {
  GameState& g = Game();
  switch (store::RandomInt(10)) {
    case 1:
      AddPlayLine({"lined down the first base line"});
      AddPlayLine({"it hit the bag"});
      AddPlayLine({"right to ", FielderName(3), "!"});
      AddPlayLine({"it's a race to the bag"});
      SafeAtFirst();
      return;
    case 2:
      AddPlayLine({"lined down the third base line"});
      AddPlayLine({"it hit the bag"});
      AddPlayLine({"right to ", FielderName(OneIn(2) ? 5 : 6), "!"});
      AddPlayLine({"long throw to first"});
      AddPlayLine({".."});
      SafeAtFirst();
      return;
    case 3:
      AddPlayLine({"high hopper towards the mound"});
      AddPlayLine({FielderName(5), " cuts it off"});
      AddPlayLine({"he collided with ", PitcherName(), "!"});
      SetEffectSound(CurrentPlayLine(), sound::kCollision);
      g.Play.CollisionFlag = true;
      narration::DescribeBaseHit();
      g.Play.FielderPosition = OneIn(2) ? 5 : 1;
      Describe(" singled on an infield collision");
      return;
    case 4:
      AddPlayLine({"grounded between 1st and 2nd"});
      AddPlayLine({"fielded by ", FielderName(3)});
      AddPlayLine({PitcherName(), " forgot to cover the bag!"});
      narration::DescribeBaseHit();
      Describe(" singled on the infield");
      return;
    case 5:
      AddPlayLine({"lined up the middle"});
      AddPlayLine({"off the mound!"});
      AddPlayLine({"fielded by ", FielderName(3 + store::RandomInt(3))});
      AddPlayLine({"he throws to first"});
      SafeAtFirst();
      return;
    default:
      AddPlayLine({"hard on the ground up the middle"});
      AddPlayLine({"diving stop by ", FielderName(4), "!"});
      AddPlayLine({"he flips to ", FielderName(6), "!"});
      AddPlayLine({FielderName(6), " throws to first!"});
      SafeAtFirst();
      return;
  }
}

// A single the batter takes with the bases empty; four times in ten he is
// then caught off first and may be put out.
void ResolveOddHitBasesEmpty() {
  GameState& g = Game();
  g.Play.FielderPosition = 0;
  // Counted as the single off a batted runner is: no bunt hit and no game
  // count of two-out hits.
  CreditHit(HitKind::SingleOffRunner);
  AppendNotation("S ");
  if (store::RandomInt(10) <= 4) {
    if (ResolveOddSingleCaughtOffFirst()) {
      ++g.Counts.Outs;
      ++g.Counts.OutsAfterPlay;
    }
  } else {
    DescribeOddInfieldHit();
    PutBatterOn(1);
  }
  SettleBases();
}

}  // namespace zephra::engine
