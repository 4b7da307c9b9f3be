#include <gtest/gtest.h>

#include "game/parts/league_files/highlight_record.h"
#include "engine/start/initialize_game.h"
#include "engine/step/play_next_pitch.h"
#include "game/state.h"
#include "manager/lineups/starting_lineups.h"
#include "store/eras_parks/park_tables.h"
#include "store/files/file_layer.h"
#include "store/league/teams/league_teams.h"
#include "store/basics/random.h"
#include "store/state/sides.h"
#include "support/allocation_counter.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"

namespace zephra::engine {
namespace {

// The disk, with every file the store touches counted; the highlights a
// walk-off saves are counted apart, as the one file a pitch may write.
class CountingFiles : public store::FileLayer {
 public:
  explicit CountingFiles(store::FileLayer& disk) : disk_(disk) {}

  std::optional<std::uint64_t> FileSize(const std::filesystem::path& path) override {
    Touch(path);
    return disk_.FileSize(path);
  }
  std::filesystem::file_time_type WriteTime(const std::filesystem::path& path) override {
    Touch(path);
    return disk_.WriteTime(path);
  }
  store::ReadStatus Read(const std::filesystem::path& path, std::uint64_t offset, std::size_t count,
                         std::vector<std::uint8_t>& bytes) override {
    Touch(path);
    return disk_.Read(path, offset, count, bytes);
  }
  std::unique_ptr<store::FileWriter> OpenForWriting(const std::filesystem::path& path) override {
    Touch(path);
    return disk_.OpenForWriting(path);
  }
  void WriteAt(const std::filesystem::path& path, std::uint64_t offset, std::span<const std::uint8_t> bytes) override {
    Touch(path);
    disk_.WriteAt(path, offset, bytes);
  }
  void Replace(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) override {
    Touch(path);
    disk_.Replace(path, bytes);
  }
  void Remove(const std::filesystem::path& path) override {
    Touch(path);
    disk_.Remove(path);
  }
  bool IsFolder(const std::filesystem::path& folder) override {
    Touch(folder);
    return disk_.IsFolder(folder);
  }
  void MakeFolder(const std::filesystem::path& folder) override {
    Touch(folder);
    disk_.MakeFolder(folder);
  }
  std::vector<std::string> FileNames(const std::filesystem::path& folder) override {
    Touch(folder);
    return disk_.FileNames(folder);
  }

  int touches = 0;
  int highlightTouches = 0;

 private:
  void Touch(const std::filesystem::path& path) {
    // Read off the path's text: the count itself must allocate nothing.
    const std::string_view text = path.native();
    const std::string_view name = text.substr(text.find_last_of('/') + 1);
    ++(name == game::kHighlightsFile ? highlightTouches : touches);
  }

  store::FileLayer& disk_;
};

// Enough games for the rarer calls of the managers to come up.
constexpr int kCountedGames = 4;

class PerPitchResourcesTest : public test::DataTreeTest {
 protected:
  void TearDown() override {
    store::InstallFileLayer(nullptr);
    DataTreeTest::TearDown();
  }
};

void PlayToTheEnd() {
  game::GameState& g = game::Game();
  for (int steps = 0; !g.GameOver && steps < 5000; ++steps) PlayNextPitch();
  ASSERT_TRUE(g.GameOver);
}

// After a warm-up game has sized every table, whole games of pitches
// allocate nothing, highlights saved included, and touch no file of the
// store but the highlights.
TEST_F(PerPitchResourcesTest, AGameOfPitchesAllocatesNothingAndTouchesNoFile) {
  // A seed whose counted games save highlights.
  store::SeedRandom(7);
  test::SetUpDemoGame(drive_, 1, 41, game::ManagerType::Computer);
  store::Ballparks().CurrentPark = store::Teams(41).HomePark;
  PlayToTheEnd();

  CountingFiles files(store::Files());
  long made = 0;
  int strayTouches = 0;
  game::GameState& g = game::Game();
  // The next games between the same teams, each set up as autoplay does.
  for (int game = 1; game <= kCountedGames; ++game) {
    store::Sides().UsedInGame = {};
    InitializeGame();
    g.SideManagerType[1] = g.SideManagerType[2] = game::ManagerType::Computer;
    manager::SetGameLineups();
    ASSERT_FALSE(g.GameOver);
    store::InstallFileLayer(&files);
    for (int steps = 0; !g.GameOver && steps < 5000; ++steps) {
      // A step that saves a highlight writes that file (the warm-up game
      // found its spelling); no other step touches a file.
      const int highlights = files.highlightTouches;
      const int touched = files.touches;
      const long before = test::AllocationCount();
      PlayNextPitch();
      made += test::AllocationCount() - before;
      if (files.highlightTouches == highlights) strayTouches += files.touches - touched;
    }
    store::InstallFileLayer(nullptr);
    EXPECT_TRUE(g.GameOver);
  }
  EXPECT_GT(files.highlightTouches, 0);
  EXPECT_EQ(made, 0);
  EXPECT_EQ(strayTouches, 0);
}

}  // namespace
}  // namespace zephra::engine
