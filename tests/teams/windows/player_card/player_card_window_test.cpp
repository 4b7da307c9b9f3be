/*
 * Opens the player card by a double-click in the roster grid and checks it against the store
 * tables, the files on disk and the pixels it paints. One test walks through a pitcher's and a
 * batter's card, comparing the league folder before and after to show that looking at cards
 * changes no file. The other compares the painted frames with the card's colours. Both work inside
 * a callback on the modal roster and open each card through a shared helper, which nests a second
 * callback. The roster stays open between cards, so selection and cursor carry over from one to
 * the next.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include "game/state.h"
#include "narration/startup_tables.h"
#include "platform/qt/qt_modal.h"
#include "platform/text_helpers.h"
#include "platform/desktop/web_pages.h"
#include "store/state/cursors.h"
#include "store/setup/data_tree_state.h"
#include "store/setup/folders_state.h"
#include "store/setup/recent_leagues.h"
#include "store/state/sides.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"
#include "support/windows/roster_hints_seen.h"
#include "teams/card/card_state.h"
#include "teams/roster/roster_state.h"
#include "teams/roster/roster_tabs.h"
#include "teams/windows/openers.h"
#include "teams/windows/player_card/player_card_window.h"
#include "teams/windows/roster_grid_model.h"
#include "teams/windows/roster_window.h"
#include "teams/windows/roster_colors.h"

namespace zephra::teams {
namespace {

using Files = std::map<std::string, std::string>;

// Reads each regular file directly in the league folder, keyed by file name, and does not go into
// subfolders. Binary mode keeps line endings untranslated, so two snapshots can be compared byte
// for byte.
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

// Takes the place of the web browser for as long as it lives and records the requested addresses,
// so that no real page opens. The destructor uninstalls it, which keeps the platform from holding
// a pointer to a dead object.
struct FakeBrowser : platform::WebBrowser {
  FakeBrowser() { platform::InstallWebBrowser(this); }
  ~FakeBrowser() override { platform::InstallWebBrowser(nullptr); }
  bool OpenPage(const std::string& url) override {
    pages.push_back(url);
    // Reports success, so the caller sees the page as opened.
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
  void TearDown() override {
    delete BBPLAYER::Existing();
    delete BBROSTER::Existing();
    DataTreeTest::TearDown();
  }

  // Looks a child up by type and object name. A missing one is reported under its name, but the
  // null pointer is still returned and the test goes on.
  template <class T>
  static T* Find(QWidget* window, const char* name) {
    T* control = window->findChild<T*>(name);
    EXPECT_NE(control, nullptr) << name;
    return control;
  }
};

// Maps each grid row to the player's slot in the team tables. The rows follow the selected tab, so
// the result holds only until another tab is chosen.
std::vector<int> GridSlots(BBROSTER* roster) {
  std::vector<int> rowSlots;
  for (int row = 0; row < roster->GridModel().rowCount(); ++row) rowSlots.push_back(roster->GridModel().SlotAt(row));
  return rowSlots;
}

// Builds the text expected in the card's player list, last name first with a comma and no space.
// Trailing blanks are trimmed from both names: "Smith  " and "Al " give "Smith,Al".
std::string ListEntry(int slot) {
  const store::PlayerRecord& p = store::Sides().SidePlayers(1, slot);
  return std::string(platform::RightTrimmed(p.LastName.Str())) + "," +
         std::string(platform::RightTrimmed(p.FirstName.Str()));
}

// Opens the card of `row` by a double-click and runs `act` on it.
void DoubleClickRow(QTableView* grid, int row, const std::function<void(QWidget*)>& act) {
  // Stays false if no card opens, in which case the checks in `act` were not run either.
  bool shown = false;
  platform::ActOnNextModal([&](QWidget* card) {
    act(card);
    shown = true;
  });
  // The signal stands in for the mouse, so the row need not be in view. The callback must close
  // the card for this call to return.
  emit grid->doubleClicked(grid->model()->index(row, 2));
  EXPECT_TRUE(shown);
}

TEST_F(PlayerCardWindowTest, ADoubleClickInTheRosterOpensTheCardAndItWritesNothing) {
  FakeBrowser browser;
  bool checked = false;
  platform::ActOnNextModal([&](QWidget* window) {
    auto* roster = static_cast<BBROSTER*>(window);
    auto* grid = Find<QTableView>(window, "RosterGrid");
    // Taken after the roster has opened, so anything written while opening it is not held against
    // the card.
    const Files before = LeagueFiles();

    // The pitchers' view: the list steps through its rows, a pitcher opens on "Pitching".
    roster->SelectTab("Pitchers");
    const std::vector<int> rowSlots = GridSlots(roster);
    // The click further down goes to list entry 4, the fifth, so five rows are needed.
    ASSERT_GE(rowSlots.size(), 5u);
    DoubleClickRow(grid, 0, [&](QWidget* card) {
      auto* list = Find<QListWidget>(card, "PlayerList");
      ASSERT_EQ(list->count(), static_cast<int>(rowSlots.size()));
      for (int row = 0; row < list->count(); ++row) {
        EXPECT_EQ(list->item(row)->text().toStdString(), ListEntry(rowSlots[static_cast<std::size_t>(row)])) << row;
      }
      auto* tabs = Find<QTabWidget>(card, "SSTab1");
      EXPECT_EQ(tabs->currentIndex(), 1) << "a pitcher opens on Pitching";
      QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(4)).center());
      // A click in the list must move the shared cursor too, not just the highlighted entry.
      EXPECT_EQ(store::Cursor().PlayerSlot, rowSlots[4]);
      const store::PlayerRecord& fifth = store::Sides().SidePlayers(1, rowSlots[4]);
      const QString last = QString::fromStdString(std::string(platform::RightTrimmed(fifth.LastName.Str())));
      EXPECT_NE(Find<QLabel>(card, "PLAYERLABEL")->text().indexOf(last), -1);
      EXPECT_EQ(tabs->currentIndex(), 1) << "the open tab stays";
      // Every shown rating row lies inside the grid, tall enough for its text.
      auto* ratings = Find<QTableWidget>(card, "RatingsGrid");
      for (int row = 0; row < ratings->rowCount(); ++row) {
        if (ratings->isRowHidden(row)) continue;
        // The row's bottom edge, its top plus its height, may not pass the viewport's height: a
        // row at 180 that is 20 tall needs at least 200.
        EXPECT_LE(ratings->rowViewportPosition(row) + ratings->rowHeight(row), ratings->viewport()->height()) << row;
        EXPECT_LE(ratings->fontMetrics().height(), ratings->rowHeight(row)) << row;
      }
      auto* internet = Find<QPushButton>(card, "InternetCommand");
      EXPECT_EQ(internet->text(), last + " on the Web");
      internet->click();
      ASSERT_EQ(browser.pages.size(), 1u);
      // rfind with start position 0 can match only at the beginning, which makes this a prefix
      // test.
      EXPECT_EQ(browser.pages[0].rfind("https://", 0), 0u);
      EXPECT_EQ(browser.pages[0].find(' '), std::string::npos) << "the query is encoded";
      Find<QPushButton>(card, "Command1")->click();
    });
    // The check is made after the card's own button has closed it, with the roster still open.
    EXPECT_FALSE(BBPLAYER::Instance().isVisible());

    // The batters' view: a batter opens on "Batting" with his season lines.
    roster->SelectTab("Batters");
    // Row 0 now stands for a batter, as the tab change gave the grid new rows.
    DoubleClickRow(grid, 0, [&](QWidget* card) {
      EXPECT_EQ(Find<QTabWidget>(card, "SSTab1")->currentIndex(), 0);
      EXPECT_EQ(Find<QListWidget>(card, "PlayerList")->currentRow(), 0) << "the shown player's row, not the last click's";
      auto* batting = Find<QTableWidget>(card, "BATgrid");
      EXPECT_EQ(batting->item(0, 20)->text(), "Avg");
      EXPECT_EQ(batting->item(2, 0)->text(), "Replay");
      EXPECT_FALSE(batting->item(1, 3)->text().isEmpty()) << "his real at-bats";
      Find<QPushButton>(card, "Command1")->click();
    });
    const Files after = LeagueFiles();
    // at() throws if a file from the first snapshot is gone. Comparing inside EXPECT_TRUE keeps
    // the raw bytes out of a failure message, which names just the file.
    for (const auto& [file, bytes] : before) EXPECT_TRUE(after.at(file) == bytes) << file;
    checked = true;
    window->close();
  });
  OpenBBROSTER();
  EXPECT_TRUE(checked);
}

// The position stands in a frame of the team's text colour, clear of its text;
// the picture in a frame of its background colour.
TEST_F(PlayerCardWindowTest, ThePositionAndThePictureStandInFramesOfTheTeamsColours) {
  bool checked = false;
  platform::ActOnNextModal([&](QWidget* window) {
    static_cast<BBROSTER*>(window)->SelectTab("Batters");
    DoubleClickRow(Find<QTableView>(window, "RosterGrid"), 0, [&](QWidget* card) {
      auto* label = Find<QLabel>(card, "PositionLabel");
      ASSERT_TRUE(label->isVisible());
      const CardColors& colors = PlayerCard().Colors;
      // With equal colours the pixel checks below could not tell the frame from its filling.
      ASSERT_NE(colors.AccentBorder, colors.AccentFill);
      // grab() paints the widget into a pixmap, so the test reads what is drawn and not the style
      // settings.
      const QImage image = label->grab().toImage();
      const int middle = image.height() / 2;
      EXPECT_EQ(image.pixelColor(0, middle), ColorFromBgr(colors.AccentBorder)) << "the frame's left side";
      EXPECT_EQ(image.pixelColor(image.width() - 1, middle), ColorFromBgr(colors.AccentBorder)) << "its right side";
      EXPECT_EQ(image.pixelColor(image.width() / 2, 0), ColorFromBgr(colors.AccentBorder)) << "its top";
      // Three pixels in from the left the frame must have ended and the text not yet begun.
      EXPECT_EQ(image.pixelColor(3, middle), ColorFromBgr(colors.AccentFill)) << "clear of the text inside";
      const QImage picture = Find<QLabel>(card, "PlayerImage")->grab().toImage();
      EXPECT_EQ(picture.pixelColor(0, picture.height() / 2), ColorFromBgr(colors.AccentFill)) << "the picture's frame";
      // The bottom edge is sampled as well as the left one; the last pixel row is the height minus
      // one.
      EXPECT_EQ(picture.pixelColor(picture.width() / 2, picture.height() - 1), ColorFromBgr(colors.AccentFill));
      Find<QPushButton>(card, "Command1")->click();
    });
    checked = true;
    window->close();
  });
  OpenBBROSTER();
  EXPECT_TRUE(checked);
}

}  // namespace
}  // namespace zephra::teams
