/*
 * Plays a demo game two batters in through the real game window and checks what rests on top of
 * the field: the player card, the box panel with its leaders and score sheet, and the box report.
 * The fixture builds the global game, screen and settings state first, then each test calls
 * Drawn() and works the window by widget name. Reports that would open a modal dialog are caught
 * by a display object the test installs, so a test can count them and read their text. Nearly all
 * state is shared through the game::, store:: and screen accessors, which is why SetUp resets it
 * before setting up the game.
 */
#include <QAction>
#include <QApplication>
#include <QEnterEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/step/play_next_pitch.h"
#include "game/state.h"
#include "gamescreen/card/card_state.h"
#include "gamescreen/field/drawing_state.h"
#include "gamescreen/screen_state.h"
#include "gamescreen/screen_table.h"
#include "gamescreen/windows/game_window/game_window.h"
#include "gamescreen/windows/game_window_test.h"
#include "reports/report_router.h"
#include "reports/state.h"
#include "store/basics/random.h"
#include "store/basics/report_file.h"
#include "store/setup/folders_state.h"
#include "store/setup/setup_file.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"
#include "support/demo_league.h"

namespace zephra::gamescreen {
namespace {

// Team numbers in the demo league, not side numbers: in the game the visitors are side 1 and the
// home team side 2.
constexpr int kVisitors = 1;
constexpr int kHome = 41;

// A demo game two batters in, drawn by the game window, cards on.
class CardWindowTest : public GameWindowTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    ResetScreenState();
    ResetDrawingState();
    ResetCardState();
    GameScreen().Clear();
    test::SetUpDemoGame(drive_, kVisitors, kHome, game::ManagerType::Human);
    game::GameState& g = game::Game();
    g.ForcedResult.Visible = true;
    // Each pass sets the forced text and then plays, because PlayNextPitch reads it from the game
    // state. A strikeout and a walk leave one out and a runner on first.
    for (const char* result : {"K", "W"}) {
      g.ForcedResult.FakeText = std::string_view(result);
      engine::PlayNextPitch();
    }
    // The program's settings as a start-up leaves them, on file.
    store::LoadSetupFile();
    // These are set after the load, which fills the same record and could replace them. They
    // change memory only; nothing here writes them to the file.
    store::SetupRecord& prefs = store::Setup();
    prefs.FieldersLabelLastName = 1;
    prefs.GameWindowEditionSeen = 2026;
    prefs.GameScreenEditionSeen = 2026;
    prefs.MouseOverPictureEditionSeen = 2026;
    prefs.GameDisplayOptionMouseOverPlayerDisplay = 1;
    Screen().PregameSetupDone = true;
  }


  // The event is sent synchronously, so the window has reacted by the time this returns and no
  // real mouse is needed. A missing widget ends this helper but not the test that called it.
  static void Enter(QWidget& window, const char* name) {
    QWidget* widget = window.findChild<QWidget*>(name);
    ASSERT_NE(widget, nullptr) << name;
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QApplication::sendEvent(widget, &enter);
  }

  static QWidget* Card(QWidget& window) { return window.findChild<QWidget*>("CardPicture(0)"); }
};

TEST_F(CardWindowTest, RestingOnAFielderShowsHisCardUntilTheOptionTurnsCardsOff) {
  BBPLAYGAME& window = Drawn();
  // A copy taken after the window is drawn, so only the hovering and the menu command are
  // measured. Showing a card must draw no random numbers, or looking at a player would change the
  // plays that follow.
  const store::random_detail::Generator before = store::random_detail::generator;
  Enter(window, "Dlab2(6)");
  QWidget* card = Card(window);
  ASSERT_TRUE(card->isVisible());
  // The 6 is the fielding position, the same index the label carries; the lookup turns it into the
  // player's slot on the fielding side.
  const int slot = game::Game().Counts.Fielders(game::Game().Counts.FieldingSide, 6);
  const std::string last = store::Sides().SidePlayers(game::Game().Counts.FieldingSide, slot).LastName.Str();
  EXPECT_NE(window.findChild<QLabel*>("CardPlayerLabel(0)")->text().toStdString().find(last), std::string::npos);
  QWidget* anchor = window.findChild<QWidget*>("Dlab2(6)");
  // QRect's bottom() is the last row inside the label, so the card belongs one row lower. A label
  // at top 100 with height 20 has bottom 119, and the card may start anywhere from 118 to 122.
  EXPECT_NEAR(card->geometry().top(), anchor->geometry().bottom() + 1, 2);
  EXPECT_NE(window.findChild<QLabel*>("CardStatLabel(5)")->text().toStdString().find("AB"), std::string::npos);

  Enter(window, "GameCanvas");
  EXPECT_FALSE(card->isVisible());
  window.findChild<QAction*>("DisplayMiscMenu(10)")->trigger();
  EXPECT_EQ(store::Setup().GameDisplayOptionMouseOverPlayerDisplay, 0);
  Enter(window, "Dlab2(5)");
  EXPECT_FALSE(card->isVisible());
  // Blanking the record and loading it again makes the next check read what the menu command left
  // on file, not the value still in memory.
  store::Setup() = {};
  store::LoadSetupFile();
  EXPECT_EQ(store::Setup().GameDisplayOptionMouseOverPlayerDisplay, 0);
  EXPECT_EQ(store::random_detail::generator.state, before.state);
}

TEST_F(CardWindowTest, BattingLeadersFillTheBoxPanelUntilHidden) {
  BBPLAYGAME& window = Drawn();
  window.findChild<QAction*>("BattingLeadersGame")->trigger();
  auto* panel = window.findChild<QLabel*>("BoxPicture");
  ASSERT_TRUE(panel->isVisible());
  EXPECT_NE(panel->text().toStdString().find("      Batting Average"), std::string::npos);
  // Looking at the leaders in mid-game must not end the game.
  EXPECT_TRUE(game::Game().GameInProgress);
  QTest::mouseClick(window.findChild<QPushButton*>("HideBoxPictureCommand"), Qt::LeftButton);
  EXPECT_FALSE(panel->isVisible());
}

// Counts the reports the pipeline shows and keeps the report file's text.
class ShownReports : public reports::ReportDisplay {
 public:
  // Registers itself for its own lifetime and leaves no display behind, so use one at a time: when
  // a second one goes, the first is no longer installed.
  ShownReports() { reports::InstallReportDisplay(this); }
  ~ShownReports() override { reports::InstallReportDisplay(nullptr); }
  void ShowReportModal() override {
    ++shown;
    kind = reports::Report().ReportKind;
    // Cleared before the file is appended, so the lines belong to the latest report alone, while
    // the count keeps growing.
    lines.clear();
    store::AppendTextFileLines(store::Folders().LeagueFolder / store::kReportFile, lines);
  }
  int shown = 0;
  std::string kind;
  std::vector<std::string> lines;
};

TEST_F(CardWindowTest, TheBoxShowsTheGameSoFarButNothingAtItsFirstMoment) {
  BBPLAYGAME& window = Drawn();
  ShownReports reports;
  store::Setup().BoxReportStyleChoice = 0;
  QTest::mouseClick(window.findChild<QPushButton*>("BoxCommand"), Qt::LeftButton);
  ASSERT_EQ(reports.shown, 1);
  EXPECT_EQ(reports.kind, "BOX");
  EXPECT_FALSE(reports.lines.empty());
  game::GameCounts& c = game::Game().Counts;
  // Puts the live game back to the top of the first with none out, no run and the bases empty (0
  // means no runner). The box view then has nothing to show, so the report count has to stay at 1.
  c.Inning = 1;
  c.BattingSide = 1;
  c.Outs = 0;
  c.TeamRuns[1] = 0;
  for (int base = 1; base <= 3; ++base) c.RunnerOnBase[base] = 0;
  window.GameScreenBoxView();
  EXPECT_EQ(reports.shown, 1);
  EXPECT_FALSE(window.findChild<QWidget*>("BoxPicture")->isVisible());
}

// The play list's "P" and "B" keys reach the score sheet and the box score
// as the Reports menu's "Score Sheet" and "Box" do.
TEST_F(CardWindowTest, ThePlayListKeysShowTheScoreSheetAndTheBox) {
  BBPLAYGAME& window = Drawn();
  ShownReports reports;
  auto* list = window.findChild<QListWidget*>("PLAYlist");
  ASSERT_NE(list, nullptr);
  auto* panel = window.findChild<QLabel*>("BoxPicture");
  window.findChild<QAction*>("SCORESHEETMENU")->trigger();
  ASSERT_TRUE(panel->isVisible());
  const QString sheet = panel->text();
  EXPECT_FALSE(sheet.trimmed().isEmpty());
  // Hidden again so that the P key has to bring the panel back itself; the saved text then proves
  // it is the same sheet.
  QTest::mouseClick(window.findChild<QPushButton*>("HideBoxPictureCommand"), Qt::LeftButton);
  ASSERT_FALSE(panel->isVisible());

  QTest::keyClick(list, Qt::Key_P);
  EXPECT_TRUE(panel->isVisible());
  EXPECT_EQ(panel->text(), sheet);
  // The score sheet is drawn in the panel and does not pass through the report display. The box
  // does, so B hides the panel and raises the count.
  EXPECT_EQ(reports.shown, 0);

  QTest::keyClick(list, Qt::Key_B);
  EXPECT_FALSE(panel->isVisible());
  ASSERT_EQ(reports.shown, 1);
  EXPECT_EQ(reports.kind, "BOX");
  window.findChild<QAction*>("BOXSCOREMENU")->trigger();
  ASSERT_EQ(reports.shown, 2);
  EXPECT_EQ(reports.kind, "BOX");
}

}  // namespace
}  // namespace zephra::gamescreen
