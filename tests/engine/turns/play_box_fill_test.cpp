/*
 * Calls FillPlayBox on a prepared bottom of the seventh and checks its effects: which side's box
 * is shown, whether the stretch song starts, and how the synopsis or inning recap is spoken.
 * Silent media players and recording views stand in for sound and screen, so results are read from
 * their fields. The once-a-game marks in Moments() are shared by all calls, and a test has to
 * clear them to bring a moment back.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/turns/play_box_contents.h"
#include "engine/turns/play_box_moments.h"
#include "game/state.h"
#include "gamescreen/play_calling/play_call_box.h"
#include "gamescreen/presentation/narrator_state.h"
#include "gamescreen/screen_table.h"
#include "platform/playback/media_players.h"
#include "platform/playback/waits.h"
#include "store/league/teams/league_teams.h"
#include "store/setup/folders_state.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"
#include "support/recording/play_view_recorder.h"
#include "support/recording/recording_speech.h"
#include "support/fixtures/store_test.h"

namespace zephra::engine {
namespace {

class PlayBoxFillTest : public test::StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    // Only a pointer is handed over; players_ itself belongs to the fixture.
    platform::InstallMediaPlayers(&players_);
    Moments() = {};
    gamescreen::GameScreen().Clear();
    game::GameState& g = game::Game();
    g.GameInProgress = true;
    game::GameCounts& c = g.Counts;
    // Seventh inning with the home side at bat is the stretch, so a test that wants no song must
    // switch it off or change the inning.
    c.Inning = 7;
    c.BattingSide = 2;
    c.FieldingSide = 1;
    // Team 5 is the one whose song slots StretchSongs fills.
    store::Sides().SideTeam[2] = 5;
    store::Folders().SoundFolder = "/sounds";
    store::SetupRecord& prefs = store::Setup();
    prefs.SoundEffectsOn = 1;
    prefs.SeventhInningStretch = 1;
    prefs.Volume1 = 50;
  }
  // players_ dies with the fixture, so the installed pointer is taken back before it can dangle.
  void TearDown() override { platform::InstallMediaPlayers(nullptr); }

  // Every stretch-song slot of the home team holds `name`.
  static void StretchSongs(const std::string& name) {
    // With all slots alike, the outcome does not depend on which kind or slot is picked.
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
  // Side 2 is at bat, so a call by the offense is the home side's.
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
  // The extension may be in capitals, but another type, a name with a slash or backslash, the bare
  // "..mp3" and an empty name start nothing.
  for (const Case& k : {Case{"Take Me Out.MP3", true}, Case{"song.wav", false}, Case{"../song.mp3", false},
                        Case{"sub\\song.mp3", false}, Case{"..mp3", false}, Case{"", false}}) {
    // Without this the file started by the first case would still be there for the refused names.
    players_.Files = {};
    Moments().SeventhInningStretchDone = false;
    StretchSongs(k.name);
    FillPlayBox();
    EXPECT_EQ(players_.Files[7].empty(), !k.played) << k.name;
    // The moment is used up even when the name is refused, so a bad file name is not tried again
    // at the next fill.
    EXPECT_TRUE(Moments().SeventhInningStretchDone) << k.name;
  }
  // The volume setting of 50 arrives as 35, seven tenths of it. Volumes is not cleared between
  // cases, so this is the value left by the one song that played.
  EXPECT_EQ(players_.Volumes[7], 35);

  // Once a game; never after a pitch of the inning's first batter.
  StretchSongs("song.mp3");
  players_.Files = {};
  FillPlayBox();
  EXPECT_TRUE(players_.Files[7].empty());
  // Reopening the moment leaves the ball in the count as the only thing holding the song back.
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
  // The stretch is marked as done although no song was started.
  EXPECT_TRUE(Moments().SeventhInningStretchDone);
}

// Records whether the play box took calls each time the window showed its
// controls.
class SpeechPauseView : public test::PlayViewRecorder {
 public:
  void RefreshControls() override {
    // Samples the flag at the moment of the refresh; after FillPlayBox returns the box is enabled
    // again and the pause could not be seen.
    boxEnabled.push_back(gamescreen::GameScreen().Get("PlayCallPicture").Enabled);
  }
  std::vector<bool> boxEnabled;
};

TEST_F(PlayBoxFillTest, InningRecapIsSpokenOnceWithTheBoxPausedMeanwhile) {
  SpeechPauseView view;
  game::GameState& g = game::Game();
  store::SetupRecord& prefs = store::Setup();
  // The fixture stands at the stretch, where a song would follow the recap and change how it is
  // spoken.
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
    // The waiter adds up the seconds asked for, so it is zeroed to measure this case alone.
    platform::DefaultWaiter().SecondsAsked = 0;
    prefs.NarratorOn = static_cast<std::int16_t>(k.narrator);
    prefs.NarratorInningRecap = static_cast<std::int16_t>(k.recap);
    g.GameWindowVisible = k.visible;
    g.Step.PendingSpeechText = std::string_view(k.text);
    FillPlayBox();
    // Spoken text is used up, while text that was held back stays pending.
    EXPECT_EQ(g.Step.PendingSpeechText.View().empty(), k.spoken) << k.name;
    EXPECT_NEAR(platform::DefaultWaiter().SecondsAsked, k.spoken ? 0.5 : 0.0, 1e-9) << k.name;
    // A spoken recap refreshes the window twice, first with the box off and then with it on again;
    // an unspoken one does not refresh it at all.
    const std::vector<bool> paused = k.spoken ? std::vector<bool>{false, true} : std::vector<bool>{};
    EXPECT_EQ(view.boxEnabled, paused) << k.name;
    EXPECT_TRUE(gamescreen::GameScreen().Get("PlayCallPicture").Enabled) << k.name;
  }
}

// The flags a play line or an announcement left are not the synopsis's or
// the recap's: they are spoken in the background, and waited for only when
// the stretch song follows them.
TEST_F(PlayBoxFillTest, TheSynopsisAndTheRecapAreSpokenInTheBackgroundSaveBeforeTheStretchSong) {
  test::RecordingSpeech speech;
  game::GameState& g = game::Game();
  store::SetupRecord& prefs = store::Setup();
  prefs.NarratorOn = 1;
  g.GameWindowVisible = true;
  struct Case {
    const char* name;
    bool recap;  // else the synopsis
    int inning;
    bool stretchDone;
    int effects;
    int stretchSong;
    int flagsBefore;
    const char* speak;
  };
  // flagsBefore differs from the expected number in every case, so a flag merely left in place
  // would fail. With the song switched off the recap goes back to "speak 1", but the synopsis at
  // the stretch keeps "speak 2".
  for (const Case& k : {Case{"synopsis, sixth", false, 6, false, 1, 1, 2, "speak 1"},
                        Case{"synopsis, stretch", false, 7, false, 1, 1, 1, "speak 2"},
                        Case{"synopsis, stretch over", false, 7, true, 1, 1, 0, "speak 1"},
                        Case{"synopsis, stretch, no song", false, 7, false, 1, 0, 1, "speak 2"},
                        Case{"recap, sixth", true, 6, false, 1, 1, 2, "speak 1"},
                        Case{"recap, stretch", true, 7, false, 1, 1, 1, "speak 2"},
                        Case{"recap, stretch, no song", true, 7, false, 1, 0, 2, "speak 1"},
                        Case{"recap, stretch, no effects", true, 7, false, 0, 1, 0, "speak 1"}}) {
    // Clears the marks of the case before, then sets the one mark this case varies.
    Moments() = {};
    Moments().SeventhInningStretchDone = k.stretchDone;
    g.Counts.Inning = k.inning;
    prefs.SoundEffectsOn = static_cast<std::uint8_t>(k.effects);
    prefs.SeventhInningStretch = static_cast<std::uint8_t>(k.stretchSong);
    // Just one of the two is switched on, so the single text spoken must be the one under test. A
    // PlayDescription left by the synopsis cases stays silent during the recap cases.
    prefs.NarratorPlaySynopsis = k.recap ? 0 : 1;
    prefs.NarratorInningRecap = k.recap ? 1 : 0;
    const std::string text = k.recap ? "no runs, one hit, no errors, " : "Jones singles to left";
    if (k.recap) {
      g.Step.PendingSpeechText = std::string_view(text);
    } else {
      g.Scoring.PlayDescription = std::string_view(text);
    }
    gamescreen::Narrator().NarratorSpeakFlags = k.flagsBefore;
    speech.Spoken.clear();
    speech.Calls.clear();
    FillPlayBox();
    ASSERT_EQ(speech.Spoken.size(), 1U) << k.name;
    // The added space ends the number, so "speak 1" cannot match a longer one such as "speak 12".
    EXPECT_TRUE(speech.Calls.back().starts_with(std::string(k.speak) + " ")) << k.name << ": " << speech.Calls.back();
  }
}

}  // namespace
}  // namespace zephra::engine
