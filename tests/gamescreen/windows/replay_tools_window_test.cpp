/*
 * Clicks through the game window's replay list, highlight saving, outcome grid and milestone
 * banner on a prepared demo game. The tests find controls by name, act on them as a user would,
 * and check the widgets, the screen table, the recorded dialogs or the files written. Layout is
 * compared in the table's own units, visibility on the widgets themselves.
 */
#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>

#include "game/state.h"
#include "gamescreen/screen_state.h"
#include "gamescreen/screen_table.h"
#include "gamescreen/windows/demo_game_on_window.h"
#include "gamescreen/windows/game_window/game_window.h"
#include "gamescreen/windows/game_window_test.h"
#include "store/setup/folders_state.h"
#include "store/setup/setup_file.h"
#include "store/setup/setup_state.h"

namespace zephra::gamescreen {
namespace {

class ReplayToolsWindowTest : public GameWindowTest {
 protected:
  // Calls DataTreeTest's setup by name and then builds its own demo game. The screen table is
  // cleared before that game is set up, and PregameSetupDone is set last so that the setup cannot
  // undo it.
  void SetUp() override {
    DataTreeTest::SetUp();
    GameScreen().Clear();
    SetUpDemoGameForWindow(drive_, 1, 41);
    Screen().PregameSetupDone = true;
  }

  // A missing control is reported by name, but null is still returned: GoogleTest's ASSERT macros
  // cannot be used in a function that returns a value.
  template <class T>
  static T* Control(QWidget& window, const char* name) {
    T* control = window.findChild<T*>(name);
    EXPECT_NE(control, nullptr) << name;
    return control;
  }
  // Reads the rectangle from the screen table, not the widget, so the comparisons do not depend on
  // how the window is scaled to pixels.
  static QRect Twips(const char* name) {
    const TwipsRect r = GameScreen().Get(name).Rect;
    return {static_cast<int>(r.Left), static_cast<int>(r.Top), static_cast<int>(r.Width), static_cast<int>(r.Height)};
  }
};

// Before any play the list holds its one entry of dashes; a click on an
// entry hides the frame, as "Hide" does; the menu's frame is the whole box.
TEST_F(ReplayToolsWindowTest, TheReplayFrameShowsTheGameSoFarAndHides) {
  BBPLAYGAME& window = Drawn();
  auto* frame = Control<QWidget>(window, "ReplayFrame");
  auto* list = Control<QListWidget>(window, "PBPlist");
  EXPECT_FALSE(frame->isVisible());
  Control<QPushButton>(window, "ReplayCommand")->click();
  ASSERT_TRUE(frame->isVisible());
  EXPECT_TRUE(frame->autoFillBackground()) << "the play-by-play lines must not show through";
  ASSERT_EQ(list->count(), 1);
  EXPECT_EQ(list->item(0)->text(), "-----------------------");
  EXPECT_EQ(list->parentWidget(), frame);
  EXPECT_EQ(Twips("ReplayFrame").topLeft(), Twips("PbpPicture").topLeft());
  // Opened by the button, the frame is 20 units shorter than the box: a height of 5000 would give
  // 4980. Opened by the menu, it takes the full size.
  EXPECT_EQ(Twips("ReplayFrame").height(), Twips("Picture2Shape").height() - 20);

  // The click goes to the viewport, which receives a list's mouse events and whose coordinates
  // visualItemRect uses.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
  EXPECT_FALSE(frame->isVisible());

  Control<QAction>(window, "VIEWREPLAY")->trigger();
  ASSERT_TRUE(frame->isVisible());
  EXPECT_EQ(list->count(), 1) << "the entry of dashes is not added twice";
  EXPECT_EQ(Twips("ReplayFrame").size(), Twips("Picture2Shape").size());
  auto* hide = Control<QPushButton>(window, "ReplayHideCommand");
  EXPECT_EQ(hide->text(), "Hide");
  EXPECT_TRUE(frame->rect().contains(hide->geometry())) << "the button stays inside the frame";
  hide->click();
  EXPECT_FALSE(frame->isVisible());
}

TEST_F(ReplayToolsWindowTest, SaveHighlightSavesTheShownPlayOnce) {
  BBPLAYGAME& window = Drawn();
  const std::filesystem::path file = store::Folders().LeagueFolder / "Highlights";
  // file_size throws for a file that does not exist, so a missing file counts as 0 bytes.
  const std::uintmax_t before = std::filesystem::exists(file) ? std::filesystem::file_size(file) : 0;
  QAction* save = Control<QAction>(window, "SAVEHIGHLIGHTMENU");
  save->trigger();
  const std::uintmax_t once = std::filesystem::file_size(file);
  EXPECT_GT(once, before);
  save->trigger();
  // An unchanged size shows that the second save added nothing; the second dialog says why.
  EXPECT_EQ(std::filesystem::file_size(file), once);
  ASSERT_EQ(dialogs_.shown.size(), 2u);
  EXPECT_EQ(dialogs_.shown[0].title, "Highlight saved!");
  EXPECT_EQ(dialogs_.shown[1].text, "This highlight has been saved!");
  EXPECT_EQ(dialogs_.shown[1].title, "This highlight has been saved!");
}

// A click on the outcome grid switches its kind and keeps it in the setup file.
TEST_F(ReplayToolsWindowTest, TheOutcomeGridsClickSwitchesItsKind) {
  BBPLAYGAME& window = Drawn();
  store::Setup().AnalysisDisplayType = 0;
  auto* grid = Control<QTableWidget>(window, "ChanceTable");
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, QPoint(2, 2));
  EXPECT_EQ(store::Setup().AnalysisDisplayType, 1);
  // Clears the settings in memory, so the value checked after loading comes from the file.
  store::Setup() = {};
  store::LoadSetupFile();
  EXPECT_EQ(store::Setup().AnalysisDisplayType, 1);
}

TEST_F(ReplayToolsWindowTest, TheMilestoneBannerHidesOnAClick) {
  BBPLAYGAME& window = Drawn();
  GameScreen().SetCaption("MilestoneBanner", "Career Hit #1000");
  GameScreen().SetVisible("MilestoneBanner", true);
  // The table was changed directly, so it must be applied before the banner can appear and take
  // the click.
  window.ApplyTable();
  auto* banner = Control<QWidget>(window, "MilestoneBanner");
  ASSERT_TRUE(banner->isVisible());
  QTest::mouseClick(banner, Qt::LeftButton);
  EXPECT_FALSE(banner->isVisible());
}

}  // namespace
}  // namespace zephra::gamescreen
