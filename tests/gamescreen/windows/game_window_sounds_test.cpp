/*
 * Drives the game window's sound effects, narrator and translation menu items and reads the
 * results back from the setup record, the ambience timer and the narrator's table. The fixture
 * starts both switches at 0, so a first trigger turns one on and a second turns it off again. A
 * trigger runs its whole response before returning, so recorders and modal answers have to be in
 * place beforehand.
 */
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <gtest/gtest.h>

#include <string>

#include "game/state.h"
#include "gamescreen/presentation/narrator_state.h"
#include "gamescreen/presentation/sound_state.h"
#include "store/setup/sound_defaults.h"
#include "gamescreen/windows/game_window/game_window.h"
#include "gamescreen/windows/game_window_test.h"
#include "platform/playback/game_timers.h"
#include "platform/qt/qt_modal.h"
#include "store/setup/folders_state.h"
#include "store/setup/setup_state.h"
#include "support/recording/recording_media_players.h"

namespace zephra::gamescreen {
namespace {

// A demo game of two people in the game window, under way in the 6th with
// the crowd at full volume.
class GameWindowSoundsTest : public GameWindowTest {
 protected:
  void SetUp() override {
    SetUpTwoPeoplesDemoGame();
    store::DefaultSounds();
    game::GameState& g = game::Game();
    g.GameUnderWay = true;
    g.Counts.Inning = 6;
    store::SetupRecord& prefs = store::Setup();
    prefs.Volume2 = 100;
    prefs.SoundEffectsOn = 0;
    prefs.NarratorOn = 0;
  }
  // A name that isn't found fails the test but still returns null; ASSERT_NE can't be used in a
  // function that returns a value.
  static QAction* Item(QWidget& window, const char* name) {
    auto* item = window.findChild<QAction*>(name);
    EXPECT_NE(item, nullptr) << name;
    return item;
  }
};

TEST_F(GameWindowSoundsTest, TheQuickMenuSwitchesSoundEffectsAndTheNarrator) {
  BBPLAYGAME& window = Drawn();
  auto* quick = window.findChild<QMenu*>("QuickOptionsMenu");
  ASSERT_NE(quick, nullptr);
  EXPECT_TRUE(quick->actions().contains(Item(window, "SoundEffectsMenu")));
  EXPECT_TRUE(quick->actions().contains(Item(window, "MSNarratorMenu")));
  EXPECT_TRUE(window.findChild<QMenu*>("PlayGameOption")->actions().contains(Item(window, "EditNarratorTranslationsMenu")));

  test::RecordingMediaPlayers players;
  // Stopped first, so that finding the timer running below can only come from the trigger.
  platform::CurrentGameTimers().Stop(platform::GameTimer::Ambience);
  Item(window, "SoundEffectsMenu")->trigger();
  EXPECT_EQ(store::Setup().SoundEffectsOn, 1);
  EXPECT_TRUE(Item(window, "SoundEffectsMenu")->isChecked());
  EXPECT_TRUE(platform::CurrentGameTimers().Running(platform::GameTimer::Ambience)) << "the crowd starts again at once";
  ASSERT_FALSE(players.Calls.empty());
  // Seven characters take in "file 0 " with its last space; the rest of the call is not compared.
  EXPECT_EQ(players.Calls.front().substr(0, 7), "file 0 ");

  // Emptied so the check below sees only calls made by switching off.
  players.Calls.clear();
  Item(window, "SoundEffectsMenu")->trigger();
  EXPECT_EQ(store::Setup().SoundEffectsOn, 0);
  EXPECT_TRUE(players.Calls.empty()) << "switched off, the next tick pauses the crowd";

  Item(window, "MSNarratorMenu")->trigger();
  EXPECT_EQ(store::Setup().NarratorOn, 1);
  EXPECT_TRUE(Item(window, "MSNarratorMenu")->isChecked());
  Item(window, "MSNarratorMenu")->trigger();
  EXPECT_EQ(store::Setup().NarratorOn, 0);

}

// The game window reads the table back from its file once the editor is
// closed, so what the editor held only in memory is gone.
TEST_F(GameWindowSoundsTest, TheTranslationEditorFromTheOptionsMenuLeavesTheFilesTable) {
  store::Folders().SoundFolder = folder_.Path();
  Narrator() = {};
  BBPLAYGAME& window = Drawn();
  // The checks inside the handler count only if it runs, which this flag proves.
  bool opened = false;
  platform::ActOnNextModal([&](QWidget* editor) {
    opened = true;
    EXPECT_EQ(editor->objectName(), "BBTranslationEditor");
    editor->findChild<QLineEdit*>("NameText")->setText("Ochoa");
    editor->findChild<QLineEdit*>("TranslationText")->setText("oh choa");
    editor->findChild<QPushButton*>("SaveTranslationCommand")->click();
    EXPECT_EQ(editor->findChild<QLabel*>("TranslationSaveLabel")->text(), "'Ochoa' - 'oh choa' Saved!");
    // Added after the save, so memory holds two entries and the file one; finding only "Ochoa"
    // afterwards shows the table was read again.
    Narrator().Translations.push_back({"Kept", "only in memory"});
    editor->findChild<QPushButton*>("ExitCommand")->click();
  });
  Item(window, "EditNarratorTranslationsMenu")->trigger();
  EXPECT_TRUE(opened);
  EXPECT_EQ(Narrator().Translations, (std::vector<NarratorTranslation>{{"Ochoa", "oh choa"}}));
  EXPECT_EQ(dialogs_.shown.size(), 0U);
  // The table outlives the window, so it is emptied again for whatever runs next.
  Narrator() = {};
}

}  // namespace
}  // namespace zephra::gamescreen
