#include "engine/credits/fielding_credits.h"
#include "engine/frame/play_people.h"
#include "engine/frame/scorebook_notation.h"
#include "engine/game/play_lines.h"
#include "engine/hits/hit_context.h"
#include "engine/hits/odd/odd_plays.h"
#include "engine/hits/single_descriptions.h"
#include "engine/outcome/batted_ball_placement.h"
#include "engine/state.h"
#include "gamescreen/crowd_reactions.h"
#include "store/random.h"

namespace zephra::engine {

namespace {

void PopSingle() {
  CurrentPlay& play = Game().Play;
  play.BattedBallType = BattedBall::Pop;
  play.FielderPosition = 2 + store::RandomInt(4);
  switch (play.FielderPosition) {
    case 3:
      play.HitLocation = 43;
      break;
    case 5:
      play.HitLocation = 56;
      break;
    case 4:
      play.HitLocation = OneIn(2) ? 43 : 64;
      break;
    default:
      play.HitLocation = OneIn(2) ? 64 : 56;
      break;
  }
  DescribePopSingle();
}

// The catcher's ground ball goes to the shortstop up the middle.
void CatcherToShortstop() {
  if (Game().Play.FielderPosition == 2) PlaceBall(64, 6);
}

bool GrounderAccepted() {
  CurrentPlay& play = Game().Play;
  CatcherToShortstop();
  if (OneIn(100)) play.HitLocation = 64;
  constexpr int kThrough[] = {43, 56, 64};
  return OneOf(play.HitLocation, kThrough);
}

void GrounderSingle() {
  GameState& g = Game();
  CurrentPlay& play = g.Play;
  play.BattedBallType = BattedBall::Grounder;
  PlaceUntil(ResultCode::GroundBall, GrounderAccepted, 64, 6);
  CatcherToShortstop();
  play.Result = ResultCode::Single;
  if (play.HitDepth == BallDepth::Short) play.HitDepth = BallDepth::Long;
  if (!g.PlayWithoutScreen) DescribeGrounderSingle();
}

bool BloopAccepted() {
  CurrentPlay& play = Game().Play;
  if (OneIn(100)) play.HitLocation = 64;
  constexpr int kOutfield[] = {7, 8, 9, 78, 89};
  constexpr int kInfield[] = {3, 4, 5, 6};
  constexpr int kGaps[] = {43, 56, 64};
  if (OneOf(play.HitLocation, kOutfield)) return true;
  if (OneOf(play.HitLocation, kInfield)) return OneIn(50);
  if (OneOf(play.HitLocation, kGaps)) return OneIn(3);
  return false;
}

void BloopSingle() {
  GameState& g = Game();
  g.Play.BattedBallType = BattedBall::Bloop;
  PlaceUntil(ResultCode::LineOut, BloopAccepted, 8, 8);
  g.Play.Result = ResultCode::Single;
  if (!g.PlayWithoutScreen) DescribeBloopSingle();
}

bool LinerAccepted() {
  constexpr int kThrough[] = {7, 8, 9, 43, 56, 64, 78, 89};
  constexpr int kInfield[] = {1, 3, 4, 5, 6};
  const int location = Game().Play.HitLocation;
  if (OneOf(location, kThrough)) return true;
  return OneOf(location, kInfield) && OneIn(30);
}

void LinerSingle() {
  GameState& g = Game();
  g.Play.BattedBallType = BattedBall::Liner;
  PlaceUntil(ResultCode::LineOut, LinerAccepted, 8, 8);
  g.Play.Result = ResultCode::Single;
  if (!g.PlayWithoutScreen) DescribeLineDriveSingle();
}

void PlaceOddSingle() {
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

void RoundsFirst() { AddPlayLine({Phrase(218), " ", BatterName()}); }
void DivesBack() { AddPlayLine({Phrase(300), " ", BatterName()}); }

void ChangesHisMind() {
  RoundsFirst();
  AddPlayLine({"he's going for second"});
  AddPlayLine({"he changed his mind"});
}

// The shortstop takes the throw in the rundown and fires back to first.
void Rundown() {
  CurrentPlay& play = Game().Play;
  ChangesHisMind();
  AddPlayLine({"they have him in a rundown!"});
  play.FielderPosition = 6;
  play.FielderNameText = FielderName(6);
  AddPlayLine({"he's hustling back to first"});
  AddPlayLine({play.FielderNameText.View(), " fires to first"});
}

void SafeAt(int base) {
  GameState& g = Game();
  if (base == 2) {
    g.Scoring.PlayDescription += ", to 2nd on rundown";
    DivesBack();
    AddPlayLine({g.Play.FielderNameText.View(), " makes the tag"});
  } else {
    DivesBack();
  }
  CallSafe();
  AddPlayLine({"that was close"});
  PutBatterOn(base);
}

// The batter is tagged out: the thrower's assist, the tagger's putout and
// the pitcher's out, noted after the single.
bool OutAt(std::string_view note, int assist, int putout) {
  GameState& g = Game();
  g.Scoring.PlayDescription += note;
  DivesBack();
  if (putout != 3) AddPlayLine({g.Play.FielderNameText.View(), " makes the tag"});
  CallOut(OneIn(2) ? "out!" : "they got him!");
  CreditPitcherOut();
  g.Scoring.AssistPosition = assist;
  CreditAssist();
  g.Scoring.PutoutPosition = putout;
  CreditPutout();
  const char fielders[] = {'/', static_cast<char>('0' + assist), static_cast<char>('0' + putout), ' ', '\0'};
  AppendNotationAsIs(fielders);
  return true;
}

bool AtFirst(std::string_view note) {
  if (OneIn(2)) {
    SafeAt(1);
    return false;
  }
  return OutAt(note, Game().Play.FielderPosition, 3);
}

}  // namespace

bool ResolveOddSingleCaughtOffFirst() {
  GameState& g = Game();
  CurrentPlay& play = g.Play;
  const ResultCode kept = play.Result;
  play.Result = ResultCode::Single;
  PlaceOddSingle();
  play.Result = kept;
  g.Scoring.PlayDescription = play.PlayBatterName.View();
  g.Scoring.PlayDescription += " singled ";
  g.Scoring.PlayDescription += SingleLocationText(play.HitLocation);
  AddPlayLine({"base hit"});
  play.FielderNameText = FielderName(play.FielderPosition);
  bool out = false;
  const int story = store::RandomInt(10);
  if (story == 1) {
    ChangesHisMind();
    AddPlayLine({"he's hustling back to first"});
    AddPlayLine({play.FielderNameText.View(), " fires to first!"});
    out = AtFirst(", out off 1st");
  } else if (story == 2) {
    Rundown();
    out = AtFirst(", out off 1st");
  } else if (story == 3) {
    Rundown();
    AddPlayLine({"now ", BatterName(), " is going back to 2nd"});
    if (OneIn(3)) {
      AddPlayLine({"back to 1st"});
      AddPlayLine({"back to 2nd"});
    }
    play.FielderPosition = 3;
    AddPlayLine({FielderName(3), " throws to second"});
    play.FielderPosition = 6;
    play.FielderNameText = FielderName(6);
    if (OneIn(2)) {
      SafeAt(2);
    } else {
      // The first baseman threw and the shortstop tagged him.
      out = OutAt(", out trying for 2nd", 3, 6);
    }
  } else {
    RoundsFirst();
    AddPlayLine({play.FielderNameText.View(), " throws to first!"});
    AddPlayLine({BatterName(), " is heading back to 1st"});
    out = AtFirst(", out off first");
  }
  if (!g.PlayWithoutScreen) gamescreen::SetCrowdReaction();
  return out;
}

}  // namespace zephra::engine
