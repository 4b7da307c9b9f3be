#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "engine/start/initialize_game.h"
#include "engine/turns/play_box_contents.h"
#include "game/parts/fixed_line.h"
#include "game/parts/lines/play_lines.h"
#include "game/play_line_sink.h"
#include "game/state.h"
#include "gamescreen/game_screen_entry.h"
#include "gamescreen/screen_state.h"
#include "gamescreen/screen_table.h"
#include "gamescreen/windows/game_window/game_window.h"
#include "gamescreen/windows/roster_lineups.h"
#include "narration/play_display/play_display.h"
#include "narration/play_display/play_effects.h"
#include "narration/startup_tables.h"
#include "platform/qt/qt_modal.h"
#include "platform/qt/controls/qt_control_array.h"
#include "platform/qt/qt_scaled_canvas.h"
#include "platform/playback/waits.h"
#include "store/setup/folders_state.h"
#include "store/setup/setup_state.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"

namespace zephra::gamescreen {
namespace {

constexpr int kVisitors = 1;
constexpr int kHome = 41;

// A demo league game as the opening screen starts one.
class GameWindowCallsTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    ResetScreenState();
    InstallGameWindowEntry();
    // The program's settings load before any league opens; a first load
    // would otherwise point the active league at the data root.
    narration::LoadNameTables();
    test::OpenShippedDemoLeagueAsLastUsed(drive_);
    game::GameState& g = game::Game();
    g.GameInProgress = true;
    g.GameType = game::GameKind::League;
    g.CurrentMonth = 5;
    g.CurrentDay = 1;
    engine::InitializeGame();
    test::LoadTeamIntoSide(1, kVisitors);
    test::LoadTeamIntoSide(2, kHome);
    g.GameUnderWay = false;
    g.GameOver = false;
    store::SetupRecord& prefs = store::Setup();
    prefs.GameWindowEditionSeen = 2026;
    prefs.GameScreenEditionSeen = 2026;
    prefs.PlaySpeed = 0;
  }
  void TearDown() override {
    delete BBPLAYGAME::Instance();
    DataTreeTest::TearDown();
  }

  // The preferences' "Play!" with the visitors and the home side managed as
  // asked, at the window's first activation.
  BBPLAYGAME& Play(bool visitorsByComputer, bool homeByComputer) {
    platform::ActOnNextModal([this, visitorsByComputer, homeByComputer](QWidget* window) {
      const bool computer[] = {false, visitorsByComputer, homeByComputer};
      for (int side = 1; side <= 2; ++side) {
        const char* option = computer[side] ? "COMPUTEROption(%1)" : "HUMANOption(%1)";
        window->findChild<QRadioButton*>(QString(option).arg(side))->setChecked(true);
      }
      window->findChild<QPushButton*>("Command1")->click();
      if (!visitorsByComputer || !homeByComputer) SetLineupsOnRoster(dialogs_, {homeByComputer ? 1 : 2});
    });
    ShowGameScreen();
    BBPLAYGAME* window = BBPLAYGAME::Instance();
    EXPECT_NE(window, nullptr);
    // Its pauses take no time: the calls are what is tested, not the pace.
    platform::InstallWaiter(&waits_);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
    window->Activate();
    return *window;
  }

  template <class T>
  static T* Control(QWidget& window, const QString& name) {
    T* control = window.findChild<T*>(name);
    EXPECT_NE(control, nullptr) << name.toStdString();
    return control;
  }

  platform::ZeroWaiter waits_;
};

TEST_F(GameWindowCallsTest, PlayConfirmsTheGameAndShowsThePregameFrame) {
  BBPLAYGAME& window = Play(true, false);
  EXPECT_TRUE(Screen().PregameSetupDone);
  EXPECT_TRUE(dialogs_.shown.empty());
  EXPECT_EQ(game::Game().SideManagerType[1], game::ManagerType::Computer);
  EXPECT_EQ(game::Game().Step.SavedManagerTypes[2], game::ManagerType::Human);
  EXPECT_TRUE(Control<QWidget>(window, "PregameFrame")->isVisible());
}

TEST_F(GameWindowCallsTest, PlayBoxShowsTheCallsOfTheSituation) {
  game::GameState& g = game::Game();
  g.SideManagerType[1] = g.SideManagerType[2] = game::ManagerType::Human;
  g.Counts.RunnerOnBase[1] = 5;
  g.Counts.RunnerOnBase[3] = 6;
  g.Counts.BaseSituation = game::BaseState::FirstThird;
  g.Counts.Balls = 3;
  g.Step.Calling = game::CallingSide::Defense;
  BBPLAYGAME& window = BBPLAYGAME::Load();
  window.show();
  engine::FillPlayBox();
  auto* list = Control<QListWidget>(window, "PLAYlist");
  ASSERT_EQ(list->count(), 5);
  EXPECT_EQ(list->item(4)->text(), "5 PickOff");
  const auto button = [&window](int n) { return Control<QPushButton>(window, platform::ControlName("Command2", n)); };
  EXPECT_EQ(button(5)->text(), "&5 Pickoff");
  EXPECT_TRUE(button(5)->isEnabled());
  EXPECT_FALSE(button(6)->isEnabled());
  EXPECT_TRUE(Control<QPushButton>(window, "CpuCommand")->isEnabled());

  g.Step.Calling = game::CallingSide::Offense;
  engine::FillPlayBox();
  EXPECT_EQ(list->count(), 8);
  EXPECT_EQ(button(1)->text(), "&1 Hit");
  EXPECT_TRUE(button(3)->isEnabled());  // first and third: the sacrifice stays
  EXPECT_TRUE(button(8)->isEnabled());
}

// What the window shows of each step the game played: the count's lights on
// the scoreboard and, on the play-by-play row last written, the step's last
// line as the engine hands it on.
class ShownStepCheck : public game::PlayLineSink {
 public:
  explicit ShownStepCheck(BBPLAYGAME& window) : window_(window) { game::AttachPlayLineSink(this); }
  ~ShownStepCheck() override { game::AttachPlayLineSink(nullptr); }

  void TakePlayLines(std::span<const game::PlayLine> lines) override {
    ++steps;
    const narration::PlayDisplayState& d = narration::PlayDisplay();
    const auto* row = window_.findChild<QLabel*>(platform::ControlName("PBPLabel", d.PlayByPlayRow));
    const std::string last(game::TrimmedText(lines.back().View()));
    const std::string expected = " " + last.substr(0, narration::kPlayLabelWidth);
    if (row == nullptr || row->text().toStdString() != expected) {
      mismatches.push_back(expected + " | " + (row == nullptr ? "no row" : row->text().toStdString()));
    }
  }

  int steps = 0;
  std::vector<std::string> mismatches;

 private:
  BBPLAYGAME& window_;
};

void ExpectTheCountLit() {
  const game::GameCounts& c = game::Game().Counts;
  const narration::CountLights lights = narration::CountLightsNow();
  for (int i = 1; i <= 5; ++i) {
    const bool lit = i <= 3 ? i <= lights.Balls : i - 3 <= lights.Strikes;
    EXPECT_EQ(GameScreen().Get(Item("ScoreboardLight", i)).Back != kBlack, lit)
        << i << " at " << c.Balls << "-" << c.Strikes;
  }
}

TEST_F(GameWindowCallsTest, TenCallsOfTheHumanSideAreEachShownAsTheGameMadeThem) {
  BBPLAYGAME& window = Play(true, false);
  Control<QPushButton>(window, "PregameCommand")->click();
  ShownStepCheck shown(window);
  auto* first = Control<QPushButton>(window, "Command2(1)");
  int played = 0;  // a call may instead bring a computer pinch hitter's notice
  for (int call = 1; call <= 10; ++call) {
    SCOPED_TRACE(call);
    ASSERT_TRUE(QTest::qWaitFor([first] { return first->isVisible() && first->isEnabled(); }, 5000));
    const int stepsBefore = shown.steps;
    const auto countsBefore = std::make_tuple(game::Game().Counts.Balls, game::Game().Counts.Strikes,
                                              game::Game().Counts.Outs, game::Game().Counts.Inning);
    first->click();
    QApplication::processEvents();
    // The step still on screen is handed on now rather than at the next one.
    game::HandPlayLinesToSink();
    const auto countsAfter = std::make_tuple(game::Game().Counts.Balls, game::Game().Counts.Strikes,
                                             game::Game().Counts.Outs, game::Game().Counts.Inning);
    if (shown.steps > stepsBefore || countsAfter != countsBefore) ++played;
    ExpectTheCountLit();
  }
  EXPECT_GE(played, 7);
  EXPECT_TRUE(shown.mismatches.empty()) << shown.mismatches.size() << " steps, first: " << shown.mismatches[0];
}

// The home side, human, bats in the first with runners on first and third:
// its "5 Steal" asks which runners go; cancelled, no pitch is thrown and the
// window's next activation starts the calls again: the computer's defence
// calls and the offence's box returns. A double-click on no entry then
// sends nobody and a plain pitch is thrown, not a steal of the lead runner.
TEST_F(GameWindowCallsTest, ACancelledStealPlaysNoPitchAndTheCallsStartAgain) {
  BBPLAYGAME& window = Play(true, false);
  Control<QPushButton>(window, "PregameCommand")->click();
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  auto* first = Control<QPushButton>(window, "Command2(1)");
  for (int call = 0; call < 100 && c.BattingSide == 1; ++call) {
    ASSERT_TRUE(QTest::qWaitFor([first] { return first->isVisible() && first->isEnabled(); }, 5000));
    first->click();
    QApplication::processEvents();
  }
  ASSERT_EQ(c.BattingSide, 2);
  ASSERT_TRUE(QTest::qWaitFor([first] { return first->isVisible() && first->isEnabled(); }, 5000));
  const int spot = c.BattingSpot[2];
  c.RunnerOnBase[1] = c.BattingOrder(2, spot % 9 + 1);
  c.RunnerOnBase[3] = c.BattingOrder(2, (spot + 1) % 9 + 1);
  c.BaseSituation = game::BaseState::FirstThird;
  // The box is filled for the offence as a defence's pitch call leaves it.
  g.Step.Calling = game::CallingSide::Offense;
  engine::FillPlayBox();
  g.Step.Calling = game::CallingSide::Defense;
  window.ApplyTable();
  auto* list = Control<QListWidget>(window, "PLAYlist");
  ASSERT_EQ(list->count(), 8);
  ShownStepCheck steps(window);
  game::HandPlayLinesToSink();
  steps.steps = 0;
  dialogs_.shown.clear();

  QString asked;
  bool listed = false;
  platform::ActOnNextModal([&asked, &listed](QWidget* choice) {
    asked = choice->windowTitle();
    listed = choice->findChild<QListWidget*>("BaseList")->count() > 0;
    choice->findChild<QPushButton*>("cancelCommand")->click();
  });
  Control<QPushButton>(window, "Command2(5)")->click();
  window.Activate();
  QApplication::processEvents();
  game::HandPlayLinesToSink();
  EXPECT_TRUE(dialogs_.shown.empty()) << dialogs_.shown[0].text;
  EXPECT_EQ(asked, "Stealing Bases");
  EXPECT_TRUE(listed);
  EXPECT_EQ(steps.steps, 0);
  EXPECT_FALSE(g.Play.Calls.RunnersGoing);
  ASSERT_EQ(list->count(), 8);
  EXPECT_EQ(list->item(4)->text(), "5 Steal");
  EXPECT_TRUE(Control<QPushButton>(window, "Command2(5)")->isEnabled());

  // A double-click in the list below its entries answers with no runner
  // going: the window closes and the pitch is thrown.
  const int stealNotes = g.Lists.StolenBaseNoteCounts[2] + g.Lists.CaughtStealingNoteCounts[2];
  bool blank = false;
  bool closed = false;
  bool going = true;
  bool anyMarked = true;
  platform::ActOnNextModal([&](QWidget* choice) {
    auto* bases = choice->findChild<QListWidget*>("BaseList");
    const QPoint below(5, bases->viewport()->height() - 3);
    blank = bases->itemAt(below) == nullptr;
    QTest::mouseDClick(bases->viewport(), Qt::LeftButton, {}, below);
    closed = !choice->isVisible();
    const game::PitchCalls& k = game::Game().Play.Calls;
    going = k.RunnersGoing;
    anyMarked = k.RunnerGoing[1] || k.RunnerGoing[2] || k.RunnerGoing[3];
    if (!closed) choice->hide();
  });
  Control<QPushButton>(window, "Command2(5)")->click();
  QApplication::processEvents();
  game::HandPlayLinesToSink();
  ASSERT_TRUE(blank) << "the list has room below its three entries";
  EXPECT_TRUE(closed);
  EXPECT_FALSE(going);
  EXPECT_FALSE(anyMarked);
  EXPECT_GE(steps.steps, 1) << "the pitch is thrown";
  EXPECT_EQ(g.Lists.StolenBaseNoteCounts[2] + g.Lists.CaughtStealingNoteCounts[2], stealNotes)
      << "no runner tried to steal";
}

// "C" lets the computer make the human side's one call; the side stays
// human and the next call is asked of it again.
TEST_F(GameWindowCallsTest, ComputerCallTakesOneCallOnly) {
  BBPLAYGAME& window = Play(true, false);
  Control<QPushButton>(window, "PregameCommand")->click();
  auto* first = Control<QPushButton>(window, "Command2(1)");
  ASSERT_TRUE(QTest::qWaitFor([first] { return first->isVisible() && first->isEnabled(); }, 5000));
  game::GameState& g = game::Game();
  const int logBefore = g.Play.PitchLogCount;
  QTest::keyClick(Control<QListWidget>(window, "PLAYlist"), Qt::Key_C);
  QApplication::processEvents();
  game::HandPlayLinesToSink();
  int pitches = 0;
  for (int e = logBefore + 1; e <= g.Play.PitchLogCount; ++e) {
    if (g.Play.PitchLog[e].Description.Str().rfind('>', 0) != 0) ++pitches;  // ">" heads a batter's turn
  }
  EXPECT_EQ(pitches, 1);
  EXPECT_EQ(g.SideManagerType[2], game::ManagerType::Human);
  EXPECT_FALSE(g.Step.ComputerCallOnce[2]);
  EXPECT_TRUE(first->isVisible() && first->isEnabled());
}

}  // namespace
}  // namespace zephra::gamescreen
