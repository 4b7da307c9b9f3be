/*
 * Drives the roster dialog by clicking its buttons and menu entries, then checks the game and
 * league state behind it. The dialog is modal, so each test hands ActOnNextModal a callback before
 * the call that opens the roster; the callback acts on the window and has to leave it closed or
 * hidden so that the opening call returns. Results reach the test body through captured locals.
 * One pair of fixtures starts from a demo game, before the first pitch or after a strikeout; the
 * third works on a team with no game set up.
 */
#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/step/play_next_pitch.h"
#include "game/state.h"
#include "gamescreen/screen_state.h"
#include "gamescreen/windows/game_window/game_window.h"
#include "gamescreen/windows/game_window_test.h"
#include "loading/team_load.h"
#include "narration/startup_tables.h"
#include "platform/qt/controls/qt_control_array.h"
#include "platform/qt/qt_modal.h"
#include "store/state/cursors.h"
#include "store/league/league_players.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/setup/edition.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"
#include "support/demo_league.h"
#include "support/windows/roster_hints_seen.h"
#include "teams/roster/roster_state.h"
#include "teams/roster/roster_tabs.h"
#include "teams/windows/openers.h"
#include "teams/windows/roster_grid_model.h"
#include "teams/windows/roster_window.h"

namespace zephra::teams {
namespace {

// Team numbers, not sides: the visitors play as side 1, which is why the tests index SidePlayers
// and BattingOrder with 1.
constexpr int kVisitors = 1;
constexpr int kHome = 41;

void SeeAllHints() {
  test::MarkRosterHintsSeen();
}

// A bench player of the side: on the team, active, neither in the lineup
// nor a pitcher.
int BenchPlayer(int side) {
  const game::GameCounts& c = game::Game().Counts;
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    const store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
    // Any game in Pitching[1] marks a pitcher here, so a position player who has pitched is passed
    // over too.
    if (!store::IsTeamPlayer(side, slot) || p.Inactive != 0 || p.Pitching[1].G > 0) continue;
    bool inLineup = false;
    for (int row = 1; row <= game::kLineupSpots; ++row) inLineup = inLineup || c.BattingOrder(side, row) == slot;
    // A slot outside the batting order must also show no use in this game, so a player who has
    // already been used is not offered.
    if (!inLineup && store::Sides().UsedInGame(side, slot) == 0) return slot;
  }
  // Slots count from 1, so 0 means nobody was found and callers check for a result above 0.
  return 0;
}

// Clicks the window's button, and closes a window its checks kept open so
// the test goes on.
void LeaveBy(QWidget* window, const char* button) {
  window->findChild<QPushButton*>(button)->click();
  if (window->isVisible()) {
    // ADD_FAILURE records the failure without returning, so the hide below still runs.
    ADD_FAILURE() << "the roster stayed open";
    window->hide();
  }
}

// A demo game between two people's sides in the game window, before the
// first pitch.
class RosterInGameWindowTest : public gamescreen::GameWindowTest {
 protected:
  // Calls the data tree's SetUp directly, going past any set-up of GameWindowTest, and builds the
  // game itself with people managing both sides.
  void SetUp() override {
    DataTreeTest::SetUp();
    narration::LoadNameTables();
    gamescreen::ResetScreenState();
    test::SetUpDemoGame(drive_, kVisitors, kHome, game::ManagerType::Human);
    store::SetupRecord& prefs = store::Setup();
    prefs.GameWindowEditionSeen = 2026;
    prefs.GameScreenEditionSeen = 2026;
    prefs.PlaySpeed = 0;
    SeeAllHints();
    // Set after ResetScreenState, which could otherwise undo it.
    gamescreen::Screen().PregameSetupDone = true;
  }
  void TearDown() override {
    // The roster goes before the base fixture takes down the data it was built on; delete does
    // nothing on a null pointer.
    delete BBROSTER::Existing();
    GameWindowTest::TearDown();
  }

  // Plays one plate appearance with its result fixed. A single Force("K") completes an at bat,
  // which the pinch hitter test relies on when it counts one AB afterwards.
  static void Force(const char* result) {
    game::GameState& g = game::Game();
    g.ForcedResult.Visible = true;
    g.ForcedResult.FakeText = std::string_view(result);
    engine::PlayNextPitch();
  }

  static bool ShownLine(QWidget& window, const std::string& text) {
    for (int row = 1; row <= 30; ++row) {
      // findChild gives null for a number that has no label, so 30 is just the upper end of the
      // search.
      const auto* label = window.findChild<QLabel*>(platform::ControlName("PBPLabel", row));
      if (label != nullptr && label->text().toStdString().find(text) != std::string::npos) return true;
    }
    return false;
  }
};

// The same game with the visitors at bat after a strikeout.
class RosterPinchHitWindowTest : public RosterInGameWindowTest {
 protected:
  void SetUp() override {
    RosterInGameWindowTest::SetUp();
    // The strikeout puts the game under way with the visitors still batting, the state the pinch
    // hitter test asserts first.
    Force("K");
  }
};

TEST_F(RosterInGameWindowTest, AfterAnInGameEditTheComputerLineupClosesTheRoster) {
  game::GameState& g = game::Game();
  ASSERT_FALSE(g.GameUnderWay);
  Drawn();
  // Stays false if the callback does not run or leaves early: a failed ASSERT there returns from
  // the lambda, not from the test.
  bool built = false;
  platform::ActOnNextModal([&](QWidget* window) {
    auto* computer = window->findChild<QPushButton*>("ComputerCommand");
    ASSERT_NE(computer, nullptr);
    ASSERT_TRUE(computer->isEnabled());
    g.LineupEditedInGame = true;
    // Row 1 is emptied because 0 is no slot; a nonzero entry after the click shows that the lineup
    // was built anew.
    g.Counts.BattingOrder(1, 1) = 0;
    computer->click();
    built = g.Counts.BattingOrder(1, 1) != 0;
    if (window->isVisible()) {
      ADD_FAILURE() << "the roster stayed open";
      window->hide();
    }
  });
  // OpenBBROSTER takes no arguments, so the side and team are set at the cursor before the call.
  store::Cursor().CurrentSide = 1;
  store::Cursor().CurrentTeam = store::Sides().SideTeam[1];
  OpenBBROSTER();
  EXPECT_TRUE(built) << "the computer built the lineup after the roster closed";
}

// Game 1 of a June doubleheader: after "View Opponent" the date label
// names this game, with the month written out.
TEST_F(RosterPinchHitWindowTest, ViewOpponentLabelsTheDateWithThisGameOfTheDay) {
  game::GameState& g = game::Game();
  store::LeagueTables& league = store::League();
  for (int gameOfDay : {1, 2}) {
    // The schedule counts from 1, so raising the count first gives the index of the new last
    // entry. The two games differ in GameOfDay alone.
    store::ScheduleRecord& s = league.Schedule[++league.ScheduleCount];
    s = store::ScheduleRecord{};
    s.VisitorTeam = kVisitors;
    s.HomeTeam = kHome;
    s.Month = 6;
    s.Day = 3;
    s.GameOfDay = static_cast<std::uint8_t>(gameOfDay);
  }
  g.CurrentMonth = 6;
  g.CurrentDay = 3;
  g.ScheduleEntryMode = 1;
  gamescreen::BBPLAYGAME& game = Drawn();
  QString shown;
  platform::ActOnNextModal([&](QWidget* window) {
    window->findChild<QPushButton*>("OPPONENTCommand")->click();
    // Read while the window is still up, after the click has switched the roster to the other
    // club.
    shown = window->findChild<QLabel*>("TodaysDateLabel")->text();
    window->hide();
  });
  game.findChild<QAction*>("VISITORLINEUP")->trigger();
  QApplication::processEvents();
  const std::string visitors = store::Teams(kVisitors).City.Str();
  // The roster now shows the home club, so the opponent named is the visitors. The "(1)" is the
  // game of the day, and the label has a space at each end.
  EXPECT_EQ(shown.toStdString(), " June 3 vs " + visitors + " (1) ");
}

TEST_F(RosterPinchHitWindowTest, APinchHitterPickedOnTheRosterBatsNext) {
  game::GameState& g = game::Game();
  ASSERT_EQ(g.Counts.BattingSide, 1);
  ASSERT_TRUE(g.GameUnderWay);
  gamescreen::BBPLAYGAME& game = Drawn();
  // Noted before the roster opens, since both the entry of the pinch hitter and the next spot are
  // checked against it.
  const int spot = g.Counts.BattingSpot[1];
  const int hitter = BenchPlayer(1);
  ASSERT_GT(hitter, 0);
  const std::string name = store::Sides().SidePlayers(1, hitter).ShortName.Str();
  dialogs_.yesNoAnswers = {true, true, true};
  bool seen = false;
  platform::ActOnNextModal([&](QWidget* window) {
    auto* roster = static_cast<BBROSTER*>(window);
    QAction* pinch = roster->findChild<QAction*>("PINCHHITMENU");
    ASSERT_NE(pinch, nullptr);
    EXPECT_TRUE(pinch->isEnabled()) << "the batting side may pinch hit";
    // Grid rows and roster slots are numbered differently, so the slot is turned into a row before
    // it is selected.
    const int row = roster->RowOfSlot(hitter);
    ASSERT_GE(row, 0);
    // Moving the current index selects the player, and the menu entry carries no player of its
    // own, so this comes before the trigger.
    roster->Grid()->setCurrentIndex(roster->GridModel().index(row, 1));
    EXPECT_EQ(RosterScreen().SelectedPlayerSlot, hitter);
    pinch->trigger();
    // The batting order changes as soon as the entry is triggered, while the roster is still open.
    EXPECT_EQ(g.Counts.BattingOrder(1, spot), hitter);
    seen = true;
    LeaveBy(window, "Command1");
  });
  game.findChild<QAction*>("VISITORLINEUP")->trigger();
  QApplication::processEvents();
  ASSERT_TRUE(seen);
  const std::string question = "Enter " + name + " to hit?";
  EXPECT_TRUE(std::any_of(dialogs_.shown.begin(), dialogs_.shown.end(),
                          [&question](const auto& shown) { return shown.text == question; }))
      << "the pinch hitter was asked about";
  EXPECT_TRUE(ShownLine(game, name + " is now batting for")) << "the entry's play line is shown";

  Force("K");
  const store::PlayerRecord& p = store::Sides().SidePlayers(1, hitter);
  // The at bat may be counted in either of the two entries, so their sum is checked.
  EXPECT_EQ(p.Batting(3, 1).AB + p.Batting(3, 2).AB, 1) << "the plate appearance was his";
  // The order moves on by one and wraps after nine: spot 2 gives 3, and spot 9 gives 9 % 9 + 1 =
  // 1.
  EXPECT_EQ(g.Counts.BattingSpot[1], spot % 9 + 1);
}

// The roster outside a game, on team 1 of the demo league.
class RosterMovesWindowTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    narration::LoadNameTables();
    test::OpenShippedDemoLeague(drive_);
    SeeAllHints();
    store::Cursor().CurrentTeam = kVisitors;
    store::League().LeagueRules.RosterWarningSeason = store::EditionYear;
  }
  void TearDown() override {
    delete BBROSTER::Existing();
    DataTreeTest::TearDown();
  }
};

TEST_F(RosterMovesWindowTest, ReleasingAPlayerWithReplayGamesLeavesHisFormerPlayerRow) {
  int released = 0;
  int games = 0;
  std::string name;
  dialogs_.yesNoAnswers = {true};
  platform::ActOnNextModal([&](QWidget* window) {
    auto* roster = static_cast<BBROSTER*>(window);
    roster->SelectTab(kRosterTabCaptions[kBattersTab]);
    const int row = 0;
    released = roster->GridModel().SlotAt(row);
    ASSERT_GT(released, 0);
    store::PlayerRecord& p = store::Sides().SidePlayers(1, released);
    // Games are written straight into the record so that the release meets a player with something
    // to keep.
    p.BattingExtra[2].G = 12;
    games = p.BattingExtra[2].G;
    name = p.FirstName.Str() + " " + p.LastName.Str();
    roster->Grid()->setCurrentIndex(roster->GridModel().index(row, 1));
    QAction* release = roster->findChild<QAction*>("RELEASEPLAYER");
    ASSERT_NE(release, nullptr);
    EXPECT_TRUE(release->isEnabled());
    const int before = store::CountLeaguePlayers();
    release->trigger();
    EXPECT_EQ(store::CountLeaguePlayers(), before + 1) << "a free agent is added";
    // The slot keeps its player under the team number plus 100, here 1 + 100 = 101, while the free
    // agent is an additional league record.
    EXPECT_EQ(store::Sides().SidePlayers(1, released).Team, kVisitors + 100);
    LeaveBy(window, "Command1");
  });
  OpenBBROSTER();
  ASSERT_GT(released, 0);
  // The first dialog recorded has to be the release question, so no other message may come ahead
  // of it.
  EXPECT_EQ(dialogs_.shown.front().text, "Release " + name + "?");
  // Saved and loaded again, the team keeps him and his games.
  store::Cursor().CurrentSide = 1;
  store::Sides().SideTeam[1] = kVisitors;
  // Loading replaces the side's records in memory, so the checks below see what was saved.
  loading::LoadTeam(store::Cursor().CurrentTeam, store::Cursor().CurrentSide);
  EXPECT_EQ(store::Sides().SidePlayers(1, released).Team, kVisitors + 100);
  EXPECT_EQ(store::Sides().SidePlayers(1, released).BattingExtra[2].G, games);
  EXPECT_NE(store::Teams(kVisitors).Roster[released], 0);
}

// What the player editor sets on a created player is in the league's
// player file as soon as the editor closes, the team saved and loaded again.
TEST_F(RosterMovesWindowTest, ACreatedPlayersEditsAreSavedWhenTheEditorCloses) {
  bool edited = false;
  int number = 0;
  platform::ActOnNextModal([&](QWidget* window) {
    auto* roster = static_cast<BBROSTER*>(window);
    roster->SelectTab(kRosterTabCaptions[kBattersTab]);
    // Registered from inside the roster's callback, just before the trigger that opens the editor,
    // so the next modal is the editor.
    platform::ActOnNextModal([&](QWidget* editor) {
      auto* pitchers = editor->findChild<QCheckBox*>("DisplayWithPitchersCheck");
      ASSERT_NE(pitchers, nullptr);
      ASSERT_FALSE(pitchers->isChecked());
      EXPECT_EQ(editor->findChild<QLineEdit*>("LastNameText")->text(), "NoName") << "the editor is on the created player";
      pitchers->click();
      editor->findChild<QPushButton*>("SaveCommand")->click();
      edited = true;
    });
    roster->findChild<QAction*>("CreatePlayer2010")->trigger();
    ASSERT_TRUE(edited);
    for (int slot = 1; slot <= store::kRosterSlots && number == 0; ++slot) {
      // The new player is recognised by his placeholder last name; the first match ends the loop.
      if (store::Sides().SidePlayers(1, slot).LastName.Str() == "NoName") number = store::Teams(kVisitors).Roster[slot];
    }
    ASSERT_GT(number, 0) << "the created player is on the team";
    // Read back while the roster is still open, so the save is tied to the editor's closing and
    // not to the roster's.
    const store::PlayerRecord stored = store::ReadPlayer(number);
    EXPECT_EQ(stored.LastName.Str(), "NoName");
    EXPECT_EQ(stored.DisplayWithPitchers, 1) << "the editor's change is in the file";
    LeaveBy(window, "Command1");
  });
  OpenBBROSTER();
  EXPECT_TRUE(edited);
}

}  // namespace
}  // namespace zephra::teams
