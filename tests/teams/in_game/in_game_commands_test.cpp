/*
 * Drives the commands a manager can give around a running game: pinch hitting, quitting, asking
 * for a computer lineup and viewing the opponent, together with the starter warning and the
 * opponent labels. A test first puts the shared game state into a known situation, then scripts
 * the yes/no answers, runs the command and checks its result, the dialogs and the state left
 * behind. A refused command has to leave the lineup as it was. Since the state is global, the
 * pinch-hit tests that run several cases set it up anew for each one.
 */
#include "game/parts/lines/play_lines.h"
#include "manager/roster_counts.h"
#include "store/formulas/fatigue/side_fatigue_tables.h"
#include "store/records/record_file.h"
#include "store/records/league/schedule_record.h"
#include "store/setup/folders_state.h"
#include "teams/in_game/computer_lineup.h"
#include "teams/in_game/opponent_view.h"
#include "teams/in_game/pinch_hit.h"
#include "teams/in_game/quit_game.h"
#include "teams/lineup_card/lineup_card_test.h"

namespace zephra::teams::test {
namespace {

class InGameCommandsTest : public LineupCardTest {
 protected:
  // Rivertown (side 1) at bat in the 4th, its third batter (the second
  // baseman, slot 3) up; slot 20 on the bench is picked.
  static void RivertownAtBat() {
    // Has to run first, so that the sides, the batting spot and the selected player set below have
    // the last word.
    UnderWayInTheField();
    C().BattingSide = 1;
    C().FieldingSide = 2;
    C().BattingSpot[1] = 3;
    RosterScreen().SelectedPlayerSlot = 20;
  }
};

TEST_F(InGameCommandsTest, APinchHitterWithTwoStrikesLeavesTheStrikeoutToTheReplacedBatter) {
  struct Case {
    int strikes;
    bool pending;
    int replaced;
  };
  // Under the scoring rules a strikeout that began with two strikes on the replaced batter is
  // charged to him. With two strikes the game therefore remembers slot 3, and with one strike it
  // remembers nobody (0).
  for (const Case& c : {Case{2, true, 3}, Case{1, false, 0}}) {
    // GoogleTest has already called SetUp before the body. It is called again for each case
    // because the previous pinch hit has changed the batting order and used up the bench player.
    SetUp();
    RivertownAtBat();
    C().Strikes = c.strikes;
    YesToAll();
    ASSERT_TRUE(PinchHitCommand()) << c.strikes;
    const game::GameState& g = game::Game();
    EXPECT_EQ(g.Step.PinchHitPending, c.pending) << c.strikes;
    EXPECT_EQ(g.Step.ReplacedBatterSlot, c.replaced) << c.strikes;
    // Slot 20 takes over the third spot in the order, but with the pinch hitter's mark and not the
    // replaced man's fielding position.
    EXPECT_EQ(C().BattingOrder(1, 3), 20);
    EXPECT_EQ(C().BattingOrderPosition(1, 3), kPinchHitter);
    EXPECT_EQ(C().Fielders(1, 4), 0) << "the second baseman's place is open";
    EXPECT_EQ(g.Players.GameEntryCodes(1, 20), 3 * 20 + 1);
    EXPECT_EQ(g.Lineup.SubstituteCodes(1, 20).View(), "PH");
    EXPECT_EQ(g.Records.PendingEntryCode, 100);
    EXPECT_EQ(dialogs_.shown.front().text, "Enter Short20 to hit?");
    EXPECT_EQ(PlayLine(0), "Short20 is now batting for Rivertown");
    EXPECT_EQ(PlayLine(1), "");
    EXPECT_EQ(g.Play.PitchLog[g.Play.PitchLogCount].Inning, 199);
    TearDown();
  }
}

TEST_F(InGameCommandsTest, PinchHitRefusals) {
  struct Case {
    const char* name;
    void (*arrange)();
    const char* text;
  };
  // Each entry spoils one condition of a pinch hit that would otherwise be allowed. The lambdas
  // capture nothing, so they convert to plain function pointers and reach the state through the
  // global accessors.
  const Case cases[] = {
      {"nobody picked", [] { RosterScreen().SelectedPlayerSlot = 0; }, "You must highlight a pinch hitter!"},
      {"already played", [] { game::Game().Players.GameEntryCodes(1, 20) = 41; }, "Short20 has already played!"},
      {"in the lineup", [] { RosterScreen().SelectedPlayerSlot = 5; }, "Short5 is already in the lineup!"},
      {"inactive", [] { store::Sides().SidePlayers(1, 20).Inactive = 1; }, "Last1x20 is not available!"},
  };
  for (const Case& c : cases) {
    SetUp();
    RivertownAtBat();
    // Must come after RivertownAtBat, which selects slot 20 and would undo the cases that select
    // another slot.
    c.arrange();
    // With every question answered yes, a refusal can only come from the command's own checks.
    YesToAll();
    EXPECT_FALSE(PinchHitCommand()) << c.name;
    EXPECT_EQ(LastText(), c.text) << c.name;
    EXPECT_EQ(C().BattingOrder(1, 3), 3) << c.name;
    TearDown();
  }
}

TEST_F(InGameCommandsTest, TheDesignatedHitterMustBatWhileTheOpposingStarterIsIn) {
  struct Case {
    int opposingPitchers;
    bool allowed;
  };
  for (const Case& c : {Case{1, false}, Case{2, true}}) {
    SetUp();
    RivertownAtBat();
    // The batter in the third spot becomes the designated hitter, so slot 21 is put at second base
    // in his place. When the change is allowed, the field must stay as it is, unlike in the
    // ordinary pinch hit, which opens the position.
    C().BattingOrderPosition(1, 3) = kDesignatedHitter;
    C().Fielders(1, 4) = 21;
    // Side 2 is the opposing side. A count of 1 means that its starter is still in, and 2 means
    // that he has been replaced, which lifts the restriction.
    game::Game().PitchersUsedCount[2] = c.opposingPitchers;
    YesToAll();
    EXPECT_EQ(PinchHitCommand(), c.allowed) << c.opposingPitchers;
    if (c.allowed) {
      EXPECT_EQ(C().BattingOrder(1, 3), 20);
      EXPECT_EQ(C().BattingOrderPosition(1, 3), kDesignatedHitter);
      EXPECT_EQ(C().Fielders(1, 4), 21) << "nobody leaves the field";
    } else {
      EXPECT_EQ(LastText(), "The DH must bat at least once or the opposing pitcher replaced before replacing the DH!");
      EXPECT_EQ(LastTitle(), "Warning!");
      EXPECT_EQ(C().BattingOrder(1, 3), 3);
    }
    TearDown();
  }
}

TEST_F(InGameCommandsTest, QuittingALeagueGameUnmarksEverySelectedGameAndPostsNothing) {
  store::Folders().LeagueFolder = folder_.Path();
  UnderWayInTheField();
  game::GameState& g = game::Game();
  g.GameType = game::GameKind::League;
  g.CurrentScheduleGame = 2;
  store::LeagueTables& league = store::League();
  // Game 2 is the current one, but games 1 and 5 carry the same "N" mark and must lose it too. The
  // played game, "P", must keep its status.
  const char* statuses[] = {"N", "N", "U", "P", "N"};
  for (int i = 1; i <= 5; ++i) {
    league.Schedule[i].Status.Set(statuses[i - 1]);
    league.Schedule[i].VisitorTeam = 5;
    league.Schedule[i].HomeTeam = 45;
    league.Schedule[i].Month = 5;
    league.Schedule[i].Day = static_cast<std::uint8_t>(i);
  }
  league.ScheduleCount = 5;
  const int wins = store::Teams(5).Wins;
  // The first attempt is declined and has to leave both the game and the marks alone; only the
  // second one quits.
  dialogs_.yesNoAnswers = {false};
  EXPECT_FALSE(QuitGameCommand());
  EXPECT_TRUE(g.GameInProgress);
  EXPECT_EQ(league.Schedule[1].Status.Str(), "N");
  dialogs_.yesNoAnswers = {true};
  ASSERT_TRUE(QuitGameCommand());
  EXPECT_EQ(LastText(), "Are you sure, quit game?");
  for (int i = 1; i <= 5; ++i) EXPECT_NE(league.Schedule[i].Status.Str(), "N") << i;
  EXPECT_EQ(league.Schedule[4].Status.Str(), "P");
  EXPECT_FALSE(g.GameInProgress);
  EXPECT_FALSE(g.GameUnderWay);
  EXPECT_TRUE(g.GameOver);
  EXPECT_EQ(store::Sides().SideTeam[1], 0);
  EXPECT_EQ(store::Teams(5).Wins, wins);
  // Read back from disk, because the checks above only cover the schedule in memory.
  const store::RecordFile file(folder_.Path() / league.ScheduleFileName, store::kScheduleRecordLength);
  EXPECT_EQ(file.Read<store::ScheduleRecord>(1).Status.Str(), "U") << "the unmarked schedule is written";
}

TEST_F(InGameCommandsTest, TheComputerLineupIsRefusedOnceTheGameIsUnderWay) {
  UnderWayInTheField();
  EXPECT_FALSE(ComputerLineupCommand());
  EXPECT_EQ(LastText(), "You can't change lineups after the game has started!");
  EXPECT_EQ(LastTitle(), "You can't change lineups after the game has started!");
  EXPECT_EQ(C().BattingOrder(1, 5), 5);
}

TEST_F(InGameCommandsTest, TheStarterWarningFollowsHisEstimatedPitchCount) {
  struct Case {
    int count;
    int flag;
    const char* text;
  };
  // A set flag selects the short-rest text even at a count of 95. With the flag at 0 the count
  // decides: 79 warns and 80 does not.
  const Case cases[] = {
      {79, 0, "First Last1x9 may not last long!"},
      {80, 0, ""},
      {95, 1, "First Last1x9 is pitching on short rest!"},
  };
  BeforeFirstPitch();
  for (const Case& c : cases) {
    store::FatigueTables().EstimatedPitchCount(1, 9) = c.count;
    store::FatigueTables().EstimatedPitchCountFlag(1, 9) = c.flag;
    EXPECT_EQ(StarterWarningText(1), c.text) << c.count;
  }
  game::Game().GameUnderWay = true;
  // A count of 10 with the flag still at 1 from the last case would bring a warning before the
  // first pitch, so the empty text can only come from the game being under way.
  store::FatigueTables().EstimatedPitchCount(1, 9) = 10;
  EXPECT_EQ(StarterWarningText(1), "") << "no warning once the game is under way";
}

TEST_F(InGameCommandsTest, ViewOpponentAsksAboutTheRosterLimitOnlyBeforeTheFirstOut) {
  BeforeFirstPitch();
  game::Game().GameType = game::GameKind::League;
  C().Inning = 1;
  store::League().LeagueRules.RosterLimitChoice = 12;  // 26 players
  // With these three inactive, 27 players remain active, one more than the limit of 26.
  for (int slot : {28, 29, 30}) store::Sides().SidePlayers(1, slot).Inactive = 1;
  dialogs_.yesNoAnswers = {false};
  EXPECT_EQ(ViewOpponentCommand(), OpponentSwitch::Refused);
  EXPECT_EQ(LastText(), "Rivertown is 1 over the roster limit! Continue over limit?");
  EXPECT_EQ(LastTitle(), "Rivertown is 1 over the roster limit!");
  EXPECT_EQ(store::Cursor().CurrentSide, 1);
  dialogs_.shown.clear();
  // The roster is still one over the limit, so the missing question is due to the out alone.
  C().Outs = 1;
  EXPECT_EQ(ViewOpponentCommand(), OpponentSwitch::Shown);
  EXPECT_TRUE(dialogs_.shown.empty());
  EXPECT_EQ(store::Cursor().CurrentSide, 2);
  EXPECT_EQ(store::Cursor().CurrentTeam, kTeams[2]);
}

TEST_F(InGameCommandsTest, TheOpponentFrameListsTheOtherSidesOrder) {
  BeforeFirstPitch();
  // Empties the fourth spot, which is row 3 because the rows count from 0. The list must still
  // have nine rows.
  C().BattingOrder(2, 4) = 0;
  store::Sides().SidePlayers(2, 1).Bats.Set("L");
  const std::vector<std::string> rows = OpponentLineupRows();
  ASSERT_EQ(rows.size(), 9u);
  EXPECT_EQ(rows[0], " 1 L Short1 C");
  EXPECT_EQ(rows[3], " 4 ") << "an empty spot shows only its number";
  EXPECT_EQ(OpponentLineupCaption(), "Lakeview Lineup");
}

TEST_F(InGameCommandsTest, TheOpponentIsReadyLabelShowsOnlyBeforeAnInternetGameStarts) {
  struct Case {
    const char* name;
    int localSide;
    bool inProgress;
    bool underWay;
    bool peerReady;
    bool shown;
  };
  // The label needs all four conditions: a local side other than 0, a game in progress, no first
  // pitch yet and a ready peer. Each of the last four rows breaks just one or more of them and
  // must hide it.
  const Case cases[] = {
      {"peer ready before the first pitch", 1, true, false, true, true},
      {"peer not ready yet", 1, true, false, false, false},
      {"not an internet game", 0, true, false, true, false},
      {"no game in progress", 2, false, false, true, false},
      {"game under way", 2, true, true, true, false},
  };
  for (const Case& c : cases) {
    game::Game().LocalInternetSide = c.localSide;
    game::Game().GameInProgress = c.inProgress;
    game::Game().GameUnderWay = c.underWay;
    Card().ReadyToPlay = c.peerReady;
    EXPECT_EQ(OpponentReadyShown(), c.shown) << c.name;
  }
  // The loop ends with side 2 set in the global state, which must not outlive this test.
  game::Game().LocalInternetSide = 0;
}

}  // namespace
}  // namespace zephra::teams::test
