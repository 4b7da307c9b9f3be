#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/turns/play_box_contents.h"
#include "engine/turns/play_box_moments.h"
#include "game/state.h"
#include "gamescreen/play_calling/play_call_box.h"
#include "gamescreen/screen_table.h"
#include "platform/playback/media_players.h"
#include "platform/playback/waits.h"
#include "store/league/teams/league_teams.h"
#include "store/setup/folders_state.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"
#include "support/recording/play_view_recorder.h"
#include "support/fixtures/store_test.h"

namespace zephra::engine {
namespace {

class PlayBoxFillTest : public test::StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    platform::InstallMediaPlayers(&players_);
    Moments() = {};
    gamescreen::GameScreen().Clear();
    game::GameState& g = game::Game();
    g.GameInProgress = true;
    game::GameCounts& c = g.Counts;
    c.Inning = 7;
    c.BattingSide = 2;
    c.FieldingSide = 1;
    store::Sides().SideTeam[2] = 5;
    store::Folders().SoundFolder = "/sounds";
    store::SetupRecord& prefs = store::Setup();
    prefs.SoundEffectsOn = 1;
    prefs.SeventhInningStretch = 1;
    prefs.Volume1 = 50;
  }
  void TearDown() override { platform::InstallMediaPlayers(nullptr); }

  // Every stretch-song slot of the home team holds `name`.
  static void StretchSongs(const std::string& name) {
    for (int kind = 0; kind <= 2; ++kind) {
      for (int slot = 0; slot <= 9; ++slot) store::TeamSounds(5).Sounds(kind, slot).Set(name);
    }
  }

  platform::SilentMediaPlayers players_;
  test::PlayViewRecorder view_;
};

TEST_F(PlayBoxFillTest, BoxFollowsTheSideCalling) {
  game::Game().Step.Calling = game::CallingSide::Offense;
  FillPlayBox();
  EXPECT_TRUE(gamescreen::OffenceBoxShown());
  EXPECT_EQ(game::Game().Turns.SideToCall, 2);
  game::Game().Step.Calling = game::CallingSide::Defense;
  FillPlayBox();
  EXPECT_TRUE(gamescreen::DefenceBoxShown());
  EXPECT_EQ(gamescreen::GameScreen().Get("InfieldLabel").Caption, "Infield: NORMAL");
}

TEST_F(PlayBoxFillTest, StretchSongIsAFileOfTheSoundFolder) {
  struct Case {
    const char* name;
    bool played;
  };
  for (const Case& k : {Case{"Take Me Out.MP3", true}, Case{"song.wav", false}, Case{"../song.mp3", false},
                        Case{"sub\\song.mp3", false}, Case{"..mp3", false}, Case{"", false}}) {
    players_.Files = {};
    Moments().SeventhInningStretchDone = false;
    StretchSongs(k.name);
    FillPlayBox();
    EXPECT_EQ(players_.Files[7].empty(), !k.played) << k.name;
    EXPECT_TRUE(Moments().SeventhInningStretchDone) << k.name;
  }
  EXPECT_EQ(players_.Volumes[7], 35);

  // Once a game; never after a pitch of the inning's first batter.
  StretchSongs("song.mp3");
  players_.Files = {};
  FillPlayBox();
  EXPECT_TRUE(players_.Files[7].empty());
  Moments().SeventhInningStretchDone = false;
  game::Game().Counts.Balls = 1;
  FillPlayBox();
  EXPECT_TRUE(players_.Files[7].empty());
}

TEST_F(PlayBoxFillTest, InternetGameHasNoStretch) {
  StretchSongs("song.mp3");
  game::Game().IsInternetHost = true;
  FillPlayBox();
  EXPECT_TRUE(players_.Files[7].empty());
  EXPECT_TRUE(Moments().SeventhInningStretchDone);
}

// Records whether the play box took calls each time the window showed its
// controls.
class SpeechPauseView : public test::PlayViewRecorder {
 public:
  void RefreshControls() override {
    boxEnabled.push_back(gamescreen::GameScreen().Get("PlayCallPicture").Enabled);
  }
  std::vector<bool> boxEnabled;
};

TEST_F(PlayBoxFillTest, InningRecapIsSpokenOnceWithTheBoxPausedMeanwhile) {
  SpeechPauseView view;
  game::GameState& g = game::Game();
  store::SetupRecord& prefs = store::Setup();
  prefs.SeventhInningStretch = 0;
  struct Case {
    const char* name;
    int narrator;
    int recap;
    bool visible;
    const char* text;
    bool spoken;
  };
  for (const Case& k : {Case{"all on", 1, 1, true, "no runs, one hit, no errors, ", true},
                        Case{"narrator off", 0, 1, true, "no runs, one hit, no errors, ", false},
                        Case{"recap off", 1, 0, true, "no runs, one hit, no errors, ", false},
                        Case{"window hidden", 1, 1, false, "no runs, one hit, no errors, ", false},
                        Case{"five characters", 1, 1, true, "ab, c", false}}) {
    view.boxEnabled.clear();
    platform::DefaultWaiter().SecondsAsked = 0;
    prefs.NarratorOn = static_cast<std::int16_t>(k.narrator);
    prefs.NarratorInningRecap = static_cast<std::int16_t>(k.recap);
    g.GameWindowVisible = k.visible;
    g.Step.PendingSpeechText = std::string_view(k.text);
    FillPlayBox();
    EXPECT_EQ(g.Step.PendingSpeechText.View().empty(), k.spoken) << k.name;
    EXPECT_NEAR(platform::DefaultWaiter().SecondsAsked, k.spoken ? 0.5 : 0.0, 1e-9) << k.name;
    const std::vector<bool> paused = k.spoken ? std::vector<bool>{false, true} : std::vector<bool>{};
    EXPECT_EQ(view.boxEnabled, paused) << k.name;
    EXPECT_TRUE(gamescreen::GameScreen().Get("PlayCallPicture").Enabled) << k.name;
  }
}

}  // namespace
}  // namespace zephra::engine
