/*
 * Opens the windows that pack, install, import and export league files from the main window's
 * menu, works their controls by object name, and checks both the messages and the files left on
 * disk. FromTheMenu is the common path: it books an action for the next modal window and triggers
 * the entry, and the action runs while the entry is still waiting for that window to close. The
 * open league, the folders and the setup are program-wide state, so the fixture opens the demo
 * league anew for each test. Dialogs that note the pointer are used where a message must or must
 * not come under the busy one.
 */
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "narration/startup_tables.h"
#include "platform/dialogs.h"
#include "platform/fonts.h"
#include "platform/libraries/libzip_zip.h"
#include "platform/qt/controls/qt_drive_folder_list.h"
#include "platform/upper_case.h"
#include "platform/qt/qt_modal.h"
#include "reports/report_router.h"
#include "shell/state.h"
#include "shell/windows/main_window.h"
#include "store/league/address_book.h"
#include "store/league/league_tables.h"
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
#include "support/windows/background_texture.h"
#include "support/windows/window_shot.h"
#include "exchange/files/team_mods/team_mods.h"
#include "exchange/windows/games/export_games_model.h"
#include "teams/manager_files/manager_file.h"

namespace zephra::exchange {
namespace {

namespace fs = std::filesystem;

// Reports a missing control under its name; EXPECT is used since ASSERT cannot stand in a function
// that returns a value.
template <class T>
T* Find(QWidget* window, const char* name) {
  T* found = window->findChild<T*>(name);
  EXPECT_NE(found, nullptr) << name;
  return found;
}

// The windows a test must find as they first open.
const std::array<QString, 3> kSessionWindows = {"BBModTools", "BBModToolCreateZips", "BBModToolInstallZips"};

// Each test gets the demo league, open, with a working zip library behind the windows, and none of
// the session windows left by the test before.
class LeagueExchangeWindowsTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    shell::ResetShellState();
    narration::LoadNameTables();
    test::OpenShippedDemoLeague(drive_);
    // Kept with its closing separator: paths with and without one compare unequal, and the
    // expected messages join this string to other text.
    league_ = store::WithTrailingSeparator(store::Folders().LeagueFolder);
    // Saved to disk as well as set, so that LoadRecentLeagues in the install tests reads the demo
    // league back.
    store::DataTree().RecentLeagues[1] = league_.string();
    store::SaveRecentLeagues();
    platform::InstallZip(&zip_);
    // The mod and package windows stay loaded for the session, with their
    // folders, ticks and captions: each test opens them as the first time,
    // whatever another test did with them.
    for (QWidget* kept : QApplication::topLevelWidgets()) {
      // topLevelWidgets gives a list of its own, so deleting a window does not disturb the loop.
      if (std::ranges::find(kSessionWindows, kept->objectName()) != kSessionWindows.end()) delete kept;
    }
  }
  void TearDown() override {
    // The installed library is a member of this fixture and dies with it, so it is taken out
    // first.
    platform::InstallZip(nullptr);
    DataTreeTest::TearDown();
  }

  // The open league's files, as a season package holds them.
  std::vector<fs::path> LeagueFiles() const {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(league_)) {
      if (entry.is_regular_file()) files.push_back(entry.path());
    }
    return files;
  }

  // The main window's entry `entry`, with `act` on the window `name` once it shows.
  void FromTheMenu(const char* entry, const char* name, const std::function<void(QWidget*)>& act) {
    shell::BBMAIN main;
    main.show();
    bool opened = false;
    // Booked before the trigger, because the trigger returns only when the modal window has
    // closed.
    platform::ActOnNextModal([&](QWidget* window) {
      opened = true;
      EXPECT_EQ(window->objectName(), name);
      act(window);
      // Closes the window whenever act has left it open, as after a failed ASSERT, which only
      // returns from act; otherwise the modal loop would go on waiting.
      if (window->isVisible()) window->hide();
    });
    main.findChild<QAction*>(entry)->trigger();
    // Catches an entry that opens nothing, in which case act and all its checks never ran.
    EXPECT_TRUE(opened) << entry;
  }

  platform::LibzipZip zip_;
  fs::path league_;
};

TEST_F(LeagueExchangeWindowsTest, ZipLeagueFilesWritesTheNamedArchiveAndAsksBeforeReplacingIt) {
  test::FixedClock clock(2025, 4, 17);
  const fs::path archive = league_ / "My League 04-17-2025.zip";
  // Both entries lead to the same window. The first pass writes the archive and the second must
  // then find it there, so the order matters.
  for (const char* entry : {"ZIPLEAGUEFILES", "ExportZipLeagueFilesMenu2"}) {
    FromTheMenu(entry, "BBZIPLEAGUEFILES", [&](QWidget* window) {
      EXPECT_EQ(window->windowTitle(), "Zip League Files");
      EXPECT_EQ(Find<QLabel>(window, "ZipExtensionLabel")->text(), " .zip ");
      Find<QPushButton>(window, "LookInLeagueFolderFolderCommand")->click();
      // The label is trimmed and given a closing separator before it is compared, since league_
      // has one.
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
  // The archive is still that of the first pass, as the second was refused; it must hold more than
  // three files, Teamdata among them.
  EXPECT_GT(zip_.ExtractFlat(archive, out).Extracted, 3);
  EXPECT_TRUE(fs::exists(out / "Teamdata"));
}

TEST_F(LeagueExchangeWindowsTest, ZipLeagueFilesHeadsItsListAsksUnderTheOrdinaryPointerAndKeepsTheName) {
  test::FixedClock clock(2025, 4, 17);
  const fs::path archive = league_ / "Pointer.zip";
  // A file of that name brings the overwrite question even when it is no zip at all.
  std::ofstream(archive) << "an older archive";
  test::PointerNotingDialogs dialogs;
  dialogs.yesNoAnswers = {true};
  FromTheMenu("ZIPLEAGUEFILES", "BBZIPLEAGUEFILES", [&](QWidget* window) {
    QAbstractItemModel* games = Find<QTableView>(window, "GameGrid")->model();
    const struct {
      int column;
      const char* header;
    } headers[] = {{1, "Y/N"}, {2, "Game Score"}, {3, "Game Date"}, {4, "Played"}};
    for (const auto& h : headers) {
      EXPECT_EQ(games->headerData(h.column, Qt::Horizontal, Qt::DisplayRole).toString().toStdString(), h.header);
    }
    Find<QPushButton>(window, "LookInLeagueFolderFolderCommand")->click();
    // A name of one blank counts as no name: the window refuses it and stays open for the second
    // try.
    Find<QLineEdit>(window, "Text1")->setText(" ");
    Find<QPushButton>(window, "Command4")->click();
    Find<QLineEdit>(window, "Text1")->setText("Pointer");
    Find<QCheckBox>(window, "RulesCheck")->setChecked(true);
    Find<QPushButton>(window, "Command4")->click();
    EXPECT_FALSE(window->isVisible());
  });
  const std::string saved = "The file 'Pointer.zip' has been saved in the folder " + league_.string();
  const std::string overwrite = archive.string() + " already exists!\r\rOverwrite?";
  // Maps each message to whether the busy pointer was over it. All three are false, the last one
  // too, though it comes after the zipping.
  EXPECT_EQ(dialogs.busyOver, (std::map<std::string, bool>{
                                  {"You must specify a zip file!", false}, {overwrite, false}, {saved, false}}));
  // The zip reopened the league: the rules hold the name as saved.
  EXPECT_EQ(store::League().LeagueRules.LeagueZipName.Str(), "Pointer");
  // In order: the refusal, the overwrite question, the closing message. The question is therefore
  // number 1.
  ASSERT_EQ(dialogs.shown.size(), 3u);
  EXPECT_EQ(dialogs.shown[1].title, "Overwrite");
  EXPECT_EQ(dialogs.shown[1].icon, platform::DialogIcon::Critical);
}

TEST(ZipGamesLookTest, TheZipListReadsItsDatesFromTheLeftAndTheExportListCentresThem) {
  // The two lists agree on column 2 and differ on columns 3 and 4, the date and the played mark.
  const struct {
    const GameListLook* look;
    int column;
    bool left;
  } cases[] = {{&kZipGamesLook, 2, true},     {&kZipGamesLook, 3, true},     {&kZipGamesLook, 4, true},
               {&kExportGamesLook, 2, true}, {&kExportGamesLook, 3, false}, {&kExportGamesLook, 4, false}};
  for (const auto& c : cases) {
    // One empty row is enough, since the alignment is asked by column and not by content.
    ExportGamesModel model(nullptr, *c.look);
    model.SetRows({files::ExportRow{}});
    const auto alignment = model.data(model.index(0, c.column), Qt::TextAlignmentRole).toInt();
    // The value may carry a vertical alignment as well, so only the left bit is looked at.
    EXPECT_EQ((alignment & Qt::AlignLeft) != 0, c.left) << c.column;
  }
}

TEST_F(LeagueExchangeWindowsTest, TheAddressBookListsTheMemberAddedPastFifty) {
  store::LoadAddressBook(store::Teams(1).Season, true);
  for (int entry = 1; entry <= 50; ++entry) {
    store::AddressBooks().AddressBookTeams[entry].InUse = 1;
    store::AddressBooks().AddressBookTeams[entry].MemberName = "Member " + std::to_string(entry);
  }
  // Written out before the window opens, so the window meets a book of 50 whether it reads the
  // file or the tables.
  store::SaveAddressBook();
  FromTheMenu("LEAGUEADDRESSBOOK", "BBLEAGUEADDRESSBOOK", [&](QWidget* window) {
    auto* list = Find<QListWidget>(window, "MemberList");
    EXPECT_EQ(list->count(), 50);
    Find<QPushButton>(window, "AddCommand")->click();
    ASSERT_EQ(list->count(), 51);
    // Rows count from 0, so row 50 is the fifty-first member.
    EXPECT_EQ(list->item(50)->text(), "Noname");
    EXPECT_EQ(Find<QLineEdit>(window, "MemberText")->text(), "Noname");
    Find<QLineEdit>(window, "EmailText")->setText("new@example.org");
    // setText does not raise editingFinished, so the test raises it the way leaving the box would.
    emit Find<QLineEdit>(window, "EmailText")->editingFinished();
    // The tick applies to the member just added, which is still the selected one; hence
    // StatisticianTeam is 51 below.
    Find<QCheckBox>(window, "LeagueStatisticianCheck")->click();
    test::SaveWindowShots(*window);
    Find<QPushButton>(window, "Command2")->click();
    EXPECT_FALSE(window->isVisible());
  });
  // Emptied and read again, so the two values below come from the file and not from what the
  // window left in memory.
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
  const std::vector<fs::path> files = LeagueFiles();
  ASSERT_TRUE(zip_.ZipFiles(seasons / "BB2025 (1).zip", files));
  // Shared by both ways in. It runs the whole course: choose the package, take the proposed
  // folder, confirm, install.
  const auto install = [&](QWidget* window) {
    EXPECT_EQ(window->objectName(), "BBINSTALLSEASON");
    Find<QPushButton>(window, "LookInSeasonsCommand")->click();
    auto* packages = Find<QListWidget>(window, "ZipFileList");
    const auto found = packages->findItems("BB2025 (1).zip", Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    packages->setCurrentItem(found[0]);
    // Setting the current item in code does not raise itemClicked, and it is the click that
    // proposes the folder name.
    emit packages->itemClicked(found[0]);
    // The number in brackets is left out of the proposal: BB2025 (1).zip gives BB2025.
    EXPECT_EQ(Find<QLineEdit>(window, "NewFolderText")->text(), "BB2025");
    test::SaveWindowShots(*window);
    // On the second way in, the folder BB2025 is there already, and this yes lets the install go
    // over it.
    dialogs_.yesNoAnswers = {true};
    Find<QPushButton>(window, "Command1")->click();
    EXPECT_EQ(dialogs_.shown.back().text, "Season Installed!\n\nBB2025");
    EXPECT_FALSE(window->isVisible());
  };
  FromTheMenu("INSTALLSEASON", "BBINSTALLSEASON", install);
  // The installed season is now the open league, so the second install goes over the league in
  // use.
  EXPECT_EQ(store::WithTrailingSeparator(store::Folders().LeagueFolder), store::WithTrailingSeparator(seasons / "BB2025"));
  FromTheMenu("GAMESETUPMENU", "BBSETUPFORM", [&](QWidget* setup) {
    bool opened = false;
    // Booked from inside the setup window's own action, as the install window opens as a second
    // modal on top of it.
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
  const std::vector<fs::path> files = LeagueFiles();
  ASSERT_TRUE(zip_.ZipFiles(seasons / "BB2025 (1).zip", files));
  // This package lies one folder up from the seasons, so it can be listed only after the climb at
  // the end.
  ASSERT_TRUE(zip_.ZipFiles(DataRoot() / "BB2024.zip", files));
  const auto click = [](QListWidget* list, const QString& text) {
    // Matches on the end of the row's text, so it does not matter what a folder row shows before
    // the name.
    const auto found = list->findItems(text, Qt::MatchEndsWith);
    ASSERT_FALSE(found.isEmpty()) << text.toStdString();
    // The click is sent to the viewport, the widget that takes a list's mouse events and in whose
    // coordinates visualItemRect answers.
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
    // Typed key by key, so a shortcut that caught a letter or the blank would show as a missing
    // character.
    QTest::keyClicks(folderName, "Demo Copy");
    EXPECT_EQ(folderName->text(), "Demo Copy");
    test::SaveWindowShots(*window, "typed name");
    dialogs_.yesNoAnswers = {true};
    // Enter in the name box stands for the install button; the yes set above answers a question
    // asked on the way.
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
    // Looked up again after the single click, so that no item is held over from a list the click
    // may have refilled.
    const auto parent = tree->findItems(QString::fromStdString(DataRoot().filename().string()), Qt::MatchEndsWith);
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(parent.front()).center());
    auto* packages = Find<QListWidget>(window, "ZipFileList");
    EXPECT_EQ(packages->findItems("BB2024.zip", Qt::MatchExactly).size(), 1);
    click(packages, "BB2024.zip");
    EXPECT_EQ(Find<QLineEdit>(window, "NewFolderText")->text(), "BB2024");
    test::SaveWindowShots(*window, "data folder");
  });
}

// Installing over a league that is there asks with the error icon, and
// neither the question nor the closing message comes under the busy pointer.
TEST_F(LeagueExchangeWindowsTest, InstallOverALeagueAsksWithTheErrorIconAndEndsUnderTheOrdinaryPointer) {
  store::CreateDataFolders();
  store::LoadSetupFile();
  store::LoadRecentLeagues();
  const fs::path seasons = DataRoot() / "Seasons";
  const std::vector<fs::path> files = LeagueFiles();
  ASSERT_TRUE(zip_.ZipFiles(seasons / "BB2025.zip", files));
  fs::create_directories(seasons / "BB2025");
  // A file that is not in the package, to show at the end that the install adds to the folder and
  // does not empty it first.
  std::ofstream(seasons / "BB2025" / "keep.txt") << "kept";
  test::PointerNotingDialogs dialogs;
  dialogs.yesNoAnswers = {true};
  FromTheMenu("INSTALLSEASON", "BBINSTALLSEASON", [&](QWidget* window) {
    Find<QPushButton>(window, "LookInSeasonsCommand")->click();
    auto* packages = Find<QListWidget>(window, "ZipFileList");
    const auto found = packages->findItems("BB2025.zip", Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    QTest::mouseClick(packages->viewport(), Qt::LeftButton, {}, packages->visualItemRect(found[0]).center());
    Find<QPushButton>(window, "Command1")->click();
  });
  ASSERT_EQ(dialogs.shown.size(), 2u);
  EXPECT_EQ(dialogs.shown.front().text, "Directory already exists, overwrite?");
  EXPECT_EQ(dialogs.shown.front().title, "Directory already exists, overwrite?");
  EXPECT_EQ(dialogs.shown.front().icon, platform::DialogIcon::Critical);
  const std::map<std::string, bool> busyOver{{"Directory already exists, overwrite?", false},
                                             {"Season Installed!\n\nBB2025", false}};
  EXPECT_EQ(dialogs.busyOver, busyOver);
  // The pointer must be back once the window has gone, as well as during the messages.
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  EXPECT_TRUE(fs::exists(seasons / "BB2025" / "keep.txt"));
}

// Each opening starts in the game folder, wherever the last one was left,
// with the package list and the folder name on the program's cream.
TEST_F(LeagueExchangeWindowsTest, EveryOpeningOfInstallSeasonStartsInTheGameFolderOnTheFormColour) {
  store::CreateDataFolders();
  const fs::path seasons = DataRoot() / "Seasons";
  std::vector<fs::path> files{league_ / "Teamdata"};
  ASSERT_TRUE(zip_.ZipFiles(seasons / "BBSeasons.zip", files));
  // One package lies in each of the two folders, so the names listed tell which folder is shown.
  ASSERT_TRUE(zip_.ZipFiles(store::Folders().ProgramFolder / "BBGame.zip", files));
  const auto listed = [](QWidget* window, const char* name) {
    return !Find<QListWidget>(window, "ZipFileList")->findItems(name, Qt::MatchExactly).isEmpty();
  };
  // Leaves the window on the seasons folder, so that the next opening has something to forget.
  FromTheMenu("INSTALLSEASON", "BBINSTALLSEASON", [&](QWidget* window) {
    Find<QPushButton>(window, "LookInSeasonsCommand")->click();
    EXPECT_TRUE(listed(window, "BBSeasons.zip"));
  });
  // The second menu entry opens the same window, and the starting folder must not depend on which
  // one was used.
  FromTheMenu("SeasonInstall2", "BBINSTALLSEASON", [&](QWidget* window) {
    EXPECT_TRUE(listed(window, "BBGame.zip"));
    EXPECT_FALSE(listed(window, "BBSeasons.zip"));
    for (const char* field : {"ZipFileList", "NewFolderText"}) {
      const QColor base = Find<QWidget>(window, field)->palette().color(QPalette::Base);
      EXPECT_EQ(base, QColor(245, 246, 219)) << field << " " << base.name().toStdString();
    }
  });
}

// The package list stands in the file list's order, by name ignoring case,
// and takes a zip or self-extracting file whatever the case of its extension.
TEST_F(LeagueExchangeWindowsTest, ThePackageListStandsByNameIgnoringCase) {
  store::CreateDataFolders();
  // The names cover the rules for extensions: .ZIP in capitals and .exe are taken, .txt is not.
  for (const char* name : {"BB2021.zip", "bb2020.ZIP", "BB2019.exe", "BB2018.txt"}) {
    std::ofstream(store::Folders().ProgramFolder / name) << "x";
  }
  FromTheMenu("INSTALLSEASON", "BBINSTALLSEASON", [&](QWidget* window) {
    auto* packages = Find<QListWidget>(window, "ZipFileList");
    std::vector<std::string> shown;
    for (int row = 0; row < packages->count(); ++row) shown.push_back(packages->item(row)->text().toStdString());
    // By plain character codes bb2020.ZIP would come last, as small letters follow capitals;
    // ignoring case it stands between 2019 and 2021.
    EXPECT_EQ(shown, (std::vector<std::string>{"BB2019.exe", "bb2020.ZIP", "BB2021.zip"}));
  });
}

// "Cancel" and the frame's close discard the window: the next opening is
// loaded afresh, on the program's background picture and with "Display All
// Zip Files" clear.
TEST_F(LeagueExchangeWindowsTest, ACancelledInstallSeasonOpensAfreshOnTheBackgroundPicture) {
  store::CreateDataFolders();
  // The window must be discarded by either way out, so the whole round is run once for each.
  const std::function<void(QWidget*)> cancels[] = {
      [](QWidget* window) { Find<QPushButton>(window, "Command2")->click(); },
      [](QWidget* window) { window->close(); },
  };
  test::PlaceBackgroundTexture();
  for (const auto& cancel : cancels) {
    FromTheMenu("INSTALLSEASON", "BBINSTALLSEASON", [&](QWidget* window) {
      // The tick serves as a mark: had the cancelled window been kept, the next opening would
      // still show it.
      Find<QCheckBox>(window, "ZipDisplayAllZipFilesCheck")->click();
      cancel(window);
      EXPECT_FALSE(window->isVisible());
    });
    FromTheMenu("INSTALLSEASON", "BBINSTALLSEASON", [&](QWidget* window) {
      EXPECT_FALSE(Find<QCheckBox>(window, "ZipDisplayAllZipFilesCheck")->isChecked());
      test::ExpectBackgroundTexture(window);
    });
  }
}

TEST_F(LeagueExchangeWindowsTest, ImportManagersTakesADoubleClickedFileAndStaysOpenUntilOk) {
  test::FixedClock clock(2026, 5, 17);
  test::LoadTeamIntoSide(1, 1);
  // Makes the file to be imported by exporting the manager of the team just loaded; the name
  // returned is what the list must show.
  const std::string name = teams::ExportManagerFile(1, 1, league_);
  const std::string city = store::Teams(1).City.Str();
  FromTheMenu("ImportMenu(2)", "BBIMPORTCOACHES", [&](QWidget* window) {
    EXPECT_EQ(Find<QLabel>(window, "Label1")->text(), "Manager files: League Folder");
    auto* list = Find<QListWidget>(window, "File1");
    const auto found = list->findItems(QString::fromStdString(name), Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    test::SaveWindowShots(*window);
    dialogs_.yesNoAnswers = {true};
    // The double click chooses the file and starts the import; the yes set above lets the manager
    // be updated.
    emit list->itemDoubleClicked(found[0]);
    EXPECT_EQ(dialogs_.shown.back().text, city + " manager is updated.");
    // An imported file leaves the list and, as checked after the window, the league folder too,
    // while the window stays open.
    EXPECT_TRUE(list->findItems(QString::fromStdString(name), Qt::MatchExactly).isEmpty());
    EXPECT_TRUE(window->isVisible());
    Find<QPushButton>(window, "Command1")->click();
    EXPECT_FALSE(window->isVisible());
  });
  EXPECT_FALSE(fs::exists(league_ / name));
}

TEST_F(LeagueExchangeWindowsTest, ImportManagersNamesTheFolderEachShortcutShows) {
  // Copied into a string before the variable is changed, since a pointer from getenv may not
  // survive setenv. Unset and empty both become an empty string here and are put back as unset.
  const std::string old = std::getenv("XDG_DOWNLOAD_DIR") != nullptr ? std::getenv("XDG_DOWNLOAD_DIR") : "";
  // Points the Downloads folder at a path that does not exist; the last argument makes setenv
  // replace a value already there.
  setenv("XDG_DOWNLOAD_DIR", (folder_.Path() / "no Downloads here").c_str(), 1);
  const fs::path root = store::Folders().DataRoot;
  // Run in this order on one window. The Downloads row starts from the game folder and must land
  // in the data root, so the button moves there and does not merely stay where it was.
  const struct {
    const char* button;
    std::string label;
    fs::path shown;
  } cases[] = {
      {"LookInOqsportsDataCommand", "Manager files: " + root.string(), root},
      {"LookInGameCommand", "Manager files: Game Folder", store::Folders().ProgramFolder},
      // No Downloads folder: the data root before it stays.
      {"LookInDownloadsFolderCommand", "Manager files: Downloads", root},
      {"LookInLeagueFolderFolderCommand", "Manager files: League Folder", store::Folders().LeagueFolder},
  };
  FromTheMenu("ImportMenu(2)", "BBIMPORTCOACHES", [&](QWidget* window) {
    platform::DriveFolderList* folders = nullptr;
    for (QWidget* child : window->findChildren<QWidget*>()) {
      // Takes the first folder list among all the window's widgets, to compare the path it really
      // shows and not only the label.
      if (folders == nullptr) folders = dynamic_cast<platform::DriveFolderList*>(child);
    }
    ASSERT_NE(folders, nullptr);
    // A drive that cannot be read.
    auto* drives = Find<QComboBox>(window, "Drive1");
    ASSERT_GT(drives->count(), 0);
    drives->setItemData(0, QString::fromStdString((folder_.Path() / "no such drive").string()));
    dialogs_.shown.clear();
    // Qt raises activated only for a user's choice, so it is emitted here.
    emit drives->activated(0);
    ASSERT_EQ(dialogs_.shown.size(), 1u);
    EXPECT_EQ(dialogs_.shown[0].text, "Device unavailable!");
    EXPECT_EQ(dialogs_.shown[0].title, "Device unavailable!");
    for (const auto& c : cases) {
      Find<QPushButton>(window, c.button)->click();
      EXPECT_EQ(Find<QLabel>(window, "Label1")->text().toStdString(), c.label) << c.button;
      EXPECT_EQ(store::WithTrailingSeparator(folders->Path()), store::WithTrailingSeparator(c.shown)) << c.button;
    }
  });
  // Put back for the tests that follow, as the environment belongs to the whole process.
  if (old.empty()) {
    unsetenv("XDG_DOWNLOAD_DIR");
  } else {
    setenv("XDG_DOWNLOAD_DIR", old.c_str(), 1);
  }
}

TEST_F(LeagueExchangeWindowsTest, UserZipsAreCreatedForTheChosenTeamsAndInstalledByTheirPrefix) {
  store::CreateDataFolders();
  const fs::path logos = store::Folders().LogoFolder;
  std::vector<std::string> logoNames;
  for (const int team : files::ModTeamList()) {
    // Two teams are enough. They are the first two of the list, and the window's rows 0 and 1 are
    // taken to be the same ones.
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
    // The caption is the package name itself, made of the kind, here logos, and the description:
    // Baseball-Logos-, then Two, then .zip.
    EXPECT_EQ(Find<QCheckBox>(window, "IncludeCheck(0)")->text(), "Baseball-Logos-Two.zip");
    Find<QCheckBox>(window, "IncludeCheck(0)")->setChecked(true);
    Find<QPushButton>(window, "SaveToLeagueFolderCommand")->click();
    test::SaveWindowShots(*window);
    Find<QPushButton>(window, "CreateZipsCommand")->click();
    EXPECT_EQ(dialogs_.shown.back().title, "Zip Files Created!");
  });
  ASSERT_TRUE(fs::is_regular_file(package));
  // Removed so that the logos found at the end can only have come out of the package.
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
    // Box 4 is the victory songs. With no description given, the name has no further part after
    // the kind.
    EXPECT_EQ(Find<QCheckBox>(window, "IncludeCheck(4)")->text(), "Baseball-VictorySongs.zip");
    Find<QCheckBox>(window, "IncludeCheck(4)")->setChecked(true);
    Find<QPushButton>(window, "SaveToLeagueFolderCommand")->click();
    Find<QPushButton>(window, "CreateZipsCommand")->click();
    ASSERT_FALSE(dialogs_.shown.empty());
    // league_ ends in a separator, so parent_path takes only that off: for /data/League/ it gives
    // /data/League, not /data.
    EXPECT_EQ(dialogs_.shown.back().text,
              "Zip Files Created: 1\n\nTeams Included: 2\n\nLocation: " + league_.parent_path().string());
  });
  ASSERT_TRUE(fs::is_regular_file(package));
  // The file holds nothing at all, not even the end record of an empty zip archive, and the
  // install must take it all the same.
  EXPECT_EQ(fs::file_size(package), 0u);
  // Two names that begin like a package but hold no .zip, the second in capitals and with no
  // extension; neither may be listed.
  std::ofstream(league_ / "Baseball-Logos-Notes.txt") << "notes";
  std::ofstream(league_ / "BASEBALL-LOGOS-readme") << "readme";
  // Emptied so that the install's own message is the only one counted.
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
  // An empty file will do as a package, as the empty victory songs show in the test above.
  std::ofstream(league_ / "Baseball-Logos-Kept.zip").flush();
  // One row for each message. busy is true only for the count of created packages, which is shown
  // before the pointer is set back.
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
    // Each row has its own recorder, so that busyOver holds only that row's message.
    platform::InstallDialogs(&dialogs);
    FromTheMenu(c.entry, c.window, [&](QWidget* window) {
      if (c.entry == std::string("CreateUserImageZipFilesMenu")) {
        auto* teams = Find<QListWidget>(window, "TeamList");
        // The window keeps its selection and ticks from one row to the next, so each is set anew,
        // off as well as on.
        teams->clearSelection();
        if (c.team) teams->item(0)->setSelected(true);
        for (int kind = 0; kind < 6; ++kind) {
          // All six boxes are set, but only number 4, the victory songs, is ever ticked; its
          // package is counted even with no songs to put in it.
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
    // Compared by its beginning, because the creation message goes on with the teams and the
    // location.
    const auto told = std::ranges::find_if(dialogs.busyOver, [&](const auto& shown) {
      return shown.first.starts_with(c.shown);
    });
    ASSERT_NE(told, dialogs.busyOver.end()) << c.shown;
    EXPECT_EQ(told->second, c.busy) << c.shown;
    // No other text may have been shown, so a refusal did stop the work.
    EXPECT_EQ(dialogs.busyOver.size(), 1u) << c.shown;
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << c.shown;
    // The fixture's recorder goes back in before the one of this row is destroyed.
    platform::InstallDialogs(&dialogs_);
  }
}

// The manager editor's "Export Manager" asks the folder in the Export
// Manager window: "Cancel" exports nothing, the league folder takes the file.
TEST_F(LeagueExchangeWindowsTest, TheManagerEditorExportsIntoTheFolderTheExportManagerChooses) {
  FromTheMenu("MANAGERSMENU", "BBMANAGERform", [&](QWidget* editor) {
    // Cancel runs first, and the single file counted at the end shows that it wrote none.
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

TEST_F(LeagueExchangeWindowsTest, ExportToDownloadsWithNoDownloadsFolderExportsIntoTheSeasonsFolder) {
  const std::string old = std::getenv("XDG_DOWNLOAD_DIR") != nullptr ? std::getenv("XDG_DOWNLOAD_DIR") : "";
  setenv("XDG_DOWNLOAD_DIR", (folder_.Path() / "no Downloads here").c_str(), 1);
  FromTheMenu("MANAGERSMENU", "BBMANAGERform", [&](QWidget* editor) {
    // Here the button alone must close the Export Manager window, as nothing else in this action
    // hides it.
    platform::ActOnNextModal(
        [&](QWidget* window) { Find<QPushButton>(window, "ExportToDownloadsCommand")->click(); });
    editor->findChild<QAction*>("ExportManagerMenu")->trigger();
    editor->hide();
  });
  if (old.empty()) {
    unsetenv("XDG_DOWNLOAD_DIR");
  } else {
    setenv("XDG_DOWNLOAD_DIR", old.c_str(), 1);
  }
  EXPECT_EQ(dialogs_.shown.back().title, "Saved!");
  int files = 0;
  // directory_iterator throws when the folder is missing, so the seasons folder must exist by the
  // time the export is done.
  for (const auto& entry : fs::directory_iterator(store::Folders().DataRoot / store::kSeasonsFolderName)) {
    files += entry.path().extension() == ".MAN" ? 1 : 0;
  }
  EXPECT_EQ(files, 1);
}

// Stands in for the report display while it lives: it counts the calls, so a report opens nothing
// that would wait for the user.
class ShownReports : public reports::ReportDisplay {
 public:
  ShownReports() { reports::InstallReportDisplay(this); }
  ~ShownReports() override { reports::InstallReportDisplay(nullptr); }
  void ShowReportModal() override { ++count; }
  int count = 0;
};

// Makes the machine look as if Arial were its only font, so the outcome does not depend on what is
// installed.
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
    // The file is changed on disk before the click, so that the click shows the mod with the
    // unknown font.
    mod.FontName = "Nowhere Sans";
    files::WriteTeamMod(league_ / mods->item(0)->text().toStdString(), mod);
    mods->setCurrentRow(0);
    emit mods->itemClicked(mods->item(0));
    EXPECT_EQ(Find<QLabel>(window, "HomeColorLabel")->font().family(), "Arial");
    EXPECT_EQ(Find<QLabel>(window, "HomeColorLabel")->text().toStdString(), city);
    EXPECT_TRUE(Find<QLabel>(window, "AbbreviationLabel")->text().startsWith("Abbreviation: "));
    // Assigning needs a selected team; clearing first makes this a real change of selection, now
    // that a mod has been chosen.
    teams->clearSelection();
    teams->item(0)->setSelected(true);
    auto* assign = Find<QPushButton>(window, "AssignToTeamCommand");
    EXPECT_TRUE(assign->isEnabled());
    EXPECT_EQ(assign->text().toStdString(), "Assign Mod To " + platform::UpperCase(city));
    test::SaveWindowShots(*window);
    dialogs_.yesNoAnswers = {true};
    assign->click();
    // Loaded again after the assignment, so that the font compared is the one kept with the team.
    test::LoadTeamIntoSide(1, team);
    // The team gets the substitute, not the name that stands in the mod file.
    EXPECT_EQ(store::Managers(team).TeamFont.Str(), "Arial");
    // An import where the abbreviation must match and does not finds no file.
    mod.Abbreviation = "ZZZ";
    // The rest of the mod still fits the team, but the abbreviation no longer does, and the tick
    // below makes that decisive.
    files::WriteTeamMod(league_ / mods->item(0)->text().toStdString(), mod);
    Find<QCheckBox>(window, "ImportAbbreviationCheck")->setChecked(true);
    ShownReports shown;
    Find<QPushButton>(window, "ImportBBmFilesCommand")->click();
    EXPECT_EQ(shown.count, 1);
    // The report is read from its file in the league folder, as the display above only counts.
    std::ifstream report(league_ / "ZVQ.txt");
    std::string text((std::istreambuf_iterator<char>(report)), {});
    EXPECT_NE(text.find("BBM MOD Import Summary"), std::string::npos);
    EXPECT_NE(text.find(city + ": No files found"), std::string::npos);
  });
}

// The mod tools and both package windows open at their designed shapes,
// 0.9 of the screen's height, or at their designed sizes where that shape
// is wider than the screen; never narrower than their controls need.
TEST_F(LeagueExchangeWindowsTest, TheModAndPackageWindowsOpenAtTheirShapeOnNineTenthsOfTheScreen) {
  const QSize available = QGuiApplication::primaryScreen()->availableSize();
  // The sizes worked out below are meant only for screens up to 2.1 times as wide as they are
  // high.
  ASSERT_LE(available.width(), 2.1 * available.height());
  const int height = static_cast<int>(available.height() * 0.9);
  const struct {
    const char* entry;
    const char* window;
    QSize designed;
  } windows[] = {{"BBmTeamReferenceModsMenu", "BBModTools", {1000, 720}},
                 {"CreateUserImageZipFilesMenu", "BBModToolCreateZips", {820, 600}},
                 {"InstallUserImageZipFilesMenu", "BBModToolInstallZips", {820, 480}}};
  for (const auto& w : windows) {
    SCOPED_TRACE(w.window);
    // With 1000 pixels of free height, height is 900, and the shape 1000 by 720 becomes 900 * 1000
    // / 720 = 1250 wide. On a screen narrower than 1250 the window opens at 1000 by 720 instead.
    const QSize shape(height * w.designed.width() / w.designed.height(), height);
    const QSize fitted = shape.width() <= available.width() ? shape : w.designed;
    FromTheMenu(w.entry, w.window, [&](QWidget* window) {
      // expandedTo takes the larger width and the larger height separately, so the layout's
      // minimum can enlarge either one alone.
      EXPECT_EQ(window->size(), fitted.expandedTo(window->minimumSizeHint()));
    });
  }
}

// A long description lengthens every package caption but not the window:
// it stays on the screen, and each box's tip names its whole package.
TEST_F(LeagueExchangeWindowsTest, ALongDescriptionKeepsCreateUserZipFilesOnTheScreen) {
  const int room = QGuiApplication::primaryScreen()->availableSize().width();
  FromTheMenu("CreateUserImageZipFilesMenu", "BBModToolCreateZips", [&](QWidget* window) {
    const int width = window->width();
    const QString description(60, 'W');
    Find<QLineEdit>(window, "DescriptionText")->setText(description);
    // Each box's new size reaches the window through one layout request per level.
    for (int level = 0; level < 4; ++level) QApplication::processEvents();
    // The hint is checked apart from the width itself, since a layout that needs more room than
    // the old width would push the window wider.
    EXPECT_LE(window->minimumSizeHint().width(), width) << "the controls would widen the window";
    EXPECT_EQ(window->width(), width);
    EXPECT_LE(window->frameGeometry().width(), room);
    // The caption may be cut short on the box, so the tip is where the name can be read in full.
    EXPECT_EQ(Find<QCheckBox>(window, "IncludeCheck(0)")->toolTip(), "Baseball-Logos-" + description + ".zip");
  });
}

// A folder change blanks the display: the colour labels go plain and keep
// their text, the abbreviation and AKA labels lose theirs, the pictures and
// their captions are emptied.
TEST_F(LeagueExchangeWindowsTest, AFolderChangeBlanksTheModDisplayAndKeepsTheLabelsText) {
  store::CreateDataFolders();
  FromTheMenu("BBmTeamReferenceModsMenu", "BBModTools", [&](QWidget* window) {
    Find<QPushButton>(window, "LookInLeagueFolderFolderCommand")->click();
    Find<QListWidget>(window, "TeamList")->item(0)->setSelected(true);
    Find<QPushButton>(window, "CreateModsCommand")->click();
    auto* mods = Find<QListWidget>(window, "ModFiles");
    ASSERT_EQ(mods->count(), 1);
    QTest::mouseClick(mods->viewport(), Qt::LeftButton, {}, mods->visualItemRect(mods->item(0)).center());
    const QString city = Find<QLabel>(window, "HomeColorLabel")->text();
    ASSERT_FALSE(city.isEmpty());
    // Going to another folder is the change that blanks the display, after the mod clicked above
    // has filled it.
    Find<QPushButton>(window, "LookInGameCommand")->click();
    // The home label goes to white on black and the other two to the reverse; the text expected is
    // the city they showed before the change.
    const struct {
      const char* label;
      QColor text;
      QColor back;
    } colours[] = {{"HomeColorLabel", Qt::white, Qt::black}, {"RoadColorLabel", Qt::black, Qt::white},
                   {"ThirdColorLabel", Qt::black, Qt::white}};
    for (const auto& c : colours) {
      auto* label = Find<QLabel>(window, c.label);
      EXPECT_EQ(label->text(), city) << c.label;
      EXPECT_EQ(label->palette().color(QPalette::WindowText), c.text) << c.label;
      EXPECT_EQ(label->palette().color(QPalette::Window), c.back) << c.label;
    }
    EXPECT_EQ(Find<QLabel>(window, "AbbreviationLabel")->text(), "Abbreviation:");
    EXPECT_EQ(Find<QLabel>(window, "AKALabel")->text(), "AKA:");
    for (int i = 0; i < 4; ++i) {
      // The Latin-1 copy of the name lives until the end of the whole expression, which is as long
      // as Find needs it.
      EXPECT_TRUE(Find<QLabel>(window, QString("ModImageNotAvailableLabel(%1)").arg(i).toLatin1())->text().isEmpty());
    }
  });
}

// The mod tools name their folder with its closing separator, ask before
// deleting every mod with the error icon, and say "No Teams Selected!"
// under the ordinary pointer.
TEST_F(LeagueExchangeWindowsTest, ModToolsNameTheirFolderWholeAndAskWithTheErrorIcon) {
  store::CreateDataFolders();
  test::PointerNotingDialogs dialogs;
  dialogs.yesNoAnswers = {false};
  FromTheMenu("BBmTeamReferenceModsMenu", "BBModTools", [&](QWidget* window) {
    Find<QPushButton>(window, "LookInLeagueFolderFolderCommand")->click();
    // The clicks draw out three messages in a fixed order. Import comes first, while the folder
    // still has no mods.
    Find<QPushButton>(window, "ImportBBmFilesCommand")->click();
    Find<QPushButton>(window, "DeSelectAllTeamsCommand")->click();
    // Refused, as no team is selected; the same click after the selection makes the mod that the
    // delete question needs.
    Find<QPushButton>(window, "CreateModsCommand")->click();
    Find<QListWidget>(window, "TeamList")->item(0)->setSelected(true);
    Find<QPushButton>(window, "CreateModsCommand")->click();
    Find<QPushButton>(window, "DeleteAllModsCommand")->click();
  });
  // league_ ends in a separator, so both texts that name the folder show it whole; the first puts
  // it in capitals.
  const struct Said {
    std::string text;
    std::string kind;
    platform::DialogIcon icon;
  } said[] = {
      {"No BBM MOD files Available in " + platform::UpperCase(league_.string()) + "!", "message",
       platform::DialogIcon::Information},
      {"No Teams Selected!", "message", platform::DialogIcon::Information},
      {"Delete all BBM MOD files in " + league_.string() + "?", "yesno", platform::DialogIcon::Critical},
  };
  ASSERT_EQ(dialogs.shown.size(), std::size(said));
  for (std::size_t i = 0; i < std::size(said); ++i) {
    EXPECT_EQ(dialogs.shown[i].text, said[i].text);
    // The title of each of the three messages repeats its text.
    EXPECT_EQ(dialogs.shown[i].title, said[i].text);
    EXPECT_EQ(dialogs.shown[i].kind, said[i].kind) << said[i].text;
    EXPECT_EQ(dialogs.shown[i].icon, said[i].icon) << said[i].text;
    EXPECT_FALSE(dialogs.busyOver[said[i].text]) << said[i].text;
  }
}

TEST_F(LeagueExchangeWindowsTest, TheModAndPackageWindowsShortcutsShowTheSeasonsFolder) {
  const std::string old = std::getenv("XDG_DOWNLOAD_DIR") != nullptr ? std::getenv("XDG_DOWNLOAD_DIR") : "";
  setenv("XDG_DOWNLOAD_DIR", (folder_.Path() / "no Downloads here").c_str(), 1);
  const fs::path seasons = store::Folders().DataRoot / store::kSeasonsFolderName;
  // away first takes the window to the game folder, so that arriving in the seasons folder is owed
  // to button. With Downloads missing, its button must end in the seasons folder too.
  const struct {
    const char* entry;
    const char* window;
    const char* away;  // a shortcut elsewhere first
    const char* button;
  } cases[] = {
      {"BBmTeamReferenceModsMenu", "BBModTools", "LookInGameCommand", "LookInOqsportsDataCommand"},
      {"CreateUserImageZipFilesMenu", "BBModToolCreateZips", "SaveToGameFolderCommand", "SaveToOqsportsDataCommand"},
      {"InstallUserImageZipFilesMenu", "BBModToolInstallZips", "LookInGameCommand", "LookInOqsportsDataCommand"},
      // No Downloads folder: the seasons folder before it stays.
      {"BBmTeamReferenceModsMenu", "BBModTools", "LookInGameCommand", "LookInDownloadsFolderCommand"},
      {"CreateUserImageZipFilesMenu", "BBModToolCreateZips", "SaveToGameFolderCommand",
       "SaveToDownloadsFolderCommand"},
      {"InstallUserImageZipFilesMenu", "BBModToolInstallZips", "LookInGameCommand", "LookInDownloadsFolderCommand"},
      {"INSTALLSEASON", "BBINSTALLSEASON", "LookInGameCommand", "LookInDownloadsFolderCommand"}};
  // Last of the suite: the windows keep the folder a test leaves them on.
  for (const auto& c : cases) {
    FromTheMenu(c.entry, c.window, [&](QWidget* window) {
      Find<QPushButton>(window, c.away)->click();
      Find<QPushButton>(window, c.button)->click();
      platform::DriveFolderList* folders = nullptr;
      for (QWidget* child : window->findChildren<QWidget*>()) {
        if (folders == nullptr) folders = dynamic_cast<platform::DriveFolderList*>(child);
      }
      ASSERT_NE(folders, nullptr) << c.window;
      EXPECT_EQ(folders->Path().string(), seasons.string()) << c.window << " " << c.button;
    });
  }
  // Put back only after the last window, as each of the Downloads rows depends on the changed
  // value.
  if (old.empty()) {
    unsetenv("XDG_DOWNLOAD_DIR");
  } else {
    setenv("XDG_DOWNLOAD_DIR", old.c_str(), 1);
  }
}

}  // namespace
}  // namespace zephra::exchange
