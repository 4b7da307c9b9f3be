/*
 * Opens the demo league, puts a link on a panel label, clicks it and checks what was opened and
 * what was stored on the way. The click handlers receive RecordRoster and RecordCard as the
 * functions that open a window; these note the shared state at that very moment. Other tests click
 * the team names of the left half or choose a league or leader view, then reload the setup file to
 * see what was kept. Dialogs and beeps are recorded, so questions are answered from a list
 * prepared by the test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/game_view.h"
#include "game/state.h"
#include "gamescreen/substitutions/substitution_state.h"
#include "shell/news/news_tables.h"
#include "shell/news/set_news.h"
#include "shell/snapshot/panel_clicks.h"
#include "shell/snapshot/panel_lists.h"
#include "shell/state.h"
#include "store/league/league_players.h"
#include "store/league/teams/league_teams.h"
#include "store/setup/data_tree_state.h"
#include "store/setup/folders_state.h"
#include "store/setup/recent_leagues.h"
#include "store/setup/screen_state.h"
#include "store/setup/setup_file.h"
#include "store/setup/setup_state.h"
#include "store/league/teams/team_numbers.h"
#include "store/records/players/player_record3.h"
#include "store/records/record_file.h"
#include "store/state/cursors.h"
#include "store/state/sides.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"
#include "support/recording/play_view_recorder.h"
#include "support/recording/recording_dialogs.h"

namespace zephra::shell {
namespace {

class BeepCounter : public test::PlayViewRecorder {
 public:
  void Beep() override { ++beeps; }
  int beeps = 0;
};

// The two recording functions are free functions and cannot reach the fixture, so their results
// live at file level and the counters have to be reset in SetUp.
int cardsOpened = 0;
int rostersOpened = 0;
bool pitchingPage = false;
std::string playerShown;
int opponentAtBatsShown = 0;  // the shown slot's at-bats against opponent entry 3

// Reads side 1, slot 1, where a click puts the player before the card opens. Reading it here
// proves that the slot was filled by then and not afterwards.
void RecordCard() {
  ++cardsOpened;
  pitchingPage = gamescreen::Substitutions().PlayerWindow.PitchingPage;
  playerShown = store::Sides().SidePlayers(1, 1).LastName.Str();
  opponentAtBatsShown = store::Sides().SidePlayers3(1, 1).OppAB[3];
}
void RecordRoster() { ++rostersOpened; }

class PanelClicksTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    ResetShellState();
    test::OpenShippedDemoLeague(drive_);
    // Comes after the demo league is opened, because the entry is taken from the folder that
    // opening has set, and before the news load.
    store::DataTree().RecentLeagues[1] = store::Folders().LeagueFolder.string();
    store::SaveRecentLeagues();
    LoadLeagueForNews();
    // Forgets whatever the loading showed, so the tests count just the dialogs of their clicks.
    dialogs_.shown.clear();
    game::InstallGameView(&view_);
    cardsOpened = rostersOpened = 0;
    playerShown.clear();
  }
  void TearDown() override {
    // The game view is a plain pointer to a member of this fixture, so it is taken back before the
    // member goes away.
    game::InstallGameView(nullptr);
    ResetShellState();
    DataTreeTest::TearDown();
  }
  // Sets just the kind and the number; a caption given to the label earlier stays.
  PanelLabel& Link(int index, LinkKind kind, int number) {
    PanelLabel& label = panel_.Label(index);
    label.Kind = kind;
    label.Number = number;
    return label;
  }
  SnapshotPanel panel_;
  BeepCounter view_;
  test::RecordingDialogs dialogs_;
};

TEST(PanelCardTabTest, APitcherOpensOnThePitchingTab) {
  struct Case {
    int games;
    int atBats;
    int tab;
  };
  // The pitching tab needs at least 10 games pitched and fewer than 200 at-bats: one game less or
  // one at-bat more opens tab 0.
  const Case cases[] = {{10, 199, 1}, {9, 199, 0}, {10, 200, 0}, {0, 0, 0}};
  for (const Case& c : cases) {
    store::PlayerRecord p;
    p.Pitching[1].G = static_cast<std::uint8_t>(c.games);
    p.SeasonBatting.AB = static_cast<std::int16_t>(c.atBats);
    EXPECT_EQ(PanelCardTab(p), c.tab) << c.games << " " << c.atBats;
  }
}

TEST_F(PanelClicksTest, ThePlayerBehindALabelOpensHisCardCopiedInMemory) {
  const int player = 1;
  Link(3, LinkKind::PlayerCard, player);
  Llab_Click(panel_, 3, RecordRoster, RecordCard);
  EXPECT_EQ(cardsOpened, 1);
  EXPECT_EQ(playerShown, store::PlayerTables().LeaguePlayers(player).LastName.Str());
  // Compared with PanelCardTab instead of a fixed value, so the test holds whether the demo
  // league's first player pitches or bats.
  EXPECT_EQ(pitchingPage, PanelCardTab(store::PlayerTables().LeaguePlayers(player)) == 1);
  // The next refresh is to be skipped once, while the general block has been lifted again by the
  // time the click returns.
  EXPECT_TRUE(store::Screen().RefreshSkipOnce);
  EXPECT_FALSE(store::Screen().RefreshBlocked);
  // Neither the league folder nor the working folder may hold a TempPlayer file, which shows that
  // the player did not travel through one.
  EXPECT_FALSE(std::filesystem::exists(store::Folders().LeagueFolder / "TempPlayer"));
  EXPECT_FALSE(std::filesystem::exists("TempPlayer"));
}

// The card's "vs Team" tab reads the shown slot's lines against each
// opponent: they are the clicked player's, never what the slot held before.
TEST_F(PanelClicksTest, ThePlayersCardShowsHisOwnLinesAgainstEachOpponent) {
  const struct {
    int player;
    int written;  // his at-bats against opponent entry 3 in the file
  } cases[] = {{2, 17}, {3, 0}};
  store::RecordFile opponents(store::Folders().LeagueFolder / store::kPlayerFile3, store::kPlayerRecord3Length);
  for (const auto& c : cases) {
    store::PlayerRecord3 record;
    record.OppAB[3] = static_cast<std::int16_t>(c.written);
    opponents.Write(c.player, record);
  }
  for (const auto& c : cases) {
    // Planted before each click. If the handler left the slot's third record alone, the card would
    // show 99.
    store::Sides().SidePlayers3(1, 1).OppAB[3] = 99;
    Link(3, LinkKind::PlayerCard, c.player);
    Llab_Click(panel_, 3, RecordRoster, RecordCard);
    EXPECT_EQ(playerShown, store::PlayerTables().LeaguePlayers(c.player).LastName.Str()) << c.player;
    EXPECT_EQ(opponentAtBatsShown, c.written) << c.player;
  }
}

TEST_F(PanelClicksTest, ACombinedLineOnlyBeepsAndAnUnlinkedLabelDoesNothing) {
  // One past the loaded players is the first number a combined line can have; there is no single
  // player's card behind it.
  Link(3, LinkKind::PlayerCard, NewsView().LoadedPlayerCount + 1);
  Llab_Click(panel_, 3, RecordRoster, RecordCard);
  EXPECT_EQ(view_.beeps, 1);
  // Label 4 was never linked.
  Llab_Click(panel_, 4, RecordRoster, RecordCard);
  EXPECT_EQ(cardsOpened + rostersOpened, 0);
  EXPECT_TRUE(dialogs_.shown.empty());
}

TEST_F(PanelClicksTest, TheLabelAfterANoHittersCaptionShowsTheListThenItsOwnLink) {
  News().NoHitterList = "Smith-HAR\r";
  struct Case {
    int caption;
    LinkKind kind;
    bool list;
    int cards;
  };
  // The caption at label 10 makes a click on 11 show the list, and a linked label then opens its
  // card as well. With the caption at label 6 the click on 7 shows no list.
  const Case cases[] = {{10, LinkKind::PlayerCard, true, 1}, {6, LinkKind::None, false, 0}, {10, LinkKind::None, true, 0}};
  for (const Case& c : cases) {
    // Clears the caption and link of the case before, which would otherwise still be on the panel.
    ResetPanel(panel_);
    dialogs_.shown.clear();
    cardsOpened = 0;
    panel_.Label(c.caption).Caption = "No-Hitters";
    Link(c.caption + 1, c.kind, 1);
    Llab_Click(panel_, c.caption + 1, RecordRoster, RecordCard);
    // Stops the test on a wrong count, since the first dialog is read next.
    ASSERT_EQ(dialogs_.shown.size(), c.list ? 1u : 0u) << c.caption;
    if (c.list) {
      EXPECT_EQ(dialogs_.shown[0].text, "Smith-HAR\r");
      EXPECT_EQ(dialogs_.shown[0].title, "No-Hitters!");
    }
    EXPECT_EQ(cardsOpened, c.cards) << c.caption;
  }
}

TEST_F(PanelClicksTest, ATeamLabelDuringAnInternetGameAsksAndYesEndsTheConnection) {
  const int team = SnapshotTeamList().front();
  Link(2, LinkKind::TeamRoster, team);
  game::GameState& g = game::Game();
  g.IsInternetClient = true;
  // Answering no leaves the connection up and opens nothing; the same click answered with yes
  // clears the flag first met here and goes on to the roster.
  dialogs_.yesNoAnswers = {false};
  Llab_Click(panel_, 2, RecordRoster, RecordCard);
  EXPECT_EQ(rostersOpened, 0);
  EXPECT_TRUE(g.IsInternetClient);
  dialogs_.yesNoAnswers = {true};
  Llab_Click(panel_, 2, RecordRoster, RecordCard);
  EXPECT_EQ(rostersOpened, 1);
  EXPECT_FALSE(g.IsInternetClient);
  // The roster window finds its team in side 1, so the click has to store it there.
  EXPECT_EQ(store::Sides().SideTeam[1], team);
  EXPECT_TRUE(store::Screen().RefreshSkipOnce);
}

TEST_F(PanelClicksTest, TheTeamViewsNameOpensTheRosterOfItsTeamEntry) {
  const std::vector<int> teams = SnapshotTeamList();
  ASSERT_GE(teams.size(), 2u);
  // Team entries begin at index 13, so 14 is the second team of the list.
  TeamLabel_Click(14, RecordRoster);
  EXPECT_EQ(rostersOpened, 1);
  EXPECT_EQ(store::Sides().SideTeam[1], teams[1]);
  TeamLabel_Click(12, RecordRoster);  // a fixed view has no team
  // Index 13 would open the first team, but not while a game is in progress; the count therefore
  // stays at 1.
  game::Game().GameInProgress = true;
  TeamLabel_Click(13, RecordRoster);
  EXPECT_EQ(rostersOpened, 1);
}

TEST_F(PanelClicksTest, BothListsChoicesAreKeptInTheSetupFileAndATeamOfTheOtherLeagueShowsBoth) {
  const std::vector<int> teams = SnapshotTeamList();
  // -1 means not found yet, as 0 is a valid entry.
  int first = -1, second = -1;  // entries of a league 1 and a league 2 team
  for (std::size_t i = 0; i < teams.size(); ++i) {
    const int league = store::TeamLeagueByNumber(teams[i]);
    if (league == 1 && first < 0) first = static_cast<int>(i);
    if (league == 2 && second < 0) second = static_cast<int>(i);
  }
  ASSERT_GE(first, 0);
  ASSERT_GE(second, 0);
  store::LoadSetupFile();  // as the program starts: the setup's first-run stamps set
  OpeningLeagueChosen(1);
  // Leader views from 13 on are teams. This one is in the chosen league 1, so the league choice
  // stays and the team becomes the current one.
  LeaderViewChosen(13 + first);
  EXPECT_EQ(store::Setup().MainOpeningLeagueChoice, 1);
  EXPECT_EQ(store::Cursor().CurrentTeam, teams[static_cast<std::size_t>(first)]);
  // A team of league 2 does not fit the choice of league 1, so the choice falls back to 0, both
  // leagues.
  LeaderViewChosen(13 + second);
  EXPECT_EQ(store::Setup().MainOpeningLeagueChoice, 0);
  // Wipes the record in memory, so the values checked after the load can only come from the file.
  store::Setup() = store::SetupRecord{};
  store::LoadSetupFile();
  EXPECT_EQ(store::Setup().MainOpeningLeagueChoice, 0);
  EXPECT_EQ(store::Setup().MainLeaderPictureChoice, 13 + second);
  OpeningLeagueChosen(2);
  store::Setup() = store::SetupRecord{};
  store::LoadSetupFile();
  EXPECT_EQ(store::Setup().MainOpeningLeagueChoice, 2);
  const bool real = NewsView().ShowRealLeaders;
  RealLeadersToggled();
  EXPECT_NE(NewsView().ShowRealLeaders, real);
}

}  // namespace
}  // namespace zephra::shell
