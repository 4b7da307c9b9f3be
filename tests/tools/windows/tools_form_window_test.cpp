#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/qt/qt_modal.h"
#include "reports/windows/stat_report_window.h"
#include "store/records/players/player_record.h"
#include "store/records/record_file.h"
#include "store/league/teams/league_teams.h"
#include "store/records/teams/manager_record.h"
#include "store/records/teams/team_record.h"
#include "store/setup/edition.h"
#include "store/setup/folders_state.h"
#include "store/league/league_tables.h"
#include "store/state/window_flags.h"
#include "support/demo_league.h"
#include "support/recording/pointer_noting_dialogs.h"
#include "support/windows/tools_form_route.h"
#include "support/windows/window_shot.h"
#include "tools/data/kit/club_walk.h"
#include "tools/data/kit/input_folders.h"
#include "tools/data/negro_league/negro_fixture.h"
#include "tools/data/negro_league/negro_season.h"
#include "tools/data/research/park_tool.h"

// The developer tools form opened the way the developer opens it: Alt-D on
// the main window, with the developer folder in place.
namespace zephra::tools {
namespace {

class ToolsFormWindowTest : public test::ToolsFormRouteTest {
 protected:
  // The name of the window a click on `button` opens modally ("" for none).
  static std::string OpensModal(const std::function<void()>& open) {
    std::string opened;
    platform::ActOnNextModal([&opened](QWidget* window) {
      opened = window->objectName().toStdString();
      window->hide();
    });
    open();
    // An access key clicks its button after a short animation.
    static_cast<void>(QTest::qWaitFor([&opened] { return !opened.empty(); }, 1000));
    platform::ActOnNextModal({});
    return opened;
  }

  std::vector<std::uint8_t> PlayerFileBytes() const {
    return store::RecordFile(store::Folders().LeagueFolder / store::kPlayerFile, store::kPlayerRecordLength)
        .ReadWhole();
  }
};

TEST_F(ToolsFormWindowTest, AltDShowsTheFormOnlyWithTheDeveloperFolderAndExitKeepsItsControls) {
  std::filesystem::remove_all(platform::DeveloperRoot());
  EXPECT_FALSE(AltD([](QWidget&) {}));
  EXPECT_TRUE(dialogs_.shown.empty()) << "no message either";

  std::filesystem::create_directories(platform::DeveloperRoot());
  ASSERT_TRUE(AltD([](QWidget& form) {
    EXPECT_EQ(form.objectName(), "BbOrvelsToolForm");
    EXPECT_EQ(form.windowTitle(), "Orvel's Tools");
    auto* tabs = form.findChild<QTabWidget*>("SSTab1");
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->count(), 12);
    EXPECT_EQ(tabs->currentIndex(), 6);
    EXPECT_EQ(tabs->tabText(6), "Important (Parks, Classic, 1001, etc)");
    auto* year = form.findChild<QLineEdit*>("ClassicYearText");
    ASSERT_NE(year, nullptr);
    EXPECT_EQ(year->text(), "1949");
    year->setText("1961");
    test::SaveWindowShots(form);
  }));
  ASSERT_TRUE(AltD([](QWidget& form) {
    EXPECT_EQ(form.findChild<QLineEdit*>("ClassicYearText")->text(), "1961");
    auto* tabs = form.findChild<QTabWidget*>("SSTab1");
    tabs->setCurrentIndex(7);
    test::SaveWindowShots(form, "misc");
    tabs->setCurrentIndex(0);
    test::SaveWindowShots(form, "first");
  }));
}

TEST_F(ToolsFormWindowTest, ButtonsCarryTheirCaptionsOnTheirTabs) {
  struct Case {
    const char* name;
    const char* caption;
    int tab;
  };
  const Case cases[] = {
      {"CreateFreeAgentsCommand", "Create FREE AGENTS", 5},
      {"DeleteDuplicatFREEAGENTSCommand", "Delete Duplicate FREE AGENTS", 8},
      {"Command1", "Remove Free Agents Or Any Players Not On Team", 8},
      {"AltZMiscCheckTool", "Alt &Z Misc Check TOOL", 8},
      {"CorrectFreeAgentBaseTeamCommand", "Correct Free Agent Base Team", 1},
      {"LegacyTestCommand(4)", "Legacy Test Create FICTIONAL Rookies", 10},
      {"CreatePeakSeasonCommand", "Create Peak Season", 11},
      {"CSImportCommand", "CS Import", 9},
  };
  ASSERT_TRUE(AltD([&cases](QWidget& form) {
    auto* tabs = form.findChild<QTabWidget*>("SSTab1");
    for (const Case& c : cases) {
      auto* button = form.findChild<QPushButton*>(c.name);
      ASSERT_NE(button, nullptr) << c.name;
      EXPECT_EQ(button->text().toStdString(), c.caption);
      EXPECT_TRUE(tabs->widget(c.tab - 1)->isAncestorOf(button)) << c.name;
    }
    EXPECT_EQ(form.findChild<QLabel*>("BaseballHistorProgressLabel")->text(), "Baseball History Progress");
    EXPECT_EQ(form.findChild<QLabel*>("ClassicLabel")->text(), "ClassicLabel");
    // A button without a handler: nothing changes.
    Click(form, "FranchiseRosterAnalysisCommand");
  }));
  EXPECT_TRUE(dialogs_.shown.empty());
}

TEST_F(ToolsFormWindowTest, AltZOpensTheSchedulerAndTheSpreadsheetButtonItsImport) {
  ASSERT_TRUE(AltD([this](QWidget& form) {
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    EXPECT_EQ(OpensModal([&form] { QTest::keyClick(&form, Qt::Key_Z, Qt::AltModifier); }),
              "VAVuvozadir2019");
    EXPECT_EQ(OpensModal([&form] { Click(form, "ImpoirtPlayerSpreadsheetCommand"); }),
              "BbImportPlayerSpreadsheet");
    EXPECT_TRUE(form.isVisible()) << "the form stays open behind them";
    std::filesystem::remove_all(platform::DeveloperRoot());
    EXPECT_EQ(OpensModal([&form] { Click(form, "AltZMiscCheckTool"); }), "");
  }));
}

TEST_F(ToolsFormWindowTest, CreateFreeAgentsAnsweredNoChangesNothingAndYesTellsTheCount) {
  const std::vector<std::uint8_t> before = PlayerFileBytes();
  ASSERT_TRUE(AltD([this, &before](QWidget& form) {
    dialogs_.yesNoAnswers = {false};
    Click(form, "CreateFreeAgentsCommand");
    EXPECT_EQ(PlayerFileBytes(), before);
    ASSERT_EQ(dialogs_.shown.size(), 1u);
    EXPECT_EQ(dialogs_.shown[0].kind, "yesno");
    dialogs_.yesNoAnswers = {true};
    Click(form, "CreateFreeAgentsCommand");
    EXPECT_TRUE(form.findChild<QTabWidget*>("SSTab1")->isEnabled()) << "enabled again after the tool";
  }));
  ASSERT_EQ(dialogs_.shown.size(), 3u);
  const std::string done = dialogs_.shown[2].text;
  EXPECT_EQ(done.rfind("Done: ", 0), 0u) << done;
  EXPECT_NE(done.find(" Free Agents Created!"), std::string::npos) << done;
  EXPECT_NE(PlayerFileBytes(), before);
}

// A tool's question and its closing message come with the normal pointer:
// the hourglass shows only while the tool works, also for a tool that runs
// another inside it.
TEST_F(ToolsFormWindowTest, QuestionsAndClosingMessagesComeWithTheNormalPointer) {
  struct Case {
    const char* button;
    std::deque<bool> answers;
    std::size_t boxes;
  };
  const Case cases[] = {
      {"CreateFreeAgentsCommand", {true}, 2},
      {"CreateSavedLineupsCommand", {false}, 1},
      {"ReCalculateCombinedFreeAgentsCommand", {}, 1},
      {"LegacyTestCommand(0)", {}, 1},
  };
  for (const Case& c : cases) {
    test::PointerNotingDialogs dialogs;
    dialogs.yesNoAnswers = c.answers;
    ASSERT_TRUE(AltD([&c](QWidget& form) {
      Click(form, c.button);
      EXPECT_EQ(QApplication::overrideCursor(), nullptr) << c.button << ": the pointer back after the tool";
      EXPECT_TRUE(form.findChild<QTabWidget*>("SSTab1")->isEnabled()) << c.button;
    }));
    EXPECT_EQ(dialogs.shown.size(), c.boxes) << c.button;
    for (const auto& [text, busy] : dialogs.busyOver) EXPECT_FALSE(busy) << c.button << ": " << text;
  }
  // The Negro league form's build asks once its data are read.
  data::test_negro::SmallSeason().Write(data::InputFolder(data::InputSet::NegroLeagueSets));
  test::PointerNotingDialogs dialogs;
  ASSERT_TRUE(AltD([](QWidget& form) {
    platform::ActOnNextModal([](QWidget* negro) {
      Click(*negro, "LoadAllDataCommand");
      Click(*negro, "ExitCommand");
    });
    Click(form, "NegroLeagueToolCommand");
  }));
  EXPECT_EQ(dialogs.busyOver, (std::map<std::string, bool>{{"Done Loading Data! Create Seasons?", false}}));
}

// The research database's imports ask under the stop sign, titled with the
// question; answered No, the league's players are left as they were.
TEST_F(ToolsFormWindowTest, TheResearchImportsAskUnderTheStopSign) {
  struct Case {
    const char* button;
    std::string question;
  };
  const std::vector<Case> cases = {
      {"ImportResearchSplitsCommand", "Update SPLITS For 1910?"},
      {"ImportResearchDailysCommand", "Update DAILYS For 1910?"},
  };
  const std::vector<std::uint8_t> before = PlayerFileBytes();
  for (const Case& c : cases) {
    dialogs_.shown.clear();
    dialogs_.yesNoAnswers = {false};
    ASSERT_TRUE(AltD([&c](QWidget& form) {
      store::Teams(1).Season = 1910;
      Click(form, c.button);
    }));
    ASSERT_EQ(dialogs_.shown.size(), 1u) << c.button;
    EXPECT_EQ(dialogs_.shown[0].kind, "yesno") << c.button;
    EXPECT_EQ(dialogs_.shown[0].text, c.question);
    EXPECT_EQ(dialogs_.shown[0].title, c.question);
    EXPECT_EQ(dialogs_.shown[0].icon, platform::DialogIcon::Critical) << c.button;
    EXPECT_EQ(PlayerFileBytes(), before) << c.button;
  }
}

// The old-season frame lists its tools in the order they are run: the
// schedules first, the daily lineups before the splits, then the check.
TEST_F(ToolsFormWindowTest, TheOldSeasonFrameListsItsToolsInTheOrderTheyRun) {
  std::string shown;
  ASSERT_TRUE(AltD([&shown](QWidget& form) {
    auto* label = form.findChild<QLabel*>("Label3");
    ASSERT_NE(label, nullptr);
    shown = label->text().toStdString();
  }));
  EXPECT_EQ(shown,
            "Order on an installed season: ORIGINAL Schedule, Dailys, Splits L/R, Check DAILY Lineups, Saved Lineups, "
            "Update Depth..., Create FREE AGENTS.");
}

// The daily-lineup check shows its report; the saved-lineup rebuild asks
// first and, answered No, leaves the league's files as they were.
TEST_F(ToolsFormWindowTest, TheDailyLineupCheckShowsItsReportAndTheLineupRebuildAsksFirst) {
  const reports::StatReportWindowDisplay reportWindow;  // installed as the program installs it
  const std::filesystem::path managers = store::Folders().LeagueFolder / store::kManagerFile;
  ASSERT_TRUE(AltD([&](QWidget& form) {
    EXPECT_EQ(OpensModal([&form] { Click(form, "CheckDailyLineupsCommand"); }), "BBSTATREPORT");
    const std::vector<std::uint8_t> before = store::RecordFile(managers, 1).ReadWhole();
    dialogs_.yesNoAnswers = {false};
    Click(form, "CreateSavedLineupsCommand");
    ASSERT_FALSE(dialogs_.shown.empty());
    EXPECT_EQ(dialogs_.shown.back().text, "Create Saved Lineups?");
    EXPECT_TRUE(store::RecordFile(managers, 1).ReadWhole() == before);
    EXPECT_NE(form.findChild<QPushButton*>("ThreeYearWeightedProjectionCommand"), nullptr);
    form.findChild<QTabWidget*>("SSTab1")->setCurrentIndex(1);
    test::SaveWindowShots(form, "projections");
  }));
}

// The saved-lineup rebuild replaces every club's saved lineups, so it asks
// under the stop sign, its text its own title.
TEST_F(ToolsFormWindowTest, TheSavedLineupRebuildAsksUnderTheStopSign) {
  ASSERT_TRUE(AltD([this](QWidget& form) {
    dialogs_.yesNoAnswers = {false};
    Click(form, "CreateSavedLineupsCommand");
  }));
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_EQ(dialogs_.shown[0].text, "Create Saved Lineups?");
  EXPECT_EQ(dialogs_.shown[0].title, "Create Saved Lineups?");
  EXPECT_EQ(dialogs_.shown[0].icon, platform::DialogIcon::Critical);
}

// The research park tool and the second feed's transactions run from their
// buttons; with no input files each stops naming the whole path it looked
// for.
TEST_F(ToolsFormWindowTest, TheParkToolAndTheSecondFeedsTransactionsStopNamingAMissingFile) {
  ASSERT_TRUE(AltD([](QWidget& form) {
    Click(form, "ResearchParkToolCommand");
    Click(form, "SecondFeedTransactionsCommand");
  }));
  ASSERT_EQ(dialogs_.shown.size(), 2u);
  EXPECT_EQ(dialogs_.shown[0].title, "Tool Stopped");
  EXPECT_EQ(dialogs_.shown[0].text, (data::ResearchParkFolder() / "Park List.csv").string() + " could not be read!");
  const std::string transactions = "Transactions_" + std::to_string(store::Teams(1).Season) + ".csv";
  EXPECT_EQ(dialogs_.shown[1].text,
            (data::InputFolder(data::InputSet::SecondFeed) / transactions).string() + " could not be read!");
}

// The transaction tools write their progress into their own button's
// caption, which keeps the last text when the tool ends.
TEST_F(ToolsFormWindowTest, TheTransactionToolsShowTheirProgressInTheirButtons) {
  std::ofstream(store::Folders().ProgramFolder / "Transactions.txt", std::ios::binary) << "";
  const std::vector<int> clubs = data::InLeagueClubs();
  ASSERT_FALSE(clubs.empty());
  const struct Case {
    const char* button;
    std::string caption;
  } cases[] = {
      {"TransactionsCommand", "Registering transactions.."},
      {"TransactionsCheckCommand", store::Teams(clubs.back()).City.Str()},
  };
  ASSERT_TRUE(AltD([&cases](QWidget& form) {
    for (const Case& c : cases) {
      Click(form, c.button);
      auto* button = form.findChild<QPushButton*>(c.button);
      ASSERT_NE(button, nullptr) << c.button;
      EXPECT_EQ(button->text().toStdString(), c.caption) << c.button;
    }
  }));
}

// A tool's questions and messages come under the ordinary pointer; the
// hourglass shows only for its work between them.
TEST_F(ToolsFormWindowTest, EachToolsBoxesComeUnderTheOrdinaryPointer) {
  const auto header = [](int items) {
    std::string line = "h";
    for (int i = 2; i <= items; ++i) line += ",h";
    return line + "\n";
  };
  const std::filesystem::path history = data::InputFolder(data::InputSet::HistoricalDatabase);
  std::filesystem::create_directories(history);
  std::ofstream(history / "teams.csv", std::ios::binary) << header(48);
  std::ofstream(store::Folders().ProgramFolder / "WAR Weights.csv", std::ios::binary)
      << header(14) << "1900,x,y,0.765,0.796,0.959,1.336,1.674,2.095,,,,,\n";
  const struct Case {
    const char* button;
    std::deque<bool> answers;
    std::map<std::string, bool> busyOver;
  } cases[] = {
      {"UpdateDepthManagersEtcCommand",
       {true},
       {{"Reset depth, rotations, managers, etc.?", false}, {"Managers Updated!", false}}},
      {"LegacyTestCommand(0)", {}, {{"Not A Legacy League!", false}}},
      {"ImportHistoricalSeasonsCommand", {false}, {{"Create Seasons?", false}}},
      {"WarWeightsCodeCommand", {}, {{"DONE!", false}}},
  };
  for (const Case& c : cases) {
    test::PointerNotingDialogs dialogs;
    dialogs.yesNoAnswers = c.answers;
    ASSERT_TRUE(AltD([&](QWidget& form) { Click(form, c.button); }));
    EXPECT_EQ(dialogs.busyOver, c.busyOver) << c.button;
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << c.button;
  }
  platform::InstallDialogs(&dialogs_);
}

// The legacy test buttons and the park tool, clicked by mouse on their tabs
// at the form's own size and on a 1024x768 screen: on a league that is no
// legacy league each legacy step says so and leaves the players; on a
// legacy league each runs on the active league and ends with "DONE!"; the
// park tool names the file it lacks, and with its files ends with its
// closing message.
TEST_F(ToolsFormWindowTest, TheLegacyTestsAndTheParkToolEndWithTheirMessages) {
  const char* legacy[] = {"LegacyTestCommand(0)", "LegacyTestCommand(1)", "LegacyTestCommand(5)"};
  const std::vector<std::uint8_t> before = PlayerFileBytes();
  const std::filesystem::path league = store::Folders().LeagueFolder;
  // The form keeps its front tab between showings: each click puts it back.
  const auto clickOnTab = [](QWidget& form, const char* name, const std::string& shot = "") {
    auto* button = form.findChild<QPushButton*>(name);
    ASSERT_NE(button, nullptr) << name;
    auto* tabs = form.findChild<QTabWidget*>("SSTab1");
    const int kept = tabs->currentIndex();
    for (int tab = 0; tab < tabs->count(); ++tab) {
      if (tabs->widget(tab)->isAncestorOf(button)) tabs->setCurrentIndex(tab);
    }
    QApplication::processEvents();
    ASSERT_TRUE(button->isVisible()) << name;
    // What lies under the button's middle takes the click.
    QWidget* under = form.childAt(button->mapTo(&form, button->rect().center()));
    ASSERT_TRUE(under == button || button->isAncestorOf(under)) << name << " is covered";
    QTest::mouseClick(button, Qt::LeftButton);
    QApplication::processEvents();
    if (!shot.empty()) test::SaveWindowShots(form, shot);
    tabs->setCurrentIndex(kept);
  };
  const auto texts = [this] {
    std::vector<std::string> shown;
    for (const auto& message : dialogs_.shown) shown.push_back(message.text);
    dialogs_.shown.clear();
    return shown;
  };
  for (const QSize size : {QSize(), QSize(1024, 768)}) {
    ASSERT_TRUE(AltD([&](QWidget& form) {
      if (!size.isEmpty()) form.resize(size);
      for (const char* name : legacy) clickOnTab(form, name, size.isEmpty() ? "legacy" : "legacy_screen");
    }));
    EXPECT_EQ(texts(), std::vector<std::string>(3, "Not A Legacy League!"));
  }
  EXPECT_TRUE(PlayerFileBytes() == before);

  store::League().LeagueRules.LegacySeasonNumber = 2;
  ASSERT_TRUE(AltD([&](QWidget& form) {
    for (const char* name : legacy) clickOnTab(form, name);
  }));
  EXPECT_EQ(texts(), std::vector<std::string>(3, "DONE!"));
  EXPECT_EQ(store::Folders().LeagueFolder, league) << "the steps worked on the active league";
  EXPECT_TRUE(std::filesystem::exists(league / "Retirements.txt"));

  ASSERT_TRUE(AltD([&](QWidget& form) { clickOnTab(form, "ResearchParkToolCommand"); }));
  EXPECT_EQ(texts(), std::vector<std::string>{(data::ResearchParkFolder() / "Park List.csv").string() + " could not be read!"});
  const int season = store::EditionYear - 1;
  std::filesystem::create_directories(data::ResearchParkFolder());
  const auto write = [](const std::string& name, int items) {
    std::string header;
    for (int i = 1; i <= items; ++i) header += (i > 1 ? ",h" : "h");
    std::ofstream(data::ResearchParkFolder() / name, std::ios::binary) << header << "\n";
  };
  write(data::ResearchParkListFile(), 13);
  write(data::ResearchParkUpdateFile(season), 12);
  write(data::ResearchParkConfigurationFile(), 26);
  write(data::ResearchParkErrorsFile(season), 11);
  ASSERT_TRUE(AltD([&](QWidget& form) { clickOnTab(form, "ResearchParkToolCommand"); }));
  EXPECT_EQ(texts(), std::vector<std::string>{"Done With Parks AND ERRORS!"});
}

// The Negro league form, opened by its button: No to the build's question
// leaves every file, Yes builds the season; its Exit closes the tools form.
TEST_F(ToolsFormWindowTest, TheNegroLeagueFormBuildsTheSeasonAndItsExitClosesTheTools) {
  data::test_negro::SmallSeason().Write(data::InputFolder(data::InputSet::NegroLeagueSets));
  const std::filesystem::path season = data::SeasonFolder(data::kNegroLeagueSeason, data::kNegroFolderWord);
  bool negroShown = false;
  ASSERT_TRUE(AltD([&](QWidget& form) {
    platform::ActOnNextModal([&](QWidget* negro) {
      negroShown = true;
      EXPECT_EQ(negro->objectName(), "BbNegroLeagueDataForm");
      EXPECT_EQ(negro->windowTitle(), "Import Negro League Data");
      EXPECT_TRUE(store::NegroLeagueDataFormVisible()) << "the range ratings know while it is shown";
      auto* load = negro->findChild<QPushButton*>("LoadAllDataCommand");
      ASSERT_NE(load, nullptr);
      EXPECT_TRUE(load->text().endsWith("Create Seasons")) << load->text().toStdString();
      for (const char* name : {"CorrectBatPitchSideAndGenericSplitasCommand", "CorrectPitching", "Command1",
                               "NegroLeagueScheduleOnlyCommand", "CreateSwitchHitterListCommand"}) {
        EXPECT_NE(negro->findChild<QPushButton*>(name), nullptr) << name;
      }
      EXPECT_EQ(negro->findChild<QPushButton*>("NegroLeagueScheduleOnlyCommand")->text(), "Schedule Only");
      test::SaveWindowShots(*negro);

      dialogs_.yesNoAnswers = {false};
      Click(*negro, "LoadAllDataCommand");
      ASSERT_EQ(dialogs_.shown.size(), 1u);
      EXPECT_EQ(dialogs_.shown[0].text, "Done Loading Data! Create Seasons?");
      EXPECT_FALSE(std::filesystem::exists(season)) << "No leaves every file";

      dialogs_.yesNoAnswers = {true};
      Click(*negro, "LoadAllDataCommand");
      EXPECT_EQ(dialogs_.shown.back().text, "Finished Creating Negro League Seasons!");
      EXPECT_TRUE(std::filesystem::exists(season / store::kTeamFile));
      EXPECT_EQ(negro->windowTitle(), "Import Negro League Data") << "its caption back after the build";
      EXPECT_TRUE(load->isEnabled());
      test::SaveWindowShots(*negro, "built");
      Click(*negro, "ExitCommand");
      EXPECT_FALSE(negro->isVisible());
    });
    Click(form, "NegroLeagueToolCommand");
    EXPECT_TRUE(negroShown);
    EXPECT_FALSE(form.isVisible()) << "leaving the Negro league form closes the tools";
  }));
  EXPECT_FALSE(store::NegroLeagueDataFormVisible());
  std::vector<store::PlayerRecord> players;
  const store::RecordFile file(season / store::kPlayerFile, store::kPlayerRecordLength);
  file.ReadAll(file.CountRecordsRounded(), players);
  EXPECT_GT(players.size(), 30u);
}

}  // namespace
}  // namespace zephra::tools
