/*
 * The opening screen's three pickers are tested here: teams, players and seasons. SetUp opens the
 * demo league and loads it for the news, after which the tests compare the lists from Pickers()
 * with the store's own tables. Clicks pass a zero-based list position, and the picker turns it
 * into the team or player number kept beside the text. RecordCard and RecordRoster take the place
 * of the windows and copy what is set while those are open. The season picker works on folder
 * names instead and really switches the league on disk.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "game/game_view.h"
#include "gamescreen/substitutions/substitution_state.h"
#include "shell/news/set_news.h"
#include "shell/opening/opening_pickers.h"
#include "shell/state.h"
#include "store/league/league_players.h"
#include "store/league/teams/league_teams.h"
#include "store/setup/data_tree_state.h"
#include "store/setup/folders_state.h"
#include "store/setup/recent_leagues.h"
#include "store/setup/screen_state.h"
#include "store/state/sides.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"
#include "support/recording/play_view_recorder.h"

namespace zephra::shell {
namespace {

namespace fs = std::filesystem;

// Counts beeps, the one sign a stale player entry gives, since no card opens for it.
class BeepCounter : public test::PlayViewRecorder {
 public:
  void Beep() override { ++beeps; }
  int beeps = 0;
};

int cardsOpened = 0;
int rostersOpened = 0;
bool blockedWhileOpen = false;

// The card's options as the card saw them, and its player.
gamescreen::PlayerWindowRequest requestShown;
std::string playerShown;

// Copies the request and the name instead of reading them later: PlayerPickerClick clears the
// window options once this callback has returned.
void RecordCard() {
  ++cardsOpened;
  requestShown = gamescreen::Substitutions().PlayerWindow;
  playerShown = store::Sides().SidePlayers(1, 1).LastName.Str();
}
void RecordRoster() {
  ++rostersOpened;
  blockedWhileOpen = store::Screen().RefreshBlocked;
}

class OpeningPickersTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    ResetShellState();
    test::OpenShippedDemoLeague(drive_);
    store::DataTree().RecentLeagues[1] = store::Folders().LeagueFolder.string();
    store::SaveRecentLeagues();
    // The player and team tests read Pickers() without building the lists themselves, so they
    // depend on this setup, with the league already open, to have filled them.
    LoadLeagueForNews();
    game::InstallGameView(&view_);
    cardsOpened = rostersOpened = 0;
    blockedWhileOpen = false;
  }
  void TearDown() override {
    // The installed view is a member of this fixture, so the pointer is taken back before the
    // fixture is destroyed.
    game::InstallGameView(nullptr);
    ResetShellState();
    DataTreeTest::TearDown();
  }
  // Gives the zero-based position a click expects. A player who is not listed yields the list's
  // size, one past the last entry.
  static int ListIndexOf(int player) {
    const auto& numbers = Pickers().PlayerNumbers;
    return static_cast<int>(std::find(numbers.begin(), numbers.end(), player) - numbers.begin());
  }
  BeepCounter view_;
};

TEST_F(OpeningPickersTest, TheTeamListReadsSeasonCityAndNicknameWhereTheyTellSomething) {
  struct Case {
    const char* city;
    const char* nickname;
    int season;
    const char* entry;
  };
  const Case cases[] = {
      {"Boston", "Red Sox", 1927, "1927 Boston Red Sox"},
      {"1927 All-Stars", "Stars", 1927, "1927 All-Stars Stars"},  // the city already names the season
      {"Chicago", "Chicago", 1927, "1927 Chicago"},               // a nickname like the city adds nothing
      {"Akron", "", 1950, "1950 Akron"},
  };
  // Takes the demo league's teams out, so that only the four made below can be listed.
  for (int t = 1; t <= 240; ++t) store::Teams(t).InLeague = 0;
  // Teams are numbered 1 to 4 in the order of the cases, so a listed number less one finds its
  // case again: the first entry is team 2, which is cases[1], "1927 All-Stars Stars".
  int team = 1;
  for (const Case& c : cases) {
    store::TeamRecord& t = store::Teams(team++);
    t.InLeague = 1;
    t.City.Set(c.city);
    t.Nickname.Set(c.nickname);
    t.Season = static_cast<std::int16_t>(c.season);
  }
  BuildOpeningTeamList();
  const OpeningPickerLists& lists = Pickers();
  // By city: "1927 All-Stars", "Akron", "Boston", "Chicago".
  EXPECT_EQ(lists.TeamNumbers, (std::vector<int>{2, 4, 1, 3}));
  ASSERT_EQ(lists.TeamTexts.size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(lists.TeamTexts[i], cases[lists.TeamNumbers[i] - 1].entry);
  }
}

TEST_F(OpeningPickersTest, ThePlayerListHoldsTeamPlayersAndFreeAgentsByName) {
  const OpeningPickerLists& lists = Pickers();
  const store::LeaguePlayerTables& all = store::PlayerTables();
  int expected = 0;
  for (int n = 1; n <= all.LeaguePlayerCount; ++n) {
    const int team = store::PlayerTables().Players[static_cast<std::size_t>(n - 1)].Team;
    // Counted straight from the player table: teams 1 to 80 and 201 to 240, plus 99 for free
    // agents. A player with any other team number must not be listed.
    expected += (team >= 1 && team <= 80) || team == 99 || (team >= 201 && team <= 240) ? 1 : 0;
  }
  // Keeps the comparisons below from passing on an empty or nearly empty league.
  ASSERT_GT(expected, 100);
  ASSERT_EQ(static_cast<int>(lists.PlayerNumbers.size()), expected);
  EXPECT_TRUE(std::is_sorted(lists.PlayerTexts.begin(), lists.PlayerTexts.end()));
  for (std::size_t i = 0; i < lists.PlayerNumbers.size(); ++i) {
    const store::PlayerRecord& p = store::PlayerTables().Players[static_cast<std::size_t>(lists.PlayerNumbers[i] - 1)];
    const std::string team = p.Team == 99 ? "FA" : store::Teams(p.Team).Abbreviation.Str();
    ASSERT_EQ(lists.PlayerTexts[i], p.LastName.Str() + "," + p.FirstName.Str() + "  " + team) << i;
  }
}

TEST_F(OpeningPickersTest, APlayerChosenOpensHisCardOnSideOneAndAStaleNumberBeeps) {
  const auto& numbers = Pickers().PlayerNumbers;
  ASSERT_FALSE(numbers.empty());
  int pitcher = 0;
  int batter = 0;
  for (const int n : numbers) {
    const store::PlayerRecord& p = store::PlayerTables().LeaguePlayers(n);
    // The first match of each kind is kept, because a number already found is no longer 0. The
    // limits pick clear cases: ten or more games pitched with under 200 at bats, against no games
    // pitched and 200 or more.
    if (pitcher == 0 && p.Pitching[1].G > 9 && p.SeasonBatting.AB < 200) pitcher = n;
    if (batter == 0 && p.Pitching[1].G == 0 && p.SeasonBatting.AB >= 200) batter = n;
  }
  ASSERT_NE(pitcher, 0);
  ASSERT_NE(batter, 0);
  for (const int player : {pitcher, batter}) {
    // Lowered for each player, so the second click has to raise it by itself.
    store::Screen().RefreshSkipOnce = false;
    PlayerPickerClick(ListIndexOf(player), RecordCard);
    const store::PlayerRecord& shown = store::Sides().SidePlayers(1, 1);
    EXPECT_EQ(playerShown, store::PlayerTables().LeaguePlayers(player).LastName.Str());
    EXPECT_EQ(store::Sides().SideTeam[1], shown.Team);
    EXPECT_EQ(requestShown.SelectedPlayerSlot, 1);
    EXPECT_EQ(requestShown.PitchingPage, player == pitcher);
    EXPECT_EQ(requestShown.LeaderPlayerNumber, player);
    EXPECT_EQ(gamescreen::Substitutions().PlayerWindow.LeaderPlayerNumber, 0) << "the options are cleared after the Show";
    EXPECT_TRUE(store::Screen().RefreshSkipOnce);
  }
  EXPECT_EQ(cardsOpened, 2);

  // The list outlived the league's players: a beep, no card.
  NewsView().LoadedPlayerCount = numbers.front() - 1;
  // Entry 0 holds numbers.front(), which is now one above the loaded player count.
  PlayerPickerClick(0, RecordCard);
  EXPECT_EQ(view_.beeps, 1);
  EXPECT_EQ(cardsOpened, 2);
}

TEST_F(OpeningPickersTest, ATeamChosenOpensItsRosterWithTheScreenHeld) {
  const OpeningPickerLists& lists = Pickers();
  ASSERT_FALSE(lists.TeamNumbers.empty());
  TeamPickerClick(1, RecordRoster);
  EXPECT_EQ(rostersOpened, 1);
  EXPECT_TRUE(blockedWhileOpen);
  EXPECT_FALSE(store::Screen().RefreshBlocked);
  EXPECT_EQ(store::Sides().SideTeam[1], lists.TeamNumbers[1]);
  // The size is the first position past the end, so this click must be ignored.
  TeamPickerClick(static_cast<int>(lists.TeamNumbers.size()), RecordRoster);
  EXPECT_EQ(rostersOpened, 1) << "past the list";
}

TEST_F(OpeningPickersTest, ASeasonChosenSwitchesTheLeagueOnlyToAFolderOfTheSeasons) {
  const fs::path demo = store::Folders().LeagueFolder;
  // A path that ends in a separator has an empty file name, and its parent is the same folder
  // without the separator. Without this step parent_path() below would give the demo folder
  // instead of the one that holds it.
  const fs::path demoFolder = demo.has_filename() ? demo : demo.parent_path();
  const fs::path seasons = demoFolder.parent_path();
  fs::create_directories(seasons / "Other League");
  fs::copy(demoFolder, seasons / "Other League", fs::copy_options::recursive);
  EXPECT_EQ(SeasonPickerEntries(), (std::vector<std::string>{demoFolder.filename().string(), "Other League"}));

  EXPECT_EQ(SeasonPickerText(""), demoFolder.filename().string());
  EXPECT_EQ(SeasonPickerText("typed"), "typed");

  // Only a plain folder name may switch the league. "Other League/.." starts with a league that
  // exists, but leads back to the folder above it.
  for (const char* refused : {"../Other League", "Other League/..", "..", ""}) {
    EXPECT_FALSE(SeasonPickerClick(refused)) << refused;
    EXPECT_EQ(store::Folders().LeagueFolder, demo) << refused;
  }
  EXPECT_FALSE(SeasonPickerClick("Missing"));
  ASSERT_FALSE(dialogs_.shown.empty());
  // Joining an empty last part adds the closing separator that the message shows.
  EXPECT_EQ(dialogs_.shown.back().text, (seasons / "Missing" / "").string() + " is not available!");
  EXPECT_EQ(store::Folders().LeagueFolder, demo);

  EXPECT_TRUE(SeasonPickerClick("Other League"));
  EXPECT_EQ(store::DataTree().RecentLeagues[1], (seasons / "Other League" / "").string());
  EXPECT_EQ(SeasonPickerText(""), "Other League");
}

}  // namespace
}  // namespace zephra::shell
