/*
 * Tests exporting found players into another season folder. Each test prepares the player file
 * there, often with records already in it, calls ExportPlayers and reads the file back by record
 * number. Its result is the number of players copied, which is smaller than the number given when
 * matching records hold some back.
 */
#include "exchange/files/players/found_players_export.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "store/records/record_file.h"
#include "store/setup/data_folders.h"
#include "store/setup/folders_state.h"
#include "support/files/raw_file.h"
#include "support/fixtures/store_test.h"

namespace zephra::exchange::files {
namespace {

namespace fs = std::filesystem;

// Two calls with the same arguments give equal records, so a test varies just the field it is
// about. PlayerId 777 and HomePark 5 are marks: an export must replace the first and keep the
// second.
store::PlayerRecord Player(const char* first, const char* last, int team, int atBats = 400) {
  store::PlayerRecord p;
  p.FirstName = first;
  p.LastName = last;
  p.Season = 1927;
  p.Age = 28;
  p.SeasonBatting.AB = static_cast<std::int16_t>(atBats);
  p.Pitching[1].Outs = 12;
  p.Team = static_cast<std::int16_t>(team);
  p.PlayerId = 777;
  p.HomePark = 5;
  return p;
}

class FoundPlayersExportTest : public test::StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    target_ = folder_.Path() / "BB1931";
    fs::create_directories(target_);
  }

  store::RecordFile Target() const { return store::RecordFile(target_ / store::kPlayerFile, store::kPlayerRecordLength); }

  void Hold(const std::vector<store::PlayerRecord>& records) const {
    store::RecordFile file = Target();
    // Records are numbered from 1, so the first element goes to record 1.
    for (std::size_t i = 0; i < records.size(); ++i) file.Write(static_cast<long>(i) + 1, records[i]);
  }

  fs::path target_;
};

TEST_F(FoundPlayersExportTest, CopiesBecomeFreeAgentsNumberedByTheirRecords) {
  EXPECT_EQ(ExportPlayers({Player("Quen", "Varrow", 5), Player("Dale", "Orbin", 12)}, target_), 2);
  const store::RecordFile file = Target();
  EXPECT_EQ(file.CountRecordsWhole(), 2);
  for (int n = 1; n <= 2; ++n) {
    const auto copy = file.Read<store::PlayerRecord>(n);
    EXPECT_EQ(copy.Team, store::kFreeAgentTeam);
    EXPECT_EQ(copy.PlayerId, n);
    EXPECT_EQ(copy.HomePark, 5);  // everything else as in the source
  }
  EXPECT_EQ(file.Read<store::PlayerRecord>(2).LastName.Str(), "Orbin");
}

TEST_F(FoundPlayersExportTest, ACutOffRecordOfATenthOrMoreCountsAsARecord) {
  // Two whole records of 1200 bytes are followed by 200 bytes of a third. That is more than a
  // tenth, 120 bytes, so the piece takes number 3 and the new player goes to record 4, which makes
  // the file 4800 bytes long.
  test::WriteRaw(target_ / store::kPlayerFile, std::string(2 * 1200 + 200, '\0'));
  ExportPlayers({Player("Quen", "Varrow", 5)}, target_);
  EXPECT_EQ(Target().Read<store::PlayerRecord>(4).LastName.Str(), "Varrow");
  EXPECT_EQ(Target().ByteLength(), 4u * 1200u);
}

TEST_F(FoundPlayersExportTest, RecordsOutsideTheLeagueTeamsHoldBackTheirExactMatches) {
  struct Case {
    int heldTeam;
    int heldAtBats;
    bool copied;
  };
  const Case cases[] = {
      {0, 400, false},    // a deleted record
      {105, 400, false},  // a former-team record
      {99, 400, false},   // a free agent, as an earlier export left him
      {5, 400, true},     // a league team's player is never compared
      {215, 400, true},
      {0, 401, true},  // not the same season line
  };
  for (const Case& c : cases) {
    // The folder is emptied for each case, since a record from the case before could hold back
    // this one's player.
    fs::remove_all(target_);
    fs::create_directories(target_);
    Hold({Player("Quen", "Varrow", c.heldTeam, c.heldAtBats)});
    EXPECT_EQ(ExportPlayers({Player("Quen", "Varrow", 5)}, target_), c.copied ? 1 : 0) << c.heldTeam;
  }
}

TEST_F(FoundPlayersExportTest, NamesMatchAsStoredWithTheirCase) {
  // Team 0 is one of those compared, so only the capitals in the name let the player through.
  Hold({Player("QUEN", "VARROW", 0)});
  EXPECT_EQ(ExportPlayers({Player("Quen", "Varrow", 5)}, target_), 1);
}

TEST_F(FoundPlayersExportTest, ASecondExportCopiesNobodyAgain) {
  const std::vector<store::PlayerRecord> found{Player("Quen", "Varrow", 5), Player("Dale", "Orbin", 12)};
  EXPECT_EQ(ExportPlayers(found, target_), 2);
  // The first copies now have team 99 and their record numbers as PlayerId, but they still match
  // the source players. Neither field can therefore take part in the comparison.
  EXPECT_EQ(ExportPlayers(found, target_), 0);
  EXPECT_EQ(Target().CountRecordsWhole(), 2);
}

TEST_F(FoundPlayersExportTest, TheQuestionCountsThePlayersAndNamesTheFolderAsListed) {
  const std::string folder = target_.string();
  ASSERT_TRUE(folder.ends_with("BB1931"));
  EXPECT_EQ(ExportPlayersQuestion(1, target_), "Export 1 player to " + folder + "?");
  EXPECT_EQ(ExportPlayersQuestion(3, target_), "Export 3 players to " + folder + "?");
}

TEST_F(FoundPlayersExportTest, TheSeasonsFolderAndTheActiveLeagueAreRefused) {
  store::Folders().DataRoot = folder_.Path();
  fs::create_directories(folder_.Path() / store::kSeasonsFolderName / "BB1927");
  // The league folder ends in a slash and the folder asked about does not; both must still be
  // recognised as the same place.
  store::Folders().LeagueFolder = folder_.Path() / store::kSeasonsFolderName / "BB1927/";
  EXPECT_EQ(ExportTargetRefusal(folder_.Path() / store::kSeasonsFolderName), "Select a valid season folder!");
  EXPECT_FALSE(ExportTargetRefusal(folder_.Path() / store::kSeasonsFolderName / "BB1927").empty());
  // An empty text means that the folder is accepted.
  EXPECT_EQ(ExportTargetRefusal(target_), "");
}

}  // namespace
}  // namespace zephra::exchange::files
