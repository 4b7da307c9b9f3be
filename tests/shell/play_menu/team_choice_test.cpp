#include "shell/play_menu/team_choice.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "game/run_flags.h"
#include "game/state.h"
#include "postgame/box_file/save/box_save_steps.h"
#include "postgame/state.h"
#include "narration/startup_tables.h"
#include "store/eras_parks/park_tables.h"
#include "store/league/schedule/game_scores.h"
#include "store/league/teams/league_teams.h"
#include "store/records/league/game_score_record.h"
#include "store/records/record_file.h"
#include "store/league/league_tables.h"
#include "store/setup/folders_state.h"
#include "store/setup/setup_state.h"
#include "store/records/record_codec.h"
#include "store/state/sides.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"
#include "support/test_league.h"

namespace zephra::shell {
namespace {

class TeamChoiceTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    narration::LoadNameTables();
    test::OpenShippedDemoLeague(drive_);
  }

  static int IndexOf(int side, int team) {
    const std::vector<ListedTeam>& teams = TeamChoice().SideTeamChoices[side];
    const auto found = std::find_if(teams.begin(), teams.end(), [team](const ListedTeam& t) { return t.Team == team; });
    return found == teams.end() ? -1 : static_cast<int>(found - teams.begin());
  }

  static void Choose(int visitors, int home) {
    ASSERT_TRUE(PickTeam(1, IndexOf(1, visitors)));
    ASSERT_TRUE(PickTeam(2, IndexOf(2, home)));
  }
};

TEST_F(TeamChoiceTest, TheListsHoldTheActiveTeamsByCityAndAnExhibitionStartsOnAprilFirst) {
  ActivateTeamChoice(false);
  const std::vector<ListedTeam>& teams = TeamChoice().SideTeamChoices[1];
  ASSERT_GE(teams.size(), 2u);
  EXPECT_TRUE(std::is_sorted(teams.begin(), teams.end(),
                             [](const ListedTeam& a, const ListedTeam& b) { return a.City < b.City; }));
  for (const ListedTeam& t : teams) EXPECT_EQ(store::Teams(t.Team).InLeague, 1) << t.Team;
  EXPECT_EQ(TeamChoice().Month, 4);
  EXPECT_EQ(TeamChoice().Day, 1);
  EXPECT_FALSE(ParkListNames().empty());
}

// The home team's park is picked with it; another park chosen afterwards
// wins, and the summary lists the regulars and the pitchers.
TEST_F(TeamChoiceTest, PickingTheHomeTeamPicksItsPark) {
  ActivateTeamChoice(false);
  Choose(1, 41);
  EXPECT_EQ(store::Ballparks().CurrentPark, store::Teams(41).HomePark);
  EXPECT_EQ(TeamLabel(2), std::to_string(store::Teams(41).Season) + " " + store::Teams(41).City.Str());
  const std::vector<std::string> summary = TeamSummary(2);
  ASSERT_GT(summary.size(), 8u);
  EXPECT_NE(summary[2].find("Ave HR Rbi"), std::string::npos);
  ASSERT_TRUE(PlayChosenGame(true, 0));
  EXPECT_EQ(store::Ballparks().CurrentPark, store::Ballparks().ParkPickNumbers[1]);
  EXPECT_EQ(store::Sides().SideTeam[1], 1);
  EXPECT_EQ(store::Sides().SideTeam[2], 41);
  EXPECT_TRUE(game::Game().GameInProgress);
  EXPECT_FALSE(game::Game().GameUnderWay);
  EXPECT_EQ(game::Game().Records.DayNight, 'D');
}

// "Play" reads the league's rules again before the game is initialised and
// names the chosen park's night picture, or the default park photo.
TEST_F(TeamChoiceTest, PlayReadsTheRulesAgainAndNamesTheParkPicture) {
  store::Setup().DefaultParkPhoto.Set("Default.jpg");
  ActivateTeamChoice(false);
  Choose(1, 41);
  const int park = store::Ballparks().ParkPickNumbers[1];
  store::Parks(park).EraFirstYears = {};
  store::Parks(park).EraLastYears = {};
  store::LeagueRulesRecord& rules = store::League().LeagueRules;
  const std::uint8_t onDisk = rules.DeleteLastPlayOption;
  rules.DeleteLastPlayOption = static_cast<std::uint8_t>(onDisk == 0 ? 1 : 0);
  struct Case {
    const char* night;
    const char* named;
  };
  for (const Case& k : {Case{"Harbor-Night.jpg", "Harbor-Night.jpg"}, Case{"", "Default.jpg"}}) {
    store::EraPhoto(store::Parks(park), 0, store::ParkPhotoKind::Night).Set(k.night);
    ASSERT_TRUE(PlayChosenGame(false, 0));
    EXPECT_EQ(store::Ballparks().ParkImageFile, k.named);
  }
  EXPECT_EQ(rules.DeleteLastPlayOption, onDisk);
}

TEST_F(TeamChoiceTest, PlayRefusesAnIncompleteOrWrongChoice) {
  struct Case {
    bool league;
    int visitors, home, month;
    const char* text;
    const char* title;
  };
  for (const Case& k : {
           Case{false, 1, 0, 4, "You must select two teams for a game!", "Invalid Game Information"},
           Case{true, 1, 1, 5, "Visiting and Home teams must be different!", "Invalid Game Information"},
           Case{false, 1, 41, 0, "You must select a month, day, and year for this game!",
                "You must select a month, day, and year for this game!"},
       }) {
    dialogs_.shown.clear();
    ActivateTeamChoice(k.league);
    TeamChoice().Month = k.month;
    TeamChoice().Day = 10;
    if (k.visitors != 0) {
      ASSERT_TRUE(PickTeam(1, IndexOf(1, k.visitors)));
    }
    if (k.home != 0) {
      ASSERT_TRUE(PickTeam(2, IndexOf(2, k.home)));
    }
    EXPECT_FALSE(PlayChosenGame(false, 0)) << k.text;
    ASSERT_EQ(dialogs_.shown.size(), 1u) << k.text;
    EXPECT_EQ(dialogs_.shown[0].text, k.text);
    EXPECT_EQ(dialogs_.shown[0].title, k.title);
  }
  // An exhibition may put one team against itself.
  ActivateTeamChoice(false);
  Choose(1, 1);
  EXPECT_TRUE(PlayChosenGame(false, 0));
}

// A league game dated before a game one of its teams has played is refused
// and names that team.
TEST_F(TeamChoiceTest, AnUnscheduledGameBeforeAPlayedOneIsRefused) {
  store::GameScoreRecord played;
  played.Game.VisitorTeam = 41;
  played.Game.HomeTeam = 2;
  played.Game.Month = 5;
  played.Game.Day = 20;
  store::RecordFile(store::Folders().LeagueFolder / store::kGameScoresFile, 1000).Write(1, played);
  ActivateTeamChoice(true);
  Choose(1, 41);
  TeamChoice().Month = 5;
  TeamChoice().Day = 10;
  EXPECT_FALSE(PlayChosenGame(false, 0));
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_EQ(dialogs_.shown[0].text, store::Teams(41).City.Str() + " has already played a game past May 10!");
  EXPECT_EQ(dialogs_.shown[0].title, "Invalid game date!");
  dialogs_.shown.clear();
  TeamChoice().Day = 21;
  EXPECT_TRUE(PlayChosenGame(false, 0));
}

// A scheduled game opened and left, then an unscheduled league game: the
// new game keeps none of the scheduled game's number, so its box (and an
// export of it) names no scheduled game for the other league to match.
TEST_F(TeamChoiceTest, AnUnscheduledGameKeepsNoNumberOfAScheduledGameOpenedBefore) {
  game::Game().CurrentScheduleGame = 51;
  game::Run().AutoPlayActive = true;
  ActivateTeamChoice(true);
  Choose(1, 41);
  TeamChoice().Month = 5;
  TeamChoice().Day = 10;
  ASSERT_TRUE(PlayChosenGame(false, 0));
  EXPECT_EQ(game::Game().CurrentScheduleGame, 0);
  postgame::BoxScoreState& box = postgame::Box();
  postgame::box_save::GameSummaryGroup(box);
  postgame::box_save::HeaderAndScheduleGame(box);
  EXPECT_EQ(box.CurrentBoxScore.Header.ScheduleGame, 0);
  EXPECT_EQ(box.CurrentBoxScore.SummaryScheduleGame, 0);
}

// A team from another league's folder loads with that folder's files: its
// played games mark the dates the team played, and the open league's folder
// and played games stay as they were.
class OtherLeagueTeamTest : public TeamChoiceTest {
 protected:
  static constexpr int kTeam = 5;
  void SetUp() override {
    TeamChoiceTest::SetUp();
    other_ = folder_.Path() / "Other League";
    std::filesystem::create_directories(other_);
    test::WriteTestTeam(other_, kTeam, 1, 12);
    PlayedGame(other_, kTeam, 6, 12);
    PlayedGame(store::Folders().LeagueFolder, 41, 5, 20);
    store::LoadGameScores();
    openLeague_ = store::Folders().LeagueFolder;
    ActivateTeamChoice(false);
    ChooseTeamFolder(2, other_);
  }
  static void PlayedGame(const std::filesystem::path& folder, int visitors, int month, int day) {
    store::GameScoreRecord played;
    played.Game.VisitorTeam = static_cast<std::int16_t>(visitors);
    played.Game.HomeTeam = 2;
    played.Game.Month = static_cast<std::uint8_t>(month);
    played.Game.Day = static_cast<std::uint8_t>(day);
    store::RecordFile(folder / store::kGameScoresFile, 1000).Write(1, played);
  }
  void ExpectOpenLeagueKept() const {
    EXPECT_EQ(store::Folders().LeagueFolder, openLeague_);
    ASSERT_EQ(store::League().GameScores.size(), 1u);
    EXPECT_EQ(store::League().GameScores[0].Game.VisitorTeam, 41);
  }
  std::filesystem::path other_;
  std::filesystem::path openLeague_;
};

TEST_F(OtherLeagueTeamTest, LoadsFromItsOwnFolder) {
  ASSERT_TRUE(PickTeam(2, IndexOf(2, kTeam)));
  EXPECT_EQ(store::Sides().SideTeam[2], kTeam);
  EXPECT_EQ(store::Teams(kTeam).City.Str(), "Testville");
  EXPECT_TRUE(store::Sides().TeamPlayedOn(12, 6));
  EXPECT_FALSE(store::Sides().TeamPlayedOn(20, 5));
  EXPECT_TRUE(dialogs_.shown.empty());
  ExpectOpenLeagueKept();
}

// A game between a team of the open league and one of another league's
// folder is marked so once it starts, and one of a single league is not.
TEST_F(OtherLeagueTeamTest, AGameOfTwoLeaguesIsMarkedWhenItStarts) {
  struct Case {
    std::filesystem::path homeFolder;  // empty: the open league's, as the choice starts
    int home;
    bool twoLeagues;
  };
  const Case cases[] = {
      {{}, 1, false},
      {other_, kTeam, true},
      // The open league's folder typed again without its last separator.
      {(openLeague_ / "").parent_path(), 1, false},
  };
  for (const Case& c : cases) {
    ActivateTeamChoice(false);
    if (!c.homeFolder.empty()) ChooseTeamFolder(2, c.homeFolder);
    ASSERT_TRUE(PickTeam(1, IndexOf(1, 41)));
    ASSERT_TRUE(PickTeam(2, IndexOf(2, c.home)));
    ASSERT_TRUE(PlayChosenGame(false, 0)) << c.homeFolder;
    EXPECT_EQ(game::Game().CrossLeagueExhibition, c.twoLeagues) << c.homeFolder;
    game::Game().GameInProgress = false;
  }
}

// A folder where the team file should be: the load is refused with a
// message, the side stays empty and the open league's team is untouched.
TEST_F(OtherLeagueTeamTest, ABrokenTeamFileIsToldAndChangesNothing) {
  const int index = IndexOf(2, kTeam);
  ASSERT_GE(index, 0);
  std::filesystem::remove(other_ / store::kTeamFile);
  std::filesystem::create_directory(other_ / store::kTeamFile);
  const std::vector<std::uint8_t> openTeam = store::EncodeRecord(store::Teams(kTeam));
  const std::vector<std::uint8_t> openManager = store::EncodeRecord(store::Managers(kTeam));
  EXPECT_FALSE(PickTeam(2, index));
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_EQ(dialogs_.shown[0].title, "Load Team");
  EXPECT_EQ(dialogs_.shown[0].text.rfind("The team could not be loaded from " + other_.string() + " (", 0), 0u)
      << dialogs_.shown[0].text;
  EXPECT_NE(dialogs_.shown[0].text.find(store::kTeamFile), std::string::npos) << dialogs_.shown[0].text;
  EXPECT_EQ(store::Sides().SideTeam[2], 0);
  EXPECT_EQ(TeamChoice().HomePick, 0);
  EXPECT_EQ(store::EncodeRecord(store::Teams(kTeam)), openTeam);
  EXPECT_EQ(store::EncodeRecord(store::Managers(kTeam)), openManager);
  ExpectOpenLeagueKept();
}

}  // namespace
}  // namespace zephra::shell
