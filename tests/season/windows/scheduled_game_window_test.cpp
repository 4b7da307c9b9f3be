#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "game/state.h"
#include "gamescreen/screen_state.h"
#include "gamescreen/screen_table.h"
#include "gamescreen/windows/game_window/game_window.h"
#include "gamescreen/windows/exhibition_from_main.h"
#include "gamescreen/windows/game_window_test.h"
#include "platform/qt/controls/qt_control_array.h"
#include "platform/qt/qt_modal.h"
#include "shell/state.h"
#include "store/state/cursors.h"
#include "shell/windows/main_window.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"
#include "store/setup/setup_file.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"
#include "support/fixtures/data_tree_test.h"
#include "support/windows/roster_hints_seen.h"
#include "support/windows/window_shot.h"
#include "support/demo_league.h"
#include "teams/windows/roster_window.h"

namespace zephra::season {
namespace {

// The route to the first game of the day shown, once its home manager is
// the user's: its tile's "Play", or "Play Mar 28", which plays the day's
// computer games first and then stops on it.
struct Route {
  const char* Name;
  const char* Button;
};
constexpr Route kRoutes[] = {{"tile", "GamePlayCommand(0)"}, {"day", "PlayDayCommand(1)"}};

class ScheduledGameWindowTest : public gamescreen::ProgramGameTest {
 protected:
  // Every club loaded as an exhibition's set-up loads it, which makes all
  // its players available for that game.
  static void LoadEveryClubForAnExhibition() {
    game::GameState& g = game::Game();
    g.GameInProgress = true;
    g.GameType = game::GameKind::Exhibition;
    for (int team = 1; team <= store::kMaxTeamNumber; ++team) {
      if (store::IsTeamNumber(team) && store::Teams(team).InLeague == 1) test::LoadTeamIntoSide(1, team);
    }
    g.GameInProgress = false;
  }

  void PlayByRoute(const Route& route) {
    shell::BBMAIN main;
    main.resize(1024, 740);
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    shell::ActivateBBMAIN();

    std::vector<std::string> steps;
    int game = 0;
    platform::ActOnNextModal([&](QWidget* autoplay) {
      steps.push_back(autoplay->objectName().toStdString());
      auto* home = platform::FindControl<QPushButton>(autoplay, "HomeGameCoachCommand", 0);
      ASSERT_NE(home, nullptr);
      if (home->text() != "H") home->click();
      auto* start = autoplay->findChild<QPushButton*>(route.Button);
      ASSERT_NE(start, nullptr);
      platform::ActOnNextModal([&](QWidget* preferences) {
        steps.push_back(preferences->objectName().toStdString());
        game = game::Game().CurrentScheduleGame;
        auto* ok = preferences->findChild<QPushButton*>("Command1");
        steps.push_back("button " + ok->text().toStdString());
        for (int side = 1; side <= 2; ++side) {
          auto* frame = platform::FindControl<QGroupBox>(preferences, "MANAGERFrame", side);
          auto* label = platform::FindControl<QWidget>(preferences, "TeamLabel", side);
          const bool computer = platform::FindControl<QRadioButton>(preferences, "COMPUTEROption", side)->isChecked();
          const bool shown = frame->isVisible() && frame->isEnabled();
          const bool club = !label->property("text").toString().trimmed().isEmpty();
          steps.push_back("side " + std::to_string(side) + (shown ? " shown" : " hidden") +
                          (club ? ", club" : ", no club") + (computer ? ", computer" : ", human"));
        }
        test::SaveWindowShots(*preferences, std::string(route.Name) + "_preferences");
        platform::ActOnNextModal([&](QWidget* roster) {
          steps.push_back(roster->objectName().toStdString() + " side " + std::to_string(store::Cursor().CurrentSide));
          if (roster->objectName() != "BBROSTER") {
            // Not the roster: the game cannot go on; the window the game
            // opened instead is left.
            game::Game().GameInProgress = false;
            roster->hide();
            return;
          }
          dialogs_.yesNoAnswers.assign(12, true);
          roster->findChild<QPushButton*>("ComputerCommand")->click();
          const std::size_t asked = dialogs_.shown.size();
          roster->findChild<QPushButton*>("Command1")->click();
          for (std::size_t i = asked; i < dialogs_.shown.size(); ++i) steps.push_back("asked " + dialogs_.shown[i].text);
          steps.push_back(roster->isVisible() ? "Ok refused" : "Ok");
          if (roster->isVisible()) roster->hide();
        });
        ok->click();
        steps.push_back(preferences->isVisible() ? "preferences stayed" : "preferences closed");
        if (preferences->isVisible()) preferences->hide();
      });
      start->click();
    });
    main.findChild<QAction*>("SCHEDULEDGAME")->trigger();

    EXPECT_EQ(steps, (std::vector<std::string>{
                         "BBAUTOPLAY",
                         "BBGAMESETUP",
                         "button Play!",
                         "side 1 shown, club, computer",
                         "side 2 shown, club, human",
                         "preferences closed",
                         "BBROSTER side 2",
                         "Ok",
                     }));
    ASSERT_GT(game, 0);
    game::GameState& g = game::Game();
    EXPECT_EQ(g.GameType, game::GameKind::League);
    EXPECT_EQ(store::Sides().SideTeam[1], store::League().Schedule[game].VisitorTeam);
    EXPECT_EQ(store::Sides().SideTeam[2], store::League().Schedule[game].HomeTeam);
    EXPECT_EQ(g.SideManagerType[1], game::ManagerType::Computer);
    EXPECT_EQ(g.SideManagerType[2], game::ManagerType::Human);
    ASSERT_TRUE(g.GameUnderWay);

    gamescreen::BBPLAYGAME* window = gamescreen::BBPLAYGAME::Instance();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), window) << "the main window stays behind the game";
    linesBeforePlay_ = PlayByPlayLines(*window);
    QTest::mouseClick(window->findChild<QPushButton*>("PregameCommand"), Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_NE(window->focusWidget(), nullptr);
    EXPECT_EQ(window->focusWidget()->objectName(), "PLAYlist") << "the play box takes the keys after \"Play Ball!\"";
    auto* first = window->findChild<QPushButton*>("Command2(1)");
    ASSERT_NE(first, nullptr);
    const auto counts = [&g] {
      return std::make_tuple(g.Counts.Balls, g.Counts.Strikes, g.Counts.Outs, g.Counts.PlateAppearancePitches);
    };
    const auto before = counts();
    bool pitched = false;
    for (int call = 0; call < 6 && !pitched; ++call) {
      ASSERT_TRUE(QTest::qWaitFor([first] { return first->isVisible() && first->isEnabled(); }, 5000)) << call;
      first->click();
      QApplication::processEvents();
      pitched = counts() != before;
    }
    EXPECT_TRUE(pitched);
    test::SaveWindowShots(*window, std::string(route.Name) + "_game");
  }

  // The play-by-play lines the game window shows, the empty ones left out.
  static std::vector<std::string> PlayByPlayLines(const gamescreen::BBPLAYGAME& window) {
    std::vector<std::string> lines;
    for (int row = 1; row <= 30; ++row) {
      const auto* label = platform::FindControl<QLabel>(&window, "PBPLabel", row);
      if (label != nullptr && !label->text().trimmed().isEmpty()) lines.push_back(label->text().toStdString());
    }
    return lines;
  }

  std::vector<std::string> linesBeforePlay_;
};

// Play > "Scheduled League Game", the first game of the day shown: its home
// manager made the user's, then each route. The game preferences open over
// the game window as an exhibition's do: "Play!", the two clubs with their
// managers as the schedule has them. "Play!", the home lineup by the
// computer on the roster screen, "Ok", "Play Ball!": the user's calls
// play the first pitches.
TEST_F(ScheduledGameWindowTest, AScheduledGameStartsThroughThePreferencesAndItsPitchesArePlayed) {
  for (const Route& route : kRoutes) {
    SCOPED_TRACE(route.Name);
    if (&route != &kRoutes[0]) {
      TearDown();
      SetUp();
    }
    PlayByRoute(route);
  }
}

}  // namespace
}  // namespace zephra::season

namespace zephra::season {
namespace {

// The clubs' reserves stay down after an exhibition: its load made them
// available for that game only, so the first scheduled game's "Ok" asks
// nothing about the roster limit.
TEST_F(ScheduledGameWindowTest, AnExhibitionLeavesTheFirstScheduledGameWithinTheRosterLimit) {
  LoadEveryClubForAnExhibition();
  PlayByRoute(kRoutes[0]);
}

}  // namespace
}  // namespace zephra::season

namespace zephra::season {
namespace {

// The game window's close box, "End The Game In Progress?" answered Yes:
// the window goes.
bool CloseTheGameWindow(gamescreen::BBPLAYGAME& window, test::RecordingDialogs& dialogs) {
  dialogs.yesNoAnswers.assign(1, true);
  window.close();
  return QTest::qWaitFor([] { return gamescreen::BBPLAYGAME::Instance() == nullptr; }, 5000);
}

// Play > "Resume Game", the game just left chosen from the list and its
// preferences' "Play!" pressed once: the resumed game's window, or nullptr.
gamescreen::BBPLAYGAME* ResumeTheGameLeft(shell::BBMAIN& main) {
  int preferencesShown = 0;
  std::function<void(QWidget*)> opened = [&](QWidget* shown) {
    platform::ActOnNextModal(opened);
    if (shown->objectName() != "BBGAMESETUP" || ++preferencesShown > 1) {
      gamescreen::Screen().PregameSetupDone = true;
      shown->hide();
      return;
    }
    shown->findChild<QPushButton*>("Command1")->click();
  };
  platform::ActOnNextModal([&](QWidget* list) {
    auto* saves = list->findChild<QListWidget*>("List1");
    for (int row = 0; row < saves->count(); ++row) {
      if (!saves->item(row)->text().endsWith("  Current Play.hal")) continue;
      platform::ActOnNextModal(opened);
      emit saves->itemDoubleClicked(saves->item(row));
      return;
    }
    list->hide();
  });
  main.findChild<QAction*>("RESUMEGAME")->trigger();
  gamescreen::BBPLAYGAME* window = gamescreen::BBPLAYGAME::Instance();
  const bool shown = window != nullptr && QTest::qWaitForWindowExposed(window);
  QApplication::processEvents();
  platform::ActOnNextModal({});
  EXPECT_EQ(preferencesShown, 1);
  return shown ? window : nullptr;
}

// An exhibition left mid-game by the close box, resumed through Play >
// "Resume Game" (its lines shown again) and left again: the scheduled game
// played next opens on an empty play-by-play box, not on the exhibition's
// lines.
TEST_F(ScheduledGameWindowTest, ANewGameOpensOnEmptyPlayByPlayLinesAfterAResumedGameWasLeft) {
  {
    shell::BBMAIN main;
    gamescreen::BBPLAYGAME* window = gamescreen::PlayBallFromMain(main, dialogs_, 1, 41);
    ASSERT_NE(window, nullptr);
    auto* first = window->findChild<QPushButton*>("Command2(1)");
    for (int call = 0; call < 8 && PlayByPlayLines(*window).empty(); ++call) {
      ASSERT_TRUE(QTest::qWaitFor([first] { return first->isVisible() && first->isEnabled(); }, 5000)) << call;
      first->click();
      QApplication::processEvents();
    }
    const std::vector<std::string> left = PlayByPlayLines(*window);
    ASSERT_FALSE(left.empty()) << "the exhibition shows its plays";
    ASSERT_TRUE(CloseTheGameWindow(*window, dialogs_));

    window = ResumeTheGameLeft(main);
    ASSERT_NE(window, nullptr);
    // Its film's last play, ending with the lines on screen when it was left.
    const std::vector<std::string> resumed = PlayByPlayLines(*window);
    ASSERT_GE(resumed.size(), left.size());
    EXPECT_TRUE(std::equal(left.begin(), left.end(), resumed.end() - static_cast<std::ptrdiff_t>(left.size())))
        << "the resumed game shows its lines";
    ASSERT_TRUE(CloseTheGameWindow(*window, dialogs_));
  }
  PlayByRoute(kRoutes[0]);
  EXPECT_EQ(linesBeforePlay_, std::vector<std::string>{}) << "the new game shows no lines of the one left";
}

}  // namespace
}  // namespace zephra::season
