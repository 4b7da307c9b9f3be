/*
 * Checks the legacy roll window: the choices it shows, that leaving it makes no new season, the
 * roll through to the dashboard, and when the busy pointer is up. FromTheBar opens the window by
 * its button and runs the test's steps inside it. The roll opens the dashboard while the legacy
 * window is still handling its click, so a test that rolls registers a second handler from within
 * the first. Answers are used up in the order asked: first the warning about the unfinished
 * season, then the question whether to create the new one.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "narration/startup_tables.h"
#include "platform/qt/qt_modal.h"
#include "shell/state.h"
#include "shell/windows/main_window.h"
#include "store/setup/data_folders.h"
#include "store/setup/folders_state.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"
#include "support/fixed_clock.h"
#include "support/recording/pointer_noting_dialogs.h"

// The legacy roll window, opened from the main window's bar and driven by
// its controls' names.
namespace zephra::teams {
namespace {

namespace fs = std::filesystem;

class LegacyLeagueWindowTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    shell::ResetShellState();
    narration::LoadNameTables();
    test::OpenShippedDemoLeagueAsLastUsed(drive_);
  }

  // Clicks the bar's "Legacy" and acts on the window it opens.
  void FromTheBar(const std::function<void(QWidget*)>& act) {
    shell::BBMAIN main;
    main.show();
    bool opened = false;
    // Registered before the click, since the window runs its whole modal life inside click().
    platform::ActOnNextModal([&](QWidget* shown) {
      opened = true;
      EXPECT_EQ(shown->objectName(), "BBLegacyLeague");
      act(shown);
      if (shown->isVisible()) shown->hide();
    });
    main.findChild<QAbstractButton*>("MainCommand(13)")->click();
    EXPECT_TRUE(opened);
  }

  // Holds the program's date fixed. As a member it is built before SetUp runs and lasts until the
  // test is over.
  const test::FixedClock clock_{2026, 1, 15};
};

TEST_F(LegacyLeagueWindowTest, TheWindowShowsItsChoicesAndCancelChangesNothing) {
  // A roll of the demo league would make its second season here, so this folder must still be
  // missing after the window is left.
  const fs::path next = store::Folders().DataRoot / "Seasons" / "Demo League-002";
  FromTheBar([](QWidget* w) {
    EXPECT_EQ(w->windowTitle(), "Legacy Roll Tool");
    EXPECT_TRUE(w->findChild<QCheckBox*>("RetirePlayersCheck")->isChecked());
    auto* real = w->findChild<QRadioButton*>("RookieOption(1)");
    EXPECT_TRUE(real->isChecked());
    EXPECT_TRUE(real->isEnabled());
    EXPECT_EQ(real->text(), "Add Real Rookies From 2020.");
    EXPECT_EQ(real->toolTip(), " Real Rookies Available ");
    auto* rounds = w->findChild<QComboBox*>("DraftRoundsList");
    // Entry 0 is a row of dashes, which leaves 40 others in the list.
    EXPECT_EQ(rounds->count(), 41);
    EXPECT_EQ(rounds->currentText(), "10");
    EXPECT_EQ(rounds->itemText(0), "---------");
    EXPECT_TRUE(w->findChild<QLabel*>("SeasonNotFinishedLabel")->isVisible());
    w->findChild<QPushButton*>("ExitCommand")->click();
    EXPECT_FALSE(w->isVisible());
  });
  EXPECT_FALSE(fs::exists(next));
}

TEST_F(LegacyLeagueWindowTest, RollToNewYearMakesTheNextSeasonAndEndsOnTheDashboard) {
  const fs::path next = store::Folders().DataRoot / "Seasons" / "Demo League-002";
  bool dashboard = false;
  // One yes for the warning and one for the creation; a no to either would have to end the roll
  // before any new season is made.
  dialogs_.yesNoAnswers = {true, true};
  FromTheBar([&](QWidget* w) {
    w->findChild<QComboBox*>("DraftRoundsList")->setCurrentIndex(3);
    // The dashboard opens inside the RollCommand click, so its handler has to be waiting before
    // that click, and hiding it lets the click return.
    platform::ActOnNextModal([&](QWidget* shown) {
      dashboard = shown->objectName() == "BbGeneralManagerDashboard";
      shown->hide();
    });
    w->findChild<QPushButton*>("RollCommand")->click();
    EXPECT_FALSE(w->isVisible());
  });
  EXPECT_TRUE(dashboard);
  // The texts below are read by index, so fewer than three messages must stop the test here.
  ASSERT_GE(dialogs_.shown.size(), 3u);
  EXPECT_EQ(dialogs_.shown[0].text, "This season has not been completed! Retirements will be limited.\n\nContinue?");
  EXPECT_EQ(dialogs_.shown[1].text, "Create Season 2 for this league?");
  EXPECT_EQ(dialogs_.shown[2].text, "Your New Season Is Ready! \n\n" + next.string() + "/");
  EXPECT_EQ(dialogs_.shown[2].title, "") << "the message is the box's body, under the program's own title";
  EXPECT_EQ(store::WithTrailingSeparator(store::Folders().LeagueFolder), store::WithTrailingSeparator(next));
  EXPECT_TRUE(fs::exists(next / "Rookies.txt"));
  EXPECT_TRUE(fs::exists(next / "Retirements.txt"));
}

// The roll's questions and its closing message come under the ordinary
// pointer; the busy one shows for the roll's work between them.
TEST_F(LegacyLeagueWindowTest, TheBusyPointerShowsOnlyForTheRollsWork) {
  const std::string unfinished = "This season has not been completed! Retirements will be limited.\n\nContinue?";
  const std::string create = "Create Season 2 for this league?";
  const std::string ready =
      "Your New Season Is Ready! \n\n" + (store::Folders().DataRoot / "Seasons" / "Demo League-002").string() + "/";
  // busyOver maps each message text to whether the busy pointer was up when it appeared. The whole
  // map is compared, so a missing or extra message fails too: a refused roll must show the two
  // questions and no closing message.
  const struct Case {
    bool roll;
    std::map<std::string, bool> busyOver;
  } cases[] = {
      {false, {{unfinished, false}, {create, false}}},
      {true, {{unfinished, false}, {create, false}, {ready, false}}},
  };
  for (const Case& c : cases) {
    test::PointerNotingDialogs dialogs;
    // The warning is accepted in both cases; only the second answer decides whether the roll goes
    // ahead.
    dialogs.yesNoAnswers = {true, c.roll};
    FromTheBar([&](QWidget* w) {
      w->findChild<QComboBox*>("DraftRoundsList")->setCurrentIndex(0);
      // A refused roll opens no dashboard, so the second handler is registered only for the case
      // that rolls.
      if (c.roll) {
        platform::ActOnNextModal([&](QWidget* shown) {
          EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the dashboard after the roll";
          shown->hide();
        });
      }
      w->findChild<QPushButton*>("RollCommand")->click();
    });
    EXPECT_EQ(dialogs.busyOver, c.busyOver) << c.roll;
    // Qt gives a null pointer when no override cursor is set, so this also shows that the roll
    // removed every one it had put up.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << c.roll;
  }
  // Each case's dialogs object ended with its loop pass, so the fixture's own has to be put back
  // in use.
  platform::InstallDialogs(&dialogs_);
}

}  // namespace
}  // namespace zephra::teams
