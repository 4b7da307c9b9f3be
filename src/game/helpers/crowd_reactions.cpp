/*
 * Picks a crowd sound and its volume for the play line just added and stores them in the game
 * state under that line's number. Which side is fielding decides the mood: SetCrowdReaction cheers
 * outs made by the home team, while SetCrowdReactionByTeam groans when that team is in the field.
 * SetGameEndCrowd sets the sound for a finished game.
 */
#include "game/helpers/crowd_reactions.h"

#include <algorithm>

#include "game/helpers/play_cue_marks.h"
#include "game/parts/lines/play_cues.h"
#include "game/state.h"
#include "store/basics/display_random.h"

namespace zephra::game {

namespace {

constexpr int kVisitors = 1;
constexpr int kHome = 2;
constexpr int kLongCheer = 199;

bool DeepFly(const CurrentPlay& play) {
  return play.Result == ResultCode::FlyOut && Text(play.HitDepthDetail).starts_with("L");
}

bool TwoOrMoreOn(BaseState bases) { return Text(bases).size() >= 2; }

}  // namespace

// The rules run in order; a later rule overwrites an earlier one.
void SetCrowdReaction() {
  GameState& g = Game();
  CurrentPlay& play = g.Play;
  const GameCounts& c = g.Counts;
  const int line = play.PlayLineCount;
  // The range test guards the array index, and a line that already has a sound keeps it.
  if (line < 1 || line > kPlayLineCapacity || play.PlayCrowdSounds[line] > 0) return;
  if (play.Result == ResultCode::GoodBunt) return;
  int& sound = play.PlayCrowdSounds[line];
  double& volume = play.PlayCrowdVolumes[line];
  if (c.FieldingSide == kVisitors) {
    sound = sound::kGroan;
    // With two outs a deep fly gives 0.2 + 0.2 = 0.4, cut to 0.12 if a hit-and-run was on.
    volume = 0.1 * c.Outs;
    if (DeepFly(play)) volume += 0.2;
    if (play.Calls.HitAndRunOn || play.Calls.RunAndHitOn) volume *= 0.3;
    return;
  }
  if (c.FieldingSide != kHome) return;
  sound = sound::kHomeCheer;
  volume = 0.25 * c.Outs;
  if (c.Outs == 3 && TwoOrMoreOn(c.BaseSituation)) volume = 0.8;
  // This replaces the volume outright: a third out with two on drops from 0.8 to 0.6 on an "L"
  // fly, but rises to 1 on "L+".
  if (DeepFly(play)) volume = Text(play.HitDepthDetail).starts_with("L+") ? 1 : 0.6;
  const int battingRuns = c.InningRuns(c.BattingSide, LineScoreColumn(c.Inning));
  if (c.Outs == 3 && play.Result == ResultCode::Strikeout && (TwoOrMoreOn(c.BaseSituation) || battingRuns > 3)) {
    sound = sound::kOvation;
    volume = 0.4 + store::DisplayRandomFraction() * 0.3;
  }
  const bool linerCaught = play.Result == ResultCode::LineOut;
  if ((linerCaught && play.FielderPosition == 1 && play.HitLocation == 1) ||
      (linerCaught && (play.HitPhraseFlag == 1 || play.CatchPhraseFlag == 1))) {
    sound = sound::kOvation;
    // The louder value wins: one out lifts 0.25 to 0.7, while a third out keeps its 0.75.
    volume = std::max(volume, 0.7);
  }
  // Home in the field, ahead, with the third out in the ninth or later: this comes last so that it
  // overrides every volume above.
  if (c.TeamRuns[kHome] > c.TeamRuns[kVisitors] && c.Inning > 8 && c.Outs == 3) {
    sound = sound::kOvation;
    volume = 1;
  }
}

void SetCrowdReactionByTeam() {
  GameState& g = Game();
  const int line = g.Play.PlayLineCount;
  // Unlike SetCrowdReaction, this overwrites a sound the line already has.
  if (line < 1 || line > kPlayLineCapacity) return;
  const double r = store::DisplayRandomFraction();
  if (g.Counts.FieldingSide == kHome) {
    g.Play.PlayCrowdSounds[line] = sound::kGroan;
    g.Play.PlayCrowdVolumes[line] = 0.15 + r * 0.15;
  } else if (g.Counts.FieldingSide == kVisitors) {
    g.Play.PlayCrowdSounds[line] = sound::kHomeCheer;
    g.Play.PlayCrowdVolumes[line] = 0.6 + r * 0.2;
  }
}

void SetGameEndCrowd() {
  const GameState& g = Game();
  const GameCounts& c = g.Counts;
  if (c.Inning < c.ScheduledInnings) return;
  const bool homeAhead = c.TeamRuns[kHome] > c.TeamRuns[kVisitors];
  const bool visitorsAhead = c.TeamRuns[kVisitors] > c.TeamRuns[kHome];
  // A home lead while the home side bats counts at any number of outs; the other two cases need
  // the third.
  const bool ends = (c.BattingSide == kVisitors && c.Outs == 3 && homeAhead) ||
                    (c.BattingSide == kHome && c.Outs == 3 && visitorsAhead) ||
                    (c.BattingSide == kHome && homeAhead) || g.GameOver;
  // A level score reaches this only through GameOver, and then gets the long cheer.
  if (ends) SetCrowdSound(CurrentPlayLine(), visitorsAhead ? sound::kGroan : kLongCheer);
}

}  // namespace zephra::game
