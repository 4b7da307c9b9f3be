/*
 * Gives sound tests a known starting point: fresh sound, animation and replay state, timers that
 * can be asked whether they run, and settings under which effects are heard. SetUp fills the
 * global stores the sound code reads, and TearDown takes the timers out again. A derived fixture
 * calls this SetUp first and then changes single settings.
 */
#pragma once

#include <string>

#include "game/state.h"
#include "gamescreen/presentation/animation_state.h"
#include "gamescreen/presentation/replay_store.h"
#include "gamescreen/presentation/sound_state.h"
#include "platform/playback/game_timers.h"
#include "store/setup/folders_state.h"
#include "store/setup/setup_state.h"
#include "support/recording/recording_media_players.h"
#include "support/fixtures/store_test.h"

namespace zephra::test {

// A shown game with sound effects on: every volume at 100, the sound folder
// "/sounds/", custom entry (slot, variant) named "S<slot>V<variant>.mp3",
// the media players and the game timers recorded.
class SoundTest : public StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    // These states are global and would otherwise carry over from an earlier test.
    gamescreen::Sound() = {};
    gamescreen::Animation() = {};
    gamescreen::ClearReplay();
    platform::InstallGameTimers(&timers_);
    store::Folders().SoundFolder = "/sounds/";
    store::SetupRecord& prefs = store::Setup();
    prefs.SoundEffectsOn = 1;
    prefs.DisplayVideoChalkboard = 1;
    prefs.Volume0 = prefs.Volume1 = prefs.Volume2 = prefs.Volume3 = prefs.Volume4 = prefs.Volume6 = 100;
    for (int slot = 0; slot <= 70; ++slot) {
      for (int variant = 0; variant <= 9; ++variant) {
        store::SoundSettings().SoundEffectFiles(slot, variant).Set(Custom(slot, variant));
      }
    }
    game::GameState& g = game::Game();
    g.ZoomTarget = std::string_view("N");
    g.Turns.CrowdVolumeFactor = 1;
  }
  void TearDown() override {
    // The timers belong to this fixture, so the global pointer is cleared before they are
    // destroyed.
    platform::InstallGameTimers(nullptr);
    StoreTest::TearDown();
  }

  // Slot 12, variant 3 gives "S12V3.mp3", so an expected file name tells which entry was picked.
  static std::string Custom(int slot, int variant) {
    return "S" + std::to_string(slot) + "V" + std::to_string(variant) + ".mp3";
  }
  // Matches SoundFolder, which already ends in a slash.
  static std::string Path(const std::string& name) { return "/sounds/" + name; }

  RecordingMediaPlayers players_;
  platform::IdleGameTimers timers_;
};

}  // namespace zephra::test
