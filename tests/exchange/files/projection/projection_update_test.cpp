/*
 * Checks how player records from a projection are merged into a copy of the demo league. The merge
 * tests copy a rostered player, change the copy, pass it to Update and read the league back to see
 * whether the change went into his own record or a new one. SetUp's player count is the measure:
 * an unchanged count means an update in place, and count_ + 1 is the number of the first record
 * added. The last test covers reading and refusing the projection file itself.
 */
#include "exchange/files/projection/projection_update.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "store/league/league_players.h"
#include "store/league/teams/league_team_loader.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_files.h"
#include "store/league/teams/team_numbers.h"
#include "store/records/record_file.h"
#include "store/setup/folders_state.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"
#include "support/files/raw_file.h"

namespace zephra::exchange::files {
namespace {

namespace fs = std::filesystem;

class ProjectionUpdateTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    test::OpenShippedDemoLeague(drive_);
    for (const int t : store::kTeamNumbers) {
      // The chain fills first_, then second_, and sends every later team to third_, so third_ ends
      // as the last one visited. With teams 3, 5, 8 and 9 in the league, the three are 3, 5 and 9.
      if (t <= 80 && store::Teams(t).InLeague == 1) (first_ == 0 ? first_ : second_ == 0 ? second_ : third_) = t;
    }
    store::ReadLeaguePlayers();
    count_ = store::PlayerTables().LeaguePlayerCount;
  }

  // A rostered player of team t (his number).
  static int RosteredOf(int t, int slot = 1) { return store::Teams(t).Roster[slot]; }
  static store::PlayerRecord Player(int number) { return store::ReadPlayer(number); }

  static void Update(const std::vector<store::PlayerRecord>& projection) {
    // The teams are loaded afresh before each update, so a test that edits a roster has to write
    // the team record first.
    store::LoadLeagueTeams();
    UpdateFromProjection(LeagueFolder(), projection);
  }

  static bool OnRoster(int t, int number) {
    store::ReadTeamRecord(t);
    for (int s = 1; s <= 100; ++s) {
      if (store::Teams(t).Roster[s] == number) return true;
    }
    return false;
  }

  int first_ = 0;
  int second_ = 0;
  int third_ = 0;
  int count_ = 0;
};

TEST_F(ProjectionUpdateTest, TheSamePersonTakesTheValuesAYearOnNotTwo) {
  const int j = RosteredOf(first_);
  store::PlayerRecord next = Player(j);
  next.Age = static_cast<std::uint8_t>(next.Age + 1);
  next.SeasonBatting.AB = 612;
  next.BaseRun = 9;
  next.Batting(2, 1).AB = 777;  // replay lines are never copied
  // older starts from next, so his age is two above the league's first value, while next's is one
  // above.
  store::PlayerRecord older = next;
  older.Age = static_cast<std::uint8_t>(older.Age + 1);
  older.SeasonBatting.AB = 401;

  Update({next});
  EXPECT_EQ(Player(j).SeasonBatting.AB, 612);
  EXPECT_EQ(Player(j).BaseRun, 9);
  EXPECT_NE(Player(j).Batting(2, 1).AB, 777);
  EXPECT_EQ(store::CountLeaguePlayers(), count_);

  Update({older});  // two years on from the league's record: a new player
  EXPECT_EQ(store::CountLeaguePlayers(), count_ + 1);
  EXPECT_EQ(Player(count_ + 1).SeasonBatting.AB, 401);
  // older carries the PlayerId of record j, so this holds only if an added record gets its own
  // number as id.
  EXPECT_EQ(Player(count_ + 1).PlayerId, count_ + 1);
}

TEST_F(ProjectionUpdateTest, TheRealPitchingLineTakesEveryCounterButItsClosingField) {
  const int j = RosteredOf(first_);
  store::PitchingStatLine before = Player(j).Pitching[1];
  // Field23 is stored as abc and offered as xyz, so the last check can tell a kept value from a
  // copied one.
  before.Field23 = "abc";
  store::PlayerRecord held = Player(j);
  held.Pitching[1] = before;
  store::WritePlayer(LeagueFolder(), j, held);
  store::PlayerRecord next = held;
  store::PitchingStatLine& line = next.Pitching[1];
  line.G = 31;
  line.Outs = 612;
  // The checks below add in int, so the starting counter must leave room in a byte: from 250,
  // adding 7 would store 1 while the check expects 257.
  line.GIDPInduced = static_cast<std::uint8_t>(before.GIDPInduced + 7);
  line.Pickoffs = static_cast<std::uint8_t>(before.Pickoffs + 3);
  line.Field23 = "xyz";
  Update({next});
  const store::PitchingStatLine after = Player(j).Pitching[1];
  EXPECT_EQ(after.G, 31);
  EXPECT_EQ(after.Outs, 612);
  EXPECT_EQ(after.GIDPInduced, before.GIDPInduced + 7);
  EXPECT_EQ(after.Pickoffs, before.Pickoffs + 3);
  EXPECT_EQ(after.Field23.Str(), "abc");
}

TEST_F(ProjectionUpdateTest, AFormerTeamRecordIsTakenWithoutAMove) {
  const int j = RosteredOf(first_);
  store::PlayerRecord former = Player(j);
  former.Team = static_cast<std::int16_t>(first_ + 100);
  Update({former});
  EXPECT_EQ(Player(j).Team, first_ + 100);
  EXPECT_EQ(store::CountLeaguePlayers(), count_);
}

TEST_F(ProjectionUpdateTest, AMovedPlayerLeavesAFormerRecordAndJoinsHisNewTeam) {
  const int j = RosteredOf(first_);
  store::PlayerRecord moved = Player(j);
  moved.Team = static_cast<std::int16_t>(second_);
  // A move makes two records of one: j stays behind with the old team's number plus 100, and the
  // moved copy is added as count_ + 1.
  Update({moved});
  EXPECT_EQ(Player(j).Team, first_ + 100);
  EXPECT_FALSE(OnRoster(first_, count_ + 1));
  EXPECT_EQ(Player(count_ + 1).Team, second_);
  EXPECT_EQ(Player(count_ + 1).PlayerId, count_ + 1);
  EXPECT_TRUE(OnRoster(second_, count_ + 1));

  // Slot 3 gives a player the first update did not move. The count has already grown by one, so
  // his new record is count_ + 2.
  const int k = RosteredOf(first_, 3);
  store::PlayerRecord released = Player(k);
  released.Team = store::kFreeAgentTeam;
  Update({released});
  EXPECT_EQ(Player(k).Team, first_ + 100);
  EXPECT_EQ(Player(count_ + 2).Team, store::kFreeAgentTeam);
}

TEST_F(ProjectionUpdateTest, AnUnrosteredTeamPlayerBecomesAFreeAgentAndIsDeletedWhenATeamSignsHim) {
  store::LoadLeagueTeams();
  const int j = RosteredOf(third_);
  store::Teams(third_).Roster[1] = 0;
  store::WriteTeamRecord(third_);
  store::PlayerRecord signedOn = Player(j);
  signedOn.Team = static_cast<std::int16_t>(second_);

  // Even an empty projection has an effect: a player whose own record names a team that does not
  // list him is freed.
  Update({});
  EXPECT_EQ(Player(j).Team, store::kFreeAgentTeam);
  Update({signedOn});
  EXPECT_EQ(Player(count_ + 1).Team, second_);
  EXPECT_TRUE(OnRoster(second_, count_ + 1));
  // Unlike a player who moves from a team, a signed free agent leaves no former-team record
  // behind.
  EXPECT_EQ(Player(j).Team, store::kNoTeam);
}

TEST_F(ProjectionUpdateTest, AFileThatIsNotWholePlayerRecordsIsRefused) {
  const fs::path file = folder_.Path() / "2025UPDATE.txt";
  test::WriteRaw(file, std::string(1200 * 2 + 5, '\0'));
  EXPECT_FALSE(ReadProjectionFile(file).Refusal.empty());
  store::PlayerRecord p = Player(1);
  p.Team = 90;  // no team has this number
  store::RecordFile records(file, store::kPlayerRecordLength);
  // Without this, the old bytes past record 1 would still be in the file.
  fs::remove(file);
  records.Write(1, Player(1));
  EXPECT_EQ(ReadProjectionFile(file).Refusal, "");
  EXPECT_EQ(ReadProjectionFile(file).Records.size(), 1u);
  records.Write(2, p);
  EXPECT_NE(ReadProjectionFile(file).Refusal.find("record 2"), std::string::npos);
  EXPECT_EQ(ProjectionQuestion("/l/BB2025/", "2025UPDATE.txt", 2), "Update /l/BB2025/ with data from 2025UPDATE.txt (2 players)?");
}

}  // namespace
}  // namespace zephra::exchange::files
