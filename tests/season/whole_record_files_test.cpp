#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "loading/team_load.h"
#include "store/files/league_image.h"
#include "store/league/open/league_opening.h"
#include "store/records/record_codec.h"
#include "store/league/league_players.h"
#include "store/league/schedule/schedule.h"
#include "store/records/players/player_record.h"
#include "store/records/players/player_record2.h"
#include "store/records/players/player_record3.h"
#include "store/records/record_file.h"
#include "store/setup/folders_state.h"
#include "store/state/sides.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"
#include "support/files/whole_record_files.h"
#include "teams/transactions/trade.h"

// A trade gives the player a new number past the end of every player file:
// each file stays a whole number of records through the trade and the
// games after it, whether the run's league image holds its writes until
// the day's end or a league image outside it lets every write through.
namespace zephra::season {
namespace {

using Strings = std::vector<std::string>;

class WholeRecordFilesTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    test::OpenShippedDemoLeague(drive_);
    store::LoadSchedule();
  }

  // Each companion file of "BBPLAYER" holds exactly `players` whole records.
  static void ExpectCompanionsOf(int players) {
    const std::filesystem::path folder = store::Folders().LeagueFolder;
    EXPECT_EQ(store::RecordFile(folder / store::kPlayerFile2, store::kPlayerRecord2Length).ByteLength(),
              players * store::kPlayerRecord2Length);
    EXPECT_EQ(store::RecordFile(folder / store::kPlayerFile3, store::kPlayerRecord3Length).ByteLength(),
              players * store::kPlayerRecord3Length);
  }
};

class WholeRecordFilesRunTest : public WholeRecordFilesTest, public ::testing::WithParamInterface<bool> {};

TEST_P(WholeRecordFilesRunTest, PlayerFilesStayWholeThroughATradeAndTheGamesAfterIt) {
  const bool writesHeld = GetParam();
  const std::filesystem::path folder = store::Folders().LeagueFolder;
  EXPECT_EQ(test::PartRecordFiles(folder), Strings{}) << "the league as opened";
  {
    // Outside the run, an image that holds no writes: the run's own is then
    // not made, and its games write through as each is saved.
    std::optional<store::LeagueImageScope> through;
    if (!writesHeld) through.emplace(store::LeagueImageScope::Writes::Through);
    ASSERT_GT(test::MarkFirstScheduledDays(2), 0);
    test::PlayMarkedGames(31);
    EXPECT_EQ(test::PartRecordFiles(folder), Strings{}) << "after the first games";

    test::LoadTeamIntoSide(1, 1);
    int slot = 0;
    for (int s = 1; s <= store::kRosterSlots && slot == 0; ++s) {
      if (store::IsTeamPlayer(1, s) && store::Sides().SidePlayers(1, s).BattingExtra[2].G > 0) slot = s;
    }
    ASSERT_NE(slot, 0);
    const int before = store::CountLeaguePlayers();
    teams::MarkForTrade(1, {slot});
    dialogs_.yesNoAnswers = {true, false};
    ASSERT_TRUE(teams::TradeMarkedPlayers(2));
    ASSERT_EQ(store::CountLeaguePlayers(), before + 1) << "the traded player's new number";
    EXPECT_EQ(test::PartRecordFiles(folder), Strings{}) << "after the trade";
    ExpectCompanionsOf(before + 1);

    ASSERT_GT(test::MarkFirstScheduledDays(2), 0);
    test::PlayMarkedGames(32);
    EXPECT_EQ(test::PartRecordFiles(folder), Strings{}) << "after the games that followed";
  }
  EXPECT_EQ(test::PartRecordFiles(folder), Strings{}) << "on the disk";
  ExpectCompanionsOf(store::CountLeaguePlayers());
}

// A league whose companions an older save left short of a whole last
// record, as a trade did: it opens as it did, with no word of damage, and a
// save of that player's team makes both files whole.
TEST_F(WholeRecordFilesTest, ShortCompanionsOpenAndAreWholeAfterTheirNextSave) {
  test::LoadTeamIntoSide(1, 1);
  teams::MarkForTrade(1, {1});
  dialogs_.yesNoAnswers = {true, false};
  ASSERT_TRUE(teams::TradeMarkedPlayers(2));
  const int traded = store::CountLeaguePlayers();
  const std::filesystem::path folder = store::Folders().LeagueFolder;
  const auto cut = [&](const char* name, std::size_t length, std::size_t packed) {
    std::filesystem::resize_file(folder / name, (traded - 1) * length + packed);
  };
  cut(store::kPlayerFile2, store::kPlayerRecord2Length, store::PackedSize<store::PlayerRecord2>());
  cut(store::kPlayerFile3, store::kPlayerRecord3Length, store::PackedSize<store::PlayerRecord3>());
  ASSERT_EQ(test::PartRecordFiles(folder).size(), 2u);
  dialogs_.shown.clear();

  store::OpenLeague();
  EXPECT_TRUE(dialogs_.shown.empty()) << dialogs_.shown.front().text;
  test::LoadTeamIntoSide(2, 2);
  store::Sides().SideTeam[2] = 2;
  loading::SaveTeam(2);
  EXPECT_EQ(test::PartRecordFiles(folder), Strings{});
  ExpectCompanionsOf(traded);
}

INSTANTIATE_TEST_SUITE_P(RunImage, WholeRecordFilesRunTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return std::string(info.param ? "WritesHeld" : "WritesThrough");
                         });

}  // namespace
}  // namespace zephra::season
