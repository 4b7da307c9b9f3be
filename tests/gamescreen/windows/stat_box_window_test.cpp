/*
 * Checks the batter and pitcher stat boxes on the game window while a game with forced results
 * moves on. SetUp() plays a strikeout and a walk before the window is drawn, so spot 3 of the
 * visitors' order is up when a test begins. The tests then force strikeouts to change sides or to
 * bring the walked man back, refresh the window, and compare its labels with the shared game
 * counts and player records. Labels are read through Text(), which also handles shortened lines.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QEnterEvent>
#include <QLabel>
#include <QTest>
#include <string>
#include <vector>

#include "engine/step/play_next_pitch.h"
#include "game/state.h"
#include "gamescreen/field/drawing_state.h"
#include "gamescreen/screen_state.h"
#include "gamescreen/screen_table.h"
#include "gamescreen/statbox/stat_box_texts.h"
#include "gamescreen/windows/game_window/game_window.h"
#include "gamescreen/windows/game_window_test.h"
#include "platform/playback/waits.h"
#include "store/setup/setup_file.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"
#include "support/demo_league.h"

namespace zephra::gamescreen {
namespace {

constexpr int kVisitors = 1;
constexpr int kHome = 41;

// A demo game on full screen with both stat boxes in the top corners,
// its results forced: the leadoff man strikes out, the second batter walks.
class StatBoxWindowTest : public GameWindowTest {
 protected:
  void SetUp() override {
    // Goes straight to the data fixture's set-up; the screen, the drawing state and the game are
    // then prepared here, clearing what an earlier test left in the shared records.
    DataTreeTest::SetUp();
    ResetScreenState();
    ResetDrawingState();
    GameScreen().Clear();
    test::SetUpDemoGame(drive_, kVisitors, kHome, game::ManagerType::Human);
    // The program's settings, as its start loads them.
    store::LoadSetupFile();
    game::GameState& g = game::Game();
    g.ForcedResult.Visible = true;
    // Spot 2 of side 1, noted before the results are played; he is the man the second forced
    // result walks.
    walker_ = g.Counts.BattingOrder(1, 2);
    Force("K");
    Force("W");
    // These choices come after LoadSetupFile(), which would otherwise overwrite them with the
    // file's values.
    store::SetupRecord& prefs = store::Setup();
    prefs.DiamondSize = 1;
    prefs.ScoreboardChoice = 2;
    prefs.BatterStatisticsDisplayChoice = 2;
    prefs.PitcherStatisticsDisplayChoice = 2;
    prefs.GameWindowEditionSeen = 2026;
    prefs.GameScreenEditionSeen = 2026;
    Screen().PregameSetupDone = true;
  }

  // The window on screen with its pauses taking no time: the forced
  // pitches show no more than the real ones would, only sooner.
  BBPLAYGAME& DrawnWithoutWaits() {
    BBPLAYGAME& window = Drawn();
    // Installed once the window is drawn, so the later pitches of a test run without pauses.
    platform::InstallWaiter(&waits_);
    return window;
  }

  static void Force(const char* result) {
    // The result is set right before the pitch that is to use it, and one call settles one batter.
    game::Game().ForcedResult.FakeText = std::string_view(result);
    engine::PlayNextPitch();
  }


  static QLabel* Label(QWidget& window, const char* name) {
    auto* label = window.findChild<QLabel*>(name);
    // This failure does not stop the test and null is still returned; Text() turns it into an
    // empty string.
    EXPECT_NE(label, nullptr) << name;
    return label;
  }

  // A label's whole text: what it shows, or its tool tip where a line had
  // to lose its end to fit the box.
  static std::string Text(QWidget& window, const char* name) {
    QLabel* label = Label(window, name);
    if (label == nullptr) return {};
    // 0x2026 is the single ellipsis character; its presence marks a line that was cut, whose full
    // text is in the tool tip.
    return (label->text().contains(QChar(0x2026)) ? label->toolTip() : label->text()).toStdString();
  }

  static std::string FullName(int side, int slot) {
    const store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
    return p.FirstName.Str() + " " + p.LastName.Str();
  }

  // Whether the box lies in the window's left half.
  static bool OnTheLeft(BBPLAYGAME& window, const char* box) {
    const QWidget* control = window.findChild<QWidget*>(box);
    // A missing control gives false, the same answer as a box on the right.
    return control != nullptr && control->geometry().center().x() < window.centralWidget()->width() / 2;
  }

  int walker_ = 0;
  // A member and not a local of DrawnWithoutWaits(), because its address is handed to
  // InstallWaiter() and it must still exist while the test forces pitches.
  platform::ZeroWaiter waits_;
};

TEST_F(StatBoxWindowTest, TheBoxesNameBatterAndPitcherAndShowTheStoredColumns) {
  const game::GameCounts& c = game::Game().Counts;
  BBPLAYGAME& window = Drawn();
  // BattingSpot gives the side's place in the order, and BattingOrder turns that place into the
  // player's slot.
  const int batter = c.BattingOrder(1, c.BattingSpot[1]);
  EXPECT_NE(Text(window, "PlayerStatBoxNameLabel(0)").find(FullName(1, batter)), std::string::npos)
      << Text(window, "PlayerStatBoxNameLabel(0)");
  const std::vector<std::string> columns = ChosenColumns(store::Setup().BatterBoxHeadings);
  ASSERT_EQ(columns.size(), 12u) << "the stored columns";
  EXPECT_EQ(Text(window, "PlayerStatBoxLabel(0)"), HeaderText(columns, BatterColumnWidth));
  // Each row gives every column its width.
  std::size_t width = 3;
  // The count starts at 3 for the row's own mark, such as " R ", and adds the width of each chosen
  // column.
  for (const std::string& column : columns) width += BatterColumnWidth(column);
  for (const char* row : {"PlayerStatBoxLabel(1)", "PlayerStatBoxLabel(2)"}) {
    EXPECT_EQ(Text(window, row).size(), width) << Text(window, row);
  }
  EXPECT_TRUE(Text(window, "PlayerStatBoxLabel(1)").starts_with(" R "));
  EXPECT_TRUE(Text(window, "PlayerStatBoxLabel(2)").starts_with(" C "));
  for (const char* row : {"PlayerStatBoxLabel(0)", "PlayerStatBoxLabel(1)", "PlayerStatBoxLabel(2)"}) {
    EXPECT_TRUE(Label(window, row)->isVisible()) << row;
  }
  // Position 1 is the pitcher. Side 2 is in the field while side 1 bats; after the half inning the
  // test looks at Fielders(1, 1) instead.
  const int pitcher = c.Fielders(2, 1);
  EXPECT_NE(Text(window, "PlayerStatBoxNameLabel(1)").find(FullName(2, pitcher)), std::string::npos)
      << Text(window, "PlayerStatBoxNameLabel(1)");
  EXPECT_TRUE(window.findChild<QWidget*>("PlayerStatBoxPicture(0)")->isVisible());
  EXPECT_TRUE(window.findChild<QWidget*>("PlayerStatBoxPicture(1)")->isVisible());
}

TEST_F(StatBoxWindowTest, TopCornerBoxesChangeCornersWithTheHalfInningAndTheWalkShowsAtHisNextTurn) {
  const game::GameCounts& c = game::Game().Counts;
  BBPLAYGAME& window = DrawnWithoutWaits();
  ASSERT_EQ(c.BattingSide, 1);
  EXPECT_TRUE(OnTheLeft(window, "PlayerStatBoxPicture(0)")) << "the visitors bat from the left corner";
  EXPECT_FALSE(OnTheLeft(window, "PlayerStatBoxPicture(1)"));

  while (c.BattingSide == 1) Force("K");
  // The boxes are compared after a refresh, so they show the side that the forced outs have
  // brought to bat.
  window.RefreshGameScreen();
  EXPECT_FALSE(OnTheLeft(window, "PlayerStatBoxPicture(0)")) << "the home side bats from the right corner";
  EXPECT_TRUE(OnTheLeft(window, "PlayerStatBoxPicture(1)"));
  const int homePitcher = c.Fielders(1, 1);
  EXPECT_NE(Text(window, "PlayerStatBoxNameLabel(1)").find(FullName(1, homePitcher)), std::string::npos);

  // Around the order to the man who walked.
  for (int guard = 0; guard < 60 && !(c.BattingSide == 1 && c.BattingOrder(1, c.BattingSpot[1]) == walker_); ++guard) {
    // The visitors' first inning ends with spot 4, so spots 5 to 9 and 1 bat before spot 2
    // returns. With nine home outs in between that makes 15 strikeouts, well inside the guard of
    // 60.
    Force("K");
  }
  // The loop can also end on its guard, so the man at bat is checked before his box is read.
  ASSERT_EQ(c.BattingOrder(1, c.BattingSpot[1]), walker_);
  window.RefreshGameScreen();
  EXPECT_NE(Text(window, "PlayerStatBoxNameLabel(0)").find(FullName(1, walker_)), std::string::npos);
  // The walk from the set-up is his one earlier turn, and it shows here when he comes up again.
  EXPECT_EQ(Text(window, "PlayerStatBoxLabel(3)"), " BB ");
  EXPECT_TRUE(Label(window, "PlayerStatBoxLabel(3)")->isVisible());
}

TEST_F(StatBoxWindowTest, TheBoxRowsAreFramedAndTheBatterLineShowsHisDayOnceHeHasBatted) {
  const game::GameCounts& c = game::Game().Counts;
  BBPLAYGAME& window = DrawnWithoutWaits();
  for (const char* framed : {"PlayerStatBoxLabel(0)", "PlayerStatBoxLabel(7)"}) {
    EXPECT_TRUE(Label(window, framed)->styleSheet().contains("border: 1px solid")) << framed;
  }
  EXPECT_FALSE(Label(window, "PlayerStatBoxLabel(1)")->styleSheet().contains("border")) << "rows of numbers stay open";

  QWidget* line = window.findChild<QWidget*>("BatterLabel2011");
  QWidget* day = window.findChild<QWidget*>("BatterDayPicture");
  ASSERT_NE(line, nullptr);
  ASSERT_NE(day, nullptr);
  const auto pointAt = [](QWidget* widget) {
    // Stands in for the mouse, which a test cannot count on. sendEvent() returns after the widget
    // has handled the event, so visibility can be checked on the next line.
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QApplication::sendEvent(widget, &enter);
  };
  pointAt(line);
  // Spot 3 is up for the first time and has no results yet, so pointing at his line opens nothing.
  EXPECT_FALSE(day->isVisible()) << "the third batter has not come up yet";

  for (int guard = 0; guard < 60 && !(c.BattingSide == 1 && c.BattingOrder(1, c.BattingSpot[1]) == walker_); ++guard) {
    Force("K");
  }
  ASSERT_EQ(c.BattingOrder(1, c.BattingSpot[1]), walker_);
  window.RefreshGameScreen();
  pointAt(line);
  EXPECT_TRUE(day->isVisible());
  EXPECT_FALSE(Text(window, "BatterDayLabel(1)").empty());
  EXPECT_FALSE(window.findChild<QWidget*>("BoxPicture")->isVisible());
  // A post-play card left up waits for its click; the user closes it first.
  if (QWidget* close = window.findChild<QWidget*>("MouseOverLabelX"); close != nullptr && close->isVisible()) {
    QTest::mouseClick(close, Qt::LeftButton);
  }
  // No leave event is sent to the batter's line; entering another control is enough to put his day
  // away.
  pointAt(window.findChild<QWidget*>("PbpPicture"));
  EXPECT_FALSE(day->isVisible());
}

}  // namespace
}  // namespace zephra::gamescreen
