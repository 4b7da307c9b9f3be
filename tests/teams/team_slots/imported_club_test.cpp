#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "loading/team_load.h"
#include "narration/startup_tables.h"
#include "store/league/league_players.h"
#include "store/league/schedule/schedule.h"
#include "store/league/teams/league_teams.h"
#include "store/records/players/player_record.h"
#include "store/records/record_codec.h"
#include "store/setup/folders_state.h"
#include "store/state/cursors.h"
#include "store/state/sides.h"
#include "support/demo_league.h"
#include "support/files/league_changes.h"
#include "support/files/raw_file.h"
#include "support/fixtures/data_tree_test.h"
#include "support/import_club.h"
#include "teams/team_slots/slot_tools.h"
#include "teams/team_slots/team_import.h"
#include "teams/transactions/desk.h"
#include "teams/transactions/multiple_moves.h"
#include "teams/transactions/transaction_steps.h"

// A club of another league imported into the shipped demo league: each of
// its players lives at his new number, and what is done to him afterwards
// (released, deleted, a new player beside him) changes no record of the
// league's own players.
namespace zephra::teams {
namespace {

namespace fs = std::filesystem;

constexpr int kSlot = 5;  // the demo league's lowest open slot

// Whether a record held in memory is the stored one: its fields' bytes, the
// record's unused tail aside.
template <class Record>
bool HoldsRecord(const Record& held, const std::string& stored) {
  const std::vector<std::uint8_t> bytes = store::EncodeRecord(held);
  return stored.compare(0, bytes.size(), std::string(bytes.begin(), bytes.end())) == 0;
}

store::PlayerRecord FilePlayer(int n) { return store::ReadPlayer(n); }

class ImportedClubTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    narration::LoadNameTables();
    test::OpenShippedDemoLeague(drive_);
    store::LoadSchedule();
    SlotTools() = SlotToolState{};
    league_ = store::Folders().LeagueFolder;
    own_ = store::CountLeaguePlayers();
    source_ = folder_.Path() / "other league";
    test::WriteImportClub(source_);
  }

  void Import() {
    dialogs_.yesNoAnswers.push_back(true);
    ASSERT_TRUE(ImportTeams(source_, {test::kImportClub}, 0));
    ASSERT_EQ(store::Teams(kSlot).City.Str(), "Testville");
  }

  // The club in side 1, as the roster screen and the desk hold it.
  static void LoadClub() {
    store::Cursor().CurrentSide = 1;
    store::Cursor().CurrentTeam = kSlot;
    store::Sides().SideTeam[1] = kSlot;
    loading::LoadTeam(kSlot, 1);
  }

  // The players the import writes, in roster-slot order.
  static std::vector<int> ImportedSlots() {
    std::vector<int> slots;
    for (int k = 1; k <= test::kImportClubPlayers; ++k) {
      if (k != test::kImportClubEmptySlot) slots.push_back(k);
    }
    return slots;
  }

  fs::path league_;
  fs::path source_;
  int own_ = 0;
};

TEST_F(ImportedClubTest, EachImportedPlayerTakesHisNewNumberInTheFileAndTheTables) {
  ASSERT_GT(own_, test::kImportClubPlayers);
  for (int n = 1; n <= own_; ++n) {
    const store::PlayerRecord p = FilePlayer(n);
    if (p.PlayerId != 0) {
      ASSERT_EQ(p.PlayerId, n) << "the demo league is sound: record " << n;
    }
  }
  const test::LeagueFiles before = test::ReadLeagueFiles(league_);
  Import();
  for (const std::string& change : test::LeagueChanges(before, test::ReadLeagueFiles(league_))) {
    EXPECT_TRUE(test::ChangeOfTeamOrLaterPlayers(change, kSlot, own_)) << change;
  }
  const store::TeamRecord club = store::Teams(kSlot);
  for (int k : ImportedSlots()) {
    const store::PlayerRecord p = FilePlayer(own_ + k);
    EXPECT_EQ(club.Roster[k], own_ + k);
    EXPECT_EQ(p.LastName.Str(), "Import" + std::to_string(k));
    EXPECT_EQ(p.Team, kSlot);
    EXPECT_EQ(p.PlayerId, own_ + k) << "his own number is his record's";
  }
  EXPECT_EQ(club.Roster[test::kImportClubEmptySlot], 0);
  EXPECT_EQ(FilePlayer(own_ + test::kImportClubEmptySlot).PlayerId, 0) << "the empty slot's number is a gap";

  // The tables hold the file's players, the gap included, at the same numbers.
  store::LeaguePlayerTables& tables = store::PlayerTables();
  ASSERT_EQ(tables.LeaguePlayerCount, own_ + test::kImportClubPlayers);
  ASSERT_EQ(store::CountLeaguePlayers(), own_ + test::kImportClubPlayers);
  const std::string file = test::ReadRaw(league_ / store::kPlayerFile);
  const std::string file2 = test::ReadRaw(league_ / store::kPlayerFile2);
  for (int n = 1; n <= own_ + test::kImportClubPlayers; ++n) {
    ASSERT_TRUE(HoldsRecord(tables.LeaguePlayers(n), test::RecordOf(file, store::kPlayerRecordLength, n))) << n;
  }
  for (int n = own_ + 1; n <= own_ + test::kImportClubPlayers; ++n) {
    EXPECT_TRUE(HoldsRecord(tables.LeaguePlayers2(n), test::RecordOf(file2, store::kPlayerRecord2Length, n))) << n;
  }
}

// The desk's new player, then a release and a delete from "Move Multiple
// Players": only the imported club's records change, and the club read
// afresh, as a second start reads it, has each player at his own number.
TEST_F(ImportedClubTest, MovesOnImportedPlayersTouchOnlyTheirOwnRecords) {
  const test::LeagueFiles before = test::ReadLeagueFiles(league_);
  Import();
  LoadClub();
  const int created = CreateDeskPlayer();
  EXPECT_EQ(created, test::kImportClubEmptySlot) << "the gap is the first free slot; imported players hold theirs";
  SaveSide(1, kSlot);

  LoadClub();
  for (const MultipleMove move : {MultipleMove::Release, MultipleMove::Delete}) {
    dialogs_.yesNoAnswers = {true, true};
    ASSERT_TRUE(ConfirmMultipleMove(move, 1));
    RunMultipleMove(move, {move == MultipleMove::Release ? 1 : 2});
    LoadClub();
  }
  for (const std::string& change : test::LeagueChanges(before, test::ReadLeagueFiles(league_))) {
    EXPECT_TRUE(test::ChangeOfTeamOrLaterPlayers(change, kSlot, own_)) << change;
  }
  const store::PlayerRecord released = FilePlayer(own_ + 1);
  EXPECT_EQ(released.LastName.Str(), "Import1");
  EXPECT_EQ(released.Team, store::kFreeAgentTeam);
  const store::PlayerRecord deleted = FilePlayer(own_ + 2);
  EXPECT_EQ(deleted.LastName.Str(), "Import2");
  EXPECT_EQ(deleted.Team, store::kNoTeam);

  test::ResetProgramState();
  test::OpenDemoLeagueCopy(drive_);
  LoadClub();
  const std::map<int, std::string> expected = {
      {test::kImportClubEmptySlot, "NoName"}, {4, "Import4"}, {5, "Import5"}, {6, "Import6"}};
  std::map<int, std::string> shown;
  for (int k = 1; k <= store::kRosterSlots; ++k) {
    if (!store::IsTeamPlayer(1, k)) continue;
    const store::PlayerRecord& p = store::Sides().SidePlayers(1, k);
    shown[k] = p.LastName.Str();
    EXPECT_EQ(p.PlayerId, store::Teams(kSlot).Roster[k]) << k;
  }
  EXPECT_EQ(shown, expected);
}

// A club imported before its players took their new numbers keeps the
// numbers of the other league in its records. A move writes each player
// back to the record he was read from, not over the league's own player
// of that number.
TEST_F(ImportedClubTest, AMoveWritesAPlayerStillCarryingTheOtherLeaguesNumberBackToHisOwnRecord) {
  const test::LeagueFiles before = test::ReadLeagueFiles(league_);
  Import();
  for (int k : ImportedSlots()) {
    store::PlayerRecord p = FilePlayer(own_ + k);
    p.PlayerId = static_cast<std::int16_t>(k);
    store::WritePlayer(own_ + k, p);
  }
  for (const MultipleMove move : {MultipleMove::Release, MultipleMove::Delete}) {
    LoadClub();
    dialogs_.yesNoAnswers = {true, true};
    ASSERT_TRUE(ConfirmMultipleMove(move, 1));
    RunMultipleMove(move, {move == MultipleMove::Release ? 1 : 2});
  }
  for (const std::string& change : test::LeagueChanges(before, test::ReadLeagueFiles(league_))) {
    EXPECT_TRUE(test::ChangeOfTeamOrLaterPlayers(change, kSlot, own_)) << change;
  }
  EXPECT_EQ(FilePlayer(own_ + 1).Team, store::kFreeAgentTeam);
  EXPECT_EQ(FilePlayer(own_ + 2).Team, store::kNoTeam);
}

}  // namespace
}  // namespace zephra::teams
