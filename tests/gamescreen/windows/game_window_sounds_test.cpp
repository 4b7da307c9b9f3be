#include <QAction>
#include <QMenu>
#include <gtest/gtest.h>

#include <string>

#include "game/state.h"
#include "gamescreen/presentation/sound_state.h"
#include "gamescreen/sound_defaults.h"
#include "gamescreen/windows/game_window/game_window.h"
#include "gamescreen/windows/game_window_test.h"
#include "platform/game_timers.h"
#include "store/setup/setup_state.h"
#include "support/recording_media_players.h"

namespace zephra::gamescreen {
namespace {

// A demo game of two people in the game window, under way in the 6th with
// the crowd at full volume.
class GameWindowSoundsTest : public GameWindowTest {
 protected:
  void SetUp() override {
    SetUpTwoPeoplesDemoGame();
    DefaultSounds();
    game::GameState& g = game::Game();
    g.GameUnderWay = true;
    g.Counts.Inning = 6;
    store::SetupRecord& prefs = store::Setup();
    prefs.Volume2 = 100;
    prefs.SoundEffectsOn = 0;
    prefs.NarratorOn = 0;
  }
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
  platform::CurrentGameTimers().Stop(platform::GameTimer::Ambience);
  Item(window, "SoundEffectsMenu")->trigger();
  EXPECT_EQ(store::Setup().SoundEffectsOn, 1);
  EXPECT_TRUE(Item(window, "SoundEffectsMenu")->isChecked());
  EXPECT_TRUE(platform::CurrentGameTimers().Running(platform::GameTimer::Ambience)) << "the crowd starts again at once";
  ASSERT_FALSE(players.Calls.empty());
  EXPECT_EQ(players.Calls.front().substr(0, 7), "file 0 ");

  players.Calls.clear();
  Item(window, "SoundEffectsMenu")->trigger();
  EXPECT_EQ(store::Setup().SoundEffectsOn, 0);
  EXPECT_TRUE(players.Calls.empty()) << "switched off, the next tick pauses the crowd";

  Item(window, "MSNarratorMenu")->trigger();
  EXPECT_EQ(store::Setup().NarratorOn, 1);
  EXPECT_TRUE(Item(window, "MSNarratorMenu")->isChecked());
  Item(window, "MSNarratorMenu")->trigger();
  EXPECT_EQ(store::Setup().NarratorOn, 0);

  Item(window, "EditNarratorTranslationsMenu")->trigger();
  EXPECT_EQ(dialogs_.shown.back().text, "BBTranslationEditor is not built yet.");
}

}  // namespace
}  // namespace zephra::gamescreen
