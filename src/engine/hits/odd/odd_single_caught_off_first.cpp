/*
 * Tells a single and what follows when the batter strays off first. The ball is placed as one of
 * four kinds of hit, the hit is described, and a draw picks the story that ends with him safe on
 * first or second, or out. FielderPosition carries the thrower from step to step, and AtFirst
 * credits the assist from it. A safe batter is put on his base here; for an out the credits and
 * notation are done here, while the out itself is returned for the caller to count.
 */
#include "engine/credits/fielding_credits.h"
#include "engine/frame/scorebook_notation.h"
#include "engine/hits/hit_context.h"
#include "engine/hits/odd/odd_plays.h"
#include "engine/hits/single_descriptions.h"
#include "engine/outcome/batted_ball_placement.h"
#include "game/helpers/crowd_reactions.h"
#include "game/helpers/play_people.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "narration/phrases/phrase_draw.h"
#include "store/basics/random.h"

namespace zephra::engine {

namespace {

void PopSingle() {
  game::CurrentPlay& play = game::Game().Play;
  play.BattedBallType = game::BattedBall::Pop;
  // Draws of 1 to 4 give the positions 3 to 6, so the default case below is the shortstop.
  play.FielderPosition = 2 + store::RandomInt(4);
  switch (play.FielderPosition) {
    case 3:
      play.HitLocation = 43;
      break;
    case 5:
      play.HitLocation = 56;
      break;
    case 4:
      play.HitLocation = game::OneIn(2) ? 43 : 64;
      break;
    default:
      play.HitLocation = game::OneIn(2) ? 64 : 56;
      break;
  }
  DescribePopSingle();
}

// The catcher's ground ball goes to the shortstop up the middle.
void CatcherToShortstop() {
  if (game::Game().Play.FielderPosition == 2) PlaceBall(64, 6);
}

bool GrounderAccepted() {
  game::CurrentPlay& play = game::Game().Play;
  // Done before the test: a catcher's ball moved up the middle then counts as one that got
  // through, instead of being refused.
  CatcherToShortstop();
  // One time in a hundred the ball is forced up the middle, a spot that passes the test whatever
  // was drawn.
  if (game::OneIn(100)) play.HitLocation = 64;
  constexpr int kThrough[] = {43, 56, 64};
  return game::OneOf(play.HitLocation, kThrough);
}

void GrounderSingle() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  play.BattedBallType = game::BattedBall::Grounder;
  PlaceUntil(game::ResultCode::GroundBall, GrounderAccepted, 64, 6);
  // Repeated after the search, so that the catcher is not left as the fielder of a ground ball
  // single.
  CatcherToShortstop();
  play.Result = game::ResultCode::Single;
  // A depth of Short is turned into Long before the ball is described; other depths stay.
  if (play.HitDepth == game::BallDepth::Short) play.HitDepth = game::BallDepth::Long;
  if (!g.PlayWithoutScreen) DescribeGrounderSingle();
}

bool BloopAccepted() {
  game::CurrentPlay& play = game::Game().Play;
  // Unlike the same step for grounders, this does not ensure acceptance: 64 is among the gaps and
  // still passes just one time in three.
  if (game::OneIn(100)) play.HitLocation = 64;
  constexpr int kOutfield[] = {7, 8, 9, 78, 89};
  constexpr int kInfield[] = {3, 4, 5, 6};
  constexpr int kGaps[] = {43, 56, 64};
  if (game::OneOf(play.HitLocation, kOutfield)) return true;
  if (game::OneOf(play.HitLocation, kInfield)) return game::OneIn(50);
  if (game::OneOf(play.HitLocation, kGaps)) return game::OneIn(3);
  return false;
}

void BloopSingle() {
  game::GameState& g = game::Game();
  g.Play.BattedBallType = game::BattedBall::Bloop;
  PlaceUntil(game::ResultCode::LineOut, BloopAccepted, 8, 8);
  g.Play.Result = game::ResultCode::Single;
  if (!g.PlayWithoutScreen) DescribeBloopSingle();
}

// Balls to the outfield or between infielders pass; one straight at an infielder or the pitcher
// passes one time in thirty, and other spots are refused.
bool LinerAccepted() {
  constexpr int kThrough[] = {7, 8, 9, 43, 56, 64, 78, 89};
  constexpr int kInfield[] = {1, 3, 4, 5, 6};
  const int location = game::Game().Play.HitLocation;
  if (game::OneOf(location, kThrough)) return true;
  return game::OneOf(location, kInfield) && game::OneIn(30);
}

void LinerSingle() {
  game::GameState& g = game::Game();
  g.Play.BattedBallType = game::BattedBall::Liner;
  PlaceUntil(game::ResultCode::LineOut, LinerAccepted, 8, 8);
  g.Play.Result = game::ResultCode::Single;
  if (!g.PlayWithoutScreen) DescribeLineDriveSingle();
}

void PlaceOddSingle() {
  // Of 1000 draws, 1 is a pop, 2 to 300 are grounders (299), 301 to 350 bloops (50) and the
  // remaining 650 liners.
  const int kind = store::RandomInt(1000);
  if (kind == 1) {
    PopSingle();
  } else if (kind <= 300) {
    GrounderSingle();
  } else if (kind <= 350) {
    BloopSingle();
  } else {
    LinerSingle();
  }
}

void RoundsFirst() { game::AddPlayLine({narration::Phrase(218), " ", game::BatterName()}); }
void DivesBack() { game::AddPlayLine({narration::Phrase(300), " ", game::BatterName()}); }

void ChangesHisMind() {
  RoundsFirst();
  game::AddPlayLine({"he's going for second"});
  game::AddPlayLine({"he changed his mind"});
}

// The shortstop takes the throw in the rundown and fires back to first.
void Rundown() {
  game::CurrentPlay& play = game::Game().Play;
  ChangesHisMind();
  game::AddPlayLine({"they have him in a rundown!"});
  // The shortstop becomes the thrower in both name and position. If the batter is then out at
  // first, AtFirst reads this 6 as the assist and the play is noted "/63 ".
  play.FielderPosition = 6;
  play.FielderNameText = game::FielderName(6);
  game::AddPlayLine({"he's hustling back to first"});
  game::AddPlayLine({play.FielderNameText.View(), " fires to first"});
}

void SafeAt(int base) {
  game::GameState& g = game::Game();
  if (base == 2) {
    g.Scoring.PlayDescription += ", to 2nd on rundown";
    DivesBack();
    // The tag is told even though he is safe; the call that follows decides it.
    game::AddPlayLine({g.Play.FielderNameText.View(), " makes the tag"});
  } else {
    DivesBack();
  }
  CallSafe();
  game::AddPlayLine({"that was close"});
  // The batter is placed here, so the caller has no base to fill when the result is not an out.
  PutBatterOn(base);
}

// The batter is tagged out: the thrower's assist, the tagger's putout and
// the pitcher's out, noted after the single.
bool OutAt(std::string_view note, int assist, int putout) {
  game::GameState& g = game::Game();
  g.Scoring.PlayDescription += note;
  DivesBack();
  // At first base FielderNameText still names the thrower, so no tag is told there. At second it
  // names the shortstop, who makes the tag.
  if (putout != 3) game::AddPlayLine({g.Play.FielderNameText.View(), " makes the tag"});
  CallOut(game::OneIn(2) ? "out!" : "they got him!");
  CreditPitcherOut();
  g.Scoring.AssistPosition = assist;
  CreditAssist();
  g.Scoring.PutoutPosition = putout;
  CreditPutout();
  // An assist by the first baseman and a putout by the shortstop give "/36 ".
  const char fielders[] = {'/', static_cast<char>('0' + assist), static_cast<char>('0' + putout), ' ', '\0'};
  AppendNotationAsIs(fielders);
  return true;
}

bool AtFirst(std::string_view note) {
  if (game::OneIn(2)) {
    SafeAt(1);
    return false;
  }
  // The thrower must still be in FielderPosition at this point: with the center fielder, 8, the
  // out is noted "/83 ".
  return OutAt(note, game::Game().Play.FielderPosition, 3);
}

}  // namespace

bool ResolveOddSingleCaughtOffFirst() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  // The play's own result is put aside while the ball is placed as a single, and is restored
  // before the story, so the caller finds it unchanged.
  const game::ResultCode kept = play.Result;
  play.Result = game::ResultCode::Single;
  PlaceOddSingle();
  play.Result = kept;
  g.Scoring.PlayDescription = play.PlayBatterName.View();
  g.Scoring.PlayDescription += " singled ";
  g.Scoring.PlayDescription += SingleLocationText(play.HitLocation);
  game::AddPlayLine({"base hit"});
  // Read after the placement, which sets the fielder; stories 1 and 4 to 10 print this name as the
  // thrower.
  play.FielderNameText = game::FielderName(play.FielderPosition);
  bool out = false;
  // Draws 1, 2 and 3 each have their own story, and the other seven share the plain throw behind
  // him. Each story ends in an even draw between safe and out.
  const int story = store::RandomInt(10);
  if (story == 1) {
    ChangesHisMind();
    game::AddPlayLine({"he's hustling back to first"});
    game::AddPlayLine({play.FielderNameText.View(), " fires to first!"});
    out = AtFirst(", out off 1st");
  } else if (story == 2) {
    Rundown();
    out = AtFirst(", out off 1st");
  } else if (story == 3) {
    Rundown();
    game::AddPlayLine({"now ", game::BatterName(), " is going back to 2nd"});
    if (game::OneIn(3)) {
      game::AddPlayLine({"back to 1st"});
      game::AddPlayLine({"back to 2nd"});
    }
    // The first baseman holds the ball while the throw is told; then position and name pass to the
    // shortstop, so that the tag line names the receiver. OutAt is given both positions directly.
    play.FielderPosition = 3;
    game::AddPlayLine({game::FielderName(3), " throws to second"});
    play.FielderPosition = 6;
    play.FielderNameText = game::FielderName(6);
    if (game::OneIn(2)) {
      SafeAt(2);
    } else {
      // The first baseman threw and the shortstop tagged him.
      out = OutAt(", out trying for 2nd", 3, 6);
    }
  } else {
    RoundsFirst();
    game::AddPlayLine({play.FielderNameText.View(), " throws to first!"});
    game::AddPlayLine({game::BatterName(), " is heading back to 1st"});
    out = AtFirst(", out off first");
  }
  if (!g.PlayWithoutScreen) game::SetCrowdReaction();
  return out;
}

}  // namespace zephra::engine
