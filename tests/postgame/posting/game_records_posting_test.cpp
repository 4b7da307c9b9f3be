#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "engine/step/play_next_pitch.h"
#include "engine/turns/game_over.h"
#include "game/state.h"
#include "narration/vocabulary/stat_names.h"
#include "store/league/league_tables.h"
#include "store/league/record_book.h"
#include "store/basics/random.h"
#include "store/setup/folders_state.h"
#include "store/state/sides.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"
#include "support/files/raw_file.h"

namespace zephra::postgame {
namespace {

namespace fs = std::filesystem;

class GameRecordsPostingTest : public test::DataTreeTest {};

// A seeded demo game posted with the league's records applied to the
// all-time book: both books take the game's records, and the leader tables
// of a fresh league are written once with their markers.
TEST_F(GameRecordsPostingTest, APostedGameFillsBothRecordBooksAndTheLeaderTables) {
  test::SetUpDemoGame(drive_, 1, 41, game::ManagerType::Computer);
  narration::LoadRecordStatNames();
  store::League().LeagueRules.ApplyAllTimeRecords = 1;
  game::GameState& g = game::Game();
  g.PlayWithoutScreen = true;
  store::SeedRandom(7);
  for (int steps = 0; !g.GameOver && steps < 5000; ++steps) engine::PlayNextPitch();
  ASSERT_TRUE(g.GameOver);
  int mostAtBats = 0;
  for (int side = 1; side <= 2; ++side) {
    for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
      if (!store::IsTeamPlayer(side, slot)) continue;
      const store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
      mostAtBats = std::max(mostAtBats, p.Batting(3, 1).AB + p.Batting(3, 2).AB);
    }
  }
  engine::RunGameOverSequence();

  const fs::path league = store::Folders().LeagueFolder / store::kRecordBookFile;
  const fs::path allTime = store::Folders().DataRoot / store::kRecordBookFile;
  const std::string leagueBook = test::ReadRaw(league);
  ASSERT_EQ(leagueBook.size(), 1200u * 300u);
  EXPECT_TRUE(test::ReadRaw(allTime) == leagueBook);
  // Category 1 (at-bats) of the game book is record 2.
  const auto value = [&](std::size_t at) {
    return static_cast<unsigned char>(leagueBook[at]) | static_cast<unsigned char>(leagueBook[at + 1]) << 8;
  };
  EXPECT_GT(mostAtBats, 0);
  EXPECT_EQ(value(300), mostAtBats);
  EXPECT_EQ(store::RecordBooks().RecordBook(2, 1).Values[1], mostAtBats);

  const std::string leaders = test::ReadRaw(store::Folders().LeagueFolder / "BbLeaders");
  const std::string top = test::ReadRaw(store::Folders().LeagueFolder / "BbTop");
  // Each table's one record fills its whole 30000-byte slot.
  ASSERT_EQ(leaders.size(), 30000u);
  ASSERT_EQ(top.size(), 30000u);
  EXPECT_EQ(leaders[0], 22);
  EXPECT_EQ(top[0], 33);
}

}  // namespace
}  // namespace zephra::postgame
