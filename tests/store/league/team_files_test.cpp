/*
 * Checks where the team, manager, lineup and sound records lie in their files, and when they are
 * written. The tests fill the shared team tables, save by team number, then read the raw bytes or
 * reset the state and load again. Manager and lineup records share one file, which is why the
 * numbering matters: teams 1 to 80 and 201 to 240 are valid, and adding 80 gives lineup slots that
 * no manager record uses. Write counts are judged from file times on an in-memory disk.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "store/state/state.h"
#include "store/league/teams/team_files.h"
#include "store/files/memory_files.h"
#include "support/fixtures/store_test.h"
#include "support/files/raw_file.h"

namespace zephra::store {
namespace {

using test::ReadRaw;

// Each file's write time as the memory layer keeps it: it moves with every
// write that reaches the file.
std::vector<std::string> WrittenFiles(MemoryFiles& disk) {
  std::vector<std::string> stamps;
  // Both files are stamped each time, so comparing two results shows a write to either of them.
  for (const char* name : {kManagerFile, kTeamSoundsFile}) {
    const std::filesystem::path path = Folders().LeagueFolder / name;
    stamps.push_back(std::string(name) + " " + std::to_string(disk.WriteTime(path).time_since_epoch().count()));
  }
  return stamps;
}

class TeamFilesTest : public test::StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    Folders().LeagueFolder = folder_.Path();
  }
};

// Manager records of teams t lie at record t, lineup records at t + 80,
// so extra team 201's lineups are record 281.
TEST_F(TeamFilesTest, ManagerAndLineupRecordsLieAtTeamAndTeamPlus80) {
  // The first and last number of both valid ranges, where a wrong offset or bound would show
  // first.
  for (int team : {1, 80, 201, 240}) {
    SCOPED_TRACE(team);
    Managers(team).TimeZone = static_cast<std::uint8_t>(team % 4);
    Managers(team).ManagerSeason = static_cast<std::int16_t>(1900 + team);
    TeamLineups(team).OpponentWins[team] = 9;
    TeamLineups(team).AlternateNickname.Set("Team " + std::to_string(team));
    SaveManagerRecords(team);
  }
  const std::string raw = ReadRaw(folder_ / kManagerFile);
  // Team 240's lineup is record 240 + 80 = 320, the highest one in the file.
  ASSERT_EQ(raw.size(), 320u * 20000u) << "the last record's 19323 bytes fill their slot";
  // Record n starts at (n - 1) * 20000, and the time zone lies 19747 bytes into a manager record;
  // the nickname below lies 9594 bytes into a lineup record.
  EXPECT_EQ(static_cast<std::uint8_t>(raw[(201 - 1) * 20000 + 19747]), 201 % 4);
  EXPECT_EQ(raw.substr((281 - 1) * 20000 + 9594, 8), "Team 201");
  EXPECT_EQ(raw.substr((160 - 1) * 20000 + 9594, 7), "Team 80");

  // Empties the tables so that the values checked next must come from disk. The league folder is
  // lost with them and has to be set again before loading.
  ResetStoreState();
  Folders().LeagueFolder = folder_.Path();
  for (int team : {1, 80, 201, 240}) {
    SCOPED_TRACE(team);
    LoadManagerRecords(team);
    EXPECT_EQ(Managers(team).ManagerSeason, 1900 + team);
    EXPECT_EQ(TeamLineups(team).OpponentWins[team], 9);
    EXPECT_EQ(TeamLineups(team).AlternateNickname.Str(), "Team " + std::to_string(team));
  }
}

// The file sizes follow from the highest record written: 5 for the team file, 7 + 80 = 87 for the
// manager file and 12 for the sounds.
TEST_F(TeamFilesTest, EachRecordWritesOnlyItsOwnSlot) {
  Teams(5).City.Set("Chicago");
  WriteTeamRecord(5);
  Managers(5).TimeZone = 1;
  WriteManagerRecord(5);
  TeamLineups(7).OpponentWinsStamp = 99;
  WriteTeamLineupRecord(7);
  TeamSounds(12).Stamp = 155;
  TeamSounds(12).Sounds(3, 9).Set("rally.wav");
  SaveTeamSounds(12);

  EXPECT_EQ(ReadRaw(folder_ / kTeamFile).size(), 5u * 1000u);
  // Each last record fills its whole slot.
  EXPECT_EQ(ReadRaw(folder_ / kManagerFile).size(), 87u * 20000u);
  EXPECT_EQ(ReadRaw(folder_ / kTeamSoundsFile).size(), 12u * 30000u);

  ResetStoreState();
  Folders().LeagueFolder = folder_.Path();
  ReadTeamRecord(5);
  LoadManagerRecords(5);
  LoadManagerRecords(7);
  LoadTeamSounds(12);
  EXPECT_EQ(Teams(5).City.Str(), "Chicago");
  EXPECT_EQ(Managers(5).TimeZone, 1);
  EXPECT_EQ(TeamLineups(7).OpponentWinsStamp, 99);
  EXPECT_EQ(TeamSounds(12).Stamp, 155);
  EXPECT_EQ(TeamSounds(12).Sounds(3, 9).Str(), "rally.wav");
}

// A team is saved with every game; its manager, lineup and sound records
// reach the disk only when their bytes changed.
TEST_F(TeamFilesTest, UnchangedManagerLineupAndSoundRecordsAreNotWrittenAgain) {
  struct Case {
    const char* name;
    void (*save)(int);
    void (*change)(int);
  };
  // Each change touches a field that its own save function writes. The tables are not reset
  // between cases, so each case also uses a field that no earlier case has set.
  const Case cases[] = {
      {"manager and lineup", SaveManagerRecords, [](int t) { TeamLineups(t).OpponentWins[2] = 7; }},
      {"manager", WriteManagerRecord, [](int t) { Managers(t).ManagerSeason = 1977; }},
      {"lineup", WriteTeamLineupRecord, [](int t) { TeamLineups(t).OpponentWinsStamp = 3; }},
      {"sounds", SaveTeamSounds, [](int t) { TeamSounds(t).Stamp = 9; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new disk for each case, so the first save finds no earlier record to compare with.
    MemoryFiles disk;
    InstallFileLayer(&disk);
    c.save(4);
    const std::vector<std::string> first = WrittenFiles(disk);
    EXPECT_FALSE(first.empty());
    c.save(4);
    // Nothing changed in between, so the second save must leave both file times as they were.
    EXPECT_EQ(WrittenFiles(disk), first);
    c.change(4);
    c.save(4);
    EXPECT_NE(WrittenFiles(disk), first);
    // The layer must be taken out before disk goes out of scope, or later file calls would reach a
    // destroyed object.
    InstallFileLayer(nullptr);
  }
}

TEST_F(TeamFilesTest, NumbersThatAreNotTeamsTouchNoFile) {
  // The lineup record of 150 would be the manager record of team 230.
  for (int number : {0, 81, 150, 200, 241}) {
    SCOPED_TRACE(number);
    // The number is refused with an exception before a file is opened, which the missing files at
    // the end confirm.
    EXPECT_THROW(SaveManagerRecords(number), std::out_of_range);
    EXPECT_THROW(WriteTeamRecord(number), std::out_of_range);
    EXPECT_THROW(SaveTeamSounds(number), std::out_of_range);
  }
  EXPECT_FALSE(std::filesystem::exists(folder_ / kManagerFile));
  EXPECT_FALSE(std::filesystem::exists(folder_ / kTeamFile));
  EXPECT_FALSE(std::filesystem::exists(folder_ / kTeamSoundsFile));
}

}  // namespace
}  // namespace zephra::store
