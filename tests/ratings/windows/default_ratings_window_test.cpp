/*
 * Opens the default ratings window from the main menu, works it as a user would and then compares
 * the player file with what it held before. The window is modal, so each test hands over its
 * clicks as a function that runs once the window is open, and the menu action returns only when
 * the window has closed. Answers to questions are placed in dialogs_ beforehand, and the messages
 * shown are read from it afterwards. Ticks stay on the window from one opening to the next.
 */
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "narration/startup_tables.h"
#include "platform/qt/qt_modal.h"
#include "ratings/defaults/default_routine.h"
#include "shell/state.h"
#include "shell/windows/main_window.h"
#include "store/league/league_players.h"
#include "store/records/record_file.h"
#include "store/setup/folders_state.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"
#include "support/files/raw_file.h"

namespace zephra::ratings {
namespace {

namespace fs = std::filesystem;

class DefaultRatingsWindowTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    shell::ResetShellState();
    narration::LoadNameTables();
    test::OpenShippedDemoLeagueAsLastUsed(drive_);
    // Taken after the demo league is opened, because the path is built from the league folder
    // current at this moment.
    players_ = store::Folders().LeagueFolder / store::kPlayerFile;
  }

  // Organize > Generate Default > "Player Ratings", with `act` on the window.
  void FromTheMenu(const std::function<void(QWidget*)>& act) {
    shell::BBMAIN main;
    main.show();
    // Shows that the function below really ran. Without it, a menu entry that opened nothing would
    // skip every check in act and the test would pass.
    bool opened = false;
    // This must be arranged before the menu entry is triggered, since trigger() does not return
    // while the modal window is open.
    platform::ActOnNextModal([&](QWidget* window) {
      opened = true;
      EXPECT_EQ(window->objectName(), "BBDEFAULTRATINGSFORM");
      act(window);
      // A window left open by act would keep the modal loop, and with it the test, waiting.
      if (window->isVisible()) window->hide();
    });
    main.findChild<QAction*>("DEFAULTPLAYERRATINGS")->trigger();
    EXPECT_TRUE(opened);
  }

  // The window lives for the run: each test starts from no ticks.
  static void Tick(QWidget* window, std::initializer_list<const char*> names) {
    for (QCheckBox* box : window->findChildren<QCheckBox*>()) box->setChecked(false);
    for (const char* name : names) window->findChild<QCheckBox*>(name)->setChecked(true);
  }
  static void Click(QWidget* window, const char* name) { window->findChild<QPushButton*>(name)->click(); }

  fs::path players_;
};

TEST_F(DefaultRatingsWindowTest, TheSixteenBoxesStandInOrderAndTheirTicksLast) {
  FromTheMenu([](QWidget* window) {
    EXPECT_EQ(window->windowTitle(), "Generate Default Ratings");
    std::vector<std::string> names;
    std::vector<std::string> hidden;
    for (QCheckBox* box : window->findChildren<QCheckBox*>()) {
      names.push_back(box->objectName().toStdString());
      if (!box->isVisible()) hidden.push_back(box->text().toStdString());
    }
    // The order matters beyond the looks, because steps are chosen by position: BUNTCheck is the
    // sixth name and belongs to ticks[5], and FIELDINGRANGECheck comes last, as
    // kFieldingRangeStep.
    EXPECT_EQ(names, (std::vector<std::string>{
                         "PITCHERHOLDCheck", "baserunCheck", "OFARMCheck", "CARMCheck", "PBCheck", "BUNTCheck",
                         "PITCHERCheck", "BATTERGBCheck", "CLUTCHPITCHINGcheck", "DPPIVOTCheck", "BATTINGTYPECheck",
                         "INJURYCheck", "PowerCheck", "HitAndRunCheck", "SBjumpCheck", "FIELDINGRANGECheck"}));
    EXPECT_EQ(hidden, (std::vector<std::string>{"Clutch Pitching", "Durability"}));
    Tick(window, {"PowerCheck"});
    Click(window, "CANCELCommand");
    EXPECT_FALSE(window->isVisible());
  });
  // This opening comes from a new main window and still finds the tick, so Cancel hides the window
  // without undoing what was ticked.
  FromTheMenu([](QWidget* window) { EXPECT_TRUE(window->findChild<QCheckBox*>("PowerCheck")->isChecked()); });
}

TEST_F(DefaultRatingsWindowTest, YesWritesTheTickedStepsRatingsAndNothingElse) {
  std::vector<store::PlayerRecord> before;
  std::vector<store::PlayerRecord> expected;
  FromTheMenu([&](QWidget* window) {
    // The demo league is rated already: other ratings make the steps' work show.
    store::ReadLeaguePlayers();
    for (store::PlayerRecord& p : store::PlayerTables().Players) {
      p.BuntSac = p.BuntHit = 107;
      for (std::uint8_t& range : p.Range) range = 9;
      p.HitAndRun = 9;
    }
    store::WriteLeaguePlayers();
    // Copied after the odd ratings are saved, so it matches the file at the moment the window
    // starts its work.
    before = store::PlayerTables().Players;
    DefaultRatingTicks ticks{};
    ticks[5] = ticks[kFieldingRangeStep] = true;  // "Bunting" and "Fielding Range"
    // The expected records come from the program's own rating routine with the same two steps. The
    // test therefore checks that the window passes on its ticks and saves the result, not whether
    // the ratings are good.
    RateLeaguePlayers(ticks);
    expected = store::PlayerTables().Players;

    Tick(window, {"BUNTCheck", "FIELDINGRANGECheck"});
    // The question is asked during the click, so the answer has to be waiting already.
    dialogs_.yesNoAnswers = {true};
    Click(window, "GENERATECommand");
    EXPECT_FALSE(window->isVisible());
    ASSERT_EQ(dialogs_.shown.size(), 1u);
    EXPECT_EQ(dialogs_.shown[0].text, "Generate Default Ratings?");
    EXPECT_EQ(dialogs_.shown[0].title, "Warning:All changes are permanent!");
  });
  store::RecordFile file(players_, store::kPlayerRecordLength);
  ASSERT_EQ(file.CountRecordsRounded(), static_cast<int>(expected.size()));
  int bunting = 0;
  int range = 0;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    // Records in the file are numbered from 1, the vector from 0.
    const store::PlayerRecord written = file.Read<store::PlayerRecord>(static_cast<long>(i) + 1);
    const store::PlayerRecord& old = before[i];
    // Counts the players whose ratings changed, once each even if both bunt ratings did. The
    // totals must end above zero; otherwise the test would also pass if neither the window nor the
    // routine had rated anyone.
    bunting += written.BuntSac != old.BuntSac || written.BuntHit != old.BuntHit ? 1 : 0;
    range += written.Range != old.Range ? 1 : 0;
    EXPECT_EQ(written.HitAndRun, old.HitAndRun);
    EXPECT_EQ(written.PitcherType, old.PitcherType);
    EXPECT_EQ(written.Power, old.Power);
    EXPECT_EQ(written.HoldRunners, old.HoldRunners);
    EXPECT_EQ(written.BuntSac, expected[i].BuntSac) << "player " << i + 1;
    EXPECT_EQ(written.BuntHit, expected[i].BuntHit) << "player " << i + 1;
    EXPECT_EQ(written.Range, expected[i].Range) << "player " << i + 1;
    EXPECT_EQ(written.Durability, old.Durability);
    EXPECT_EQ(written.ClutchPitching, old.ClutchPitching);
  }
  EXPECT_GT(bunting, 0);
  EXPECT_GT(range, 0);
}

TEST_F(DefaultRatingsWindowTest, NoCancelAndAFileErrorLeaveThePlayerFileAsItWas) {
  FromTheMenu([this](QWidget* window) {
    const std::string before = test::ReadRaw(players_);
    Tick(window, {"BUNTCheck", "PITCHERHOLDCheck"});
    dialogs_.yesNoAnswers = {false};
    Click(window, "GENERATECommand");
    EXPECT_TRUE(window->isVisible()) << "No leaves the window open";
    Click(window, "CANCELCommand");
    // Comparing inside EXPECT_TRUE keeps the binary contents of the file out of a failure message.
    EXPECT_TRUE(test::ReadRaw(players_) == before);
  });

  // Removes the question asked in the first half, so the count of two below covers only the
  // second.
  dialogs_.shown.clear();
  FromTheMenu([this](QWidget* window) {
    // Ratings the generation changes, so it has a file to write.
    store::ReadLeaguePlayers();
    for (store::PlayerRecord& p : store::PlayerTables().Players) p.BuntSac = 107;
    store::WriteLeaguePlayers();
    const std::string before = test::ReadRaw(players_);
    // A folder where the rewrite's temporary file would go makes the write fail.
    fs::create_directory(players_.string() + ".zephra-save");
    Tick(window, {"BUNTCheck"});
    dialogs_.yesNoAnswers = {true};
    Click(window, "GENERATECommand");
    // The first message is the question and the second is the error, which must name the player
    // file. This is an assertion because the next check reads the second entry.
    ASSERT_EQ(dialogs_.shown.size(), 2u);
    EXPECT_NE(dialogs_.shown[1].text.find(players_.string()), std::string::npos) << dialogs_.shown[1].text;
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the busy pointer is gone";
    EXPECT_TRUE(window->isVisible()) << "the program goes on with the window open";
    EXPECT_TRUE(test::ReadRaw(players_) == before);
    fs::remove(players_.string() + ".zephra-save");
  });
}

}  // namespace
}  // namespace zephra::ratings
