/*
 * Tells a fly ball that an outfield position drops for an error; it words the play and leaves the
 * scoring alone. DescribeFlyBallError opens the story, sends some balls down a line to the foul
 * ground telling, and otherwise tells the approach by one or two fielders, the drop and a remark
 * on a man out of place. TwoFieldersChaseFlag and FielderNameText carry the choice between the
 * steps: the first decides whether a drop line names the fielder, the second gives the name.
 * Several helpers overwrite the last line told, so the order of calls matters.
 */
#include <string_view>

#include "engine/frame/play_cues.h"
#include "engine/frame/play_people.h"
#include "engine/game/play_lines.h"
#include "engine/outcome/matchup_players.h"
#include "engine/outs/out_resolvers.h"
#include "engine/outs/pop_up_steps.h"
#include "engine/state.h"
#include "narration/phrase_builders.h"
#include "store/random.h"

namespace zephra::engine {

namespace {

int R(int n) { return store::RandomInt(n); }

constexpr int kLeftField = 7;
constexpr int kCenterField = 8;
constexpr int kRightField = 9;

// Looks at the man now fielding the ball and counts his games at the given position, which need
// not be where he stands. A missing player counts as 0 games.
int RealSeasonGames(int position) {
  const store::PlayerRecord* fielder = FielderAt(Game().Play.FielderPosition);
  return fielder != nullptr ? fielder->Fielding(position, 1).G : 0;
}

bool TwoChasing() { return Game().Play.TwoFieldersChaseFlag == 1; }

// "he dropped it!", or with two fielders on the ball the one who had it.
void AddDrop() {
  const std::string_view name = Game().Play.FielderNameText.View();
  if (TwoChasing()) {
    AddPlayLine({"and ", name, " dropped it"});
  } else {
    AddPlayLine({Phrase(45)});
  }
}

// Same words as AddDrop, but it overwrites the last line, for when a telling has to be brought
// back to the drop.
void ReplaceByDrop() {
  const std::string_view name = Game().Play.FielderNameText.View();
  if (TwoChasing()) {
    ReplacePlayLine({"and ", name, " dropped it"});
  } else {
    ReplacePlayLine({Phrase(45)});
  }
}

// The catch made, then the ball dropped after all.
void ReplaceByLateDrop() {
  const std::string_view name = Game().Play.FielderNameText.View();
  if (TwoChasing()) {
    ReplacePlayLine({"and ", name, " makes the catch"});
  } else {
    ReplacePlayLine({Phrase(34)});
  }
  AddPlayLine({Phrase(133)});
}

// A 1 in 10 late drop, or in three more cases a bobble before the drop.
void LateDropOrBobble() {
  // Draws 5 to 10 change nothing, so the drop already told stands in 6 cases of 10. A bobble
  // overwrites that drop, which is why it is added again afterwards.
  const int k = R(10);
  if (k == 1) {
    ReplaceByLateDrop();
  } else if (k <= 4) {
    const std::string_view name = Game().Play.FielderNameText.View();
    if (TwoChasing()) {
      ReplacePlayLine({"and ", name, " ", Phrase(174)});
    } else {
      ReplacePlayLine({"and he ", Phrase(174)});
    }
    AddDrop();
  }
}

void TellTwoChasing(int location, BallDepth depth) {
  CurrentPlay& play = Game().Play;
  // Set before anything is told, so the later drop lines name the man who had the ball instead of
  // leaving it open which of the two it was.
  play.TwoFieldersChaseFlag = 1;
  // Spot 89 lies between center and right; the other gap, 78, falls to left and center.
  const bool rightCenter = location == 89;
  const std::string_view first = FielderName(rightCenter ? kCenterField : kLeftField);
  const std::string_view second = FielderName(rightCenter ? kRightField : kCenterField);
  switch (depth) {
    case BallDepth::Short:
      AddPlayLine({first, " and ", second, rightCenter ? " going for it" : " coming in"});
      break;
    case BallDepth::Medium:
      AddPlayLine({first, " and ", second, " going for it"});
      break;
    case BallDepth::Long:
    case BallDepth::LongPlus:
      AddPlayLine({first, " and ", second, " going back"});
      AddPlayLine({".."});
      break;
    default:
      OpenPlayLine();
      break;
  }
}

// Which way the fielder drifts: towards the line or the gap he is nearer.
bool DriftsRight(int location) {
  // Drawn even when the spot decides the answer. Directions are those of a fielder facing the
  // plate: the left fielder goes right for 70, his line, and left for 78, the gap. A ball at
  // neither edge goes by the draw.
  const bool right = R(2) == 1;
  switch (Game().Play.FielderPosition) {
    case kLeftField:
      return location == 70 ? true : location == 78 ? false : right;
    case kCenterField:
      return location == 78 ? true : location == 89 ? false : right;
    case kRightField:
      return location == 89 ? true : location == 90 ? false : right;
    default:
      return right;
  }
}

void TellOneFielder(int location, BallDepth depth) {
  CurrentPlay& play = Game().Play;
  const std::string_view name = FielderName(play.FielderPosition);
  play.FielderNameText = name;
  // Deeper balls add no line here; their approach is told together with the drop.
  if (depth == BallDepth::Short) {
    AddPlayLine({name, " ", Phrase(49)});
  } else if (depth == BallDepth::Medium) {
    AddPlayLine({name, " ", Phrase(35)});
    if (R(4) == 1) {
      // The drift replaces the plain approach line in 1 case of 4; a right drift takes phrase 131
      // and a left one 130.
      ReplacePlayLine({name, " ", Phrase(DriftsRight(location) ? 131 : 130)});
      AddPlayLine({Phrase(132)});
    }
  }
}

void TellTheDrop(BallDepth depth) {
  CurrentPlay& play = Game().Play;
  const std::string_view name = play.FielderNameText.View();
  switch (depth) {
    case BallDepth::Long:
      AddPlayLine({Phrase(46)});
      AddDrop();
      LateDropOrBobble();
      break;
    case BallDepth::LongPlus:
      // Written on each ball of this depth, so a flag from an earlier play cannot linger. The
      // buildup is told in 1 case of 3.
      play.CatchPhraseFlag = R(3) == 1 ? 1 : 0;
      if (play.CatchPhraseFlag == 1) {
        AddPlayLine({Phrase(134)});
        AddPlayLine({name, " ", Phrase(64), ".."});
      }
      AddDrop();
      if (R(10) == 1) ReplaceByLateDrop();
      break;
    // Nothing is told for this depth, not even the drop.
    case BallDepth::LongPlusPlus:
      break;
    default:
      AddDrop();
      if (R(10) == 1) ReplaceByLateDrop();
      // With two men on the ball the last line is first set back to the drop, so the second draw
      // starts from a drop line whatever the one above did.
      if (TwoChasing()) {
        ReplaceByDrop();
        LateDropOrBobble();
      }
      break;
  }
}

// An infielder out of place in the outfield.
void TellUnsteadyFielder() {
  const CurrentPlay& play = Game().Play;
  // Speaks up only for a man with no real games in the outfield, at short or at second; games at
  // either of those two spots spare him the remark.
  if (!play.NotAnOutfielderFlag || RealSeasonGames(6) != 0 || RealSeasonGames(4) != 0) return;
  const std::string_view name = play.FielderNameText.View();
  const int k = R(10);
  if (k <= 3) {
    AddPlayLine({"it's an adventure for ", name, " in the outfield"});
  } else if (k == 4) {
    AddPlayLine({name, " is pretty shaky out there"});
  } else {
    AddPlayLine({name, " looks pretty unsteady out there"});
  }
}

// Down a line and into foul ground: a chase to the railing, a dive, or
// nothing more told.
void TellFoulGroundDrop() {
  CurrentPlay& play = Game().Play;
  AddPlayLine({Phrase(26)});
  const int k = R(4);
  // Half the balls end here with the opening phrase alone. The other half share a chase and then
  // part ways.
  if (k >= 3) return;
  const std::string_view name = FielderName(play.FielderPosition);
  play.FielderNameText = name;
  AddPlayLine({name, " ", Phrase(31)});
  play.ChasePhraseFlag = 1;
  if (k == 1) {
    // The dive comes in 1/4 times 1/5, or 1 in 20 of these balls, and has its own ending without
    // the usual drop line.
    if (R(5) == 1) {
      AddPlayLine({Phrase(41)});
      AddPlayLine({name, " ", Phrase(39)});
      AddPlayLine({Phrase(42)});
      return;
    }
    AddDrop();
    if (R(20) == 1) ReplaceByLateDrop();
    return;
  }
  AddPlayLine({name, " ", Phrase(32), ".."});
  AddDrop();
  if (R(10) == 1) ReplaceByLateDrop();
}

}  // namespace

void DescribeFlyBallError() {
  GameState& g = Game();
  CurrentPlay& play = g.Play;
  const GameCounts& c = g.Counts;
  narration::DescribeFlyBallStart();
  // Worked out before any branch, and read at the end by TellUnsteadyFielder. It needs 0 games at
  // all three outfield positions.
  play.NotAnOutfielderFlag = RealSeasonGames(7) == 0 && RealSeasonGames(8) == 0 && RealSeasonGames(9) == 0;
  const int location = play.HitLocation;
  const BallDepth depth = play.HitDepthDetail;
  // A position equal to the spot means the ball was hit straight at the fielder, where a catch
  // would have been expected.
  if (HomeTrailsLate() && c.Outs == 2 && depth != BallDepth::LongPlus && depth != BallDepth::LongPlusPlus &&
      play.FielderPosition == location) {
    AddPlayLine({Phrase(237)});
  }
  // This branch returns early, so it skips the crowd, the wind and the remark on an unsteady
  // fielder.
  if ((location == 70 || location == 90) && R(5) == 1) {
    TellFoulGroundDrop();
    return;
  }
  SetLineCrowd(CurrentPlayLine(), c.BattingSide == 2 ? sound::kHomeCheer : sound::kGroan, 0.4);
  // Cleared for this ball before the gap draw; TellTwoChasing sets it again if two men go.
  play.TwoFieldersChaseFlag = 0;
  const bool gap = (location == 78 || location == 89) && R(3) == 1;
  if (gap) {
    TellTwoChasing(location, depth);
  } else {
    TellOneFielder(location, depth);
  }
  TellWindTricks(25, 15);
  // The two-man telling does not store a name, so it is set here before the drop lines read it.
  play.FielderNameText = FielderName(play.FielderPosition);
  SetBobble(CurrentPlayLine(), play.FielderPosition);
  TellTheDrop(depth);
  TellUnsteadyFielder();
}

}  // namespace zephra::engine
