/*
 * Checks the crowd sound behind a game: how loud it is, how its loop passes between two players,
 * and when rally sounds, narration, a hidden window or the game's end change it. Each test sets
 * the game state and preferences, scripts the display draws where they matter, runs a tick or a
 * start, and compares the recorded player calls. Those calls are compared in order, as an action,
 * a player number and a value; a file call with nothing after the number empties that player.
 * Players 0 and 1 carry the loop.
 */
#include "gamescreen/presentation/sounds/crowd_ambience.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gamescreen/sounds/game_sounds.h"
#include "gamescreen/presentation/sound_test.h"
#include "gamescreen/screen_state.h"
#include "store/state/cursors.h"
#include "store/league/teams/league_teams.h"
#include "store/state/sides.h"
#include "support/draws/scripted_display_draws.h"

namespace zephra::gamescreen {
namespace {

using Calls = std::vector<std::string>;

// A game under way in the 6th inning, both pitchers in, 0-0, visitors up,
// the crowd loop's four files the background's slots 0..3.
class CrowdAmbienceTest : public test::SoundTest {
 protected:
  void SetUp() override {
    SoundTest::SetUp();
    game::GameState& g = game::Game();
    g.GameInProgress = true;
    g.GameUnderWay = true;
    g.Counts.Inning = 6;
    g.Counts.Fielders(1, 1) = 1;
    g.Counts.Fielders(2, 1) = 1;
    g.Turns.AmbienceTicks = 0;
    // Each slot gets a different file, so the path in a recorded call shows which slot was drawn.
    for (int k = 0; k < 4; ++k) Sound().CrowdLoopFiles[static_cast<std::size_t>(k)].Set(Custom(0, k));
  }
  // The draws of a quiet tick: no announcement, no rally, no vendor.
  static void QuietTick(test::ScriptedDisplayDraws& draws) {
    // The order of these draws matters. A test whose tick needs a further draw, such as the choice
    // of the next loop file, adds it after calling this.
    draws.Int(28800, 2).Int(10, 10).Int(300, 300).Int(8, 8).Int(10, 10);
  }
};

TEST_F(CrowdAmbienceTest, TheCrowdsLoudnessFollowsTheScoreAndInning) {
  struct Case {
    int inning;
    int visitors;
    int home;
    int batting;
    double factor;
  };
  const Case cases[] = {
      {1, 0, 0, 1, 0.5},                   // early
      {9, 3, 3, 2, 0.7 * 1.48 * 1.4},      // tied ninth, home up: 1.4504
      {8, 10, 2, 1, 0.7 * 0.16 * 0.7},     // visitors running away: 0.0784
      {5, 0, 1, 1, 0.7 * 1.07},            // a home lead of one
      {7, 2, 10, 2, 0.7 * 0.9},            // home blowout late
  };
  for (const Case& c : cases) {
    // A fresh set of counts is passed in, so the factor is checked without the fixture's game in
    // the 6th inning.
    game::GameCounts counts;
    counts.Inning = c.inning;
    counts.ScheduledInnings = 9;
    counts.TeamRuns[1] = c.visitors;
    counts.TeamRuns[2] = c.home;
    counts.BattingSide = c.batting;
    EXPECT_NEAR(CrowdAmbienceFactor(counts), c.factor, 1e-9) << c.inning << " " << c.visitors << "-" << c.home;
  }
}

TEST_F(CrowdAmbienceTest, ATickCapsTheEarlyInningsAndLimitsTheLoudestToAHundred) {
  struct Case {
    int inning;
    int visitors;
    int home;
    int batting;
    int volume;
  };
  // In the first inning the factor 0.5 would give 50, but the cap holds it to 15. In the tied
  // ninth 1.4504 would give 145, which is cut to 100.
  const Case cases[] = {{1, 0, 0, 1, 15}, {9, 3, 3, 2, 100}};
  for (const Case& c : cases) {
    players_.Calls.clear();
    game::GameCounts& counts = game::Game().Counts;
    counts.Inning = c.inning;
    counts.TeamRuns[1] = c.visitors;
    counts.TeamRuns[2] = c.home;
    counts.BattingSide = c.batting;
    counts.BattingSpot[1] = 4;
    players_.Statuses[0] = "Playing";
    // A long file keeps the loop away from its closing seconds, so no cross-fade alters the
    // volume.
    players_.Durations[0] = 100;
    test::ScriptedDisplayDraws draws;
    QuietTick(draws);
    AmbienceTick(true, false);
    EXPECT_EQ(players_.Volumes[0], c.volume) << c.inning;
  }
}

TEST_F(CrowdAmbienceTest, TheLoopCrossFadesInItsLastSecondsAndPassesToTheOtherPlayer) {
  // 6th inning, 0-0: factor 0.7 x 1.24 x 1 = 0.868, full loudness 86.8.
  players_.Statuses[0] = "Playing";
  players_.Durations[0] = 60;
  // Ten seconds are left, which is still too early to fade: player 0 gets the full 86.8, rounded
  // to 87, and player 1 is kept empty.
  players_.Positions[0] = 50;
  {
    test::ScriptedDisplayDraws draws;
    QuietTick(draws);
    AmbienceTick(true, false);
  }
  EXPECT_EQ(players_.Calls, (Calls{"volume 0 87", "file 1 "}));
  EXPECT_EQ(Sound().CrowdLoopCurrent, 0);

  players_.Calls.clear();
  // Three seconds left gives 86.8 * 3 / 5 = 52 for the outgoing player and 86.8 * 3 / 6 = 43 for
  // the incoming one.
  players_.Positions[0] = 57;
  {
    test::ScriptedDisplayDraws draws;
    QuietTick(draws);
    // Draws count from 1 and slots from 0, so a 3 picks slot 2.
    draws.Int(4, 3);
    AmbienceTick(true, false);
  }
  // 3 s left: the current at 3/5, the next started at (6 - 3)/6.
  EXPECT_EQ(players_.Calls, (Calls{"file 1 " + Path(Custom(0, 2)), "volume 0 52", "volume 1 43"}));
  EXPECT_EQ(Sound().CrowdLoopCurrent, 0);

  players_.Calls.clear();
  // The position still reads 57 of 60 seconds, so it is the change of statuses that hands the loop
  // over.
  players_.Statuses[0] = "Stopped";
  players_.Statuses[1] = "Playing";
  {
    test::ScriptedDisplayDraws draws;
    QuietTick(draws);
    AmbienceTick(true, false);
  }
  // None left: the next plays at full loudness and carries the loop.
  EXPECT_EQ(players_.Calls, (Calls{"volume 0 0", "volume 1 87"}));
  EXPECT_EQ(Sound().CrowdLoopCurrent, 1);
}

TEST_F(CrowdAmbienceTest, TheGamesEndStopsTheTimerAndSoundEffectsOffPauseTheLoop) {
  timers_.Start(platform::GameTimer::Ambience);
  game::Game().GameOver = true;
  {
    test::ScriptedDisplayDraws draws;
    QuietTick(draws);
    AmbienceTick(true, false);
  }
  EXPECT_FALSE(timers_.Running(platform::GameTimer::Ambience));
  // The end of the game stops the timer without touching any player.
  EXPECT_TRUE(players_.Calls.empty());

  game::Game().GameOver = false;
  store::Setup().SoundEffectsOn = 0;
  {
    test::ScriptedDisplayDraws draws;
    QuietTick(draws);
    AmbienceTick(true, false);
  }
  // With sound effects off, each loop player is turned down to 0 before it is paused.
  EXPECT_EQ(players_.Calls, (Calls{"volume 0 0", "pause 0", "volume 1 0", "pause 1"}));
}

TEST_F(CrowdAmbienceTest, AHiddenWindowSilencesTheLoopAndAShownPlayOnlyCapsIt) {
  game::Game().Counts.Inning = 2;
  // The volume starts above the limit, so the tick has to bring it down to 30.
  players_.Volumes[0] = 80;
  AmbienceTick(true, true);
  EXPECT_EQ(players_.Calls, (Calls{"volume 0 30"}));
  players_.Calls.clear();
  AmbienceTick(false, false);
  // A hidden window empties player 2 as well as the two loop players.
  EXPECT_EQ(players_.Calls, (Calls{"file 0 ", "file 1 ", "file 2 "}));
}

TEST_F(CrowdAmbienceTest, TheCrowdMakesRoomOnlyForTheNarratorsAnnouncements) {
  struct Case {
    int narrator;
    int batterAnnouncements;
    int recap;
    double factor;
  };
  // With the narrator on, announcement choice 1 or the inning recap cuts the crowd to a fifth,
  // while choice 2 without the recap leaves it alone. With the narrator off, the other two
  // settings have no effect.
  const Case cases[] = {{1, 2, 0, 1}, {1, 1, 0, 0.2}, {1, 0, 1, 0.2}, {0, 1, 1, 1}};
  for (const Case& c : cases) {
    store::SetupRecord& prefs = store::Setup();
    prefs.NarratorOn = static_cast<std::int16_t>(c.narrator);
    prefs.BatterAnnouncementChoice = static_cast<std::int16_t>(c.batterAnnouncements);
    prefs.NarratorInningRecap = static_cast<std::int16_t>(c.recap);
    EXPECT_DOUBLE_EQ(NarratorSoundFactor(), c.factor) << c.narrator << c.batterAnnouncements << c.recap;
  }
}

TEST_F(CrowdAmbienceTest, TheLoopStartsQuietOnItsFirstPlayerWithTheTimer) {
  game::Game().Counts.Inning = 1;
  store::Setup().Volume2 = 80;
  {
    test::ScriptedDisplayDraws draws;
    // The first four draws fill the loop's slots with files 4 to 7, and the last picks slot 1,
    // hence file 5. It starts at volume 8, a tenth of the setting.
    draws.Int(10, 5).Int(10, 6).Int(10, 7).Int(10, 8).Int(4, 2);
    StartCrowdAmbience();
  }
  EXPECT_EQ(players_.Calls, (Calls{"file 0 " + Path(Custom(0, 5)), "volume 0 8"}));
  EXPECT_TRUE(timers_.Running(platform::GameTimer::Ambience));
  EXPECT_EQ(Sound().CrowdLoopFiles[3].Str(), Custom(0, 7));

  // Stopped by hand so that the check at the end tells only of the second start, which must leave
  // the timer off when playing without a screen.
  timers_.Stop(platform::GameTimer::Ambience);
  game::Game().PlayWithoutScreen = true;
  test::ScriptedDisplayDraws draws;
  draws.Int(10, 1).Int(10, 1).Int(10, 1).Int(10, 1).Int(4, 1);
  StartCrowdAmbience();
  EXPECT_FALSE(timers_.Running(platform::GameTimer::Ambience));
}

TEST_F(CrowdAmbienceTest, TheSecondsLeftComeFromTheLoopPlayersOnly) {
  // Player 0 has 20.6 seconds left, rounded to 21. Player 3 has 49 left but answers 0, because it
  // does not carry the loop.
  players_.Durations = {30.6, 20, 0, 50};
  players_.Positions = {10, 0, 0, 1};
  EXPECT_EQ(CrowdLoopSecondsLeft(0), 21);
  EXPECT_EQ(CrowdLoopSecondsLeft(1), 20);
  EXPECT_EQ(CrowdLoopSecondsLeft(2), 0);
  EXPECT_EQ(CrowdLoopSecondsLeft(3), 0);
}

TEST_F(CrowdAmbienceTest, RallySoundsKeepToTheirSeasonsAndSideAndQuietTheCrowdWithoutAmbience) {
  game::GameState& g = game::Game();
  store::Sides().SideTeam[1] = 3;
  store::Sides().SideTeam[2] = 4;
  store::Teams(3).Season = 1930;
  store::Teams(4).Season = 1930;
  g.Counts.BattingSide = 2;
  // A value other than 0 shows whether the call resets the count: the 1930 team leaves it at 7,
  // the 1985 team clears it.
  g.Turns.AmbienceTicks = 7;
  PlayRallySound();
  EXPECT_EQ(g.Turns.AmbienceTicks, 7);
  EXPECT_TRUE(players_.Calls.empty());

  store::Teams(4).Season = 1985;
  // With the ambience volume at 0, the sounds playing on players 1 and 3 are emptied.
  store::Setup().Volume2 = 0;
  players_.Statuses[1] = "Playing";
  players_.Statuses[3] = "Playing";
  PlayRallySound();
  EXPECT_EQ(players_.Calls, (Calls{"file 1 ", "file 3 "}));
  EXPECT_EQ(g.Turns.AmbienceTicks, 0);

  players_.Calls.clear();
  store::Setup().Volume2 = 100;
  store::Teams(3).Season = 1985;
  // With the visitors batting no rally sound is started, even though their season now allows one;
  // the call only pauses player 2.
  g.Counts.BattingSide = 1;
  PlayRallySound();
  EXPECT_EQ(players_.Calls, (Calls{"pause 2"}));
}

TEST_F(CrowdAmbienceTest, AHomeRallyPlaysATeamSoundOnPlayerThreeWhenNothingElsePlays) {
  game::GameState& g = game::Game();
  store::Cursor().CurrentTeam = 4;
  store::Sides().SideTeam[2] = 4;
  store::Teams(4).Season = 1985;
  store::TeamSounds(4).Sounds(5, 2).Set("Rally Horn.mp3");
  store::Setup().Volume6 = 70;
  // The crowd's factor scales the rally sound too: 70 * 0.2 gives the volume of 14 expected below.
  g.Turns.CrowdVolumeFactor = 0.2;
  g.Counts.BattingSide = 2;
  g.Counts.BaseSituation = game::BaseState::FirstSecond;
  test::ScriptedDisplayDraws draws;
  // Due: two on, at least one asked. Not held: the inning is past R(5).
  draws.Int(2, 1).Int(4, 1).Int(2, 1).Int(2, 2).Int(3, 2).Int(5, 5).Int(10, 3).Int(6, 3);
  PlayRallySound();
  EXPECT_EQ(players_.Calls, (Calls{"volume 3 14", "file 3 /sounds/Rally Horn.mp3"}));
}

}  // namespace
}  // namespace zephra::gamescreen
