#include "gamescreen/substitutions/game_clicks.h"

#include <gtest/gtest.h>

#include "gamescreen/substitutions/lineup_snapshot.h"
#include "substitutions_test.h"

namespace zephra::gamescreen::test {
namespace {

class GameClicksTest : public SubstitutionsTest {};

TEST_F(GameClicksTest, TheDesignatedHitterLeavesOnlyOnceHeBattedOrTheStarterWent) {
  struct Case {
    const char* what;
    int opposingPitchers;
    int walks;      // his plate appearances in this game
    int spotCount;  // players who have held his spot
    bool refused;
  };
  // The refusal needs all three conditions at once: no plate appearance, one opposing pitcher so
  // far and the first man in the spot. Each later case breaks just one of them.
  for (const Case& k : {Case{"not batted, starter in", 1, 0, 1, true}, Case{"walked once", 1, 1, 1, false},
                        Case{"starter gone", 2, 0, 1, false}, Case{"second man in the spot", 1, 0, 2, false}}) {
    Fresh();
    game::GameState& g = game::Game();
    g.Counts.BattingSpot[1] = 3;
    // Position 10 marks the designated hitter; 1 to 9 are places in the field.
    g.Counts.BattingOrderPosition(1, 3) = 10;
    g.PitchersUsedCount[2] = k.opposingPitchers;
    g.Lineup.SpotPlayerCount(1, 3) = k.spotCount;
    // A walk is no official at-bat, but it is enough of a plate appearance to free him.
    store::Sides().SidePlayers(1, 3).Batting(3, 2).BB = static_cast<std::int16_t>(k.walks);

    BatterLabelClick();

    EXPECT_EQ(SubCalls().pinchHitterWindows, k.refused ? 0 : 1) << k.what;
    // Stops here on a wrong number of dialogs, so that reading the first one below cannot run past
    // the end.
    ASSERT_EQ(dialogs_.shown.size(), k.refused ? 1u : 0u) << k.what;
    if (k.refused) {
      EXPECT_EQ(dialogs_.shown[0].text,
                "The DH must bat at least once or the opposing pitcher replaced before replacing the DH!");
      EXPECT_EQ(dialogs_.shown[0].title, "Invalid Choice!");
    }
  }
}

TEST_F(GameClicksTest, ThePictureSkipsTheDesignatedHitterRuleButNotTheFirstBatterRule) {
  game::GameState& g = game::Game();
  g.Counts.BattingSpot[1] = 3;
  g.Counts.BattingOrderPosition(1, 3) = 10;
  BatterImageClick();
  EXPECT_EQ(SubCalls().pinchHitterWindows, 1);

  // The fixture starts with one out, which keeps this rule out of the other tests. Nobody out and
  // spot 1 up together bring it into play.
  g.Counts.Outs = 0;
  g.Counts.BattingSpot[1] = 1;
  BatterImageClick();
  EXPECT_EQ(SubCalls().pinchHitterWindows, 1);
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_EQ(dialogs_.shown[0].text, "You may not pinch hit for the first batter!");
}

TEST_F(GameClicksTest, TheComputersLineupIsClosedUnlessThePersonMakesItsChanges) {
  game::Game().SideManagerType[1] = game::ManagerType::Computer;
  BatterLabelClick();
  EXPECT_EQ(SubCalls().pinchHitterWindows, 0);
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_EQ(dialogs_.shown[0].title, "All human subs not selected!");

  // With this setting the person makes the computer side's changes, so the same click now opens
  // the window.
  store::Setup().HumanSubsOnly = 1;
  BatterLabelClick();
  EXPECT_EQ(SubCalls().pinchHitterWindows, 1);
}

TEST_F(GameClicksTest, ARunnerClickOpensThePinchRunnerWindowOnlyForTheSidePlayedAtThisMachine) {
  // Static because the lambda below captures nothing and could not reach an ordinary local.
  static int pinchRunnerWindows = 0;
  struct Case {
    const char* what;
    int localSide;  // the side played at this machine, 0 outside an internet game
    bool opened;
  };
  for (const Case& k : {Case{"no internet game", 0, true}, Case{"this machine bats", 1, true},
                        Case{"the other machine bats", 2, false}}) {
    Fresh();
    pinchRunnerWindows = 0;
    // Has to follow Fresh(), which puts the service table back to its defaults and would drop this
    // counter.
    SubstitutionServiceTable().ShowBBQuickPinchRunner = [] { ++pinchRunnerWindows; };
    game::GameState& g = game::Game();
    g.IsInternetClient = k.localSide != 0;
    g.LocalInternetSide = k.localSide;
    g.Counts.RunnerOnBase[1] = 4;

    RunnerLabelClick(1);

    EXPECT_EQ(pinchRunnerWindows, k.opened ? 1 : 0) << k.what;
    EXPECT_TRUE(dialogs_.shown.empty()) << k.what << ": a refusal only beeps";
  }
}

TEST_F(GameClicksTest, TheRosterScreenWaitsForTheFieldingSideToBeComplete) {
  int rosterScreens = 0;
  static int* counter = nullptr;
  // Points the static at this run's local counter, which lets a lambda without captures count into
  // it.
  counter = &rosterScreens;
  ScreenServiceTable().ShowBBROSTER = [] { ++*counter; };
  game::GameCounts& c = game::Game().Counts;
  c.BattingSide = 2;
  c.FieldingSide = 1;
  // Leaves side 1 without a catcher. The click is for side 2, so the check looks at the side in
  // the field and not at the one whose roster is asked for.
  c.Fielders(1, 2) = 0;
  // A marker in a high slot, to show that the snapshot reaches well past the lineup.
  game::Game().Players.GameEntryCodes(2, 100) = 77;

  RosterMenuClick(2);

  EXPECT_EQ(rosterScreens, 0);
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_EQ(dialogs_.shown[0].text, "The team in the field is missing fielders!");
  EXPECT_EQ(dialogs_.shown[0].title, "Missing A Catcher!");
  // The snapshot was taken first, over all the roster's slots.
  EXPECT_EQ(Substitutions().Snapshot.Side, 2);
  EXPECT_EQ(Substitutions().Snapshot.GameEntryCodes[100], 77);

  c.Fielders(1, 2) = 1;
  RosterMenuClick(2);
  EXPECT_EQ(rosterScreens, 1);
}

TEST_F(GameClicksTest, TheSnapshotCopiesTheSidesLineupAndChangesNothing) {
  game::GameState& g = game::Game();
  // The save takes no argument; this cursor chooses the side it copies.
  store::Cursor().CurrentSide = 2;
  g.Lineup.SubstituteCodes(2, 50) = std::string_view("PR");
  g.Counts.RunnerOnBase[2] = 7;
  g.PitchersUsed(2, 1) = 9;
  // A copy from before the save, to show that saving leaves the batting order alone.
  const game::GameCounts before = g.Counts;

  SaveLineupInfoSoWeCanCancelFromRoster();

  const LineupSnapshot& s = Substitutions().Snapshot;
  EXPECT_EQ(s.PitcherBattingSpot, 9);
  EXPECT_EQ(s.PitchersUsedCount, 1);
  EXPECT_EQ(s.PitchersUsed[1], 9);
  for (int spot = 1; spot <= 9; ++spot) EXPECT_EQ(s.BattingOrder[spot], g.Counts.BattingOrder(2, spot));
  EXPECT_EQ(s.Fielders[2], g.Counts.Fielders(2, 2));
  EXPECT_EQ(s.RunnerOnBase[2], 7);
  EXPECT_EQ(s.SubstituteCodes[50].View(), "PR");
  EXPECT_EQ(g.Counts.BattingOrder, before.BattingOrder);
}

TEST_F(GameClicksTest, CancelChangesPutsTheKeptLineupAndPitchLogBack) {
  game::GameState& g = game::Game();
  EXPECT_FALSE(RestoreLineupInfoFromRoster()) << "nothing kept yet";
  store::Cursor().CurrentSide = 2;
  g.Counts.RunnerOnBase[2] = 7;
  g.Play.PitchLogCount = 4;
  g.Rules.SideUsesDH[2] = true;
  SaveLineupInfoSoWeCanCancelFromRoster();
  // The log length to return to is kept beside the snapshot, so the test sets it itself; the
  // restore then cuts the log from 5 entries to 4.
  Substitutions().RosterVisitPitchLogCount = 4;
  const game::GameCounts before = g.Counts;

  // From here slot 40 enters the game: he takes spot 3 and a base, and a second pitcher is
  // counted. The restore must undo each of these.
  g.Counts.BattingOrder(2, 3) = 40;
  g.Counts.BattingOrderPosition(2, 3) = 11;
  g.Counts.Fielders(2, 1) = 41;
  g.Counts.RunnerOnBase[2] = 40;
  g.PitchersUsedCount[2] = 2;
  g.Players.GameEntryCodes(2, 40) = 61;
  g.Play.PitchLogCount = 5;
  g.Rules.SideUsesDH[2] = false;  // the designated hitter went into the field

  EXPECT_TRUE(RestoreLineupInfoFromRoster());
  EXPECT_TRUE(g.Rules.SideUsesDH[2]) << "the side plays with its designated hitter again";
  EXPECT_EQ(SubCalls().lineupsSent, 0) << "no peer outside an internet game";
  EXPECT_EQ(g.Counts.BattingOrder, before.BattingOrder);
  EXPECT_EQ(g.Counts.BattingOrderPosition, before.BattingOrderPosition);
  EXPECT_EQ(g.Counts.Fielders, before.Fielders);
  EXPECT_EQ(g.Counts.RunnerOnBase[2], 7);
  EXPECT_EQ(g.PitchersUsedCount[2], 1);
  EXPECT_EQ(g.Players.GameEntryCodes(2, 40), 0);
  EXPECT_EQ(g.Play.PitchLogCount, 4);

  // In an internet game the peer gets the lineup put back.
  g.LocalInternetSide = 2;
  // Restores a second time from the same snapshot, which the first restore did not use up.
  g.Rules.SideUsesDH[2] = false;
  EXPECT_TRUE(RestoreLineupInfoFromRoster());
  EXPECT_TRUE(g.Rules.SideUsesDH[2]);
  EXPECT_EQ(SubCalls().lineupsSent, 1);
}

}  // namespace
}  // namespace zephra::gamescreen::test
