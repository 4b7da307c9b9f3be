/*
 * Checks how the stat box settings window shows and stores its choices: font sizes, column
 * headings, the photo option and the one-time note. The window is made directly on a prepared
 * setup record, worked through its controls, and the record is then compared. Some choices are
 * stored on the spot and others are checked after the save button, so where a check stands
 * matters.
 */
#include "gamescreen/windows/settings/stat_box_settings_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "narration/startup_tables.h"
#include "platform/qt/controls/qt_control_array.h"
#include "store/state/game_facts.h"
#include "store/records/league/setup_record.h"
#include "store/setup/edition.h"
#include "store/setup/setup_state.h"
#include "store/state/state.h"
#include "support/recording/recording_dialogs.h"
#include "support/fixtures/store_test.h"

namespace zephra::gamescreen {
namespace {

class StatBoxSettingsWindowTest : public test::StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    narration::LoadNameTables();
    // Set before a window is made, so that files under the data root belong to the fixture's own
    // folder.
    store::Folders().DataRoot = folder_.Path();
    store::SetupRecord& prefs = store::Setup();
    prefs.StatBoxFontSizeChoice0 = 2;
    prefs.StatBoxFontSize = 2;
    prefs.BatterBoxHeadings[1].Set("Avg ");
  }

  test::RecordingDialogs dialogs_;
};

TEST_F(StatBoxSettingsWindowTest, OneStoredFontSizeReadsDifferentlyOnTheTwoLayouts) {
  BBBatterPitcherDisplay window;
  window.show();
  // Both lists are fed the stored value 2; it reads "Large" among the four sizes here and "Medium"
  // among the five of the other layout.
  EXPECT_EQ(platform::FindControl<QComboBox>(&window, "FontSizeList", 0)->currentText(), "Large");
  EXPECT_EQ(platform::FindControl<QComboBox>(&window, "FontSizeList", 0)->count(), 4);
  EXPECT_EQ(platform::FindControl<QComboBox>(&window, "FontSizeList", 1)->currentText(), "Medium");
  EXPECT_EQ(platform::FindControl<QComboBox>(&window, "FontSizeList", 1)->count(), 5);
  // Stored as "Avg " with its blank at the end, shown with the blank in front.
  EXPECT_EQ(platform::FindControl<QLabel>(&window, "BatterColLabel", 1)->text(), " Avg");
}

TEST_F(StatBoxSettingsWindowTest, AColumnChoiceIsStoredAtOnceAndSaveTellsTheNoteOncePerEdition) {
  BBBatterPitcherDisplay window;
  window.show();
  QLabel* column = platform::FindControl<QLabel>(&window, "PitcherColLabel", 3);
  QTest::mouseClick(column, Qt::LeftButton);
  auto* list = window.findChild<QComboBox*>("PitcherColList");
  ASSERT_TRUE(list->isVisible());
  const int none = list->findText("-----");
  ASSERT_EQ(none, 0);
  // Sent by hand, as Qt emits it for a user's choice. The five dashes on screen are stored as
  // four, and the check runs before any save.
  emit list->activated(none);
  EXPECT_EQ(store::Setup().PitcherBoxHeadings[3].Str(), "----");
  EXPECT_EQ(column->text(), "-----");

  platform::FindControl<QCheckBox>(&window, "DisplayInsetPhotoCheck", 1)->setChecked(true);
  window.findChild<QPushButton*>("OkCommand")->click();
  EXPECT_EQ(store::Setup().StatBoxDisplayInsetPhoto2, 1);
  EXPECT_EQ(store::Setup().StatBoxEditionSeen, store::EditionYear);
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_EQ(dialogs_.shown[0].title, "Did You Know?");
  EXPECT_FALSE(window.isVisible());
  window.show();
  window.findChild<QPushButton*>("OkCommand")->click();
  // The count is still 1: the first save stored the edition as seen, so the second one shows no
  // note.
  EXPECT_EQ(dialogs_.shown.size(), 1u);
}

TEST_F(StatBoxSettingsWindowTest, DuringAGameOnlySaveLeavesTheWindow) {
  store::CurrentGameFacts().GameInProgress = true;
  BBBatterPitcherDisplay window;
  window.show();
  window.close();
  EXPECT_TRUE(window.isVisible());
  // The flag is shared state, and once it is cleared the same close() goes through.
  store::CurrentGameFacts().GameInProgress = false;
  window.close();
  EXPECT_FALSE(window.isVisible());
}

}  // namespace
}  // namespace zephra::gamescreen
