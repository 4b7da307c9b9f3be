#include "shell/play_menu/resume_from_menu.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "engine/state.h"
#include "engine/step/play_next_pitch.h"
#include "game/state.h"
#include "narration/startup_tables.h"
#include "postgame/box_file/box_file_io.h"
#include "postgame/box_file/box_score_file.h"
#include "postgame/state.h"
#include "shell/state.h"
#include "store/basics/random.h"
#include "store/state/sides.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"

namespace zephra::shell {
namespace {

constexpr char kSave[] = "Menu Resume.hal";

// A seeded demo game between two computer managers, saved in its third
// inning as the autosave writes it, then resumed from the Play menu.
class ResumeFromMenuTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    ResetShellState();
    narration::LoadNameTables();
    test::SetUpDemoGame(drive_, 1, 41, game::ManagerType::Computer);
    store::SeedRandom(23);
    game::GameState& g = game::Game();
    g.PlayWithoutScreen = true;
    for (int steps = 0; steps < 5000 && !g.GameOver && g.Counts.Inning < 3; ++steps) engine::PlayNextPitch();
    ASSERT_EQ(g.Counts.Inning, 3);
    postgame::Box().BoxFileName = kSave;
    g.AutoSavingGame = true;
    postgame::SaveBoxScore();
    g.AutoSavingGame = false;
  }
  void TearDown() override {
    ResetShellState();
    DataTreeTest::TearDown();
  }

  // The save's starters marker set to `marker`.
  static void MarkSave(int marker) {
    postgame::Box().BoxFileName = kSave;
    game::Game().RestoringGame = true;  // the save's own name, without ".BOX"
    const std::filesystem::path save = postgame::BoxFilePath();
    game::Game().RestoringGame = false;
    postgame::BoxScoreState box;
    ASSERT_TRUE(postgame::ReadBoxFile(save, box));
    box.CurrentBoxScoreText.PositionSlotsMarker = static_cast<std::uint8_t>(marker);
    postgame::WriteBoxFile(save, box);
  }

  // The save's batting spot 1 of `side` pointed at `slot`.
  static void PointSpot(int side, int slot) {
    postgame::Box().BoxFileName = kSave;
    game::Game().RestoringGame = true;
    const std::filesystem::path save = postgame::BoxFilePath();
    game::Game().RestoringGame = false;
    postgame::BoxScoreState box;
    ASSERT_TRUE(postgame::ReadBoxFile(save, box));
    box.CurrentBoxScore.Game.BattingOrder(1, side) = static_cast<std::uint8_t>(slot);
    postgame::WriteBoxFile(save, box);
  }

  // Everything in memory forgotten, then "Resume Game" with the save picked.
  static bool Resume() {
    engine::ResetEngineState();
    postgame::ResetPostgameState();
    PrepareResume();
    postgame::Box().BoxFileName = kSave;
    return ResumePickedGame();
  }

  struct Starter {
    int side, position, slot;
  };
  // The starters the resumed game knows.
  static std::vector<Starter> Starters() {
    std::vector<Starter> starters;
    const game::GameState& g = game::Game();
    for (int side = 1; side <= 2; ++side) {
      for (int position = 1; position <= 9; ++position) {
        const int slot = g.Records.StartingPlayers(side, position);
        if (slot >= 1 && slot <= store::kRosterSlots) starters.push_back({side, position, slot});
      }
    }
    return starters;
  }
  // Their starts at their positions in stat set `set`.
  static std::vector<int> Starts(const std::vector<Starter>& starters, int set) {
    std::vector<int> starts;
    for (const Starter& s : starters) {
      starts.push_back(store::Sides().SidePlayers(s.side, s.slot).Fielding(s.position, set).GS);
    }
    return starts;
  }
};

TEST_F(ResumeFromMenuTest, AComputerOnlySaveResumesManagedByHandOnBothSides) {
  ASSERT_TRUE(Resume());
  const game::GameState& g = game::Game();
  EXPECT_TRUE(g.GameInProgress);
  EXPECT_EQ(g.Counts.Inning, 3);
  EXPECT_EQ(g.SideManagerType[1], game::ManagerType::Human);
  EXPECT_EQ(g.SideManagerType[2], game::ManagerType::Human);
}

TEST_F(ResumeFromMenuTest, OnlyTheStartersMarkCreditsEachStarterAtHisPosition) {
  ASSERT_TRUE(Resume());
  const std::vector<Starter> starters = Starters();
  ASSERT_EQ(starters.size(), 18u) << "nine starters a side";
  const std::vector<int> credited = Starts(starters, 2);
  EXPECT_EQ(Starts(starters, 3), std::vector<int>(18, 1));
  for (const int marker : {0, 122}) {
    MarkSave(marker);
    ASSERT_TRUE(Resume());
    EXPECT_TRUE(Starters().empty()) << marker;
    const std::vector<int> kept = Starts(starters, 2);
    for (std::size_t k = 0; k < kept.size(); ++k) EXPECT_EQ(kept[k] + 1, credited[k]) << marker << " starter " << k;
  }
}

// A lineup spot naming a roster slot the team no longer fills (a player
// released since the save, or a damaged team file) would leave the game
// without a batter: the resume is refused with a message instead.
TEST_F(ResumeFromMenuTest, ASaveWhoseLineupNamesAnEmptySlotIsRefused) {
  int empty = 0;
  for (int slot = store::kRosterSlots; slot >= 1 && empty == 0; --slot) {
    if (!store::IsTeamPlayer(2, slot)) empty = slot;
  }
  ASSERT_GT(empty, 0);
  PointSpot(2, empty);
  dialogs_.shown.clear();
  EXPECT_FALSE(Resume());
  EXPECT_FALSE(game::Game().GameInProgress);
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_EQ(dialogs_.shown[0].title, "Invalid Roster!");
  EXPECT_NE(dialogs_.shown[0].text.find("Does Not Have Enough Players!"), std::string::npos);
}

}  // namespace
}  // namespace zephra::shell
