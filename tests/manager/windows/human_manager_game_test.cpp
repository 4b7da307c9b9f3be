/*
 * Plays an exhibition through the real game window with a person on the home side, and checks that
 * decisions made in its windows reach the game state and the text box score. A hook passes modal
 * windows to the Answers object, which deals with them at once or runs the step queued under the
 * window's name. The test therefore queues a step, clicks the control that opens the window, and
 * then checks the shared game state. The choice of managers opens before Answers is armed and has
 * its own handler in Play.
 */
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/start/initialize_game.h"
#include "game/state.h"
#include "gamescreen/game_screen_entry.h"
#include "gamescreen/screen_state.h"
#include "gamescreen/windows/game_window/game_window.h"
#include "gamescreen/windows/roster_lineups.h"
#include "narration/startup_tables.h"
#include "platform/qt/qt_modal.h"
#include "postgame/state.h"
#include "postgame/text_box_score.h"
#include "store/league/league_tables.h"
#include "store/basics/random.h"
#include "store/setup/folders_state.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"

namespace zephra::manager {
namespace {

constexpr int kVisitors = 1;
constexpr int kHome = 41;
// Teams are loaded with kVisitors and kHome, while the game state is compared with and indexed by
// kHomeSide, so the two home numbers cannot be swapped.
constexpr int kHomeSide = 2;

// Answers every decision window the game opens, by its control names: the
// base coach "Yes", the replay "Challenge!" when this side may, and a
// window the test waits for by the steps it queued.
class Answers {
 public:
  void Arm() {
    platform::ActOnNextModal([this](QWidget* window) {
      const QString name = window->objectName();
      // The hook serves one window at a time. It is set again before this window is answered,
      // because the answer's click can open another one from inside this callback.
      Arm();
      if (name == "BBbasecoach") {
        ++baseCoachQuestions;
        window->findChild<QPushButton*>("Command(1)")->click();
      } else if (name == "BBReplayChallenge") {
        ++reviews;
        auto* challenge = window->findChild<QPushButton*>("ChallengeCommand");
        if (challenge->isEnabled()) challenge->click();
      } else if (!expected.empty() && expected.front().first == name) {
        // The step is copied and taken off the list before it runs, because it may insert the step
        // of a further window at the front. Erasing afterwards would drop that new step instead.
        const auto step = expected.front().second;
        expected.erase(expected.begin());
        step(window);
      } else {
        // A window nobody queued is hidden so that the game can go on, and its name is kept for
        // the failure messages.
        others.push_back(name.toStdString());
        window->hide();
      }
    });
  }

  // Only the front entry is compared with a window's name, so entries must stand in the order the
  // windows open. A step whose click opens another window first inserts that window's step at the
  // front.
  std::vector<std::pair<QString, std::function<void(QWidget*)>>> expected;
  std::vector<std::string> others;
  int baseCoachQuestions = 0;
  int reviews = 0;
};

// The grid needs at least one row, which the callers check first. The mouse events go to the
// viewport because Qt item views take them there, and visualItemRect answers in the viewport's
// coordinates.
void DoubleClickFirstRow(QTableWidget* grid, int column) {
  grid->setCurrentCell(0, column);
  const QRect rect = grid->visualItemRect(grid->item(0, column));
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, rect.center());
  QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, rect.center());
}

// An exhibition on a seeded copy of the demo league: the visitors the
// computer's, the home side a person's who runs it from the game window.
class HumanManagerGameTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    gamescreen::ResetScreenState();
    gamescreen::InstallGameWindowEntry();
    narration::LoadNameTables();
    test::OpenShippedDemoLeagueAsLastUsed(drive_);
    game::GameState& g = game::Game();
    g.GameInProgress = true;
    g.GameType = game::GameKind::Exhibition;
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
    store::League().LeagueRules.BullpenWarmUp = 1;
    // A seed whose game puts two on with the pinch runner on first, whose
    // steal of second ends in a steal or a runner caught, and that asks the
    // home side's base coach.
    store::SeedRandom(6);
  }
  void TearDown() override {
    // The answers re-arm themselves at every window; they end with the test.
    platform::ActOnNextModal({});
    // The window goes before the base class tears down, so that it does not outlive the data of
    // its test.
    delete gamescreen::BBPLAYGAME::Instance();
    DataTreeTest::TearDown();
  }

  // The handler must be in place before ShowGameScreen, whose modal window is answered while that
  // call is still running: side 1 goes to the computer, side 2 to a person. An unexposed window is
  // reported with EXPECT, since ASSERT cannot be used in a function that returns a value.
  gamescreen::BBPLAYGAME& Play() {
    platform::ActOnNextModal([this](QWidget* window) {
      window->findChild<QRadioButton*>("COMPUTEROption(1)")->setChecked(true);
      window->findChild<QRadioButton*>("HUMANOption(2)")->setChecked(true);
      window->findChild<QPushButton*>("Command1")->click();
      gamescreen::SetLineupsOnRoster(dialogs_, {2});
    });
    gamescreen::ShowGameScreen();
    gamescreen::BBPLAYGAME* window = gamescreen::BBPLAYGAME::Instance();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
    window->Activate();
    return *window;
  }
};

TEST_F(HumanManagerGameTest, APersonRunsTheHomeSideFromTheDecisionWindows) {
  gamescreen::BBPLAYGAME& window = Play();
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  window.findChild<QPushButton*>("PregameCommand")->click();
  store::Setup().DisplayVideoChalkboard = 0;
  store::Setup().PlaySpeed = 0;
  Answers answers;
  answers.Arm();
  auto* first = window.findChild<QPushButton*>("Command2(1)");
  // This button being visible and enabled is the sign that the game waits for the manager.
  // qWaitFor keeps events running meanwhile and gives up after five seconds.
  const auto ready = [first] {
    return QTest::qWaitFor([first] { return first->isVisible() && first->isEnabled(); }, 5000);
  };

  // The sign carries the reliever's progress: 0 is nobody yet, -45 means the man in slot 45 was
  // sent to warm, and 45 means he is pitching. The loop's end condition and the two bullpen blocks
  // rely on it.
  int reliever = 0;
  bool warmed = false;
  int hitter = 0;
  int runner = 0;
  bool stole = false;
  int unshownQuestions = 0;
  // A turn makes a decision or plays on, and stops at 600 so that a stuck game fails instead of
  // hanging. The runner is missing from the condition because stole cannot become true without
  // him.
  for (int call = 0; call < 600 && !g.GameOver && !(reliever > 0 && hitter != 0 && stole); ++call) {
    ASSERT_TRUE(ready()) << call;
    const bool homeBats = c.BattingSide == kHomeSide;
    int vacant = 0;
    // The last empty position wins: with 4 and 7 both empty, vacant ends as 7, and the continue
    // below brings the loop back for 4. The pitcher, position 1, is not looked at here.
    for (int position = 2; position <= 9 && !homeBats; ++position) {
      if (c.Fielders(kHomeSide, position) == 0) vacant = position;
    }
    if (vacant != 0) {
      // A pinch runner for a fielder left his position empty: the quick
      // fielder puts a man there, the runner himself where he is listed.
      answers.expected.push_back({"BBQUICKFIELDER", [&](QWidget* fielder) {
        auto* list = fielder->findChild<QListWidget*>("FIELDERlist");
        ASSERT_GT(list->count(), 0);
        // Row 0 is the choice when no line starts with a star.
        int row = 0;
        for (int i = 0; i < list->count(); ++i) {
          if (list->item(i)->text().startsWith("*")) row = i;
        }
        // A bench man takes the batting spot of the man without a position.
        answers.expected.insert(answers.expected.begin(), {"BBDoubleSwitchQuickBox", [](QWidget* box) {
          for (int spot = 1; spot <= 9; ++spot) {
            auto* button = box->findChild<QPushButton*>(QString("SwitchCommand(%1)").arg(spot));
            if (button->isVisible() && button->isEnabled()) return button->click();
          }
          box->hide();
        }});
        // The answers are set before the click, because the questions come up while itemClicked is
        // being handled.
        dialogs_.yesNoAnswers = {true, true};
        emit list->itemClicked(list->item(row));
        // The batting-spot box does not open for every choice. Its unused step would stay at the
        // front and keep later steps from being matched.
        if (!answers.expected.empty() && answers.expected.front().first == "BBDoubleSwitchQuickBox") {
          answers.expected.erase(answers.expected.begin());
        }
        // A window still open here took nobody. It is closed through its own button so that the
        // test can go on to report the failure.
        if (fielder->isVisible()) {
          ADD_FAILURE() << "the quick fielder took nobody for position " << vacant;
          fielder->findChild<QPushButton*>("Command1")->click();
        }
      }});
      QTest::mouseClick(window.findChild<QWidget*>(QString("Dlab(%1)").arg(vacant)), Qt::LeftButton);
      window.Activate();
      QApplication::processEvents();
      // Drops the step if the click opened no window; the assertion below then reports the
      // position as still empty.
      answers.expected.clear();
      ASSERT_NE(c.Fielders(kHomeSide, vacant), 0) << vacant;
      continue;
    }
    if (!homeBats && !warmed && c.Inning >= 2) {
      // Warm a reliever in the bullpen.
      answers.expected.push_back({"BBQUICKBULLPEN", [&](QWidget* bullpen) {
        for (const char* name : {"BullpenList(2)", "BullpenList(1)"}) {
          auto* grid = bullpen->findChild<QTableWidget*>(name);
          // The first list with a row supplies the man. Once reliever is set, the other list is
          // skipped, so one man at most is warmed.
          if (reliever != 0 || grid->rowCount() == 0) continue;
          reliever = grid->item(0, 0)->text().toInt();
          dialogs_.yesNoAnswers = {true};
          // Column 16 is the one clicked to warm a man up; the later step that brings him in
          // clicks column 2.
          DoubleClickFirstRow(grid, 16);
        }
        bullpen->findChild<QPushButton*>("Command1")->click();
      }});
      window.findChild<QAction*>("HomeBullpenMenu")->trigger();
      window.Activate();
      QApplication::processEvents();
      ASSERT_NE(reliever, 0) << answers.expected.size() << " " << (answers.others.empty() ? "" : answers.others[0]);
      warmed = true;
      reliever = -reliever;  // warmed, not yet in
      continue;
    }
    // Warmed in the second inning, he comes in at the earliest in the third, with nobody out.
    if (!homeBats && reliever < 0 && c.Inning >= 3 && c.Outs == 0) {
      const int slot = -reliever;
      answers.expected.push_back({"BBQUICKBULLPEN", [&, slot](QWidget* bullpen) {
        for (const char* name : {"BullpenList(2)", "BullpenList(1)"}) {
          auto* grid = bullpen->findChild<QTableWidget*>(name);
          // He is looked up by the slot number in column 0, since he need not be in the first row
          // any more.
          for (int row = 0; row < grid->rowCount(); ++row) {
            if (grid->item(row, 0)->text().toInt() != slot) continue;
            // Up to three windows can be open inside one another: the bullpen, the question about
            // the reliever, and the box for his batting spot. Each inner step is queued just
            // before the click that may open its window, and the pitcher is given spot 9.
            answers.expected.insert(answers.expected.begin(), {"BBReliefPitcherQuestion", [&](QWidget* question) {
              answers.expected.insert(answers.expected.begin(), {"BBDoubleSwitchQuickBox", [](QWidget* box) {
                box->findChild<QPushButton*>("SwitchCommand(9)")->click();
              }});
              question->findChild<QPushButton*>("OkCommand")->click();
            }});
            dialogs_.yesNoAnswers = {true, true};
            grid->setCurrentCell(row, 2);
            const QRect rect = grid->visualItemRect(grid->item(row, 2));
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, rect.center());
            QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, rect.center());
          }
        }
      }});
      window.findChild<QAction*>("HomeBullpenMenu")->trigger();
      window.Activate();
      QApplication::processEvents();
      // If no batting spot was asked for, the box's step is still queued and must not wait for a
      // later window.
      if (answers.expected.size() > 0 && answers.expected.front().first == "BBDoubleSwitchQuickBox") {
        answers.expected.clear();
      }
      // Position 1 is the pitcher, so this shows that the warmed man really took over.
      ASSERT_EQ(c.Fielders(kHomeSide, 1), slot);
      reliever = slot;
      continue;
    }
    // Unlike the fielding decisions, this one does not start a new turn: once the button is ready
    // again, the same turn goes on with the new hitter at bat.
    if (homeBats && hitter == 0 && c.Inning >= 2) {
      answers.expected.push_back({"BBQuickPinchHitter", [&](QWidget* bench) {
        for (int hand = 1; hand <= 3 && hitter == 0; ++hand) {
          auto* grid = bench->findChild<QTableWidget*>(QString("PinchList(%1)").arg(hand));
          if (grid->rowCount() == 0) continue;
          hitter = grid->item(0, 0)->text().toInt();
          dialogs_.yesNoAnswers = {true};
          DoubleClickFirstRow(grid, 1);
        }
      }});
      QTest::mouseClick(window.findChild<QWidget*>("BatterImage(1)"), Qt::LeftButton);
      window.Activate();
      QApplication::processEvents();
      ASSERT_NE(hitter, 0);
      ASSERT_TRUE(ready());
    }
    // Two on, one of them on first: the steal needs the choice of bases.
    const bool twoOnWithFirst = c.RunnerOnBase[1] != 0 && (c.RunnerOnBase[2] != 0) != (c.RunnerOnBase[3] != 0);
    if (homeBats && runner == 0 && twoOnWithFirst) {
      answers.expected.push_back({"BBQuickPinchRunner", [&](QWidget* bench) {
        auto* grid = bench->findChild<QTableWidget*>("PinchList");
        ASSERT_GT(grid->rowCount(), 0);
        runner = 0;
        dialogs_.yesNoAnswers = {true};
        const int before = c.RunnerOnBase[1];
        DoubleClickFirstRow(grid, 0);
        // The runner counts only if the slot on first really changed. Otherwise runner stays 0 and
        // the assertion after the click fails.
        if (c.RunnerOnBase[1] != before) runner = c.RunnerOnBase[1];
      }});
      QTest::mouseClick(window.findChild<QWidget*>("RunnerLabel(1)"), Qt::LeftButton);
      window.Activate();
      QApplication::processEvents();
      ASSERT_NE(runner, 0);
      ASSERT_TRUE(ready());
    }
    auto* steal = window.findChild<QPushButton*>("Command2(5)");
    // The steal is tried only while the pinch runner himself still stands on first, since the box
    // score is searched for his name. The caption is checked along with the button's visibility.
    if (homeBats && runner != 0 && !stole && c.RunnerOnBase[1] == runner && twoOnWithFirst && steal->isVisible() &&
        steal->text().contains("Steal")) {
      bool chosen = false;
      answers.expected.push_back({"BBSTEAL", [&](QWidget* choice) {
        // The runner on first goes to second.
        auto* list = choice->findChild<QListWidget*>("BaseList");
        for (int row = 0; row < list->count() && !chosen; ++row) {
          if (!list->item(row)->text().startsWith(" 2nd")) continue;
          list->setCurrentRow(row);
          chosen = true;
          emit list->itemDoubleClicked(list->item(row));
        }
        // Without a line for second base the box is hidden, so that steal->click() can return and
        // the assertion below can report it.
        if (!chosen) choice->hide();
      }});
      steal->click();
      window.Activate();
      QApplication::processEvents();
      ASSERT_TRUE(chosen) << "no steal of second in the steal box";
      // This records the attempt, whether or not he was safe.
      stole = true;
      continue;
    }
    const int questionsBefore = answers.baseCoachQuestions;
    // The flag lasts the plate appearance; this call's question is wanted.
    g.Play.BaseCoachAsked = false;
    first->click();
    QApplication::processEvents();
    // The game's own flag is checked against the windows seen. If the count was 2 before the click
    // and is still 2 although the home side was asked, the question never reached a window and is
    // counted as unshown.
    const bool homeAsked = g.Play.BaseCoachAsked && g.Play.Advance.DecidingSide == kHomeSide;
    if (homeAsked && answers.baseCoachQuestions == questionsBefore) ++unshownQuestions;
  }
  // The loop may also end by its limit or with the game over, so what was done is checked here
  // before the box score is read.
  ASSERT_GT(reliever, 0) << "inning " << c.Inning << " side " << c.BattingSide << " outs " << c.Outs << " over "
                         << g.GameOver << " button " << first->text().toStdString() << " last message "
                         << (dialogs_.shown.empty() ? "" : dialogs_.shown.back().text) << " others "
                         << answers.others.size() << " expected " << answers.expected.size();
  ASSERT_NE(hitter, 0);
  ASSERT_NE(runner, 0);
  EXPECT_TRUE(stole);
  EXPECT_GE(answers.baseCoachQuestions, 1);
  EXPECT_EQ(unshownQuestions, 0);

  // Zoom to the end.
  answers.expected.push_back({"BBGAMEDONE", [](QWidget* done) { done->findChild<QPushButton*>("Command1")->click(); }});
  // The window that ends the game comes up during the zoom, which is why its step is queued
  // beforehand.
  window.findChild<QAction*>("QuickZoomInning(9)")->trigger();
  QApplication::processEvents();
  ASSERT_TRUE(g.GameOver);

  postgame::BuildTextBoxScore();
  // Both texts must stand on the same line, so a pinch-hitter mark beside another man does not
  // count.
  const auto has = [](const std::string& a, const std::string& b) {
    for (const std::string& line : postgame::TextBox().Lines) {
      if (line.find(a) != std::string::npos && line.find(b) != std::string::npos) return true;
    }
    return false;
  };
  const auto lastName = [](int slot) { return store::Sides().SidePlayers(kHomeSide, slot).LastName.Str(); };
  std::string box;
  for (const std::string& line : postgame::TextBox().Lines) box += line + "\n";
  EXPECT_TRUE(has(lastName(reliever), "")) << box;
  EXPECT_TRUE(has(lastName(hitter), " PH")) << box;
  // A note goes on in indented lines, one a team.
  const auto noted = [](const std::string& tag, const std::string& name) {
    // A line without four leading spaces opens or closes the note. After " SB-Smith", a line "
    // Jones" still belongs to it, while " CS-Brown" ends it.
    bool inside = false;
    for (const std::string& line : postgame::TextBox().Lines) {
      if (!line.starts_with("    ")) inside = line.starts_with(tag);
      if (inside && line.find(name) != std::string::npos) return true;
    }
    return false;
  };
  // The seed fixes the play but either result proves the steal was run, so a stolen base and a
  // runner caught are both accepted.
  EXPECT_TRUE(noted(" SB-", lastName(runner)) || noted(" CS-", lastName(runner))) << box;
}

}  // namespace
}  // namespace zephra::manager
