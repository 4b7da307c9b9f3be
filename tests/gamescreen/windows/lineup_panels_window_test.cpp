/*
 * Clicks the lineup panels of a demo game's window and checks what a home run puts on the screen.
 * The fixture clears the screen and drawing state and builds the game; each test then forces play
 * results to reach the situation it needs, draws the window, and finds labels by control name to
 * click them or read their text. The player names and home run counts it expects are read from the
 * global game and side records at run time, so the checks are not tied to particular players of
 * the demo teams.
 */
#include <QApplication>
#include <QLabel>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <string>

#include "engine/step/play_next_pitch.h"
#include "game/state.h"
#include "gamescreen/field/drawing_state.h"
#include "gamescreen/lineups/bench_lists.h"
#include "gamescreen/lineups/lineup_panel_state.h"
#include "gamescreen/screen_state.h"
#include "gamescreen/screen_table.h"
#include "gamescreen/windows/game_window/game_window.h"
#include "gamescreen/windows/game_window_test.h"
#include "platform/qt/controls/qt_control_array.h"
#include "store/league/league_tables.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"
#include "support/demo_league.h"

namespace zephra::gamescreen {
namespace {

constexpr int kVisitors = 1;
constexpr int kHome = 41;
// Side 1 is the visitors and side 2 the home team. The same number picks a side's controls, as in
// BenchFooter(2).
constexpr int kHomeSide = 2;

// A demo game between two human sides, drawn by the game window.
class LineupPanelsWindowTest : public GameWindowTest {
 protected:
  void SetUp() override {
    // DataTreeTest's SetUp is called by name, so one in GameWindowTest would not run here. Both
    // resets come before the game is built, so no screen state of an earlier test reaches it.
    DataTreeTest::SetUp();
    ResetScreenState();
    ResetDrawingState();
    test::SetUpDemoGame(drive_, kVisitors, kHome, game::ManagerType::Human);
    store::SetupRecord& prefs = store::Setup();
    prefs.GameWindowEditionSeen = 2026;
    prefs.GameScreenEditionSeen = 2026;
    prefs.PlaySpeed = 0;
    prefs.ScoreboardChoice = 2;
    store::League().LeagueRules.ShowOutcomeBox = 1;
    Screen().PregameSetupDone = true;
  }

  // The forced results, one game step each.
  static void Force(std::initializer_list<const char*> results) {
    game::GameState& g = game::Game();
    g.ForcedResult.Visible = true;
    for (const char* result : results) {
      // The text is set again before each step: {"K", "K", "K"} makes three calls of
      // PlayNextPitch, each with a strikeout forced.
      g.ForcedResult.FakeText = std::string_view(result);
      engine::PlayNextPitch();
    }
  }


  static QString Text(QWidget& window, const QString& name) {
    // A fatal assertion cannot stand in a function that returns a value, so a missing label is
    // reported by name and read as empty text.
    auto* label = window.findChild<QLabel*>(name);
    EXPECT_NE(label, nullptr) << name.toStdString();
    return label == nullptr ? QString() : label->text();
  }

  // Rows 1 to 10 are the visitors' panel and 11 to 20 the home side's.
  static QString Row(QWidget& window, int row) { return Text(window, platform::ControlName("TeamLineup", row)); }

  static void Click(QWidget& window, const QString& name) {
    auto* label = window.findChild<QLabel*>(name);
    // A failure here ends Click alone; the test that called it goes on.
    ASSERT_NE(label, nullptr) << name.toStdString();
    QTest::mouseClick(label, Qt::LeftButton);
    QApplication::processEvents();
  }

  // Takes a roster slot of the home side, not a place in the batting order, which BattingOrder
  // must first turn into a slot.
  static QString LastName(int slot) {
    return QString::fromStdString(store::Sides().SidePlayers(kHomeSide, slot).LastName.Str());
  }
};

// Takes the home side's panel through its three lists in turn, each footer click replacing the
// rows that the one before it wrote.
TEST_F(LineupPanelsWindowTest, FootersListTheBenchTheBullpenAndTheBattingOrder) {
  Force({"K"});
  BBPLAYGAME& window = Drawn();
  ASSERT_TRUE(window.findChild<QWidget*>("TeamBox(2)")->isVisible());

  Click(window, "BenchFooter(2)");
  const ListedPlayers bench = BenchList(kHomeSide);
  ASSERT_GT(bench.Count, 0);
  for (int i = 0; i < bench.Count; ++i) {
    EXPECT_TRUE(Row(window, 11 + i).contains(LastName(bench.Slots[i]).left(11))) << Row(window, 11 + i).toStdString();
    // The panel state must name the same player as the text does, since it records which roster
    // slot a row stands for.
    EXPECT_EQ(LineupPanels().LabelSlot[11 + i], bench.Slots[i]);
  }
  // Rows past the end of the list must be blank, not left over from the batting order: a bench of
  // 4 fills rows 11 to 14 and leaves 15 to 20 empty.
  for (int row = 11 + bench.Count; row <= 20; ++row) EXPECT_EQ(Row(window, row), "");
  EXPECT_TRUE(Text(window, "TeamHeader(2)").contains("OPS   vsL   vsR"));

  Click(window, "BullpenFooter(2)");
  const ListedPlayers bullpen = BullpenList(kHomeSide);
  ASSERT_GT(bullpen.Count, 0);
  for (int i = 0; i < bullpen.Count; ++i) {
    EXPECT_TRUE(Row(window, 11 + i).contains(LastName(bullpen.Slots[i]))) << Row(window, 11 + i).toStdString();
  }

  Click(window, "LineupFooter(2)");
  const game::GameCounts& c = game::Game().Counts;
  const QString first = LastName(c.BattingOrder(kHomeSide, 1)).left(9);
  EXPECT_TRUE(Row(window, 11).startsWith(" 1 ")) << Row(window, 11).toStdString();
  EXPECT_TRUE(Row(window, 11).contains(first)) << Row(window, 11).toStdString();
  EXPECT_TRUE(Row(window, 20).startsWith(" P ")) << Row(window, 20).toStdString();
  // The visitors' panel kept its batting order.
  EXPECT_TRUE(Row(window, 1).startsWith(" 1 ")) << Row(window, 1).toStdString();
}

TEST_F(LineupPanelsWindowTest, AHomeRunOfTheHomeSideShowsBannerTagCardAndTheNextChances) {
  store::SetupRecord& prefs = store::Setup();
  prefs.GameDisplayOptionScoreboardHomeRun = 1;
  prefs.DisplayVideoChalkboard = 0;
  prefs.PostPlayPopupHomeRunDistance = 1;
  prefs.PostPlayPlayerCardHomeRuns = 1;
  prefs.PostPlayPlayerCardPopupCloseChoice = 0;
  // Player cards on, as a first start leaves them; the card's tip seen.
  prefs.GameDisplayOptionMouseOverPlayerDisplay = 1;
  prefs.MouseOverPictureEditionSeen = 2026;
  // The game under way before the window shows it: its roster is not asked for.
  Force({"K", "K", "K"});
  BBPLAYGAME& window = Drawn();
  // Three strikeouts end the visitors' half. Without the change of sides the home run below would
  // be credited to a visitor.
  ASSERT_EQ(game::Game().Counts.BattingSide, kHomeSide);
  // Read before the home run is played, so that the checks below keep to the man who hit it when
  // the batting spot moves on.
  const int batter = game::Game().Counts.BattingOrder(kHomeSide, game::Game().Counts.BattingSpot[kHomeSide]);
  Force({"HR"});
  QApplication::processEvents();

  EXPECT_TRUE(window.findChild<QWidget*>("ScoreboardHomeRunPicture")->isVisible());
  const QString tag = Text(window, "BallMarkerLabel");
  int homeRuns = 0;
  // Summed after the play, so this home run is included: 4 against one hand and 1 against the
  // other make the tag start with "HR #5".
  for (int hand = 1; hand <= 2; ++hand) homeRuns += store::Sides().SidePlayers(kHomeSide, batter).Batting(2, hand).HR;
  EXPECT_TRUE(tag.startsWith(QString("HR #%1\n").arg(homeRuns))) << tag.toStdString();
  EXPECT_TRUE(tag.endsWith(" Ft")) << tag.toStdString();
  EXPECT_TRUE(window.findChild<QWidget*>("BallMarkerLabel")->isVisible());

  EXPECT_TRUE(window.findChild<QWidget*>("CardPicture(0)")->isVisible());
  EXPECT_TRUE(Text(window, "CardStatLabel(2)").startsWith(QString("Home Run #%1").arg(homeRuns)))
      << Text(window, "CardStatLabel(2)").toStdString();
  EXPECT_TRUE(Text(window, "CardPlayerLabel(0)").contains(LastName(batter)));
  Click(window, "MouseOverLabelX");
  EXPECT_FALSE(window.findChild<QWidget*>("CardPicture(0)")->isVisible());

  auto* grid = window.findChild<QTableWidget*>("ChanceTable");
  ASSERT_NE(grid, nullptr);
  EXPECT_TRUE(window.findChild<QWidget*>("ChanceGrid")->isVisible());
  // Fatal, because item() returns null for a row the table does not have.
  ASSERT_GE(grid->rowCount(), 6);
  const char* labels[] = {"Hit", "2B", "3B", "HR", "BB", "K"};
  for (int row = 0; row < 6; ++row) {
    EXPECT_EQ(grid->item(row, 0)->text(), labels[row]);
    EXPECT_TRUE(grid->item(row, 1)->text().endsWith("% ")) << grid->item(row, 1)->text().toStdString();
  }
}

}  // namespace
}  // namespace zephra::gamescreen
