/*
 * Decides whether the wind holds up or carries a fly and tells it. Both functions first draw a
 * threshold the wind speed must exceed, then take a percentage from one table by wind direction
 * and fly location, and draw against it. Holding up also leaves its outcome in WindHoldsBallFlag,
 * while carrying only adds a line.
 */
#include <array>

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

using game::BallDepth;
using game::ResultCode;
using game::WindDirection;

// How often the wind gets hold of a fly, in percent, by the part of the
// outfield it blows from (or to) and the fly's location: left field and its
// line, center, left center, right center, right field and its line.
struct WindRow {
  // One row serves both directions, so a wind in from left and one out to left have the same
  // percentages.
  WindDirection in, out;
  std::array<int, 5> percent;
};
constexpr WindRow kWindRows[] = {
    {WindDirection::InFromLeft, WindDirection::OutToLeft, {100, 30, 80, 20, 20}},
    {WindDirection::InFromLeftCenter, WindDirection::OutToLeftCenter, {80, 40, 80, 40, 40}},
    {WindDirection::InFromCenter, WindDirection::OutToCenter, {60, 50, 80, 80, 60}},
    {WindDirection::InFromRightCenter, WindDirection::OutToRightCenter, {40, 40, 40, 80, 80}},
    {WindDirection::InFromRight, WindDirection::OutToRight, {20, 30, 20, 80, 100}},
};

// The column of a location; -1 for the infield, where the wind takes no fly.
int WindColumn(int location) {
  switch (location) {
    case 7:
    case 70: return 0;
    case 8: return 1;
    case 78: return 2;
    case 89: return 3;
    case 9:
    case 90: return 4;
    default: return -1;
  }
}

}  // namespace

// Both tests go by the start of the direction's text, so a change to those texts changes which
// winds count.
bool WindBlowsIn(WindDirection direction) { return game::Text(direction).starts_with("In"); }
bool WindBlowsOut(WindDirection direction) { return game::Text(direction).starts_with("Out"); }

int WindPercentage(WindDirection direction, int location) {
  const int column = WindColumn(location);
  // This return also keeps the -1 from being cast to a huge array index.
  if (column < 0) return 0;
  for (const WindRow& row : kWindRows) {
    if (row.in == direction || row.out == direction) return row.percent[static_cast<std::size_t>(column)];
  }
  return 0;
}

void TellWindHoldingUp() {
  const game::GameState& g = game::Game();
  const game::CurrentPlay& play = g.Play;
  int& holds = PlayMarks().WindHoldsBallFlag;
  // Cleared ahead of the early return, so a result from an earlier play cannot linger.
  holds = 0;
  const int gust = 5 + Draw(40);
  if (!WindBlowsIn(g.Weather.Wind) || g.Weather.WindSpeed <= gust) return;
  const int percent = WindPercentage(g.Weather.Wind, play.HitLocation);
  // Only this draw can set the flag; the tests below can only clear it. Take a Long double to
  // location 8 with the wind in from center: the percentage is 50, so a draw of 49 sets the flag.
  // It then has to survive an even chance and a draw above 7.
  if (Draw(100) < percent) holds = 1;
  const BallDepth depth = play.HitDepthDetail;
  if (depth == BallDepth::Short || depth == BallDepth::Medium) holds = 0;
  if (depth == BallDepth::Long && Chance(2)) holds = 0;
  if (play.Result == ResultCode::HomeRun && Draw(10) <= 9) holds = 0;
  if ((play.Result == ResultCode::Double || play.Result == ResultCode::Triple) && Draw(10) <= 7) holds = 0;
  if (holds == 1) game::AddPlayLine({Phrase(389)});
}

void TellWindCarrying() {
  const game::GameState& g = game::Game();
  const game::CurrentPlay& play = g.Play;
  // The threshold is 11 to 30 here, against 6 to 45 for a wind blowing in.
  const int gust = 10 + Draw(20);
  if (!WindBlowsOut(g.Weather.Wind) || g.Weather.WindSpeed <= gust) return;
  const int percent = WindPercentage(g.Weather.Wind, play.HitLocation);
  const bool carried = Draw(100) < percent;
  const bool carries = play.HitDepthDetail == BallDepth::Long || play.HitDepthDetail == BallDepth::LongPlusPlus;
  if (carried && carries) game::AddPlayLine({Phrase(390)});
}

}  // namespace zephra::narration
