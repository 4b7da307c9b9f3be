/*
 * Opens the player search from the main window's menu and works its buttons, boxes and list. One
 * test opens the card of each listed player, turns through its tabs and compares the league folder
 * byte for byte before and after; the other narrows the list and clears the boxes. FromTheMenu
 * prepares the setup, queues the callback for the search window and closes it afterwards, while
 * each card gets a callback of its own. The expected names are read straight from the player file,
 * so the search is not checked against itself.
 */
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "narration/startup_tables.h"
#include "platform/qt/qt_modal.h"
#include "platform/qt/qt_text.h"
#include "shell/state.h"
#include "shell/main_window.h"
#include "shell/windows/main_window.h"
#include "store/league/teams/team_numbers.h"
#include "store/records/players/player_record.h"
#include "store/records/record_file.h"
#include "store/setup/edition.h"
#include "store/setup/setup_file.h"
#include "store/setup/setup_state.h"
#include "store/setup/folders_state.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"
#include "teams/card/card_state.h"
#include "teams/windows/player_card/player_card_window.h"

namespace zephra::teams {
namespace {

namespace fs = std::filesystem;

constexpr int kTabs = 8;

// Maps each file's full path to its raw bytes; binary mode keeps line endings from being
// translated. Folders are not recorded, so a new empty one would go unnoticed.
std::map<std::string, std::string> FolderContents(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    files[entry.path().string()] = bytes.str();
  }
  return files;
}

// The players the search lists with its boxes empty: the file's players of
// a club or free agents, of a season 1800..2050, with a name.
std::vector<std::string> EveryPlayerName() {
  const store::RecordFile file(store::Folders().LeagueFolder / store::kPlayerFile, store::kPlayerRecordLength);
  std::vector<store::PlayerRecord> players;
  file.ReadAll(file.CountRecordsRounded(), players);
  std::vector<std::string> names;
  for (const store::PlayerRecord& p : players) {
    const bool club = store::IsTeamNumber(p.Team) || p.Team == store::kFreeAgentTeam;
    // One of the two names is enough; with only a last name "Smith" the entry becomes " Smith",
    // with the joining space kept.
    const bool named = !p.FirstName.Str().empty() || !p.LastName.Str().empty();
    if (club && named && p.Season >= 1800 && p.Season <= 2050) names.push_back(p.FirstName.Str() + " " + p.LastName.Str());
  }
  // The names stay in file order, and the card test relies on it: line n of the list must open the
  // card titled with names[n].
  return names;
}

class PlayerSearchWindowTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    shell::ResetShellState();
    narration::LoadNameTables();
    test::OpenShippedDemoLeagueAsLastUsed(drive_);
    ResetPlayerCard();
  }
  void TearDown() override {
    delete BBPLAYER::Existing();
    DataTreeTest::TearDown();
  }

  // Opens "Player Search" from the main window's menu and acts on it.
  void FromTheMenu(const std::function<void(QWidget*)>& act) {
    shell::BBMAIN main;
    main.show();
    shell::ActivateBBMAIN();  // the opening screen's own reading of the league comes first
    // The career hint of this edition was seen before.
    store::Setup().PlayerCardEditionSeen = static_cast<std::int16_t>(store::EditionYear);
    store::SaveSetupFile();
    bool opened = false;
    platform::ActOnNextModal([&](QWidget* shown) {
      opened = true;
      EXPECT_EQ(shown->objectName(), "BBPLAYERSEARCH");
      EXPECT_EQ(shown->windowTitle(), "Player Search");
      act(shown);
      // Runs even when an ASSERT inside `act` fails, since that returns from `act` alone, so the
      // search is still closed.
      shown->findChild<QPushButton*>("Command1")->click();
    });
    main.findChild<QAction*>("PLAYERSEARCHMENU")->trigger();
    ASSERT_TRUE(opened);
  }
};

TEST_F(PlayerSearchWindowTest, EveryPlayerOpensHisCardOnEveryTabAndNoFileChanges) {
  const std::vector<std::string> names = EveryPlayerName();
  // Guards against a nearly empty file, with which the loop below would pass while testing next to
  // nothing.
  ASSERT_GT(names.size(), 100U);
  std::map<std::string, std::string> before;
  FromTheMenu([&](QWidget* search) {
    // Taken here and not at the start of the test, so that anything written while the main window
    // opens the league does not count as a change.
    before = FolderContents(store::Folders().LeagueFolder);
    search->findChild<QPushButton*>("Command2")->click();
    auto* list = search->findChild<QListWidget*>("List1");
    // Must hold before the loop, which uses the list's line number as an index into names.
    ASSERT_EQ(list->count(), static_cast<int>(names.size()));
    for (int line = 0; line < list->count(); ++line) {
      SCOPED_TRACE(platform::FromQString(list->item(line)->text()));
      bool shown = false;
      // Queued anew for each line, as a callback serves only the next window.
      platform::ActOnNextModal([&](QWidget* card) {
        shown = true;
        EXPECT_EQ(card->objectName(), "BBPLAYER");
        EXPECT_EQ(platform::FromQString(card->windowTitle()), names[static_cast<std::size_t>(line)] + " Statistics and Ratings");
        auto* tabs = card->findChild<QTabWidget*>("SSTab1");
        for (int tab = 0; tab < kTabs; ++tab) {
          tabs->setCurrentIndex(tab);
          // A tab page is visible only while it is the current one of a shown card, so this has to
          // be checked before the card closes.
          EXPECT_TRUE(tabs->widget(tab)->isVisible()) << tab;
        }
        card->close();
      });
      emit list->itemDoubleClicked(list->item(line));
      ASSERT_TRUE(shown);
    }
  });
  for (const auto& shown : dialogs_.shown) ADD_FAILURE() << shown.title << ": " << shown.text;
  const std::map<std::string, std::string> after = FolderContents(store::Folders().LeagueFolder);
  for (const auto& [name, bytes] : after) EXPECT_TRUE(before.contains(name) && before.at(name) == bytes) << name;
  // The loop finds changed and added files but not deleted ones: with 10 files before and 9
  // untouched ones after, only the sizes differ.
  EXPECT_EQ(after.size(), before.size());
}

TEST_F(PlayerSearchWindowTest, BoxesNarrowTheListAndClearEmptiesThem) {
  FromTheMenu([](QWidget* search) {
    auto* list = search->findChild<QListWidget*>("List1");
    search->findChild<QPushButton*>("Command2")->click();
    // The count with the boxes untouched is the measure for the narrowed list, which must be
    // shorter but not empty.
    const int everyone = list->count();
    search->findChild<QLineEdit*>("GPtext")->setText("1");
    search->findChild<QComboBox*>("PositionList")->setCurrentIndex(1);
    search->findChild<QPushButton*>("Command2")->click();
    EXPECT_GT(list->count(), 0);
    EXPECT_LT(list->count(), everyone);
    // The earlier two conditions are still set; a last name that nobody has must bring the list
    // down to nothing.
    search->findChild<QLineEdit*>("LastText")->setText("zzzzqq");
    search->findChild<QPushButton*>("Command2")->click();
    EXPECT_EQ(list->count(), 0);
    search->findChild<QPushButton*>("Command3")->click();
    for (const char* box : {"FirstText", "LastText", "Gtext", "GPtext"}) {
      EXPECT_TRUE(search->findChild<QLineEdit*>(box)->text().isEmpty()) << box;
    }
    EXPECT_EQ(search->findChild<QComboBox*>("PositionList")->currentText(), "All");
  });
}

}  // namespace
}  // namespace zephra::teams
