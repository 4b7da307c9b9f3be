/*
 * Works the player editor through its widgets and checks what saving, cancelling and reopening do
 * to the player's data. A fixture helper opens the roster, highlights the first pitcher, triggers
 * the menu entry and passes the editor and the player's slot to the test's own function. That
 * function runs while both modal windows are open. What it changes is then checked in the store
 * tables, or in the player file after the roster has been left through its button.
 */
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "narration/startup_tables.h"
#include "platform/qt/qt_modal.h"
#include "store/state/cursors.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/records/players/player_record.h"
#include "store/records/record_file.h"
#include "store/setup/edition.h"
#include "store/setup/folders_state.h"
#include "store/state/sides.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"
#include "support/windows/roster_hints_seen.h"
#include "support/windows/window_shot.h"
#include "teams/roster/roster_state.h"
#include "teams/roster/roster_tabs.h"
#include "teams/windows/openers.h"
#include "teams/windows/player_edit/player_edit_window.h"
#include "teams/windows/roster_grid_model.h"
#include "teams/windows/roster_window.h"

// The player editor as a person reaches it: the roster's "Modify Player
// Information" on a highlighted player of team 1 of the demo league.
namespace zephra::teams {
namespace {

constexpr int kTeam = 1;

class PlayerEditWindowTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    narration::LoadNameTables();
    test::OpenShippedDemoLeague(drive_);
    test::MarkRosterHintsSeen();
    store::Cursor().CurrentTeam = kTeam;
    store::League().LeagueRules.RosterWarningSeason = store::EditionYear;
  }
  // The roster window is deleted before the base fixture removes the data it was opened on.
  void TearDown() override {
    delete BBROSTER::Existing();
    DataTreeTest::TearDown();
  }

  // On the roster, the first pitcher highlighted and the editor opened on
  // him; `act` works the editor. Leaves the roster by its "Ok".
  void EditFirstPitcher(const std::function<void(QWidget*, int)>& act) {
    platform::ActOnNextModal([&](QWidget* window) {
      auto* roster = static_cast<BBROSTER*>(window);
      roster->SelectTab(kRosterTabCaptions[kPitchersTab]);
      const int slot = roster->GridModel().SlotAt(0);
      // Slots of real players start above 0, so this stops the helper before it edits an empty
      // row.
      ASSERT_GT(slot, 0);
      // The menu entry works on the highlighted player, so the row has to be current before it is
      // triggered.
      roster->Grid()->setCurrentIndex(roster->GridModel().index(0, 1));
      bool opened = false;
      platform::ActOnNextModal([&](QWidget* editor) {
        opened = true;
        EXPECT_EQ(editor->objectName(), "BBModifyPlayer");
        act(editor, slot);
        // A test may leave the editor open, and the trigger below returns only once it is closed.
        if (editor->isVisible()) editor->hide();
      });
      roster->findChild<QAction*>("ModifyPlayerMenu")->trigger();
      EXPECT_TRUE(opened);
      // Leaving by this button, and not by closing the window, is what the check of the player
      // file relies on.
      roster->findChild<QPushButton*>("Command1")->click();
      if (roster->isVisible()) roster->hide();
    });
    OpenBBROSTER();
  }
};

TEST_F(PlayerEditWindowTest, ASavedChangeIsInThePlayerFileOnceTheRosterIsLeft) {
  // Filled in while the editor is open and used after all windows have closed; 0 means the
  // callback did not get that far.
  int number = 0;
  EditFirstPitcher([&number](QWidget* editor, int slot) {
    const store::PlayerRecord& p = store::Sides().SidePlayers(1, slot);
    // The roster entry for the slot is the player's record number, which finds him in the file
    // later.
    number = store::Teams(kTeam).Roster[slot];
    EXPECT_EQ(editor->windowTitle().toStdString(), "Modify " + p.FirstName.Str() + " " + p.LastName.Str());
    EXPECT_TRUE(editor->findChild<QComboBox*>("FastballSpeedList")->isEnabled()) << "he has pitched";
    editor->findChild<QLineEdit*>("ShortNameText")->setText("noname");
    editor->findChild<QLineEdit*>("NicknameText")->setText("Ace");
    // An empty uniform is no error: it is stored as 101, as the last check shows.
    editor->findChild<QLineEdit*>("UniformText")->setText("");
    // The list index and the stored value differ by 100, so index 7 must come back as 107.
    editor->findChild<QComboBox*>("SBjumpList")->setCurrentIndex(7);
    zephra::test::SaveWindowShots(*editor);
    editor->findChild<QPushButton*>("SaveCommand")->click();
    EXPECT_FALSE(editor->isVisible());
  });
  ASSERT_GT(number, 0);
  // Reads the record from disk and not from the tables in memory, which would show the change even
  // if nothing had been written.
  const auto stored = store::RecordFile(store::Folders().LeagueFolder / store::kPlayerFile, store::kPlayerRecordLength)
                          .Read<store::PlayerRecord>(number);
  // The "noname" typed above is not kept as it stands; the stored short name is the last name.
  EXPECT_EQ(stored.ShortName.Str(), stored.LastName.Str());
  EXPECT_EQ(stored.SBJump, 107);
  EXPECT_EQ(stored.Uniform, 101);
}

TEST_F(PlayerEditWindowTest, PlateMusicOpensThePlayersWalkUpMusicAndCancelKeepsNothing) {
  EditFirstPitcher([](QWidget* editor, int slot) {
    const store::PlayerRecord& p = store::Sides().SidePlayers(1, slot);
    // A copy, because `p` refers to the live record and would follow any change made to it.
    const std::string first = p.FirstName.Str();
    // Typed but not saved, so that the return from the music window has something to discard.
    editor->findChild<QLineEdit*>("FirstNameText")->setText("Changed");
    std::string music;
    platform::ActOnNextModal([&music](QWidget* w) {
      // Name and title are joined so that one comparison covers both. The title must use the
      // stored first name, not the one just typed.
      music = w->objectName().toStdString() + ": " + w->windowTitle().toStdString();
      w->hide();
    });
    editor->findChild<QPushButton*>("PlateMusicCommand")->click();
    EXPECT_EQ(music, "BBPlateMusic: " + first + " " + p.LastName.Str() + " Plate Music");
    EXPECT_EQ(editor->findChild<QLineEdit*>("FirstNameText")->text().toStdString(), first)
        << "shown again from the tables when the music window closes";
    editor->findChild<QPushButton*>("CancelCommand")->click();
    EXPECT_EQ(store::Sides().SidePlayers(1, slot).FirstName.Str(), first);
  });
}

TEST_F(PlayerEditWindowTest, AStoredClutchOffTheRuleShowsTheSuggestionInRed) {
  EditFirstPitcher([](QWidget* editor, int slot) {
    store::PlayerRecord& p = store::Sides().SidePlayers(1, slot);
    // Moves the stored value one step so that it no longer fits: 4 becomes 5, and 10 goes round to
    // 0 to stay in range.
    p.ClutchPitching = static_cast<std::uint8_t>(p.ClutchPitching == 10 ? 0 : p.ClutchPitching + 1);
    p.ClutchLocked = 0;
    // The open editor was filled before the change, so it is hidden and opened again to read the
    // altered record.
    editor->hide();
    platform::ActOnNextModal([slot](QWidget* again) {
      auto* label = again->findChild<QLabel*>("ClutchLabel");
      EXPECT_TRUE(label->text().startsWith("Clutch(")) << label->text().toStdString();
      EXPECT_TRUE(label->styleSheet().contains("red"));
      // Saved without touching the clutch row, so the lock cleared above has to stay 0.
      again->findChild<QPushButton*>("SaveCommand")->click();
      EXPECT_EQ(store::Sides().SidePlayers(1, slot).ClutchLocked, 0) << "only a changed row locks it";
    });
    OpenBBModifyPlayer();
  });
}

}  // namespace
}  // namespace zephra::teams
