/*
 * Sets up a small, fixed ball park for animation tests, so that expected positions can be worked
 * out by hand. SetUp writes straight into the shared animation state, drawing state and screen
 * table, on top of what the base class prepares. The static accessors then return live references
 * to the game and the shown play, or read the ball and path positions of the one line under test.
 */
#pragma once

#include "game/state.h"
#include "gamescreen/field/drawing_state.h"
#include "gamescreen/presentation/animation_state.h"
#include "gamescreen/presentation/animation_test.h"
#include "gamescreen/screen_table.h"
#include "store/basics/random.h"

namespace zephra::test {

// The animation park at scale 1 with every field, area, fence and stand
// spot set, the batter a left-hander in box 1, the plate at home, and play
// line 2 the batted-ball line.
class PlayFixture : public AnimationTest {
 protected:
  // Tests must put their markers, sounds and paths on this line, because AnimPlayLine and the
  // accessors below are tied to it.
  static constexpr int kLine = 2;

  void SetUp() override {
    // Has to come first: the values below overwrite the base's, and the loops read picture rects
    // that this method does not set itself.
    AnimationTest::SetUp();
    gamescreen::AnimationState& a = gamescreen::Animation();
    a.FieldScaleHeight = a.FieldScaleWidth = 1;
    a.DisplayValue = 200;
    a.AnimSpeedFactor = 1;
    a.AnimPlayLine = kLine;
    a.PlateSpotLeft = 10000;
    a.PlateSpotTop = 9900;
    gamescreen::DrawingState& d = gamescreen::Drawing();
    gamescreen::ScreenTable& t = gamescreen::GameScreen();
    for (int p = 1; p <= 9; ++p) {
      // One rect feeds the location spot, the second label and the starting place, so each fielder
      // begins exactly on his own spot. The casts to int drop any fraction.
      const gamescreen::TwipsRect r = t.Get(gamescreen::Item("DlabPicture", p)).Rect;
      d.LocationSpotLeft[p] = static_cast<int>(r.Left);
      d.LocationSpotTop[p] = static_cast<int>(r.Top);
      t.SetRect(gamescreen::Item("Dlab2", p), r);
      a.FielderStartLeft[p] = r.Left;
      a.FielderStartTop[p] = r.Top;
    }
    // Each row is a location code, its left and its top; the code is also the index into the spot
    // arrays.
    constexpr int kAreas[][3] = {{30, 14500, 6000}, {43, 12500, 5000}, {50, 5500, 6000}, {56, 7500, 5000},
                                 {64, 9000, 4500},  {70, 2500, 3000},  {78, 7000, 1500}, {89, 13000, 1500},
                                 {90, 17500, 3000}};
    for (const auto& area : kAreas) {
      d.LocationSpotLeft[area[0]] = area[1];
      d.LocationSpotTop[area[0]] = area[2];
    }
    constexpr int kFence[][3] = {{70, 1500, 1500}, {78, 6000, 600}, {8, 10000, 300}, {89, 14000, 600}, {90, 18500, 1500}};
    for (const auto& f : kFence) {
      d.FenceBottomLeft[f[0]] = f[1];
      d.FenceBottomTop[f[0]] = f[2];
      // The top of the fence lies 200 above its foot, and smaller tops are higher on the screen:
      // at location 8 the foot is at 300 and the top edge at 100.
      d.FenceTopTop[f[0]] = f[2] - 200;
    }
    constexpr int kStands[][3] = {{1, 17000, 9000}, {2, 10000, 10800}, {3, 3000, 9000}, {7, 500, 4000}, {9, 19500, 4000}};
    for (const auto& s : kStands) {
      d.StandsSpotLeft[s[0]] = s[1];
      d.StandsSpotTop[s[0]] = s[2];
    }
    d.BatterHand = 1;
    // Must agree with the left of BatterLabel2(1) below, the box the left-hander stands in.
    d.LeftBatterLabelLeft = 10800;
    for (int k = 1; k <= 3; ++k) {
      t.SetRect(gamescreen::Item("RunnerLabel2", k), t.Get(gamescreen::Item("RunnerLabelPicture", k)).Rect);
    }
    t.SetRect("BatterLabel2(1)", {10800, 9800, 300, 250});
    t.SetRect("BatterLabel2(2)", {9000, 9800, 300, 250});
    // A fixed seed makes draws from the game's generator the same in each test, whatever ran
    // before.
    store::SeedRandom(11);
  }

  static game::GameState& G() { return game::Game(); }
  static gamescreen::PlayView& View() { return gamescreen::ShownPlay(); }
  static int BallLeft() { return View().Cues.PlayBallLeft[kLine]; }
  static int BallTop() { return View().Cues.PlayBallTop[kLine]; }
  static int PathLeft(int k) { return View().Cues.PlayPathLeft(kLine, k); }
  static int PathTop(int k) { return View().Cues.PlayPathTop(kLine, k); }
  // Shares of the way along a base line, by the left coordinate.
  static double ShareToFirst(double left) { return (left - 10000) / 3500; }
};

}  // namespace zephra::test
