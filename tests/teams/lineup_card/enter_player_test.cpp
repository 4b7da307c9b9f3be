/*
 * Tests entering a roster player into a lineup spot, before the game and during it, with the
 * refusals, the announcements and the records that follow. A test sets up the situation, picks a
 * player by roster slot and calls EnterPlayer with a row: 1 to 9 are batting spots and 10 is the
 * pitcher's row. Before the game a player moves freely, while once it is under way the side at
 * bat, the runners and the pitcher's batters faced decide what is allowed. Tests that expect a
 * confirmed change call YesToAll first, so that a question does not stop it.
 */
#include "teams/lineup_card/enter_player.h"

#include <string_view>

#include "lineup_card_test.h"

namespace zephra::teams::test {
namespace {

using EnterPlayerTest = LineupCardTest;

// A situation of the game and whether the pitcher may then be replaced.
struct MoundCase {
  // Goes into the failure messages, since the cases share one set of checks.
  const char* name;
  void (*arrange)();
  bool replaced;
};

// Entering is no swap, unlike a drag on the card: player 3 takes spot 5, spot 3 stays empty and
// the former batter of spot 5 is not moved there. Position 4 counts as free because it was his own
// until the move.
TEST_F(EnterPlayerTest, BeforeTheGameABatterMovedToAnotherSpotLeavesHisOldSpotEmpty) {
  BeforeFirstPitch();
  Pick(3);
  EnterPlayer(5);
  EXPECT_EQ(C().BattingOrder(1, 3), 0);
  EXPECT_EQ(C().BattingOrderPosition(1, 3), 0);
  EXPECT_EQ(C().BattingOrder(1, 5), 3);
  EXPECT_EQ(C().BattingOrderPosition(1, 5), 4) << "he keeps his most-played position, now free";
  EXPECT_EQ(C().Fielders(1, 4), 3);
  EXPECT_EQ(RosterScreen().SelectedPlayerSlot, 0);
}

TEST_F(EnterPlayerTest, BeforeTheGameABenchPlayerTakesHisMostPlayedPositionOnlyWhenFree) {
  BeforeFirstPitch();
  // With 40 games at position 6 against 10 at position 4, shortstop is the one he would take.
  // While spot 5 still holds it he enters with position 0, and the user has to choose one.
  store::Sides().SidePlayers(1, 20).Fielding(6, 1).G = 40;
  store::Sides().SidePlayers(1, 20).Fielding(4, 1).G = 10;
  Pick(20);
  EnterPlayer(2);  // spot 2 held the third baseman; SS is still held by spot 5
  EXPECT_EQ(C().BattingOrder(1, 2), 20);
  EXPECT_EQ(C().BattingOrderPosition(1, 2), 0);
  EXPECT_EQ(C().Fielders(1, 3), 0) << "the replaced player's position lost its fielder";

  Pick(20);
  // Replacing the shortstop frees position 6 in the same step, so this time he gets it. His
  // earlier spot 2 is emptied, which keeps him from batting twice.
  EnterPlayer(5);  // now the shortstop's spot
  EXPECT_EQ(C().BattingOrder(1, 2), 0);
  EXPECT_EQ(C().BattingOrderPosition(1, 5), 6);
  EXPECT_EQ(C().Fielders(1, 6), 20);
}

TEST_F(EnterPlayerTest, RefusalsChangeNothing) {
  struct Case {
    const char* name;
    void (*arrange)();
    int slot;
    int row;
    const char* text;
    const char* title;
  };
  const Case cases[] = {
      {"no player", [] {}, 0, 3, "You must highlight a player to enter.", "No player selected!"},
      {"already played", [] { game::Game().Players.GameEntryCodes(1, 20) = 41; }, 20, 3, "Short20 has already played!",
       "Already played!"},
      {"in the lineup", [] {}, 4, 3, "Short4 is already in the lineup!", "Already in the lineup!"},
      {"used", [] { store::Sides().UsedInGame(1, 20) = 1; }, 20, 3, "Short20 is not available!",
       "Unavailable Player!"},
      {"injured",
       [] {
         store::League().SelectedMonth = 5;
         store::League().SelectedDay = 3;
         store::Sides().SidePlayers(1, 20).ReturnMonth = 5;
         store::Sides().SidePlayers(1, 20).ReturnDay = 9;
       },
       20, 3, "Short20 is injured until 5/9", "Injured Player!"},
      {"not the batter's spot while at bat",
       [] {
         // The helper leaves side 1 in the field, so both side fields are turned around to put it
         // at bat. Spot 2 is up and nobody is on base, so row 3 is neither the batter nor a
         // runner.
         C().BattingSide = 1;
         C().FieldingSide = 2;
         C().BattingSpot[1] = 2;
       },
       20, 3, "While at bat you may only replace the batter or base runners!",
       "While at bat you may only replace the batter or base runners!"},
  };
  for (const Case& c : cases) {
    SetUp();
    dialogs_.shown.clear();
    UnderWayInTheField();
    c.arrange();
    // Taken after the arrangement, so it holds the state that the refusal has to preserve.
    const game::GameCounts before = C();
    Pick(c.slot);
    EnterPlayer(c.row);
    EXPECT_EQ(LastText(), c.text) << c.name;
    EXPECT_EQ(LastTitle(), c.title) << c.name;
    EXPECT_EQ(C().BattingOrder(1, 3), before.BattingOrder(1, 3)) << c.name;
    TearDown();
  }
}

// The rule protects the duty to face one batter, with four exceptions for events that can force
// the pitcher out. Player 9 is the pitcher on the mound and player 20 the one sent in for him.
TEST_F(EnterPlayerTest, APitcherWhoFacedNobodyStaysUnlessTheGameLeftHimNoChoice) {
  const MoundCase cases[] = {
      {"nothing", [] {}, false},
      {"rain delay", [] { game::Game().Records.RainDelayOccurred = true; }, true},
      {"hit batter", [] { game::Game().Records.HitBatsmanFlag = true; }, true},
      {"forced change", [] { game::Game().Records.ForcedPitchingChange = 1; }, true},
      {"rain delay began with his side at bat", [] { game::Game().Records.RainDelaySide = 1; }, true},
  };
  for (const MoundCase& c : cases) {
    SetUp();
    dialogs_.shown.clear();
    UnderWayInTheField();
    // An emptied line means zero batters faced. The fixture's pitcher has to be brought to that
    // state first, or the rule would not be reached.
    store::Sides().SidePlayers(1, 9).Pitching[3] = {};
    c.arrange();
    // Any question is answered with yes, so a pitcher who stays does so because of the rule and
    // not because the change was declined.
    YesToAll();
    Pick(20);
    EnterPlayer(10);
    EXPECT_EQ(C().Fielders(1, 1) == 20, c.replaced) << c.name;
    if (!c.replaced) {
      EXPECT_EQ(LastText(), "Short9 Must Face At Least One Batter!") << c.name;
      EXPECT_EQ(LastTitle(), "Invalid Choice!") << c.name;
    }
    TearDown();
  }
}

// A minimum of 3 with 1 batter faced holds the pitcher back once there is a runner, a count or a
// run. At the clean start of an inning he may go. The runner placed on second in extra innings
// does not count as movement: in the 10th the change goes through, in the 9th the same runner
// blocks it.
TEST_F(EnterPlayerTest, AMinimumOfBattersKeepsAReliefPitcherInWhileTheInningHasMoved) {
  const MoundCase cases[] = {
      {"runner on first", [] { C().RunnerOnBase[1] = 3; }, false},
      {"bases empty, no out, no count, no run", [] {}, true},
      {"a ball", [] { C().Balls = 1; }, false},
      {"a run this inning", [] { C().InningRuns(2, 4) = 1; }, false},
      {"extra-inning runner on second",
       [] {
         store::League().LeagueRules.ExtraInningsRunnerOn2nd = 1;
         C().Inning = 10;
         C().RunnerOnBase[2] = 3;
       },
       true},
      {"runner on second in the ninth",
       [] {
         store::League().LeagueRules.ExtraInningsRunnerOn2nd = 1;
         C().Inning = 9;
         C().RunnerOnBase[2] = 3;
       },
       false},
  };
  for (const MoundCase& c : cases) {
    SetUp();
    dialogs_.shown.clear();
    UnderWayInTheField();
    store::League().LeagueRules.MinimumBattersFaced = 3;
    // The reference has to be taken anew in each pass, after the fixture is set up again. One
    // batter faced is enough for the basic rule of one, so a refusal can come only from the
    // minimum of 3.
    store::PitchingStatLine& line = store::Sides().SidePlayers(1, 9).Pitching[3];
    line = {};
    line.BF = 1;
    c.arrange();
    YesToAll();
    Pick(20);
    EnterPlayer(10);
    EXPECT_EQ(C().Fielders(1, 1) == 20, c.replaced) << c.name;
    if (!c.replaced) {
      EXPECT_EQ(LastText(), "Short9 must face at least 3 batters!") << c.name;
    }
    TearDown();
  }
}

TEST_F(EnterPlayerTest, TheDesignatedHitterBatsOnceOrTheOpposingStarterLeavesBeforeHeIsReplaced) {
  UnderWayInTheField();
  C().BattingSide = 1;
  C().FieldingSide = 2;
  // Spot 4 is both the batter's spot and the designated hitter's, so the rule about replacing only
  // batter or runners is met and the DH rule is the one that answers.
  C().BattingSpot[1] = 4;
  C().BattingOrderPosition(1, 4) = kDesignatedHitter;
  Pick(20);
  EnterPlayer(4);
  EXPECT_EQ(LastText(), "The DH must bat at least once or the opposing pitcher replaced before replacing the DH!");
  EXPECT_EQ(C().BattingOrder(1, 4), 4);

  // Two occupants show that the spot has already changed hands, which lifts the restriction. The
  // new man takes over the DH role instead of becoming a pinch hitter.
  game::Game().Lineup.SpotPlayerCount(1, 4) = 2;
  YesToAll();
  Pick(20);
  EnterPlayer(4);
  EXPECT_EQ(C().BattingOrder(1, 4), 20) << "a spot that had two occupants may change";
  EXPECT_EQ(C().BattingOrderPosition(1, 4), kDesignatedHitter);
}

// A single entry in row 10 has to update the fielders, the pitcher's row, his batting spot, the
// play text, the pitch log and the list of pitchers used. Without a designated hitter, spot 9 must
// change too, or the departed pitcher would still come to bat.
TEST_F(EnterPlayerTest, ANewPitcherThroughThePitcherRowIsAnnouncedAndLogged) {
  UnderWayInTheField();
  YesToAll();
  Pick(20);
  EnterPlayer(10);
  EXPECT_EQ(C().Fielders(1, 1), 20);
  EXPECT_EQ(C().BattingOrder(1, 10), 20);
  EXPECT_EQ(C().BattingOrder(1, 9), 20) << "he bats in the pitcher's spot";
  EXPECT_EQ(PlayLine(2), "");
  EXPECT_EQ(PlayLine(1), "Short20 is now pitching for Rivertown");
  EXPECT_EQ(PlayLine(0), "making his 1th appearance of the season");
  const game::CurrentPlay& play = game::Game().Play;
  // The log counts from 1, so its first entry is at index 1. The assert stops the test before that
  // entry is read if nothing was logged.
  ASSERT_EQ(play.PitchLogCount, 1);
  EXPECT_EQ(play.PitchLog[1].Inning, 199);
  EXPECT_EQ(play.PitchLog[1].Description.Str(), ">Last1x20 pitching");
  // The starter is the first of the two, so the newcomer is found at index 2.
  EXPECT_EQ(game::Game().PitchersUsedCount[1], 2);
  EXPECT_EQ(game::Game().PitchersUsed(1, 2), 20);
}

TEST_F(EnterPlayerTest, ARunnerReplacedDuringTheTurnAtBatHandsHisBaseToAPinchRunner) {
  UnderWayInTheField();
  C().BattingSide = 1;
  C().FieldingSide = 2;
  C().BattingSpot[1] = 5;
  // Spot 5 is at bat and player 3 stands on second, so row 3 is open as a runner's spot. The base
  // has to be handed over along with the batting spot, or the man who left would go on running.
  C().RunnerOnBase[2] = 3;
  YesToAll();
  Pick(20);
  EnterPlayer(3);
  EXPECT_EQ(dialogs_.shown.front().text, "Enter Short20 to run at second?");
  EXPECT_EQ(C().RunnerOnBase[2], 20);
  EXPECT_EQ(C().BattingOrder(1, 3), 20);
  EXPECT_EQ(C().BattingOrderPosition(1, 3), kPinchRunner);
  // Player 3 was the fielder at position 4. A pinch runner does not inherit that, so the position
  // stays open until somebody is assigned.
  EXPECT_EQ(C().Fielders(1, 4), 0);

  YesToAll();
  Pick(21);
  EnterPlayer(5);
  EXPECT_EQ(C().BattingOrderPosition(1, 5), kPinchHitter) << "the batter's spot takes a pinch hitter";
}

// A man sent in on the card for the one at the plate enters the books as a
// pinch hitter, which the box's "hit for" note and codes are read from: the
// plate appearance's flag, the next entry of his spot and "PH". On the
// remote of an internet game only the flag, which goes to the host with the
// lineup; the host keeps the books. A pinch runner gets none of them here.
TEST_F(EnterPlayerTest, APinchHitterFromTheCardIsEnteredAsOne) {
  struct Case {
    const char* name;
    int row;
    int position;  // of the batter's spot
    bool remote;
    bool flag;
    int entry;
    std::string_view code;
  };
  // The entry code is spot * 20 plus the man's number within the spot. A spot that had one man
  // gives 5 * 20 + 2 = 102, the designated hitter's spot that had two gives 103, and 0 means that
  // nothing was entered.
  const Case cases[] = {
      {"pinch hitter", 5, 6, false, true, 5 * 20 + 2, "PH"},
      {"for the designated hitter", 5, kDesignatedHitter, false, true, 5 * 20 + 3, "PH"},
      {"on the internet remote", 5, 6, true, true, 0, ""},
      {"pinch runner", 3, 6, false, false, 0, ""},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    SetUp();
    UnderWayInTheField();
    game::GameState& g = game::Game();
    C().BattingSide = 1;
    C().FieldingSide = 2;
    C().BattingSpot[1] = 5;
    C().RunnerOnBase[2] = 3;
    C().BattingOrderPosition(1, 5) = k.position;
    // A designated hitter's spot that had two men may change before he bats.
    for (int spot = 1; spot <= 9; ++spot) g.Lineup.SpotPlayerCount(1, spot) = 1;
    if (k.position == kDesignatedHitter) g.Lineup.SpotPlayerCount(1, 5) = 2;
    g.IsInternetClient = k.remote;
    YesToAll();
    Pick(20);
    EnterPlayer(k.row);
    // The books say nothing useful unless the change itself went through, so a refused entry ends
    // the test here.
    ASSERT_EQ(C().BattingOrder(1, k.row), 20);
    EXPECT_EQ(g.PlateAppearance.PinchHitterIn, k.flag);
    EXPECT_EQ(g.Players.GameEntryCodes(1, 20), k.entry);
    EXPECT_EQ(g.Lineup.SubstituteCodes(1, 20).View(), k.code);
    // The designated hitter's spot keeps its role although the newcomer is entered as PH in the
    // books.
    if (k.position == kDesignatedHitter) {
      EXPECT_EQ(C().BattingOrderPosition(1, 5), kDesignatedHitter);
    }
    TearDown();
  }
}

}  // namespace
}  // namespace zephra::teams::test
