#include <QApplication>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "engine/step/play_next_pitch.h"
#include "engine/turns/quick_zoom.h"
#include "game/parts/box_score/game_stat_tables.h"
#include "game/play_line_sink.h"
#include "game/state.h"
#include "gamescreen/presentation/replay_store.h"
#include "gamescreen/windows/game_window_test.h"
#include "platform/playback/waits.h"
#include "store/basics/display_random.h"
#include "store/basics/random.h"
#include "store/setup/folders_state.h"
#include "support/fixed_clock.h"
#include "support/files/raw_file.h"

namespace zephra::gamescreen {
namespace {

struct ForcedPitch {
  const char* Result;
  const char* Fielder;
};

// Keeps every line the game tells, as a game report would.
class LineRecorder : public game::PlayLineSink {
 public:
  void TakePlayLines(std::span<const game::PlayLine> lines) override {
    for (const game::PlayLine& line : lines) Lines.emplace_back(line.View());
  }
  std::vector<std::string> Lines;
};

// Takes no time and counts the animation's frames.
class FrameCounter : public platform::Waiter {
 public:
  void Sleep(double seconds) override {
    if (std::abs(seconds - 0.028) < 1e-9) ++Frames;
  }
  void WaitWhile(const std::function<bool()>&, double) override {}
  int Frames = 0;
};

// Counts the display draws and leaves each to the display generator.
class DisplayDrawCounter : public store::DrawSource {
 public:
  std::optional<int> OfferRandomInt(int) override { return Count(); }
  std::optional<float> OfferNextRandom() override {
    ++Draws;
    return std::nullopt;
  }
  std::optional<int> OfferPhraseVariant() override { return Count(); }
  int Draws = 0;

 private:
  std::optional<int> Count() {
    ++Draws;
    return std::nullopt;
  }
};

// What a game left behind: its told lines, the main generator after each
// forced pitch, the lineups then, its pitch log, film and box tables, and
// the league folder's files at its end.
struct PlayedGame {
  std::vector<std::string> Lines;
  std::vector<std::uint64_t> DrawsAfterPitch;
  std::vector<std::vector<int>> LineupsAfterPitch;
  std::vector<std::vector<int>> CuesAfterPitch;
  std::vector<game::PitchLogEntry> PitchLog;
  std::vector<game::GameFilmRecord> Film;
  game::GameStatTables Box;
  std::map<std::string, std::string> LeagueFiles;
  int Frames = 0;
  int DisplayDraws = 0;
};

std::vector<int> Lineups() {
  const game::GameCounts& c = game::Game().Counts;
  std::vector<int> order;
  for (int side = 1; side <= 2; ++side) {
    order.push_back(c.BattingSpot[side]);
    for (int spot = 1; spot <= game::kLineupSpots; ++spot) {
      order.push_back(c.BattingOrder(side, spot));
      order.push_back(c.BattingOrderPosition(side, spot));
    }
  }
  return order;
}

// The cues of the play's lines that name codes, fielders and marks. Their
// points are screen spots: the marker spots they are taken from follow the
// layout shown (the animation places home and first where its markers
// stand), so they are no result.
std::vector<int> LineCues() {
  const game::CurrentPlay& play = game::Game().Play;
  const game::PlayLineCues& c = play.Cues;
  std::vector<int> cues;
  for (int line = 1; line <= play.PlayLineCount; ++line) {
    cues.insert(cues.end(), {c.PlayMarkerCode[line], c.PlayBobblePosition[line], c.PlayFieldingGrade[line],
                             c.PlayChasePosition[line], c.PlayRunScoredFlags[line], c.PlayMarkerFlags[line],
                             c.PlayInjuryMarks[line]});
  }
  return cues;
}

struct GameCase {
  const char* Name;
  std::vector<ForcedPitch> Pitches;
};

void PrintTo(const GameCase& c, std::ostream* out) { *out << c.Name; }

// A league game of the demo league on a drive of its own, the visitors
// managed by the computer: the pitches forced on the game window with
// video on or off, then the window closed and the game zoomed to its end.
class AnimatedGameWindowTest : public GameWindowTest, public ::testing::WithParamInterface<GameCase> {
 protected:
  void SetUp() override { DataTreeTest::SetUp(); }

  PlayedGame Play(bool video) {
    const std::filesystem::path drive = folder_.Path() / (video ? "video" : "plain");
    setenv("ZEPHRA_ROOT", drive.c_str(), 1);
    test::ResetProgramState();
    ResetScreenState();
    GameScreen().Clear();
    narration::LoadNameTables();
    // Seeded before the teams load: loading them and making the lineups draw.
    store::SeedRandom(7);
    test::SetUpDemoGame(drive, 1, 41, game::ManagerType::Human);
    game::GameState& g = game::Game();
    g.SideManagerType[1] = game::ManagerType::Computer;
    store::SetupRecord& prefs = store::Setup();
    prefs.GameWindowEditionSeen = prefs.GameScreenEditionSeen = 2026;
    prefs.DisplayVideoChalkboard = video ? 1 : 0;
    prefs.ChalkBoardScale = 100;
    prefs.SoundEffectsOn = 0;
    prefs.Volume0 = 0;
    prefs.PlaySpeed = 0;
    Screen().PregameSetupDone = true;
    Drawn();
    FrameCounter frames;
    platform::InstallWaiter(&frames);
    DisplayDrawCounter display;
    store::SetDisplayDrawSource(&display);
    LineRecorder recorder;
    game::AttachPlayLineSink(&recorder);
    PlayedGame played;
    for (const ForcedPitch& pitch : GetParam().Pitches) {
      g.ForcedResult.Visible = true;
      g.ForcedResult.FakeText = std::string_view(pitch.Result);
      g.ForcedResult.FakeFielderText = std::string_view(pitch.Fielder);
      engine::PlayNextPitch();
      g.ForcedResult = {};
      QApplication::processEvents();
      played.DrawsAfterPitch.push_back(store::random_detail::generator.state);
      played.LineupsAfterPitch.push_back(Lineups());
      played.CuesAfterPitch.push_back(LineCues());
    }
    played.Frames = frames.Frames;
    played.DisplayDraws = display.Draws;
    store::SetDisplayDrawSource(nullptr);
    delete BBPLAYGAME::Instance();
    EXPECT_EQ(engine::QuickZoom(9), engine::ZoomEnd::GameOver);
    game::AttachPlayLineSink(nullptr);
    played.Lines = recorder.Lines;
    for (int n = 1; n <= g.Play.PitchLogCount; ++n) played.PitchLog.push_back(g.Play.PitchLog[n]);
    for (int n = 1; n <= g.Saves.FilmPageCount; ++n) played.Film.push_back(g.Saves.FilmPages[n]);
    played.Box = g.BoxTables;
    for (const auto& entry : std::filesystem::directory_iterator(store::Folders().LeagueFolder)) {
      if (entry.is_regular_file()) played.LeagueFiles[entry.path().filename().string()] = test::ReadRaw(entry.path());
    }
    return played;
  }
};

// A game watched with its animations leaves every result a game shown
// without them leaves: each forced pitch's main-generator draws and the
// lineups, every told line, the pitch log, the film, the box and the league
// folder. The animations drew only from the display generator.
TEST_P(AnimatedGameWindowTest, AnimationLeavesTheGameAsAPlainShowing) {
  // The box's stamp reads the clock: one time for both games.
  const test::FixedClock clock(2026, 12, 16);
  const PlayedGame plain = Play(false);
  const PlayedGame animated = Play(true);
  EXPECT_EQ(plain.Frames, 0);
  EXPECT_GT(animated.Frames, 20 * static_cast<int>(GetParam().Pitches.size()));
  EXPECT_GT(animated.DisplayDraws, plain.DisplayDraws);
  EXPECT_EQ(animated.DrawsAfterPitch, plain.DrawsAfterPitch);
  EXPECT_EQ(animated.LineupsAfterPitch, plain.LineupsAfterPitch);
  EXPECT_EQ(animated.CuesAfterPitch, plain.CuesAfterPitch);
  EXPECT_EQ(animated.Lines, plain.Lines);
  ASSERT_FALSE(plain.PitchLog.empty());
  EXPECT_TRUE(animated.PitchLog == plain.PitchLog);
  ASSERT_FALSE(plain.Film.empty());
  EXPECT_TRUE(animated.Film == plain.Film);
  EXPECT_TRUE(animated.Box == plain.Box);
  ASSERT_FALSE(plain.LeagueFiles.empty());
  std::vector<std::string> names;
  std::vector<std::string> plainNames;
  for (const auto& [name, bytes] : animated.LeagueFiles) names.push_back(name);
  for (const auto& [name, bytes] : plain.LeagueFiles) plainNames.push_back(name);
  EXPECT_EQ(names, plainNames);
  for (const auto& [name, bytes] : plain.LeagueFiles) {
    const auto shown = animated.LeagueFiles.find(name);
    EXPECT_TRUE(shown != animated.LeagueFiles.end() && shown->second == bytes) << name;

  }
}

// A walk, a passed ball, hits to centre, a dropped fly, a rundown, a
// fumbled grounder, a fly ball with a throw in and a grounder to short: the
// batted-ball lines, throws, the relay off the wall, the rundown, the bobble
// and the chases all run. And the pitches of a count.
INSTANTIATE_TEST_SUITE_P(
    , AnimatedGameWindowTest,
    ::testing::Values(GameCase{"BattedBallsThrowsAndMishaps",
                               {{"W", ""}, {"PB", ""}, {"S", "8"}, {"D", "8"}, {"FOE", "9"}, {"RUNDOWN-GB", "5"}, {"W", ""}, {"GBE", "5"}, {"FO", "9"}, {"GB", "6"}}},
                      GameCase{"PitchesOfACount", {{"BALL", ""}, {"K", ""}, {"WP", ""}, {"S", ""}}}),
    [](const ::testing::TestParamInfo<GameCase>& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace zephra::gamescreen
