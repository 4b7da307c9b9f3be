/*
 * Adds the optional remarks that follow a fly ball's opening lines. Each function looks at the
 * current play, weighs it against one or more random draws, and then adds a line or rewords the
 * one just added. DescribeFlyBallStart calls them one after another, so the order of its calls is
 * the order of the lines. Two leave something behind for later steps: the hook or slice remark
 * sets ChaseDue, and the playable remark returns whether it was told.
 */
#include <string_view>

#include "game/helpers/play_people.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "narration/ball_in_play/fly_ball_steps.h"
#include "narration/ball_in_play/phrase_frame.h"
#include "narration/ball_in_play/play_marks.h"
#include "narration/phrases/phrase_draw.h"
#include "narration/pre_pitch/pitch_scene.h"

namespace zephra::narration {

namespace {

using game::AddPlayLine;
using game::BallDepth;
using game::ReplacePlayLine;
using game::ResultCode;

// The number beside a wording is the highest draw it answers to. These tables end at 3 or 2, so
// their callers use Pick only up to that draw and take a numbered phrase above it.
constexpr Wording kPlayable[] = {{1, "playable"}, {2, "very playable"}, {3, "easy fly ball"}};
constexpr Wording kFoulTerritory[] = {{1, "foul territory"}, {2, "in foul territory"}, {3, "it's in foul territory"}};
constexpr Wording kWayBack[] = {{1, "way back"}, {2, "way back there"}};

bool DownALine(int location) { return location == 70 || location == 90; }

}  // namespace

void TellHookOrSlice() {
  const game::GameState& g = game::Game();
  const game::CurrentPlay& play = g.Play;
  const int location = play.HitLocation;
  if (!DownALine(location) || !Chance(2)) return;
  // Down a line a foul ball always curls; a fair one only every other time.
  if (Chance(2) && play.Result != ResultCode::Foul) return;
  AddPlayLine({Phrase(266)});
  const int hand = g.Outcome.BatterHand;
  // Location 70 is the left field line and 90 the right. PlainForm counts hand 1 as pulling to
  // second and hand 2 to short, so this rewording goes to balls hit down the opposite-field line.
  if ((hand == 2 && location == 90) || (hand == 1 && location == 70)) ReplacePlayLine({Phrase(267)});
  if (Chance(2)) AddPlayLine({".."});
  PlayMarks().ChaseDue = 1;
}

bool TellPlayableFly() {
  const game::CurrentPlay& play = BallPlay();
  // Drawn before the play is looked at, so the draw is made even when the remark is ruled out.
  const bool third = Chance(3);
  if (play.FlyPhraseFlag == 1 || play.FielderPosition != play.HitLocation ||
      play.HitDepthDetail != BallDepth::Medium || !third) {
    return false;
  }
  const int d = Draw(10);
  AddPlayLine({d <= 3 ? Pick(kPlayable, d) : Phrase(308)});
  return true;
}

void TellLastOutCall() {
  const game::GameState& g = game::Game();
  const game::CurrentPlay& play = g.Play;
  const game::GameCounts& c = g.Counts;
  // The ninth inning, whatever the game's scheduled length.
  const bool lastChance = c.Inning > 8 && c.Outs == 2 && c.BattingSide == 2 && c.TeamRuns[2] < c.TeamRuns[1];
  if (lastChance && !VeryLongFly(play.HitDepthDetail) && play.FielderPosition == play.HitLocation) {
    AddPlayLine({Phrase(237)});
  }
}

void TellWindTricks() {
  const game::GameState& g = game::Game();
  const bool fiftieth = Chance(50);
  // The threshold runs from 16 to 40, so a wind of 16 or less never passes. A wind of 25 passes
  // for thresholds 16 to 24, which is 9 draws out of 25.
  const int gust = 15 + Draw(25);
  if (!fiftieth || g.Weather.WindSpeed <= gust) return;
  AddPlayLine({Phrase(391)});
  if (Chance(3)) ReplacePlayLine({"the wind is making it difficult"});
  if (Chance(3)) ReplacePlayLine({"the wind is moving it around"});
}

void TellFoulTerritory() {
  const game::CurrentPlay& play = BallPlay();
  const ResultCode r = play.Result;
  const bool fifth = Chance(5);
  const bool foulFly = r == ResultCode::FlyOut || r == ResultCode::FlyOutError || r == ResultCode::Foul;
  if (!foulFly || !DownALine(play.HitLocation) || VeryLongFly(play.HitDepthDetail) || !fifth) return;
  const int d = Draw(10);
  AddPlayLine({d <= 3 ? Pick(kFoulTerritory, d) : Phrase(26)});
}

void TellWayBack() {
  if (!VeryLongFly(BallPlay().HitDepthDetail)) return;
  if (Chance(2)) {
    const int d = Draw(10);
    AddPlayLine({d <= 2 ? Pick(kWayBack, d) : Phrase(57)});
  }
  if (Chance(2)) {
    const int d = Draw(10);
    AddPlayLine({d == 1 ? std::string_view("it's got a chance to go") : Phrase(54)});
  }
  if (Chance(300)) {
    ReplacePlayLine({"back"});
    AddPlayLine({"back"});
  }
}

}  // namespace zephra::narration
