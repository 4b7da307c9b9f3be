/*
 * Resolves an unusual single with the bases empty. The hit is credited and noted first; then a
 * draw sends it either to the story of a batter caught off first or to one of six infield stories.
 * The first places the batter itself when he is safe and reports an out for counting here; the
 * second only tells the play, so the batter is put on first here.
 */
#include "engine/frame/play_runners.h"
#include "engine/frame/scorebook_notation.h"
#include "engine/hits/credit_hit.h"
#include "engine/hits/hit_resolvers.h"
#include "engine/hits/odd/odd_plays.h"
#include "game/helpers/play_cue_marks.h"
#include "game/helpers/play_people.h"
#include "game/parts/lines/play_cues.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "narration/phrase_builders.h"
#include "store/basics/random.h"

namespace zephra::engine {

namespace {

// Assigns before it appends, so it replaces any earlier description; the callers run
// narration::DescribeBaseHit before it.
void Describe(std::string_view how) {
  game::GameState& g = game::Game();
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

// Draws 1 to 5 each have a story of their own, and 6 to 10 share the diving stop, which is thus
// told half the time. Credit and the runner are left to the caller.
void DescribeOddInfieldHit() {
  game::GameState& g = game::Game();
  switch (store::RandomInt(10)) {
    case 1:
      game::AddPlayLine({"lined down the first base line"});
      game::AddPlayLine({"it hit the bag"});
      game::AddPlayLine({"right to ", game::FielderName(3), "!"});
      game::AddPlayLine({"it's a race to the bag"});
      SafeAtFirst();
      return;
    case 2:
      game::AddPlayLine({"lined down the third base line"});
      game::AddPlayLine({"it hit the bag"});
      game::AddPlayLine({"right to ", game::FielderName(game::OneIn(2) ? 5 : 6), "!"});
      game::AddPlayLine({"long throw to first"});
      game::AddPlayLine({".."});
      SafeAtFirst();
      return;
    case 3:
      game::AddPlayLine({"high hopper towards the mound"});
      game::AddPlayLine({game::FielderName(5), " cuts it off"});
      game::AddPlayLine({"he collided with ", game::PitcherName(), "!"});
      // The sound is attached to the current line, so this must come before another line is added.
      game::SetEffectSound(game::CurrentPlayLine(), game::sound::kCollision);
      g.Play.CollisionFlag = true;
      narration::DescribeBaseHit();
      // The fielder is drawn from the two who collided, the third baseman or the pitcher.
      g.Play.FielderPosition = game::OneIn(2) ? 5 : 1;
      Describe(" singled on an infield collision");
      return;
    case 4:
      game::AddPlayLine({"grounded between 1st and 2nd"});
      game::AddPlayLine({"fielded by ", game::FielderName(3)});
      game::AddPlayLine({game::PitcherName(), " forgot to cover the bag!"});
      // With no throw to beat there is no "safe!" call, so SafeAtFirst is not used.
      narration::DescribeBaseHit();
      Describe(" singled on the infield");
      return;
    case 5:
      game::AddPlayLine({"lined up the middle"});
      game::AddPlayLine({"off the mound!"});
      // Draws of 1, 2 and 3 give positions 4, 5 and 6, so the first baseman is never the one who
      // throws to first.
      game::AddPlayLine({"fielded by ", game::FielderName(3 + store::RandomInt(3))});
      game::AddPlayLine({"he throws to first"});
      SafeAtFirst();
      return;
    default:
      game::AddPlayLine({"hard on the ground up the middle"});
      game::AddPlayLine({"diving stop by ", game::FielderName(4), "!"});
      game::AddPlayLine({"he flips to ", game::FielderName(6), "!"});
      game::AddPlayLine({game::FielderName(6), " throws to first!"});
      SafeAtFirst();
      return;
  }
}

// A single the batter takes with the bases empty; four times in ten he is
// then caught off first and may be put out.
void ResolveOddHitBasesEmpty() {
  game::GameState& g = game::Game();
  g.Play.FielderPosition = 0;
  // Counted as the single off a batted runner is: no bunt hit and no game
  // count of two-out hits.
  CreditHit(HitKind::SingleOffRunner);
  AppendNotation("S ");
  if (store::RandomInt(10) <= 4) {
    // False means he got back safely and already stands on a base, so nothing is placed or
    // counted. When he is out, both out counts must rise here.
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
