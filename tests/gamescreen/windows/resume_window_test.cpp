/*
 * Opens the resume list on a folder of made-up saves and checks what picking, deleting and
 * cancelling leave behind. Each test registers its actions with ActOnNextModal before opening the
 * window, since they run while it is up. The outcome is then read from the box file name, the
 * game-in-progress flag, the recorded dialogs and the folder itself.
 */
#include "gamescreen/windows/game_setup/resume_window.h"

#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "game/state.h"
#include "gamescreen/windows/game_setup/openers.h"
#include "platform/qt/qt_modal.h"
#include "postgame/state.h"
#include "store/setup/folders_state.h"
#include "support/fixtures/data_tree_test.h"

namespace zephra::gamescreen {
namespace {

namespace fs = std::filesystem;

class ResumeWindowTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    fs::create_directories(folder_.Path() / "league");
    store::Folders().LeagueFolder = folder_.Path() / "league";
    // The contents are all the same filler, so size is what separates the usable save of 180000
    // bytes from the refused one of 500.
    Write("May-1 Rivertown at Lakeview  Current Play.hal", 180000);
    Write("Apr-9 Rivertown at Lakeview  Current Play.hal", 500);
    Write("Previous Play.hal", 20000);
    // Starts out true so that the cancel test can see it become false.
    game::Game().GameInProgress = true;
  }

  // Binary mode keeps the file at exactly the given size, and the stream closes on return, before
  // the window reads the folder.
  static void Write(const std::string& name, std::size_t bytes) {
    std::ofstream out(store::Folders().LeagueFolder / name, std::ios::binary);
    out << std::string(bytes, 'x');
  }

  static QListWidgetItem* Entry(QListWidget* list, const QString& text) {
    const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
    return found.isEmpty() ? nullptr : found.front();
  }
};

// The list shows the league's saves (the stray name-less save removed); a
// short save is refused with the list kept open, a usable one is picked.
TEST_F(ResumeWindowTest, ADoubleClickPicksAUsableSave) {
  QStringList shown;
  platform::ActOnNextModal([&](QWidget* window) {
    auto* list = window->findChild<QListWidget*>("List1");
    ASSERT_NE(list, nullptr);
    for (int row = 0; row < list->count(); ++row) shown << list->item(row)->text();
    // Emits the list's signal directly, so no mouse position or double-click timing is involved.
    emit list->itemDoubleClicked(Entry(list, "Apr-9 Rivertown at Lakeview  Current Play.hal"));
    EXPECT_TRUE(window->isVisible()) << "a short save keeps the list open";
    emit list->itemDoubleClicked(Entry(list, "May-1 Rivertown at Lakeview  Current Play.hal"));
  });
  OpenBBRESUMEGAME();
  EXPECT_EQ(shown, (QStringList{"Apr-9 Rivertown at Lakeview  Current Play.hal",
                                "May-1 Rivertown at Lakeview  Current Play.hal"}));
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_EQ(dialogs_.shown[0].text, "Game unavailable!");
  // The picked save is handed on through this name; after a cancel it stays empty.
  EXPECT_EQ(postgame::Box().BoxFileName, "May-1 Rivertown at Lakeview  Current Play.hal");
  EXPECT_FALSE(fs::exists(store::Folders().LeagueFolder / "Previous Play.hal"));
}

TEST_F(ResumeWindowTest, DeletingSelectedSavesAndLeaving) {
  platform::ActOnNextModal([&](QWidget* window) {
    auto* list = window->findChild<QListWidget*>("List1");
    // Row 0 is the "Apr-9" save, as the order checked in the test above shows.
    list->item(0)->setSelected(true);
    // The answer must be queued before the click, because the question is asked during it.
    dialogs_.yesNoAnswers.push_back(true);
    window->findChild<QPushButton*>("Command1")->click();
    EXPECT_EQ(list->count(), 1);
    window->findChild<QPushButton*>("CancelCommand")->click();
  });
  OpenBBRESUMEGAME();
  EXPECT_EQ(dialogs_.shown.back().text, "Delete Selected Saved Games?");
  EXPECT_FALSE(fs::exists(store::Folders().LeagueFolder / "Apr-9 Rivertown at Lakeview  Current Play.hal"));
  EXPECT_TRUE(postgame::Box().BoxFileName.empty());
  EXPECT_FALSE(game::Game().GameInProgress);
}

}  // namespace
}  // namespace zephra::gamescreen
