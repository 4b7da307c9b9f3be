/*
 * Sets up a small game in progress for tests that draw the result of a play: two sides, a named
 * batter and pitcher, and screen geometry whose spots are easy to work out. SetUp fills the shared
 * store, game, screen and drawing state; a derived fixture calls it before adding its own
 * settings. Play then supplies the outcome and the ball marker's caption.
 */
#pragma once

#include <string>

#include "game/helpers/marker_spots.h"
#include "game/state.h"
#include "gamescreen/field/drawing_state.h"
#include "gamescreen/screen_state.h"
#include "gamescreen/screen_table.h"
#include "store/league/teams/league_teams.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"
#include "support/fixtures/store_test.h"

namespace zephra::test {

// The home side (team 41) at bat: batter Smith in slot 4, the visitors'
// pitcher Jones in slot 11; the park picture and its spots drawn.
class PlayTagsFixture : public StoreTest {
 protected:
  static constexpr int kBatting = 2;
  static constexpr int kFielding = 1;
  static constexpr int kBatter = 4;
  static constexpr int kPitcher = 11;

  void SetUp() override {
    StoreTest::SetUp();
    // Both states are shared between tests, so they are reset before the new geometry goes in; a
    // reset further down would wipe it.
    gamescreen::ResetScreenState();
    gamescreen::ResetDrawingState();
    store::LoadedSides& sides = store::Sides();
    // The teams must be set before the Name calls, because Name copies SideTeam into the player's
    // record.
    sides.SideTeam[1] = 3;
    sides.SideTeam[2] = 41;
    store::Teams(41).City = "Riverton";
    Name(kBatting, kBatter, "Al", "Smith");
    Name(kFielding, kPitcher, "Bo", "Jones");
    game::GameCounts& c = game::Game().Counts;
    c.BattingSide = kBatting;
    c.FieldingSide = kFielding;
    c.CurrentBatter = kBatter;
    c.CurrentPitcher = kPitcher;
    // Position 1 is the pitcher's, so it has to hold the same slot as CurrentPitcher.
    c.Fielders(kFielding, 1) = kPitcher;
    c.Inning = 3;
    gamescreen::ScreenTable& t = gamescreen::GameScreen();
    t.SetRect("ParkImage", {0, 0, 9000, 7000});
    t.SetRect("DlabShape(1)", {4300, 4200, 400, 300});
    t.SetRect("DlabShape(2)", {4300, 6200, 400, 300});
    gamescreen::DrawingState& d = gamescreen::Drawing();
    for (int code : {1, 2, 3, 4, 5, 6, 7, 8, 9, 64, 70, 78, 89, 90}) {
      // Each code gets a spot of its own: code 7 lies at top 3570 and left 1780, code 89 at 4390
      // and 5060. The fence heights are the same for all of them.
      d.LocationSpotTop[code] = 3500 + 10 * code;
      d.LocationSpotLeft[code] = 1500 + 40 * code;
      d.FenceBottomTop[code] = 2500;
      d.FenceTopTop[code] = 2300;
    }
    for (int base = 1; base <= 4; ++base) {
      // Base 1 lands at left 3500 and top 3300, base 4 at 5000 and 4200.
      game::MarkerSpots().MarkerSpotLeft[base] = 3000 + 500 * base;
      game::MarkerSpots().MarkerSpotTop[base] = 3000 + 300 * base;
    }
  }

  static void Name(int side, int slot, const char* first, const char* last) {
    store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
    p.FirstName = first;
    p.LastName = last;
    p.Team = store::Sides().SideTeam[side];
  }

  static store::PlayerRecord& Batter() { return store::Sides().SidePlayers(kBatting, kBatter); }
  static store::PlayerRecord& Pitcher() { return store::Sides().SidePlayers(kFielding, kPitcher); }

  static void Play(game::ResultCode result, const char* caption) {
    game::Game().Play.Result = result;
    gamescreen::Drawing().BallMarkerCaption = caption;
  }
};

}  // namespace zephra::test
