/*
 * Writes the play-by-play for a dropped fly ball. DescribeFlyBallError opens the story, picks one
 * or two chasing fielders or a run into foul ground, and ends with the drop and perhaps a remark
 * on an unsteady fielder. Many helpers overwrite the current line instead of adding one, so they
 * depend on running right after the line they replace. The chase flag and the fielder's name on
 * the current play carry the choice from the chase to the wording of the drop.
 */
#include <string_view>

#include "engine/outs/out_resolvers.h"
#include "engine/outs/line_pop/pop_up_steps.h"
#include "game/helpers/matchup_players.h"
#include "game/helpers/play_cue_marks.h"
#include "game/helpers/play_people.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "narration/phrase_builders.h"
#include "narration/phrases/phrase_draw.h"
#include "store/basics/random.h"

namespace zephra::engine {

namespace {

int R(int n) { return store::RandomInt(n); }

constexpr int kLeftField = 7;
constexpr int kCenterField = 8;
constexpr int kRightField = 9;

int RealSeasonGames(int position) {
  // With no fielder the count is 0, which looks the same as a man who never played the position.
  const store::PlayerRecord* fielder = game::FielderAt(game::Game().Play.FielderPosition);
  return fielder != nullptr ? fielder->Fielding(position, 1).G : 0;
}

bool TwoChasing() { return game::Game().Play.TwoFieldersChaseFlag == 1; }

// "he dropped it!", or with two fielders on the ball the one who had it.
void AddDrop() {
  const std::string_view name = game::Game().Play.FielderNameText.View();
  if (TwoChasing()) {
    game::AddPlayLine({"and ", name, " dropped it"});
  } else {
    game::AddPlayLine({narration::Phrase(45)});
  }
}

void ReplaceByDrop() {
  const std::string_view name = game::Game().Play.FielderNameText.View();
  if (TwoChasing()) {
    game::ReplacePlayLine({"and ", name, " dropped it"});
  } else {
    game::ReplacePlayLine({narration::Phrase(45)});
  }
}

// The catch made, then the ball dropped after all.
void ReplaceByLateDrop() {
  const std::string_view name = game::Game().Play.FielderNameText.View();
  if (TwoChasing()) {
    // Overwrites the current line, which the callers have just written as the drop, so the catch
    // is told in its place and the drop follows as a line of its own.
    game::ReplacePlayLine({"and ", name, " makes the catch"});
  } else {
    game::ReplacePlayLine({narration::Phrase(34)});
  }
  game::AddPlayLine({narration::Phrase(133)});
}

// A 1 in 10 late drop, or in three more cases a bobble before the drop.
void LateDropOrBobble() {
  // The current line must be the drop. A draw of 1 turns it into a catch and a late drop, 2 to 4
  // overwrite it with a bobble and tell the drop again, and higher draws leave it alone.
  const int k = R(10);
  if (k == 1) {
    ReplaceByLateDrop();
  } else if (k <= 4) {
    const std::string_view name = game::Game().Play.FielderNameText.View();
    if (TwoChasing()) {
      game::ReplacePlayLine({"and ", name, " ", narration::Phrase(174)});
    } else {
      game::ReplacePlayLine({"and he ", narration::Phrase(174)});
    }
    AddDrop();
  }
}

void TellTwoChasing(int location, game::BallDepth depth) {
  game::CurrentPlay& play = game::Game().Play;
  // Raised here because the drop helpers read it later to decide whether the fielder must be
  // named.
  play.TwoFieldersChaseFlag = 1;
  // The caller passes only 78 or 89: 89 brings center and right, 78 brings left and center.
  const bool rightCenter = location == 89;
  const std::string_view first = game::FielderName(rightCenter ? kCenterField : kLeftField);
  const std::string_view second = game::FielderName(rightCenter ? kRightField : kCenterField);
  switch (depth) {
    case game::BallDepth::Short:
      game::AddPlayLine({first, " and ", second, rightCenter ? " going for it" : " coming in"});
      break;
    case game::BallDepth::Medium:
      game::AddPlayLine({first, " and ", second, " going for it"});
      break;
    case game::BallDepth::Long:
    case game::BallDepth::LongPlus:
      game::AddPlayLine({first, " and ", second, " going back"});
      game::AddPlayLine({".."});
      break;
    default:
      game::OpenPlayLine();
      break;
  }
}

// Which way the fielder drifts: towards the line or the gap he is nearer.
bool DriftsRight(int location) {
  // Right is the fielder's own right as he faces the plate: the foul line at 70 for the left
  // fielder, the gap at 89 for the right fielder. A ball straight at him, such as 7 to left, goes
  // by the coin toss.
  const bool right = R(2) == 1;
  switch (game::Game().Play.FielderPosition) {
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

void TellOneFielder(int location, game::BallDepth depth) {
  game::CurrentPlay& play = game::Game().Play;
  const std::string_view name = game::FielderName(play.FielderPosition);
  // The name is stored for every depth, though only short and medium flies get a chase line here.
  play.FielderNameText = name;
  if (depth == game::BallDepth::Short) {
    game::AddPlayLine({name, " ", narration::Phrase(49)});
  } else if (depth == game::BallDepth::Medium) {
    game::AddPlayLine({name, " ", narration::Phrase(35)});
    // One medium fly in four has the line just added swapped for a drift to one side, with a
    // second line after it.
    if (R(4) == 1) {
      game::ReplacePlayLine({name, " ", narration::Phrase(DriftsRight(location) ? 131 : 130)});
      game::AddPlayLine({narration::Phrase(132)});
    }
  }
}

void TellTheDrop(game::BallDepth depth) {
  game::CurrentPlay& play = game::Game().Play;
  const std::string_view name = play.FielderNameText.View();
  switch (depth) {
    case game::BallDepth::Long:
      game::AddPlayLine({narration::Phrase(46)});
      AddDrop();
      LateDropOrBobble();
      break;
    case game::BallDepth::LongPlus:
      // Written as 0 as well as 1, so no value from before survives. One in three of these flies
      // gets two more lines ahead of the drop.
      play.CatchPhraseFlag = R(3) == 1 ? 1 : 0;
      if (play.CatchPhraseFlag == 1) {
        game::AddPlayLine({narration::Phrase(134)});
        game::AddPlayLine({name, " ", narration::Phrase(64), ".."});
      }
      AddDrop();
      if (R(10) == 1) ReplaceByLateDrop();
      break;
    case game::BallDepth::LongPlusPlus:
      break;
    default:
      AddDrop();
      if (R(10) == 1) ReplaceByLateDrop();
      if (TwoChasing()) {
        // If a late drop was told just before, its catch line stays and only its last line is
        // overwritten by the named drop. LateDropOrBobble then makes a draw of its own.
        ReplaceByDrop();
        LateDropOrBobble();
      }
      break;
  }
}

// An infielder out of place in the outfield.
void TellUnsteadyFielder() {
  const game::CurrentPlay& play = game::Game().Play;
  // A man with games at second base or shortstop is spared the remark, even though he has none in
  // the outfield.
  if (!play.NotAnOutfielderFlag || RealSeasonGames(6) != 0 || RealSeasonGames(4) != 0) return;
  const std::string_view name = play.FielderNameText.View();
  const int k = R(10);
  if (k <= 3) {
    game::AddPlayLine({"it's an adventure for ", name, " in the outfield"});
  } else if (k == 4) {
    game::AddPlayLine({name, " is pretty shaky out there"});
  } else {
    game::AddPlayLine({name, " looks pretty unsteady out there"});
  }
}

// Down a line and into foul ground: a chase to the railing, a dive, or
// nothing more told.
void TellFoulGroundDrop() {
  game::CurrentPlay& play = game::Game().Play;
  game::AddPlayLine({narration::Phrase(26)});
  const int k = R(4);
  // Half of the draws, 3 and 4, stop after the opening phrase. A draw of 1 may still lead to the
  // dive, one time in five, and a draw of 2 adds a further chase line.
  if (k >= 3) return;
  const std::string_view name = game::FielderName(play.FielderPosition);
  play.FielderNameText = name;
  game::AddPlayLine({name, " ", narration::Phrase(31)});
  play.ChasePhraseFlag = 1;
  if (k == 1) {
    if (R(5) == 1) {
      game::AddPlayLine({narration::Phrase(41)});
      game::AddPlayLine({name, " ", narration::Phrase(39)});
      game::AddPlayLine({narration::Phrase(42)});
      return;
    }
    AddDrop();
    if (R(20) == 1) ReplaceByLateDrop();
    return;
  }
  game::AddPlayLine({name, " ", narration::Phrase(32), ".."});
  AddDrop();
  if (R(10) == 1) ReplaceByLateDrop();
}

}  // namespace

void DescribeFlyBallError() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  const game::GameCounts& c = g.Counts;
  narration::DescribeFlyBallStart();
  // Set before any branch is taken, as TellUnsteadyFielder reads it at the very end.
  play.NotAnOutfielderFlag = RealSeasonGames(7) == 0 && RealSeasonGames(8) == 0 && RealSeasonGames(9) == 0;
  const int location = play.HitLocation;
  const game::BallDepth depth = play.HitDepthDetail;
  // Position equals location only for a ball hit straight at the fielder, such as 8 to center. The
  // lines and gaps, 70, 78, 89 and 90, match no position.
  if (HomeTrailsLate() && c.Outs == 2 && depth != game::BallDepth::LongPlus && depth != game::BallDepth::LongPlusPlus &&
      play.FielderPosition == location) {
    game::AddPlayLine({narration::Phrase(237)});
  }
  // One ball in five down a line takes this branch and skips the crowd, wind, bobble and
  // unsteady-fielder steps below.
  if ((location == 70 || location == 90) && R(5) == 1) {
    TellFoulGroundDrop();
    return;
  }
  // Side 2 is the home team, so the crowd cheers the error while its own side bats and groans
  // otherwise.
  game::SetLineCrowd(game::CurrentPlayLine(), c.BattingSide == 2 ? game::sound::kHomeCheer : game::sound::kGroan, 0.4);
  play.TwoFieldersChaseFlag = 0;
  const bool gap = (location == 78 || location == 89) && R(3) == 1;
  if (gap) {
    TellTwoChasing(location, depth);
  } else {
    TellOneFielder(location, depth);
  }
  TellWindTricks(25, 15);
  // TellTwoChasing stores no name, so it is set here for both branches before TellTheDrop reads
  // it. The bobble belongs to the last chase line and is marked before the drop lines are added.
  play.FielderNameText = game::FielderName(play.FielderPosition);
  game::SetBobble(game::CurrentPlayLine(), play.FielderPosition);
  TellTheDrop(depth);
  TellUnsteadyFielder();
}

}  // namespace zephra::engine
