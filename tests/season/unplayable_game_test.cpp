/*
 * Empties the roster of one club in the four-team tiny league, then drives the two unattended ways
 * of playing games into a game of that club. One test starts a run over the marked schedule; the
 * other quick-plays a playoff round and then the bracket. Each call runs under a deadline, since
 * the failure to catch is a loop that never ends. The outcome is read from the recorded dialogs
 * and from the game, schedule and bracket state left behind.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "game/state.h"
#include "season/autoplay/autoplay_run.h"
#include "season/autoplay/autoplay_state.h"
#include "season/autoplay/game_marking.h"
#include "season/playoffs/playoff_bracket.h"
#include "season/playoffs/playoff_games.h"
#include "season/state.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/league/schedule/schedule.h"
#include "store/league/teams/team_files.h"
#include "store/basics/random.h"
#include "support/deadline.h"
#include "support/fixed_clock.h"
#include "tiny_season_test.h"

namespace zephra::season {
namespace {

constexpr std::chrono::seconds kLongestRun{120};

// A league whose first team has lost every player: its games cannot be
// fielded, and a run or a quick play that meets one must still end.
class UnplayableGameTest : public test::TinySeasonTest {
 protected:
  void SetUp() override {
    TinySeasonTest::SetUp();
    ResetSeasonState();
    store::SeedRandom(17);
    teams_ = LeagueTeams();
    // SeedSemiFinals takes four teams from this same list, and a fatal failure here keeps the test
    // body from running.
    ASSERT_EQ(teams_.size(), 4u);
    store::Teams(teams_[0]).Roster = {};
    // Written out as well as changed in memory, so the team's stored record has the empty roster
    // too.
    store::WriteTeamRecord(teams_[0]);
  }
  void TearDown() override {
    ResetSeasonState();
    TinySeasonTest::TearDown();
  }

  // Matches the whole text of a message; a message that merely contains `text` does not count.
  bool Shown(const std::string& text) const {
    for (const auto& message : dialogs_.shown) {
      if (message.text == text) return true;
    }
    return false;
  }

  test::FixedClock clock_{2026, 10, 1};
  std::vector<int> teams_;
};

TEST_F(UnplayableGameTest, ARunStopsAtAGameNoSideCanField) {
  store::LeagueTables& league = store::League();
  int unplayable = 0;
  // Stops at the lowest-numbered game of the emptied team, home or away; 0 means none was found,
  // as games count from 1.
  for (int n = 1; n <= league.ScheduleCount && unplayable == 0; ++n) {
    const store::ScheduleRecord& g = league.Schedule[n];
    if (g.VisitorTeam == teams_[0] || g.HomeTeam == teams_[0]) unplayable = n;
  }
  ASSERT_NE(unplayable, 0);
  MarkPlayDay(PlayDayChoice::AllGames, 4, 1);
  {
    const test::Deadline deadline(kLongestRun);
    StartRun();
  }
  EXPECT_FALSE(RunState().AutoPlayTimerOn);
  EXPECT_FALSE(game::Game().GameInProgress);
  EXPECT_FALSE(store::HasStatus(league.Schedule[unplayable], 'P'));
  ASSERT_FALSE(dialogs_.shown.empty());
  // Which game and why, in the words an exhibition uses.
  const std::string& told = dialogs_.shown.back().text;
  // Position 0 means the message opens with the game's number, and the " (" after it keeps game 1
  // from matching game 12.
  EXPECT_EQ(told.find("Game " + std::to_string(unplayable) + " ("), 0u) << told;
  EXPECT_NE(told.find(" Does Not Have Enough Players!; the run of scheduled games ends."), std::string::npos) << told;
  EXPECT_FALSE(Shown("All requested games have been played."));
}

// The quick play refuses the game a side cannot field and stops there,
// instead of trying it again pass after pass and then calling the bracket
// complete.
TEST_F(UnplayableGameTest, AQuickPlayStopsAtAGameNoSideCanFieldAndClaimsNothing) {
  // The emptied team is first in the list, so it holds seed 1 and plays in a semi-final. `b`
  // refers to the live bracket, so the checks below see what the quick play did to it.
  const store::PlayoffsRecord& b = SeedSemiFinals(2);
  struct Case {
    const char* name;
    void (*quickPlay)(const PlayoffGameHook&);
    const char* completion;
  };
  const Case cases[] = {
      {"round", &QuickPlayRound, "Round 3 Complete!"},
      {"bracket", &QuickPlayBracket, "Bracket Complete!"},
  };
  // Both cases share one bracket, so the second starts from whatever the first left; only the
  // dialogs are reset between them.
  for (const Case& c : cases) {
    dialogs_.shown.clear();
    dialogs_.yesNoAnswers = {true};
    int games = 0;
    {
      const test::Deadline deadline(kLongestRun);
      c.quickPlay([&games] {
        ++games;
        return true;
      });
    }
    EXPECT_EQ(games, 0) << c.name << ": the refused game is no game played";
    const std::string refusal = store::Teams(teams_[0]).City.Str() + " Does Not Have Enough Players!";
    EXPECT_TRUE(Shown(refusal)) << c.name;
    EXPECT_EQ(std::count_if(dialogs_.shown.begin(), dialogs_.shown.end(),
                            [&](const auto& shown) { return shown.text == refusal; }),
              1)
        << c.name << ": refused once, not pass after pass";
    EXPECT_FALSE(Shown(c.completion)) << c.name;
    EXPECT_FALSE(game::Game().GameInProgress) << c.name;
    // Series 15 decides the champion, and 0 means it has no winner.
    EXPECT_EQ(SeriesWinner(b, 15), 0) << c.name;
  }
}

}  // namespace
}  // namespace zephra::season
