#include <QApplication>
#include <QPushButton>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/step/game_weather.h"
#include "engine/turns/play_box.h"
#include "game/state.h"
#include "gamescreen/presentation/narrator_state.h"
#include "gamescreen/presentation/narrator/pronunciation.h"
#include "gamescreen/windows/game_window_test.h"
#include "narration/startup_tables.h"
#include "platform/qt/qt_modal.h"
#include "platform/playback/waits.h"
#include "store/league/league_tables.h"
#include "store/basics/random.h"
#include "store/setup/folders_state.h"
#include "store/setup/setup_state.h"
#include "support/files/box_file_bytes.h"
#include "support/fixed_clock.h"
#include "support/files/raw_file.h"
#include "support/recording/recording_media_players.h"
#include "support/recording/recording_speech.h"

namespace zephra::gamescreen {
namespace {

// Seeded games: 13, whose computer managers change pitchers with runners
// on and whose end shows the game-over box; 15, where a reliever who throws
// with the other hand comes in with a runner on third; 3, a game in the
// rain, whose sky the box keeps; 14, where a computer manager sends up a
// pinch hitter whom the narrator announces.
constexpr std::uint64_t kSeeds[] = {13, 15, 3, 14};

// Every draw of the game's generator in order: RandomInt(n) as n, a
// uniform draw as -1, a phrase variant as -2. Each is left to the generator.
class DrawRecorder : public store::DrawSource {
 public:
  std::optional<int> OfferRandomInt(int n) override {
    Draws.push_back(n);
    return std::nullopt;
  }
  std::optional<float> OfferNextRandom() override {
    Draws.push_back(-1);
    return std::nullopt;
  }
  std::optional<int> OfferPhraseVariant() override {
    Draws.push_back(-2);
    return std::nullopt;
  }
  std::vector<int> Draws;
};

// The voice and the media players, each call also kept in one shared log
// in the order they came. The voice's log tells the narrator's batter and
// pitcher announcements ("say announcement speak 1 ...") from the lines it
// reads.
class OrderedSpeech : public test::RecordingSpeech {
 public:
  explicit OrderedSpeech(std::vector<std::string>& log) : log_(log) {}
  void Speak(std::string_view text, platform::SpeakMode mode) override {
    RecordingSpeech::Speak(text, mode);
    const NarratorState& n = Narrator();
    const auto is = [text](const std::string& built) { return !built.empty() && text == PrepareSpeechText(built); };
    const bool announcement = is(n.BatterAnnouncementText) || is(n.PitcherAnnouncementText);
    log_.push_back((announcement ? "say announcement " : "say ") + Calls.back());
  }

 private:
  std::vector<std::string>& log_;
};

class OrderedMediaPlayers : public test::RecordingMediaPlayers {
 public:
  explicit OrderedMediaPlayers(std::vector<std::string>& log) : log_(log) {}
  void SetFile(int player, std::string_view path) override {
    RecordingMediaPlayers::SetFile(player, path);
    log_.push_back("play " + Calls.back());
  }
  void SetVolume(int player, int volume) override {
    RecordingMediaPlayers::SetVolume(player, volume);
    log_.push_back("play " + Calls.back());
  }

 private:
  std::vector<std::string>& log_;
};

// What a game left: its draws, what was heard, the league folder's files
// and the generator's state at its end.
struct NarratedGame {
  std::vector<int> Draws;
  std::vector<std::string> Log;
  std::map<std::string, std::string> LeagueFiles;
  std::uint64_t Generator = 0;
};

class NarratedGameWindowTest : public GameWindowTest, public ::testing::WithParamInterface<std::uint64_t> {
 protected:
  void SetUp() override { DataTreeTest::SetUp(); }
  void TearDown() override {
    platform::InstallWaiter(nullptr);
    store::SetDrawSource(nullptr);
    GameWindowTest::TearDown();
  }

  // The demo game, on a drive of its own, seeded before its teams load;
  // on the window, or through the same play box shown to no window.
  NarratedGame Play(bool onWindow, std::uint64_t seed) {
    const std::filesystem::path drive = folder_.Path() / (onWindow ? "window" : "headless");
    setenv("ZEPHRA_ROOT", drive.c_str(), 1);
    test::ResetProgramState();
    ResetScreenState();
    GameScreen().Clear();
    Narrator() = {};
    narration::LoadNameTables();
    store::SeedRandom(seed);
    test::SetUpDemoGame(drive, 1, 41, game::ManagerType::Computer);
    narration::LoadPlayPhrases();
    store::League().LeagueRules.RainDelays = 0;
    store::SetupRecord& prefs = store::Setup();
    prefs.GameWindowEditionSeen = prefs.GameScreenEditionSeen = 2026;
    prefs.ComputerGameMode = 1;
    prefs.DisplayVideoChalkboard = 1;
    prefs.ChalkBoardScale = 100;
    prefs.SoundEffectsOn = 1;
    prefs.Volume0 = prefs.Volume1 = prefs.Volume2 = prefs.Volume3 = 50;
    prefs.PlaySpeed = 0;
    prefs.BoxScoreExtraOption = 0;
    prefs.NarratorOn = 1;
    prefs.NarratorPitcherAnnouncements = prefs.NarratorFullPlayByPlay = prefs.NarratorPlaySynopsis = 1;
    prefs.NarratorInningRecap = prefs.NarratorPreGame = prefs.NarratorPostGame = 1;
    prefs.NarratorPinchRunner = 1;
    prefs.BatterAnnouncementChoice = 1;
    prefs.PinchHitterAnnouncementsOn = 1;
    prefs.NationalAnthem = 1;
    Screen().PregameSetupDone = true;
    // The weather, drawn when the game's preferences open.
    engine::SetGameWeather();

    NarratedGame played;
    platform::ZeroWaiter waits;
    platform::InstallWaiter(&waits);
    OrderedSpeech speech(played.Log);
    OrderedMediaPlayers media(played.Log);
    DrawRecorder draws;
    store::SetDrawSource(&draws);
    game::GameState& g = game::Game();
    // The lineups are made: the game is under way, as a watched computer
    // game is once its window opens.
    g.GameUnderWay = true;
    if (onWindow) {
      platform::ActOnNextModal([](QWidget* box) {
        platform::ActOnNextModal([](QWidget* done) { done->findChild<QPushButton*>("Command1")->click(); });
        box->findChild<QPushButton*>("Command1")->click();
      });
      BBPLAYGAME& window = Drawn();
      // The window installs its own waiter: no waits again.
      platform::InstallWaiter(&waits);
      // The spectator's timer steps the game on from where the play box stops.
      for (int tick = 0; tick < 5000 && !g.GameDoneShown; ++tick) {
        window.PauseTimerTick();
        QApplication::processEvents();
      }
    } else {
      for (int tick = 0; tick < 5000 && !g.GameDoneShown; ++tick) engine::SetPlayBox();
    }
    EXPECT_TRUE(g.GameOver);
    store::SetDrawSource(nullptr);
    platform::InstallWaiter(nullptr);
    played.Draws = draws.Draws;
    played.Generator = store::random_detail::generator.state;
    for (const auto& entry : std::filesystem::directory_iterator(store::Folders().LeagueFolder)) {
      if (entry.is_regular_file()) played.LeagueFiles[entry.path().filename().string()] = test::ReadRaw(entry.path());
    }
    delete BBPLAYGAME::Instance();
    return played;
  }
};

// A watched demo game of two computer sides with the chalkboard, the
// effect sounds and every narrator option on, its waits taking no time:
// played on the game window, stepped by the spectator's timer, and played
// by the same play box with no window. Both make the game generator's
// draws in the same order and leave the same league files; the window's
// game is heard in order, each play's effect sound before the line that
// follows it, and its final score once. The game-over box waits in an
// event loop of its own, in which the spectator's timer goes on ticking.
TEST_P(NarratedGameWindowTest, ANarratedGameOnTheWindowLeavesTheGameOfNoWindow) {
  // The box's stamp reads the clock: one time for both games.
  const test::FixedClock clock(2026, 12, 16);
  const NarratedGame plain = Play(false, GetParam());
  const NarratedGame shown = Play(true, GetParam());
  ASSERT_GT(plain.Draws.size(), 10000U);
  EXPECT_TRUE(shown.Draws == plain.Draws) << shown.Draws.size() << " draws against " << plain.Draws.size();
  EXPECT_EQ(shown.Generator, plain.Generator);
  ASSERT_FALSE(plain.LeagueFiles.empty());
  std::vector<std::string> names;
  std::vector<std::string> plainNames;
  for (const auto& [name, bytes] : shown.LeagueFiles) names.push_back(name);
  for (const auto& [name, bytes] : plain.LeagueFiles) plainNames.push_back(name);
  EXPECT_EQ(names, plainNames);
  for (const auto& [name, bytes] : plain.LeagueFiles) {
    const auto file = shown.LeagueFiles.find(name);
    ASSERT_TRUE(file != shown.LeagueFiles.end()) << name;
    const bool box = name.ends_with(".BOX");
    EXPECT_TRUE((box ? test::BoxWithoutBullpenStatus(file->second) : file->second) ==
                (box ? test::BoxWithoutBullpenStatus(bytes) : bytes))
        << name;
  }

  // Heard: the introduction first, each line read with flags 2 and each
  // announcement of a batter or pitcher queued; an effect sound set with
  // its volume at once; the final score once, queued, after the last line.
  std::vector<std::string> spoken;
  int finalScores = 0;
  int effects = 0;
  for (std::size_t n = 0; n < shown.Log.size(); ++n) {
    const std::string& call = shown.Log[n];
    if (call.starts_with("say ")) spoken.push_back(call);
    if (call.starts_with("say speak 1  the final score from ")) ++finalScores;
    if (call.starts_with("play file 8 /") && call.ends_with(".mp3")) {
      ++effects;
      ASSERT_LT(n + 1, shown.Log.size());
      EXPECT_TRUE(shown.Log[n + 1].starts_with("play volume 8 ")) << shown.Log[n + 1];
    }
  }
  ASSERT_GT(spoken.size(), 200U);
  EXPECT_EQ(spoken.front(), "say speak 2  Welcome to opening day");
  EXPECT_EQ(finalScores, 1);
  EXPECT_TRUE(spoken.back().starts_with("say speak 1  the final score from ")) << spoken.back();
  for (std::size_t n = 1; n + 1 < spoken.size(); ++n) {
    const bool line = spoken[n].starts_with("say speak 2 ");
    EXPECT_TRUE(line || spoken[n].starts_with("say announcement speak 1 ")) << spoken[n];
  }
  EXPECT_GT(effects, 50);
}

INSTANTIATE_TEST_SUITE_P(Seeds, NarratedGameWindowTest, ::testing::ValuesIn(kSeeds));

}  // namespace
}  // namespace zephra::gamescreen
