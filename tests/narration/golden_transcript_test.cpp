#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "support/source_folders.h"
#include "engine/step/play_next_pitch.h"
#include "game/play_line_sink.h"
#include "game/quiet_step.h"
#include "game/state.h"
#include "narration/ticker/league_ticker.h"
#include "narration/startup_tables.h"
#include "store/eras_parks/park_tables.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/league/season_files.h"
#include "store/basics/random.h"
#include "store/records/league/ticker_record.h"
#include "store/setup/folders_state.h"
#include "store/state/state.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"
#include "support/line_score.h"
#include "support/recording/play_view_recorder.h"

namespace zephra::narration {
namespace {

namespace fs = std::filesystem;

// The narration's golden game: the engine's seeded computer game between the
// same demo teams, told pitch by pitch with every commentary preference and
// the ten-minute ticker on. Its transcript changes whenever a phrase builder
// or a draw of the game changes: change it only on purpose, saying why in
// the commit. To re-record it, run
//   ZEPHRA_PRINT_GOLDEN=1 build/tests/zephra_core_tests --gtest_filter='GoldenTranscriptTest.*'
// which rewrites the file below in the source tree.
const fs::path kGoldenFile = zephra::test::SourceFolder() / "tests/narration/golden_transcript.txt";

constexpr std::uint64_t kSeed = 2024;
constexpr int kVisitors = 1;
constexpr int kHome = 41;
constexpr std::size_t kLineWidth = 60;

// Writes each step's lines, trimmed on the right, after a numbered header.
class Transcript : public game::PlayLineSink {
 public:
  void TakePlayLines(std::span<const game::PlayLine> lines) override {
    ++steps;
    if (view != nullptr) {
      if (!ShownOnce(lines.size())) unevenlyShown.push_back(steps);
      listedBefore = view->listed;
    }
    text << "#" << steps << "\n";
    for (const game::PlayLine& line : lines) {
      std::string shown(line.View());
      while (!shown.empty() && shown.back() == ' ') shown.pop_back();
      if (shown.size() > kLineWidth) longLines.push_back(shown);
      text << shown << "\n";
    }
  }
  // The display lists the step's lines in order as they stood when each was
  // shown: some, none past the step's last, none twice; a line the step
  // rewrote after it was listed (a runner's "takes a look" become "holds")
  // is listed again under its new text.
  bool ShownOnce(std::size_t lineCount) const {
    const auto& items = view->listedItems;
    if (static_cast<int>(items.size()) <= listedBefore) return false;
    for (std::size_t k = listedBefore; k < items.size(); ++k) {
      const auto& item = items[k];
      if (item.line < 1 || item.line > static_cast<int>(lineCount)) return false;
      if (k == static_cast<std::size_t>(listedBefore)) continue;
      const auto& before = items[k - 1];
      if (item.line < before.line || (item.line == before.line && item.text == before.text)) return false;
    }
    return true;
  }

  std::ostringstream text;
  int steps = 0;
  const test::PlayViewRecorder* view = nullptr;
  int listedBefore = 0;
  std::vector<int> unevenlyShown;  // steps shown never or more than once
  // Lines wider than the play-by-play shows.
  std::vector<std::string> longLines;
};

// Counts the draws and leaves every one to the generator.
class DrawCounter : public store::DrawSource {
 public:
  DrawCounter() { store::SetDrawSource(this); }
  ~DrawCounter() override { store::SetDrawSource(nullptr); }
  std::optional<int> OfferRandomInt(int) override { return ++draws, std::nullopt; }
  std::optional<float> OfferNextRandom() override { return ++draws, std::nullopt; }
  std::optional<int> OfferPhraseVariant() override { return ++draws, std::nullopt; }
  long draws = 0;
};

struct PlayedGame {
  std::string lineScore;
  std::vector<std::string> pitchLog;
  std::vector<char> highlights;
  std::vector<char> ticker;
  long draws = 0;
  int calls = 0;
  int callsWithoutLines = 0;
};

std::vector<char> FileBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The seeded game from the seed to its end, told to `transcript` or, with
// none, played quiet.
PlayedGame PlaySeededGame(const fs::path& drive, Transcript* transcript, bool viewPlays = false) {
  store::SeedRandom(kSeed);
  DrawCounter counter;
  test::SetUpDemoGame(drive, kVisitors, kHome, game::ManagerType::Computer);
  store::Ballparks().CurrentPark = store::Teams(kHome).HomePark;
  // The vocabulary and phrases the program loads at start-up; the setup
  // they reload names no league folder of this game's drive.
  const fs::path leagueFolder = store::Folders().LeagueFolder;
  LoadNameTables();
  LoadPlayPhrases();
  store::Folders().LeagueFolder = leagueFolder;
  game::GameState& g = game::Game();
  g.PlayWithoutScreen = !viewPlays;
  store::SetupRecord& setup = store::Setup();
  setup.StartOfGameComments = 1;
  setup.SeventhInningStretch = 1;
  setup.BatterComments = 1;
  setup.NewPitcherComments = 1;
  setup.BaseRunnerSituation = 1;
  setup.ComputerGameMode = viewPlays ? 1 : 0;
  store::League().LeagueRules.TenMinuteTicker = 1;
  store::League().LeagueRules.GameFilmsComputer = 0;
  // The game's set-up rolls the ticker over when the league keeps one.
  RollTickerOverToDay(g.CurrentMonth, g.CurrentDay);
  game::AttachPlayLineSink(transcript);
  EXPECT_EQ(game::QuietStep(), transcript == nullptr);

  PlayedGame played;
  while (!g.GameOver && played.calls < 5000) {
    engine::PlayNextPitch();
    ++played.calls;
    if (g.Play.PlayLineCount == 0) ++played.callsWithoutLines;
  }
  EXPECT_TRUE(g.GameOver);
  // The game-over step's last ticker snapshot, which writes those kept.
  RecordTickerSnapshot();
  game::AttachPlayLineSink(nullptr);
  played.lineScore = test::LineScore();
  for (int n = 1; n <= std::min(g.Play.PitchLogCount, game::kPitchLogCapacity); ++n) {
    const game::PitchLogEntry& e = g.Play.PitchLog[n];
    played.pitchLog.push_back(std::to_string(e.Inning) + " " + std::to_string(e.Balls) + "-" +
                              std::to_string(e.Strikes) + " " + std::to_string(e.Outs) + " " + e.Description.Str());
  }
  played.highlights = FileBytes(store::Folders().LeagueFolder / store::kHighlightsFile);
  played.ticker = FileBytes(store::Folders().LeagueFolder / store::kTickerFile);
  played.draws = counter.draws;
  return played;
}

class GoldenTranscriptTest : public test::DataTreeTest {};

TEST_F(GoldenTranscriptTest, TheSeededGameIsToldPitchByPitchAsRecorded) {
  Transcript first;
  const PlayedGame told = PlaySeededGame(drive_ / "first", &first);
  EXPECT_EQ(told.callsWithoutLines, 0) << "every pitch has its lines";
  EXPECT_GE(first.steps, told.calls);
  EXPECT_TRUE(first.longLines.empty()) << "a line is wider than 60 columns: " << first.longLines[0];

  test::ResetProgramState();
  Transcript again;
  PlaySeededGame(drive_ / "again", &again);
  EXPECT_EQ(again.text.str(), first.text.str()) << "the same seed tells the same game";

  if (std::getenv("ZEPHRA_PRINT_GOLDEN") != nullptr) {
    std::ofstream(kGoldenFile, std::ios::binary) << first.text.str();
    std::cout << "rewrote " << kGoldenFile << "\n";
    return;
  }
  const std::vector<char> golden = FileBytes(kGoldenFile);
  EXPECT_EQ(std::string(golden.begin(), golden.end()), first.text.str())
      << "the transcript differs from " << kGoldenFile;
}

TEST_F(GoldenTranscriptTest, AQuietGameKeepsEveryStateChangeOfTheToldOne) {
  Transcript transcript;
  const PlayedGame told = PlaySeededGame(drive_ / "told", &transcript);
  test::ResetProgramState();
  const PlayedGame quiet = PlaySeededGame(drive_ / "quiet", nullptr);
  EXPECT_EQ(quiet.lineScore, told.lineScore);
  EXPECT_EQ(quiet.pitchLog, told.pitchLog);
  EXPECT_FALSE(told.ticker.empty());
  EXPECT_EQ(quiet.highlights, told.highlights);
  EXPECT_EQ(quiet.ticker, told.ticker);
  EXPECT_EQ(quiet.draws, told.draws);
}

// "Regular - View Plays" on the silent view: every step's lines go through
// the play display once, under the same line rules.
TEST_F(GoldenTranscriptTest, AViewedGameShowsEachStepsLinesOnce) {
  test::PlayViewRecorder view;
  Transcript transcript;
  transcript.view = &view;
  const PlayedGame played = PlaySeededGame(drive_, &transcript, true);
  EXPECT_EQ(played.callsWithoutLines, 0);
  EXPECT_GT(transcript.steps, 50);
  EXPECT_TRUE(transcript.unevenlyShown.empty()) << "step " << transcript.unevenlyShown[0];
  EXPECT_TRUE(transcript.longLines.empty()) << transcript.longLines[0];
}

}  // namespace
}  // namespace zephra::narration
