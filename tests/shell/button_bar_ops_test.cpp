/*
 * Exercises the checks that stand between a click on the button bar or a menu and the action
 * behind it: the click gate, the questions before scheduled play, the confirmations and the
 * refusals. Each test starts with the demo league open and its players read, changes rules, teams
 * or flags in memory, and calls the check. It then looks in dialogs_ for what was asked, or in
 * StoredRules for what reached the file. Yes answers are queued beforehand in yesNoAnswers, and
 * the tests count on a No when nothing is queued.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "game/run_flags.h"
#include "game/state.h"
#include "narration/startup_tables.h"
#include "season/autoplay/autoplay_state.h"
#include "shell/button_bar_ops.h"
#include "shell/main_menu_checks.h"
#include "shell/opening/season_switch.h"
#include "shell/state.h"
#include "store/league/league_players.h"
#include "store/league/league_tables.h"
#include "store/league/schedule/schedule.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_files.h"
#include "store/records/league/league_rules_record.h"
#include "store/records/record_file.h"
#include "store/setup/folders_state.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"

namespace zephra::shell {
namespace {

// Opens the demo league anew for each test. The reset in TearDown keeps shell state changed by one
// test from reaching whatever runs next in the same process.
class ButtonBarOpsTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    ResetShellState();
    narration::LoadNameTables();
    test::OpenShippedDemoLeague(drive_);
    // RosterCount looks players up in the tables filled here, so without this call it would find
    // nobody.
    store::ReadLeaguePlayers();
  }
  void TearDown() override {
    ResetShellState();
    DataTreeTest::TearDown();
  }

  // Opens the rules file and reads record 1 from disk instead of using store::League(), so a test
  // can tell a saved change from one made in memory only.
  static store::LeagueRulesRecord StoredRules() {
    store::RecordFile file(store::Folders().LeagueFolder / store::kRulesFile, store::kRulesRecordLength);
    return file.Read<store::LeagueRulesRecord>(1);
  }

  // The roster players of the team who carry its number.
  static int RosterCount(int team) {
    int count = 0;
    for (int slot = 1; slot <= 100; ++slot) {
      const int player = store::Teams(team).Roster[slot];
      // Player numbers start at 1 and zero marks an empty slot. The bounds are tested before the
      // lookup, and the player's own record must name the team too: a slot holding a player whose
      // record says team 4 does not count for team 3.
      if (player > 0 && player <= static_cast<int>(store::PlayerTables().Players.size()) &&
          store::PlayerTables().LeaguePlayers(player).Team == team) {
        ++count;
      }
    }
    return count;
  }
};

TEST_F(ButtonBarOpsTest, BarIsDeadWhileBusyDuringAGameOrUnderTheBusyPointer) {
  // A refused click claims nothing: the click accepted further down succeeds without an
  // EndBarClick for the two refusals before it.
  EXPECT_FALSE(BeginBarClick(true));
  game::Game().GameInProgress = true;
  EXPECT_FALSE(BeginBarClick(false));
  game::Game().GameInProgress = false;
  ASSERT_TRUE(BeginBarClick(false));
  // The accepted click above still holds the bar, so a second one is turned away until EndBarClick
  // releases it.
  EXPECT_FALSE(BeginBarClick(false));
  EndBarClick();
  EXPECT_TRUE(BeginBarClick(false));
  EndBarClick();
}

TEST_F(ButtonBarOpsTest, TeamsOverTheRosterLimitByCityEndedByAFullStop) {
  store::LeagueRulesRecord& rules = store::League().LeagueRules;
  int first = 0, second = 0;
  for (const int team : store::kTeamNumbers) {
    if (store::Teams(team).InLeague != 1) continue;
    (first == 0 ? first : second) = team;
    if (second != 0) break;
  }
  ASSERT_NE(second, 0);
  const int limit = std::max(RosterCount(first), RosterCount(second));
  // The limit set below is one less than this and must stay above zero, because a limit of zero
  // switches the check off.
  ASSERT_GT(limit, 1);
  // Only the first team goes over: one more player than the limit.
  const int spare = store::Teams(second).Roster[1];
  // Emptying a slot lowers the second team's count. With 25 counted players on each team the limit
  // becomes 24: the second team drops to 24 and passes, while the first stays at 25 and is over.
  store::Teams(second).Roster[1] = 0;
  rules.RequireRosterLimit = 1;
  rules.FullRosterLimit = static_cast<std::uint8_t>(limit - 1);
  // The expected text is built from all league teams in kTeamNumbers order, since other teams of
  // the demo league may be over the lowered limit as well.
  int over = 0;
  std::string expected;
  for (const int team : store::kTeamNumbers) {
    if (store::Teams(team).InLeague != 1 || RosterCount(team) <= limit - 1) continue;
    // The counter is raised as it is tested, so the first city gets no separator and each later
    // one is preceded by a comma and a space.
    expected += (over++ == 0 ? "" : ", ") + store::Teams(team).City.Str();
  }
  // With nobody over the limit the expected text would shrink to a lone full stop, which is not
  // what the function gives for an empty list.
  ASSERT_GE(over, 1);
  EXPECT_EQ(TeamsOverRosterLimit(), expected + ".");
  // The limit applies only when it is both required and above zero. Each half is switched off in
  // turn, and the result must then be empty, without the full stop.
  rules.RequireRosterLimit = 0;
  EXPECT_EQ(TeamsOverRosterLimit(), "");
  rules.RequireRosterLimit = 1;
  rules.FullRosterLimit = 0;
  EXPECT_EQ(TeamsOverRosterLimit(), "");
  // Gives the slot its player back, since the team table is shared state.
  store::Teams(second).Roster[1] = static_cast<std::int16_t>(spare);
}

TEST_F(ButtonBarOpsTest, PlayAsksTheLegacyQuestionOnceAndResavesEveryTeamOnFirstPlay) {
  store::LeagueRulesRecord& rules = store::League().LeagueRules;
  // A legacy season number together with an unset LegacyRostersChanged is what brings up the
  // question.
  rules.LegacySeasonNumber = 2;
  rules.LegacyRostersChanged = 0;
  rules.TeamsResavedMark = 0;
  // No: nothing more happens.
  EXPECT_EQ(PrepareScheduledPlay(true), ScheduledPlay::Stopped);
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_EQ(dialogs_.shown[0].title, "Please Confirm!");
  EXPECT_EQ(dialogs_.shown[0].text,
            "Roster changes have not been made since creating this Legacy League. Rosters and depth may not be "
            "complete!\r\rContinue?");
  EXPECT_EQ(rules.TeamsResavedMark, 0);

  // Queued before the call because the dialog is answered from this list as soon as it is shown.
  dialogs_.yesNoAnswers.push_back(true);
  EXPECT_EQ(PrepareScheduledPlay(true), ScheduledPlay::Open);
  // Both marks are read from the file: the Yes must be remembered on disk, and 99 there records
  // that the teams were saved again. The No before it left the mark at 0.
  EXPECT_EQ(StoredRules().LegacyRostersChanged, 1);
  EXPECT_EQ(StoredRules().TeamsResavedMark, 99);

  // The second play asks nothing.
  const std::size_t asked = dialogs_.shown.size();
  EXPECT_EQ(PrepareScheduledPlay(true), ScheduledPlay::Open);
  EXPECT_EQ(dialogs_.shown.size(), asked);
}

TEST_F(ButtonBarOpsTest, OverTheLimitAnsweredNoStopsBeforeTheScheduledGames) {
  store::LeagueRulesRecord& rules = store::League().LeagueRules;
  rules.RequireRosterLimit = 1;
  // With a limit of 1, a team with two counted players is already over, so the test does not
  // depend on the real roster sizes.
  rules.FullRosterLimit = 1;
  EXPECT_EQ(PrepareScheduledPlay(true), ScheduledPlay::OverRosterLimit);
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_EQ(dialogs_.shown[0].title, "Proceed To Play?");
  // A result of 0 from rfind with start position 0 means that the text begins with this phrase.
  // The list of cities after it is left unchecked.
  EXPECT_EQ(dialogs_.shown[0].text.rfind("Teams over MAX roster limit!\r\r", 0), 0u);
  // The Play menu's scheduled game does not check the limit.
  EXPECT_EQ(PrepareScheduledPlay(false), ScheduledPlay::Open);
  EXPECT_EQ(dialogs_.shown.size(), 1u);
}

// Both ways into the scheduled games start the window from a quiet run: a
// tile's "Auto" game of an earlier opening no longer keeps "All requested
// games have been played." back from the next run.
TEST_F(ButtonBarOpsTest, ScheduledPlayOpensOnAQuietRunFromTheButtonAndTheMenu) {
  struct Case {
    const char* entry;
    bool fromBarButton;
  };
  const Case cases[] = {{"the \"Play\" button", true}, {"Play > Scheduled League Game", false}};
  for (const Case& c : cases) {
    // All four flags are raised again for each entry, as the previous pass has cleared them. Each
    // way in must clear them by itself.
    season::AutoplayRun& run = season::RunState();
    run.SingleGameRun = true;
    run.AutoPlayTimerOn = true;
    game::Run().AutoPlayActive = true;
    game::Game().PlayWithoutScreen = true;
    ASSERT_EQ(PrepareScheduledPlay(c.fromBarButton), ScheduledPlay::Open) << c.entry;
    EXPECT_FALSE(run.SingleGameRun) << c.entry;
    EXPECT_FALSE(run.AutoPlayTimerOn) << c.entry;
    EXPECT_FALSE(game::Run().AutoPlayActive) << c.entry;
    EXPECT_FALSE(game::Game().PlayWithoutScreen) << c.entry;
  }
}

// A warning the user must weigh before going on shows the error icon, as
// its text gives; a plain question keeps the question mark.
TEST_F(ButtonBarOpsTest, EachWarningShowsTheErrorIconAndAPlainQuestionTheQuestionMark) {
  using platform::DialogIcon;
  // Takes std::function and not a plain pointer, because two of the cases capture the play helper.
  struct Case {
    const char* title;
    std::function<void()> ask;
    DialogIcon icon;
  };
  const auto play = [] { PrepareScheduledPlay(true); };
  const Case cases[] = {
      {"Please Confirm!",
       [&] {
         store::League().LeagueRules.LegacySeasonNumber = 2;
         store::League().LeagueRules.LegacyRostersChanged = 0;
         play();
       },
       DialogIcon::Critical},
      {"Proceed To Play?",
       [&] {
         // The case before answered No and so left the legacy question pending. Zero silences it,
         // which makes the roster question the first dialog shown.
         store::League().LeagueRules.LegacySeasonNumber = 0;
         store::League().LeagueRules.RequireRosterLimit = 1;
         store::League().LeagueRules.FullRosterLimit = 1;
         play();
       },
       DialogIcon::Critical},
      {"WARNING!", [] { EraEditAccepted(); }, DialogIcon::Critical},
      {"Warning: Games have already been played! Continue?",
       [] {
         // Marks game 1 as played in memory and on disk, so that the edit has a reason to ask
         // wherever the status is read from.
         store::LoadSchedule();
         store::League().Schedule[1].Status.bytes[0] = 'P';
         store::SaveScheduleGame(1);
         ScheduleEditAccepted();
       },
       DialogIcon::Critical},
      {"Clear list of recent seasons?", [] { ClearRecentSeasons(); }, DialogIcon::Critical},
      {"Disconnect?",
       [] {
         // The host flag is raised just around the call and lowered again, so that nothing after
         // it runs as an internet host.
         game::Game().IsInternetHost = true;
         InternetDropAccepted();
         game::Game().IsInternetHost = false;
       },
       DialogIcon::Question},
  };
  for (const Case& c : cases) {
    // Emptied for each case so that shown[0] is the dialog this case raised.
    dialogs_.shown.clear();
    c.ask();
    ASSERT_FALSE(dialogs_.shown.empty()) << c.title;
    EXPECT_EQ(dialogs_.shown[0].kind, "yesno") << c.title;
    EXPECT_EQ(dialogs_.shown[0].title, c.title);
    EXPECT_EQ(dialogs_.shown[0].icon, c.icon) << c.title;
  }
  // A season folder that cannot be entered is refused with the error icon.
  dialogs_.shown.clear();
  // The trailing slash is part of the argument, and the message must repeat the path exactly as it
  // was passed.
  const std::string missing = (store::Folders().LeagueFolder.parent_path().parent_path() / "Gone Away").string() + "/";
  EXPECT_FALSE(ChooseLeague(missing));
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_EQ(dialogs_.shown[0].text, missing + " is not available!");
  EXPECT_EQ(dialogs_.shown[0].icon, DialogIcon::Critical);
}

TEST_F(ButtonBarOpsTest, StandingsReplaceTheReportFileWithTheReplayStandings) {
  const std::filesystem::path report = store::Folders().LeagueFolder / "ZVQ.txt";
  {
    std::ofstream old(report, std::ios::binary);
    // Planted so that the test can tell a replaced report from one that was appended to.
    old << "AN OLD REPORT\r\n";
  }
  ShowReplayStandings();
  std::ifstream in(report, std::ios::binary);
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  EXPECT_EQ(text.find("AN OLD REPORT"), std::string::npos);
  int first = 0;
  for (const int team : store::kTeamNumbers) {
    if (first == 0 && store::Teams(team).InLeague == 1) first = team;
  }
  // Looks only for the city of the first league team, so changes to the report's layout do not
  // break the test.
  EXPECT_NE(text.find(store::Teams(first).City.Str()), std::string::npos);
}

TEST_F(ButtonBarOpsTest, ALeagueWithoutTeamsAndEmptyBracketsRefuse) {
  for (const int team : store::kTeamNumbers) {
    if (store::Teams(team).InLeague != 1) continue;
    store::Teams(team).InLeague = 0;
    // Written to disk as well as changed in memory, so that a check reading the team file again
    // still finds no team.
    store::WriteTeamRecord(team);
  }
  // Plain function pointers suffice as nothing is captured. LeagueHasTeams takes its message as an
  // argument, so it is wrapped in a lambda to fit.
  struct Case {
    bool (*check)();
    const char* message;
  };
  const Case cases[] = {
      {[] { return LeagueHasTeams("This league does not contain any teams!"); }, "This league does not contain any teams!"},
      {TeamReportsReady, "This league does not contain any teams!"},
      {ManagersReady, "No teams available!"},
      {TransactionsReady, "This function is only available in a league with teams!"},
      {PlayoffBracketsFilled, "The playoff brackets are empty!"},
  };
  for (const Case& c : cases) {
    dialogs_.shown.clear();
    EXPECT_FALSE(c.check()) << c.message;
    ASSERT_EQ(dialogs_.shown.size(), 1u) << c.message;
    EXPECT_EQ(dialogs_.shown[0].text, c.message);
    EXPECT_EQ(dialogs_.shown[0].title, c.message);
  }
  // A refused check must leave the current bracket where it was.
  const int bracket = store::League().CurrentBracket;
  PlayoffBracketsFilled();
  EXPECT_EQ(store::League().CurrentBracket, bracket);
  // A blank league is what "Create New Blank Teams" wants.
  dialogs_.shown.clear();
  // The opposite of the refusals above: the same empty league passes here, and without a message.
  EXPECT_TRUE(LeagueIsBlank());
  EXPECT_TRUE(dialogs_.shown.empty());
}

}  // namespace
}  // namespace zephra::shell
