/*
 * Checks the state the game window derives from the game: entry codes for the players in the
 * batting order, the crowd's loudness by inning, whether play has begun, and the menu captions.
 * Each test writes the shared game or store tables directly, calls one or two functions and reads
 * the tables or results back.
 */
#include "gamescreen/window_cycle.h"

#include <gtest/gtest.h>

#include "game/state.h"
#include "gamescreen/screen_state.h"
#include "gamescreen/screen_table.h"
#include "store/league/teams/league_teams.h"
#include "store/state/sides.h"
#include "support/fixtures/store_test.h"

namespace zephra::gamescreen {
namespace {

// Passed to RecordEntryCodes to turn a position number into its text; 0 and numbers outside 0 to
// 10 give an empty text.
std::string_view Abbreviation(int position) {
  static const char* kNames[] = {"", "P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "DH"};
  return position >= 0 && position <= 10 ? kNames[position] : "";
}

class WindowCycleTest : public test::StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    ResetScreenState();
  }
};

TEST_F(WindowCycleTest, StartersTakeTheirSpotsEntryCodes) {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  for (int spot = 1; spot <= 9; ++spot) {
    c.BattingOrder(1, spot) = spot + 10;
    c.BattingOrderPosition(1, spot) = spot;
  }
  RecordEntryCodes(Abbreviation);
  // A starter's code is 20 times his spot plus 1: spot 4 gives 81, spot 1 gives 21 and spot 9
  // gives 181. Player numbers are spot + 10, so player 14 bats fourth.
  EXPECT_EQ(g.Players.GameEntryCodes(1, 14), 81);  // the starter in spot 4
  EXPECT_EQ(g.Players.GameEntryCodes(1, 11), 21);
  EXPECT_EQ(g.Players.GameEntryCodes(1, 19), 181);
  EXPECT_EQ(g.Lineup.SubstituteCodes(1, 14).View(), "2B");
  EXPECT_EQ(g.Players.GameEntryCodes(2, 14), 0);  // no one on side 2

  // A second activation changes nothing; a substitute in spot 4 later is the second there.
  RecordEntryCodes(Abbreviation);
  EXPECT_EQ(g.Players.GameEntryCodes(1, 14), 81);
  c.Inning = 5;
  c.BattingOrder(1, 4) = 30;
  RecordEntryCodes(Abbreviation);
  // Player 30 is the second man in spot 4, so his code is 80 + 2 = 82. He gets no position text,
  // though the spot still holds position 4.
  EXPECT_EQ(g.Players.GameEntryCodes(1, 30), 82);
  EXPECT_EQ(g.Lineup.SubstituteCodes(1, 30).View(), "");
}

TEST_F(WindowCycleTest, CrowdGrowsLouderToTheFifthInning) {
  struct Case {
    int inning;
    double factor;
  };
  // The factor starts at 0.5 and gains 0.05 an inning, so the fourth gives 0.5 + 3 * 0.05 = 0.65;
  // from the fifth on it stays at 0.7.
  for (const Case c : {Case{1, 0.5}, Case{4, 0.65}, Case{5, 0.7}, Case{12, 0.7}}) {
    EXPECT_NEAR(AmbienceFactorFor(c.inning), c.factor, 1e-12) << c.inning;
  }
}

TEST_F(WindowCycleTest, GameMovesWithAnyPitchOrRunner) {
  struct Case {
    const char* name;
    void (*set)(game::GameCounts&);
    bool pastFirstPitch;
    bool moved;
  };
  const Case cases[] = {
      {"fresh", [](game::GameCounts&) {}, false, false},
      {"a ball", [](game::GameCounts& c) { c.Balls = 1; }, true, false},
      {"an out", [](game::GameCounts& c) { c.Outs = 1; }, true, true},
      {"home batting", [](game::GameCounts& c) { c.BattingSide = 2; }, true, true},
      {"runner", [](game::GameCounts& c) { c.RunnerOnBase[2] = 5; }, true, true},
      {"second inning", [](game::GameCounts& c) { c.Inning = 2; }, true, true},
      {"a run", [](game::GameCounts& c) { c.InningRuns(1, 1) = 1; }, true, true},
  };
  for (const Case& c : cases) {
    // Fresh counts for each case keep one case's change from deciding the next. The lone ball
    // tells the two functions apart: it is past the first pitch, but the game has not moved.
    game::Game().Counts = game::GameCounts{};
    c.set(game::Game().Counts);
    EXPECT_EQ(PastFirstPitch(), c.pastFirstPitch) << c.name;
    EXPECT_EQ(GameHasMoved(), c.moved) << c.name;
  }
}

TEST_F(WindowCycleTest, RosterAndBullpenMenusNameTheirClubs) {
  store::Teams(3).City.Set("Boston");
  store::Teams(4).City.Set("Denver");
  // Team numbers 3 and 4 differ from side numbers 1 and 2, so a caption that looked up a team by
  // its side would miss these cities.
  store::Sides().SideTeam[1] = 3;
  store::Sides().SideTeam[2] = 4;
  ShowRosterMenus();
  EXPECT_EQ(GameScreen().Get("VISITORLINEUP").Caption, "Boston Roster");
  EXPECT_EQ(GameScreen().Get("HOMELINEUP").Caption, "Denver Roster");
  EXPECT_EQ(GameScreen().Get("VisitorBullpenMenu").Caption, "Boston Bullpen");
  EXPECT_EQ(GameScreen().Get("HomeBullpenMenu").Caption, "Denver Bullpen");
}

}  // namespace
}  // namespace zephra::gamescreen
