/*
 * Opens the player card with real mouse double-clicks on the roster grid and checks its list,
 * labels, tabs and web button. The roster is first put on a tab that lists exactly twelve players,
 * and the slots of those rows become the reference for the card's own list. A second card is then
 * opened on a pitcher found among the same rows, to check the tab it starts on. Around the first
 * card the league folder is read twice, to show that viewing and stepping through players writes
 * nothing.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <fstream>
#include <map>
#include <sstream>

#include "game/state.h"
#include "narration/startup_tables.h"
#include "platform/qt/qt_modal.h"
#include "platform/text_helpers.h"
#include "platform/web_pages.h"
#include "store/cursors.h"
#include "store/setup/data_tree_state.h"
#include "store/setup/folders_state.h"
#include "store/setup/recent_leagues.h"
#include "store/sides.h"
#include "support/data_tree_test.h"
#include "support/demo_league.h"
#include "support/roster_hints_seen.h"
#include "teams/card/card_state.h"
#include "teams/roster/roster_state.h"
#include "teams/roster/roster_tabs.h"
#include "teams/windows/openers.h"
#include "teams/windows/player_card_window.h"
#include "teams/windows/roster_grid_model.h"
#include "teams/windows/roster_window.h"

namespace zephra::teams {
namespace {

using Files = std::map<std::string, std::string>;

// Gives the whole content of each regular file in the league folder under its name. Subfolders are
// skipped, and binary reading makes the comparison exact to the byte.
Files LeagueFiles() {
  Files files;
  for (const auto& entry : std::filesystem::directory_iterator(store::Folders().LeagueFolder)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    files[entry.path().filename().string()] = bytes.str();
  }
  return files;
}

// Installs itself on construction and removes itself on destruction, so it must outlive each click
// that can open a page. The test therefore creates it before the roster.
struct FakeBrowser : platform::WebBrowser {
  FakeBrowser() { platform::InstallWebBrowser(this); }
  ~FakeBrowser() override { platform::InstallWebBrowser(nullptr); }
  bool OpenPage(const std::string& url) override {
    pages.push_back(url);
    return true;
  }
  std::vector<std::string> pages;
};

class PlayerCardWindowTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    narration::LoadNameTables();
    test::OpenShippedDemoLeague(drive_);
    store::DataTree().RecentLeagues[1] = store::Folders().LeagueFolder.string();
    store::SaveRecentLeagues();
    test::MarkRosterHintsSeen();
    game::Game().GameInProgress = false;
    store::Cursor().CurrentTeam = 1;
    ResetPlayerCard();
  }
  // Both windows go while the base fixture's data is still in place.
  void TearDown() override {
    delete BBPLAYER::Existing();
    delete BBROSTER::Existing();
    DataTreeTest::TearDown();
  }

  // Fails the test with the control's name if it is not found, yet returns the null pointer
  // without stopping.
  template <class T>
  static T* Find(QWidget* window, const char* name) {
    T* control = window->findChild<T*>(name);
    EXPECT_NE(control, nullptr) << name;
    return control;
  }
};

// The roster's tab whose grid lists twelve players.
bool SelectTwelveRows(BBROSTER* roster, QTableView* grid) {
  // Tries the tabs in caption order and leaves the roster on the first match. The grid must also
  // be visible, because a tab may hide it while its model still has rows. When none fits, the last
  // tab stays selected and the result is false.
  for (const std::string_view caption : kRosterTabCaptions) {
    roster->SelectTab(caption);
    if (grid->isVisible() && grid->model()->rowCount() == 12) return true;
  }
  return false;
}

TEST_F(PlayerCardWindowTest, ADoubleClickInTheRosterOpensTheCardAndItWritesNothing) {
  FakeBrowser browser;
  bool shown = false;
  platform::ActOnNextModal([&](QWidget* window) {
    auto* roster = static_cast<BBROSTER*>(window);
    auto* grid = Find<QTableView>(window, "RosterGrid");
    ASSERT_TRUE(SelectTwelveRows(roster, grid));
    const Files before = LeagueFiles();
    std::vector<int> rowSlots;
    for (int row = 0; row < 12; ++row) rowSlots.push_back(roster->GridModel().SlotAt(row));
    // Remains -1 until a pitcher is found, which also ends the loop at the first one.
    int pitcherRow = -1;
    for (int row = 0; row < 12 && pitcherRow < 0; ++row) {
      const store::PlayerRecord& p = store::Sides().SidePlayers(1, rowSlots[static_cast<std::size_t>(row)]);
      // A player's main position is the one with the most games. The strict comparison lets the
      // lower number win a tie, and a player without games stays at 0. With 20 games at position 1
      // and 20 at position 7 he counts as a 1, a pitcher.
      int most = 0, position = 0;
      for (int pos = 1; pos <= 9; ++pos) {
        if (p.Fielding(pos, 1).G > most) {
          most = p.Fielding(pos, 1).G;
          position = pos;
        }
      }
      if (position == 1) pitcherRow = row;
    }
    platform::ActOnNextModal([&](QWidget* card) {
      auto* list = Find<QListWidget>(card, "PlayerList");
      ASSERT_EQ(list->count(), 12);
      for (int row = 0; row < 12; ++row) {
        const store::PlayerRecord& p = store::Sides().SidePlayers(1, rowSlots[static_cast<std::size_t>(row)]);
        const std::string expected = std::string(platform::RightTrimmed(p.LastName.Str())) + "," +
                                     std::string(platform::RightTrimmed(p.FirstName.Str()));
        EXPECT_EQ(list->item(row)->text().toStdString(), expected) << row;
      }
      auto* tabs = Find<QTabWidget>(card, "SSTab1");
      auto* name = Find<QLabel>(card, "PLAYERLABEL");
      // The tab is set by hand, since the first row may be a pitcher, whose card opens on another
      // one. The check after the click then has a known starting point.
      tabs->setCurrentIndex(0);
      // Entry 4 is the fifth row, so the cursor must end on the slot remembered for that row.
      QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(4)).center());
      EXPECT_EQ(store::Cursor().PlayerSlot, rowSlots[4]);
      const store::PlayerRecord& fifth = store::Sides().SidePlayers(1, rowSlots[4]);
      EXPECT_NE(name->text().indexOf(QString::fromStdString(std::string(platform::RightTrimmed(fifth.LastName.Str())))), -1);
      EXPECT_EQ(tabs->currentIndex(), 0) << "the open tab stays";
      auto* batting = Find<QTableWidget>(card, "BATgrid");
      EXPECT_EQ(batting->item(2, 0)->text(), "Replay");
      auto* internet = Find<QPushButton>(card, "InternetCommand");
      internet->click();
      ASSERT_EQ(browser.pages.size(), 1u);
      EXPECT_EQ(browser.pages[0].rfind("https://", 0), 0u);
      EXPECT_EQ(browser.pages[0].find(' '), std::string::npos);
      Find<QPushButton>(card, "Command1")->click();
      // Set last, so a fatal failure earlier in the callback leaves it false.
      shown = true;
    });
    const QModelIndex cell = grid->model()->index(0, 2);
    // visualRect is in viewport coordinates, hence the viewport as target. The callback above must
    // already be registered, as the double-click returns only after the card is closed.
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
    EXPECT_TRUE(shown);
    EXPECT_FALSE(BBPLAYER::Instance().isVisible());
    const Files after = LeagueFiles();
    // Each file of the first snapshot must still exist, or at() throws, and must hold the same
    // bytes.
    for (const auto& [file, bytes] : before) EXPECT_TRUE(after.at(file) == bytes) << file;

    if (pitcherRow >= 0) {
      bool pitching = false;
      platform::ActOnNextModal([&](QWidget* card) {
        // The result is kept in a flag that starts false, so a card that does not open fails the
        // check as well.
        pitching = Find<QTabWidget>(card, "SSTab1")->currentIndex() == 1;
        Find<QPushButton>(card, "Command1")->click();
      });
      const QModelIndex pitcherCell = grid->model()->index(pitcherRow, 2);
      QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(pitcherCell).center());
      EXPECT_TRUE(pitching) << "a pitcher opens on Pitching";
    } else {
      // Without a pitcher the second half cannot run, and that counts as a failure instead of
      // passing silently.
      ADD_FAILURE() << "no pitcher among the twelve rows";
    }
    window->close();
  });
  OpenBBROSTER();
  EXPECT_TRUE(shown);
}

}  // namespace
}  // namespace zephra::teams
