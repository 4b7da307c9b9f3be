#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "narration/startup_tables.h"
#include "platform/dialogs.h"
#include "platform/fonts.h"
#include "platform/libraries/libzip_zip.h"
#include "platform/upper_case.h"
#include "platform/qt/qt_modal.h"
#include "reports/report_router.h"
#include "shell/state.h"
#include "shell/windows/main_window.h"
#include "store/league/address_book.h"
#include "store/league/teams/league_teams.h"
#include "store/setup/data_folders.h"
#include "store/setup/data_tree_state.h"
#include "store/setup/folders_state.h"
#include "store/setup/recent_leagues.h"
#include "store/setup/setup_file.h"
#include "store/setup/setup_state.h"
#include "support/fixtures/data_tree_test.h"
#include "support/recording/pointer_noting_dialogs.h"
#include "support/demo_league.h"
#include "support/fixed_clock.h"
#include "support/windows/window_shot.h"
#include "exchange/files/team_mods/team_mods.h"
#include "teams/manager_files/manager_file.h"

namespace zephra::exchange {
namespace {

namespace fs = std::filesystem;

template <class T>
T* Find(QWidget* window, const char* name) {
  T* found = window->findChild<T*>(name);
  EXPECT_NE(found, nullptr) << name;
  return found;
}

class LeagueExchangeWindowsTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    shell::ResetShellState();
    narration::LoadNameTables();
    test::OpenShippedDemoLeague(drive_);
    league_ = store::WithTrailingSeparator(store::Folders().LeagueFolder);
    store::DataTree().RecentLeagues[1] = league_.string();
    store::SaveRecentLeagues();
    platform::InstallZip(&zip_);
  }
  void TearDown() override {
    platform::InstallZip(nullptr);
    DataTreeTest::TearDown();
  }

  // The main window's entry `entry`, with `act` on the window `name` once it shows.
  void FromTheMenu(const char* entry, const char* name, const std::function<void(QWidget*)>& act) {
    shell::BBMAIN main;
    main.show();
    bool opened = false;
    platform::ActOnNextModal([&](QWidget* window) {
      opened = true;
      EXPECT_EQ(window->objectName(), name);
      act(window);
      if (window->isVisible()) window->hide();
    });
    main.findChild<QAction*>(entry)->trigger();
    EXPECT_TRUE(opened) << entry;
  }

  platform::LibzipZip zip_;
  fs::path league_;
};

TEST_F(LeagueExchangeWindowsTest, ZipLeagueFilesWritesTheNamedArchiveAndAsksBeforeReplacingIt) {
  test::FixedClock clock(2025, 4, 17);
  const fs::path archive = league_ / "My League 04-17-2025.zip";
  for (const char* entry : {"ZIPLEAGUEFILES", "ExportZipLeagueFilesMenu2"}) {
    FromTheMenu(entry, "BBZIPLEAGUEFILES", [&](QWidget* window) {
      EXPECT_EQ(window->windowTitle(), "Zip League Files");
      EXPECT_EQ(Find<QLabel>(window, "ZipExtensionLabel")->text(), " .zip ");
      Find<QPushButton>(window, "LookInLeagueFolderFolderCommand")->click();
      EXPECT_EQ(store::WithTrailingSeparator(Find<QLabel>(window, "Label1")->text().trimmed().toStdString()), league_);
      Find<QLineEdit>(window, "Text1")->setText("My League 04-17-2025");
      Find<QCheckBox>(window, "PlayerCheck")->setChecked(true);
      test::SaveWindowShots(*window);
      dialogs_.shown.clear();
      Find<QPushButton>(window, "Command4")->click();
      if (std::string(entry) == "ZIPLEAGUEFILES") {
        EXPECT_FALSE(window->isVisible());
        ASSERT_FALSE(dialogs_.shown.empty());
        EXPECT_EQ(dialogs_.shown.back().text,
                  "The file 'My League 04-17-2025.zip' has been saved in the folder " + league_.string());
      } else {
        // The archive of the first zip is there: "No" to "Overwrite" keeps the window.
        ASSERT_FALSE(dialogs_.shown.empty());
        EXPECT_EQ(dialogs_.shown.front().title, "Overwrite");
        EXPECT_TRUE(window->isVisible());
      }
    });
    EXPECT_TRUE(fs::is_regular_file(archive)) << entry;
  }
  const fs::path out = folder_.Path() / "out";
  fs::create_directories(out);
  EXPECT_GT(zip_.ExtractFlat(archive, out).Extracted, 3);
  EXPECT_TRUE(fs::exists(out / "Teamdata"));
}

TEST_F(LeagueExchangeWindowsTest, TheAddressBookListsTheMemberAddedPastFifty) {
  store::LoadAddressBook(store::Teams(1).Season, true);
  for (int entry = 1; entry <= 50; ++entry) {
    store::AddressBooks().AddressBookTeams[entry].InUse = 1;
    store::AddressBooks().AddressBookTeams[entry].MemberName = "Member " + std::to_string(entry);
  }
  store::SaveAddressBook();
  FromTheMenu("LEAGUEADDRESSBOOK", "BBLEAGUEADDRESSBOOK", [&](QWidget* window) {
    auto* list = Find<QListWidget>(window, "MemberList");
    EXPECT_EQ(list->count(), 50);
    Find<QPushButton>(window, "AddCommand")->click();
    ASSERT_EQ(list->count(), 51);
    EXPECT_EQ(list->item(50)->text(), "Noname");
    EXPECT_EQ(Find<QLineEdit>(window, "MemberText")->text(), "Noname");
    Find<QLineEdit>(window, "EmailText")->setText("new@example.org");
    emit Find<QLineEdit>(window, "EmailText")->editingFinished();
    Find<QCheckBox>(window, "LeagueStatisticianCheck")->click();
    test::SaveWindowShots(*window);
    Find<QPushButton>(window, "Command2")->click();
    EXPECT_FALSE(window->isVisible());
  });
  store::AddressBooks() = {};
  store::LoadAddressBook(store::Teams(1).Season, true);
  EXPECT_EQ(store::AddressBooks().AddressBookTeams[51].EmailAddress.Str(), "new@example.org");
  EXPECT_EQ(store::AddressBooks().AddressBook.StatisticianTeam, 51);
}

TEST_F(LeagueExchangeWindowsTest, InstallSeasonFromTheSetupMenuAndTheActiveSeasonEndsSeasonInstalled) {
  store::CreateDataFolders();
  store::LoadSetupFile();
  store::LoadRecentLeagues();
  const fs::path seasons = DataRoot() / "Seasons";
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(league_)) {
    if (entry.is_regular_file()) files.push_back(entry.path());
  }
  ASSERT_TRUE(zip_.ZipFiles(seasons / "BB2025 (1).zip", files));
  const auto install = [&](QWidget* window) {
    EXPECT_EQ(window->objectName(), "BBINSTALLSEASON");
    Find<QPushButton>(window, "LookInSeasonsCommand")->click();
    auto* packages = Find<QListWidget>(window, "ZipFileList");
    const auto found = packages->findItems("BB2025 (1).zip", Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    packages->setCurrentItem(found[0]);
    emit packages->itemClicked(found[0]);
    EXPECT_EQ(Find<QLineEdit>(window, "NewFolderText")->text(), "BB2025");
    test::SaveWindowShots(*window);
    dialogs_.yesNoAnswers = {true};
    Find<QPushButton>(window, "Command1")->click();
    EXPECT_EQ(dialogs_.shown.back().text, "Season Installed!\n\nBB2025");
    EXPECT_FALSE(window->isVisible());
  };
  FromTheMenu("INSTALLSEASON", "BBINSTALLSEASON", install);
  EXPECT_EQ(store::WithTrailingSeparator(store::Folders().LeagueFolder), store::WithTrailingSeparator(seasons / "BB2025"));
  FromTheMenu("GAMESETUPMENU", "BBSETUPFORM", [&](QWidget* setup) {
    bool opened = false;
    platform::ActOnNextModal([&](QWidget* window) {
      opened = true;
      install(window);
    });
    Find<QPushButton>(setup, "InstallSeasonCommand")->click();
    EXPECT_TRUE(opened);
  });
}

// Install Season by mouse: a click on a package proposes its folder, a
// name typed with a blank keeps it and Enter in it installs (no shortcut
// of the folder list answers it), and the folder list goes up from the
// seasons folder to the data folder.
TEST_F(LeagueExchangeWindowsTest, InstallSeasonTakesAClickedPackageAndATypedName) {
  store::CreateDataFolders();
  store::LoadSetupFile();
  store::LoadRecentLeagues();
  store::Setup().InstallRemoveDateSuffix = 1;
  const fs::path seasons = DataRoot() / "Seasons";
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(league_)) {
    if (entry.is_regular_file()) files.push_back(entry.path());
  }
  ASSERT_TRUE(zip_.ZipFiles(seasons / "BB2025 (1).zip", files));
  ASSERT_TRUE(zip_.ZipFiles(DataRoot() / "BB2024.zip", files));
  const auto click = [](QListWidget* list, const QString& text) {
    const auto found = list->findItems(text, Qt::MatchEndsWith);
    ASSERT_FALSE(found.isEmpty()) << text.toStdString();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.front()).center());
  };
  FromTheMenu("INSTALLSEASON", "BBINSTALLSEASON", [&](QWidget* window) {
    Find<QPushButton>(window, "LookInSeasonsCommand")->click();
    auto* packages = Find<QListWidget>(window, "ZipFileList");
    click(packages, "BB2025 (1).zip");
    auto* folderName = Find<QLineEdit>(window, "NewFolderText");
    EXPECT_EQ(folderName->text(), "BB2025");
    ASSERT_EQ(packages->findItems("BB2025 (1).zip", Qt::MatchExactly).size(), 1) << "the list stays";
    folderName->clear();
    QTest::keyClicks(folderName, "Demo Copy");
    EXPECT_EQ(folderName->text(), "Demo Copy");
    test::SaveWindowShots(*window, "typed name");
    dialogs_.yesNoAnswers = {true};
    QTest::keyClick(folderName, Qt::Key_Return);
    ASSERT_FALSE(dialogs_.shown.empty());
    EXPECT_EQ(dialogs_.shown.back().text, "Season Installed!\n\nDemo Copy");
  });
  EXPECT_EQ(store::WithTrailingSeparator(store::Folders().LeagueFolder),
            store::WithTrailingSeparator(seasons / "Demo Copy"));
  FromTheMenu("INSTALLSEASON", "BBINSTALLSEASON", [&](QWidget* window) {
    Find<QPushButton>(window, "LookInSeasonsCommand")->click();
    auto* tree = Find<QListWidget>(window, "Dir1");
    // Up one folder: the data folder, whose package is listed.
    click(tree, QString::fromStdString(DataRoot().filename().string()));
    const auto parent = tree->findItems(QString::fromStdString(DataRoot().filename().string()), Qt::MatchEndsWith);
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(parent.front()).center());
    auto* packages = Find<QListWidget>(window, "ZipFileList");
    EXPECT_EQ(packages->findItems("BB2024.zip", Qt::MatchExactly).size(), 1);
    click(packages, "BB2024.zip");
    EXPECT_EQ(Find<QLineEdit>(window, "NewFolderText")->text(), "BB2024");
    test::SaveWindowShots(*window, "data folder");
  });
}

TEST_F(LeagueExchangeWindowsTest, ImportManagersTakesADoubleClickedFileAndStaysOpenUntilOk) {
  test::FixedClock clock(2026, 5, 17);
  test::LoadTeamIntoSide(1, 1);
  const std::string name = teams::ExportManagerFile(1, 1, league_);
  const std::string city = store::Teams(1).City.Str();
  FromTheMenu("ImportMenu(2)", "BBIMPORTCOACHES", [&](QWidget* window) {
    EXPECT_EQ(Find<QLabel>(window, "Label1")->text(), "Manager files: League Folder");
    auto* list = Find<QListWidget>(window, "File1");
    const auto found = list->findItems(QString::fromStdString(name), Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    test::SaveWindowShots(*window);
    dialogs_.yesNoAnswers = {true};
    emit list->itemDoubleClicked(found[0]);
    EXPECT_EQ(dialogs_.shown.back().text, city + " manager is updated.");
    EXPECT_TRUE(list->findItems(QString::fromStdString(name), Qt::MatchExactly).isEmpty());
    EXPECT_TRUE(window->isVisible());
    Find<QPushButton>(window, "Command1")->click();
    EXPECT_FALSE(window->isVisible());
  });
  EXPECT_FALSE(fs::exists(league_ / name));
}

TEST_F(LeagueExchangeWindowsTest, UserZipsAreCreatedForTheChosenTeamsAndInstalledByTheirPrefix) {
  store::CreateDataFolders();
  const fs::path logos = store::Folders().LogoFolder;
  std::vector<std::string> logoNames;
  for (const int team : files::ModTeamList()) {
    if (logoNames.size() == 2) break;
    test::LoadTeamIntoSide(1, team);
    logoNames.push_back(store::Teams(team).LogoFile.Str());
    std::ofstream(logos / logoNames.back()) << "logo " << team;
  }
  const fs::path package = league_ / "Baseball-Logos-Two.zip";
  FromTheMenu("CreateUserImageZipFilesMenu", "BBModToolCreateZips", [&](QWidget* window) {
    auto* teams = Find<QListWidget>(window, "TeamList");
    ASSERT_GE(teams->count(), 2);
    teams->item(0)->setSelected(true);
    teams->item(1)->setSelected(true);
    Find<QLineEdit>(window, "DescriptionText")->setText("Two");
    EXPECT_EQ(Find<QCheckBox>(window, "IncludeCheck(0)")->text(), "Baseball-Logos-Two.zip");
    Find<QCheckBox>(window, "IncludeCheck(0)")->setChecked(true);
    Find<QPushButton>(window, "SaveToLeagueFolderCommand")->click();
    test::SaveWindowShots(*window);
    Find<QPushButton>(window, "CreateZipsCommand")->click();
    EXPECT_EQ(dialogs_.shown.back().title, "Zip Files Created!");
  });
  ASSERT_TRUE(fs::is_regular_file(package));
  for (const std::string& logo : logoNames) fs::remove(logos / logo);
  FromTheMenu("InstallUserImageZipFilesMenu", "BBModToolInstallZips", [&](QWidget* window) {
    Find<QPushButton>(window, "LookInLeagueFolderFolderCommand")->click();
    auto* packages = Find<QListWidget>(window, "ZipFileList");
    const auto found = packages->findItems("Baseball-Logos-Two.zip", Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    found[0]->setSelected(true);
    test::SaveWindowShots(*window);
    Find<QPushButton>(window, "InstallZipsCommand")->click();
    EXPECT_EQ(dialogs_.shown.back().text, "Zips Installed!");
  });
  for (const std::string& logo : logoNames) EXPECT_TRUE(fs::is_regular_file(logos / logo)) << logo;
}

// Victory songs ticked for teams with no song files: the package is
// counted and written empty, and it installs as an empty package. The
// install list holds only the package names that hold ".zip".
TEST_F(LeagueExchangeWindowsTest, AKindWithNoFilesMakesAnEmptyPackageThatInstalls) {
  store::CreateDataFolders();
  const fs::path package = league_ / "Baseball-VictorySongs.zip";
  FromTheMenu("CreateUserImageZipFilesMenu", "BBModToolCreateZips", [&](QWidget* window) {
    auto* teams = Find<QListWidget>(window, "TeamList");
    ASSERT_GE(teams->count(), 2);
    teams->item(0)->setSelected(true);
    teams->item(1)->setSelected(true);
    EXPECT_EQ(Find<QCheckBox>(window, "IncludeCheck(4)")->text(), "Baseball-VictorySongs.zip");
    Find<QCheckBox>(window, "IncludeCheck(4)")->setChecked(true);
    Find<QPushButton>(window, "SaveToLeagueFolderCommand")->click();
    Find<QPushButton>(window, "CreateZipsCommand")->click();
    ASSERT_FALSE(dialogs_.shown.empty());
    EXPECT_EQ(dialogs_.shown.back().text,
              "Zip Files Created: 1\n\nTeams Included: 2\n\nLocation: " + league_.parent_path().string());
  });
  ASSERT_TRUE(fs::is_regular_file(package));
  EXPECT_EQ(fs::file_size(package), 0u);
  std::ofstream(league_ / "Baseball-Logos-Notes.txt") << "notes";
  std::ofstream(league_ / "BASEBALL-LOGOS-readme") << "readme";
  dialogs_.shown.clear();
  FromTheMenu("InstallUserImageZipFilesMenu", "BBModToolInstallZips", [&](QWidget* window) {
    Find<QPushButton>(window, "LookInLeagueFolderFolderCommand")->click();
    auto* packages = Find<QListWidget>(window, "ZipFileList");
    std::vector<std::string> listed;
    for (int row = 0; row < packages->count(); ++row) listed.push_back(packages->item(row)->text().toStdString());
    EXPECT_EQ(listed, std::vector<std::string>{"Baseball-VictorySongs.zip"});
    ASSERT_GE(packages->count(), 1);
    packages->item(0)->setSelected(true);
    test::SaveWindowShots(*window, "empty package");
    Find<QPushButton>(window, "InstallZipsCommand")->click();
    ASSERT_EQ(dialogs_.shown.size(), 1u) << dialogs_.shown.front().text;
    EXPECT_EQ(dialogs_.shown.back().text, "Zips Installed!");
  });
}

// The package windows turn the busy pointer on only once their refusals
// are past: a refusal and "Zips Installed!" show under the ordinary
// pointer, the count of created packages while the pointer is still busy.
TEST_F(LeagueExchangeWindowsTest, ThePackageWindowsShowTheBusyPointerOnlyWhileTheyWork) {
  store::CreateDataFolders();
  std::ofstream(league_ / "Baseball-Logos-Kept.zip").flush();
  const struct Case {
    const char* entry;
    const char* window;
    bool team;   // a team (create) or a package (install) selected
    bool tick;   // a kind ticked (create)
    const char* shown;
    bool busy;
  } kCases[] = {
      {"CreateUserImageZipFilesMenu", "BBModToolCreateZips", false, true, "Please select one or more teams!", false},
      {"CreateUserImageZipFilesMenu", "BBModToolCreateZips", true, false, "Please select zip files to create!", false},
      {"CreateUserImageZipFilesMenu", "BBModToolCreateZips", true, true, "Zip Files Created: 1", true},
      {"InstallUserImageZipFilesMenu", "BBModToolInstallZips", false, false,
       "You must select at least one file to install!", false},
      {"InstallUserImageZipFilesMenu", "BBModToolInstallZips", true, false, "Zips Installed!", false},
  };
  for (const Case& c : kCases) {
    test::PointerNotingDialogs dialogs;
    platform::InstallDialogs(&dialogs);
    FromTheMenu(c.entry, c.window, [&](QWidget* window) {
      if (c.entry == std::string("CreateUserImageZipFilesMenu")) {
        auto* teams = Find<QListWidget>(window, "TeamList");
        teams->clearSelection();
        if (c.team) teams->item(0)->setSelected(true);
        for (int kind = 0; kind < 6; ++kind) {
          Find<QCheckBox>(window, ("IncludeCheck(" + std::to_string(kind) + ")").c_str())->setChecked(c.tick && kind == 4);
        }
        Find<QPushButton>(window, "SaveToLeagueFolderCommand")->click();
        Find<QPushButton>(window, "CreateZipsCommand")->click();
      } else {
        Find<QPushButton>(window, "LookInLeagueFolderFolderCommand")->click();
        auto* packages = Find<QListWidget>(window, "ZipFileList");
        packages->clearSelection();
        const auto found = packages->findItems("Baseball-Logos-Kept.zip", Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        if (c.team) found[0]->setSelected(true);
        Find<QPushButton>(window, "InstallZipsCommand")->click();
      }
    });
    const auto told = std::ranges::find_if(dialogs.busyOver, [&](const auto& shown) {
      return shown.first.starts_with(c.shown);
    });
    ASSERT_NE(told, dialogs.busyOver.end()) << c.shown;
    EXPECT_EQ(told->second, c.busy) << c.shown;
    EXPECT_EQ(dialogs.busyOver.size(), 1u) << c.shown;
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << c.shown;
    platform::InstallDialogs(&dialogs_);
  }
}

// The manager editor's "Export Manager" asks the folder in the Export
// Manager window: "Cancel" exports nothing, the league folder takes the file.
TEST_F(LeagueExchangeWindowsTest, TheManagerEditorExportsIntoTheFolderTheExportManagerChooses) {
  FromTheMenu("MANAGERSMENU", "BBMANAGERform", [&](QWidget* editor) {
    for (const char* button : {"CancelCommand", "ExportToLeagueCommand"}) {
      bool chosen = false;
      platform::ActOnNextModal([&](QWidget* window) {
        chosen = true;
        EXPECT_EQ(window->objectName(), "BBExportManager");
        EXPECT_EQ(window->windowTitle(), "Export Manager");
        test::SaveWindowShots(*window);
        Find<QPushButton>(window, button)->click();
      });
      editor->findChild<QAction*>("ExportManagerMenu")->trigger();
      EXPECT_TRUE(chosen);
      if (std::string(button) == "CancelCommand") {
        EXPECT_EQ(dialogs_.shown.back().text, "Export Canceled!");
      }
    }
    EXPECT_EQ(dialogs_.shown.back().title, "Saved!");
    editor->hide();
  });
  int files = 0;
  for (const auto& entry : fs::directory_iterator(league_)) files += entry.path().extension() == ".MAN" ? 1 : 0;
  EXPECT_EQ(files, 1);
}

class ShownReports : public reports::ReportDisplay {
 public:
  ShownReports() { reports::InstallReportDisplay(this); }
  ~ShownReports() override { reports::InstallReportDisplay(nullptr); }
  void ShowReportModal() override { ++count; }
  int count = 0;
};

class OnlyArial : public platform::FontCatalog {
 public:
  OnlyArial() { platform::InstallFontCatalog(this); }
  ~OnlyArial() override { platform::InstallFontCatalog(nullptr); }
  bool HasFont(std::string_view family) const override { return family == "Arial"; }
};

TEST_F(LeagueExchangeWindowsTest, ModToolsCreateShowAssignAndImportWithMustMatch) {
  store::CreateDataFolders();
  OnlyArial fonts;
  FromTheMenu("BBmTeamReferenceModsMenu", "BBModTools", [&](QWidget* window) {
    EXPECT_EQ(window->windowTitle(), "BBM MOD Team Reference Tools");
    auto* teams = Find<QListWidget>(window, "TeamList");
    ASSERT_GE(teams->count(), 1);
    const int team = files::ModTeamList().front();
    const std::string city = store::Teams(team).City.Str();
    teams->item(0)->setSelected(true);
    Find<QPushButton>(window, "CreateModsCommand")->click();
    auto* mods = Find<QListWidget>(window, "ModFiles");
    ASSERT_EQ(mods->count(), 1);
    EXPECT_TRUE(mods->item(0)->text().startsWith(QString::fromStdString(city)));
    // The mod's font is not on this machine: it shows in Arial.
    files::TeamModRecord mod = files::ReadTeamMod(league_ / mods->item(0)->text().toStdString());
    mod.FontName = "Nowhere Sans";
    files::WriteTeamMod(league_ / mods->item(0)->text().toStdString(), mod);
    mods->setCurrentRow(0);
    emit mods->itemClicked(mods->item(0));
    EXPECT_EQ(Find<QLabel>(window, "HomeColorLabel")->font().family(), "Arial");
    EXPECT_EQ(Find<QLabel>(window, "HomeColorLabel")->text().toStdString(), city);
    EXPECT_TRUE(Find<QLabel>(window, "AbbreviationLabel")->text().startsWith("Abbreviation: "));
    teams->clearSelection();
    teams->item(0)->setSelected(true);
    auto* assign = Find<QPushButton>(window, "AssignToTeamCommand");
    EXPECT_TRUE(assign->isEnabled());
    EXPECT_EQ(assign->text().toStdString(), "Assign Mod To " + platform::UpperCase(city));
    test::SaveWindowShots(*window);
    dialogs_.yesNoAnswers = {true};
    assign->click();
    test::LoadTeamIntoSide(1, team);
    EXPECT_EQ(store::Managers(team).TeamFont.Str(), "Arial");
    // An import where the abbreviation must match and does not finds no file.
    mod.Abbreviation = "ZZZ";
    files::WriteTeamMod(league_ / mods->item(0)->text().toStdString(), mod);
    Find<QCheckBox>(window, "ImportAbbreviationCheck")->setChecked(true);
    ShownReports shown;
    Find<QPushButton>(window, "ImportBBmFilesCommand")->click();
    EXPECT_EQ(shown.count, 1);
    std::ifstream report(league_ / "ZVQ.txt");
    std::string text((std::istreambuf_iterator<char>(report)), {});
    EXPECT_NE(text.find("BBM MOD Import Summary"), std::string::npos);
    EXPECT_NE(text.find(city + ": No files found"), std::string::npos);
  });
}

}  // namespace
}  // namespace zephra::exchange
