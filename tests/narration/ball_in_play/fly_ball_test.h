#pragma once

#include <string>
#include <string_view>

#include "ball_phrases_test.h"
#include "game/state.h"
#include "store/formulas/side_fielding_tables.h"

namespace zephra::test {

// A fly ball of the scoring game, hit after the batter's swing line: the
// visitors bat, the wind is still and the location texts are the built-in
// ones.
class FlyBallTest : public BallPhrasesTest {
 protected:
  struct Fly {
    game::BallDepth depth;
    int location;
    int position;
    game::ResultCode result;
  };

  void SetUp() override {
    BallPhrasesTest::SetUp();
    auto& names = game::Game().Records.LocationNames;
    names[4] = "to second";
    names[7] = "to left";
    names[8] = "to center";
    names[9] = "to right";
    names[70] = "down the left field line";
    names[78] = "to left center";
    names[89] = "to right center";
    names[90] = "down the right field line";
    Wind(game::WindDirection::None, 0);
  }

  static void Wind(game::WindDirection direction, int speed) {
    game::Game().Weather.Wind = direction;
    game::Game().Weather.WindSpeed = speed;
  }
  static void FielderValue(int position, int value) {
    store::FieldingTables().FieldingValues(2, position)[position] = value;
  }
  // The play after the swing line, which put the ball in play on line 3.
  static void StartFly(const Fly& fly) {
    StartPlay({"the pitch", "Slugger swings.."});
    Play().BallInPlayLine = 3;
    Play().BatterPronounNext = true;
    Play().HitDepthDetail = fly.depth;
    Play().Result = fly.result;
    Play().HitLocation = fly.location;
    Play().FielderPosition = fly.position;
    if (fly.position != 0) Play().FielderNameText = kFielders[static_cast<std::size_t>(fly.position - 1)];
  }
  // The line number of the first line that is `text`, 0 when none is.
  static int LineOf(std::string_view text) {
    for (int line = 1; line <= LineCount(); ++line) {
      if (Line(line) == text) return line;
    }
    return 0;
  }
  static bool AnyLineHas(std::string_view part) {
    for (int line = 1; line <= LineCount(); ++line) {
      if (Line(line).find(part) != std::string::npos) return true;
    }
    return false;
  }
};

}  // namespace zephra::test
