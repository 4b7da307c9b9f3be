/*
 * Builds a league for the next season from an old league's teams and managers and a source
 * folder's players. ResetSourceTeams first turns the source players into free agents or removes
 * them from the pool, then MatchToOldTeams gives free agents the team of a matching old player.
 * BuildModelLeague does this across the record files, reading Old and Source and writing New.
 * PrepareModelFolders checks the three folder texts beforehand, asks before using a folder that
 * has files, and creates a missing one.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "store/records/teams/manager_record.h"
#include "store/records/players/player_record2.h"
#include "store/records/record_file.h"
#include "store/records/teams/team_lineup_record.h"
#include "store/records/teams/team_record.h"
#include "support/files/raw_file.h"
#include "support/recording/recording_dialogs.h"
#include "support/fixtures/store_test.h"
#include "teams/model_league.h"

namespace zephra::teams {
namespace {

namespace fs = std::filesystem;
using store::PlayerRecord;

// The two characters of hands are the batting side and then the throwing side. TeamMigrated is set
// to 251 so that ResetSourceTeams trusts Team; with another value, such as 0, it would take
// OldTeamNumber first.
PlayerRecord Man(const char* first, const char* last, const char* hands, int age, int season, int team) {
  PlayerRecord p{};
  p.FirstName.Set(first);
  p.LastName.Set(last);
  p.Bats.Set(std::string_view(hands, 1));
  p.Throws.Set(std::string_view(hands + 1, 1));
  p.Age = static_cast<std::uint8_t>(age);
  p.Season = static_cast<std::int16_t>(season);
  p.Team = static_cast<std::int16_t>(team);
  p.TeamMigrated = 251;
  return p;
}

std::vector<int> TeamsOf(const std::vector<PlayerRecord>& players) {
  std::vector<int> teams;
  for (const PlayerRecord& p : players) teams.push_back(p.Team);
  return teams;
}

// A match needs the same name and hands and a birth year, Season - Age, that is close enough. John
// is 2025 - 29 = 1996 and 2026 - 30 = 1996. Ed's gap of four years is accepted and Bill's six is
// refused.
TEST(ModelMatchTest, ANewSeasonPlayerJoinsTheFirstOldTeamThatListedHim) {
  const std::vector<PlayerRecord> old = {
      Man("John", "Smith", "RR", 29, 2025, 5),  // same birth year as source 1
      Man("Bill", "Jones", "LL", 23, 2025, 5),  // born 2002: six years after source 2
      Man("Al", "Twin", "SR", 30, 2025, 7),     // source 3 stands on teams 7 and 12
      Man("Ed", "Near", "RL", 26, 2025, 9),     // born 1999: four years after source 4
      Man("Al", "Twin", "SR", 30, 2025, 12),
      Man("Hal", "Hands", "RR", 30, 2025, 12),  // source 5 throws left
  };
  std::vector<PlayerRecord> source = {
      Man("John", "Smith", "RR", 30, 2026, 99), Man("Bill", "Jones", "LL", 30, 2026, 99),
      Man("Al", "Twin", "SR", 31, 2026, 99),    Man("Ed", "Near", "RL", 31, 2026, 99),
      Man("Hal", "Hands", "RL", 31, 2026, 99),  Man("", "", "  ", 0, 0, 99),
      Man("John", "Smith", "RR", 30, 2026, 150),
  };
  // The reset has to come first: it turns team 99 into the free agents open to matching and 150
  // into 0. The last John Smith has the same details as the first, yet stays at 0 because he is
  // out of the pool.
  ResetSourceTeams(source);
  std::vector<RosteredPlayer> rostered;
  // The list keeps pointers into old, so that vector must not be resized or destroyed while
  // rostered is in use. Its order also settles ties: Al Twin is listed for 7 before 12 and gets 7.
  for (const PlayerRecord& p : old) rostered.push_back({p.Team, &p});
  MatchToOldTeams(source, rostered);
  EXPECT_EQ(TeamsOf(source), (std::vector<int>{5, 99, 7, 9, 99, 99, 0}));
}

// Afterwards a player is on team 99 or 0, and OldTeamNumber holds the team he came from if he was
// moved to 99. TeamMigrated ends at 251 in each case, so a second reset would not fall back on the
// original team again.
TEST(ModelMatchTest, SourceTeamsStartTheSeasonAsFreeAgents) {
  struct Case {
    int Team, OldTeam, Migrated;
    int NewTeam, NewOldTeam;
  };
  const Case cases[] = {
      {12, 3, 251, 99, 12},   // on a team: remembered, then free
      {99, 3, 251, 99, 99},   // a free agent stays free
      {150, 3, 251, 0, 3},    // a former player: out of the pool
      {0, 3, 251, 0, 3},      // deleted stays deleted
      {0, 44, 0, 99, 44},     // not yet migrated: takes his original team first
      {230, 7, 251, 99, 230},
  };
  for (const Case& c : cases) {
    PlayerRecord p{};
    p.Team = static_cast<std::int16_t>(c.Team);
    p.OldTeamNumber = static_cast<std::uint8_t>(c.OldTeam);
    p.TeamMigrated = static_cast<std::uint8_t>(c.Migrated);
    ResetSourceTeams(std::span(&p, 1));
    EXPECT_EQ(p.Team, c.NewTeam) << c.Team;
    EXPECT_EQ(p.OldTeamNumber, c.NewOldTeam) << c.Team;
    EXPECT_EQ(p.TeamMigrated, 251);
  }
}

class ModelLeagueTest : public test::StoreTest {
 protected:
  // The base set-up runs before folder_ is used. New is left uncreated because one test checks
  // that refused folder texts do not make it.
  void SetUp() override {
    StoreTest::SetUp();
    folders_ = {folder_ / "Old", folder_ / "Source", folder_ / "New"};
    fs::create_directories(folders_.Old);
    fs::create_directories(folders_.Source);
  }

  // Writes one team as record t of the folder's team file. Roster positions count from 1 and hold
  // player record numbers, so the list {1, 2} names the first two records of the player file.
  static void WriteTeam(const fs::path& folder, int t, const char* city, int inLeague, std::vector<int> roster) {
    store::TeamRecord team{};
    team.City.Set(city);
    team.Abbreviation.Set(std::string(city).substr(0, 3));
    team.InLeague = static_cast<std::uint8_t>(inLeague);
    team.Season = 2025;
    for (std::size_t i = 0; i < roster.size(); ++i) team.Roster[static_cast<int>(i) + 1] = static_cast<std::int16_t>(roster[i]);
    store::RecordFile(folder / store::kTeamFile, store::kTeamRecordLength).Write(t, team);
  }

  // Records count from 1: players[0] becomes record 1, the number by which rosters refer to him.
  static void WritePlayers(const fs::path& folder, const std::vector<PlayerRecord>& players) {
    store::RecordFile file(folder / store::kPlayerFile, store::kPlayerRecordLength);
    for (std::size_t i = 0; i < players.size(); ++i) file.Write(static_cast<long>(i) + 1, players[i]);
  }

  ModelFolders folders_;
  test::RecordingDialogs dialogs_;
};

// Runs the whole build on a small league and compares each output file. Aces and Bees are in the
// league and team 41 is not. Of the old players, John and Ed reappear in the source while Sam does
// not, so his roster place must end up empty.
TEST_F(ModelLeagueTest, TheNewLeagueHasTheOldTeamsOneSeasonOnAndTheNewPlayers) {
  WriteTeam(folders_.Old, 1, "Aces", 1, {1, 2});
  WriteTeam(folders_.Old, 2, "Bees", 1, {3});
  WriteTeam(folders_.Old, 41, "Gone", 0, {2});
  WritePlayers(folders_.Old, {Man("John", "Smith", "RR", 29, 2025, 1), Man("Sam", "Left", "LL", 33, 2025, 1),
                              Man("Ed", "Near", "RL", 26, 2025, 2)});
  auto manager = std::make_unique<store::ManagerRecord>();
  auto lineups = std::make_unique<store::TeamLineupRecord>();
  // A daily lineup slot is reached through the manager and lineup records together, so both are
  // filled and written, as records 1 and 81 of the manager file.
  store::DailyLineupSlot(*manager, *lineups, 5, 3, 1, 1) = 7;
  store::DailyLineupSlot(*manager, *lineups, 12, 3, 1, 1) = 8;
  // The stamp shows that the manager record is copied, while its daily lineups are emptied.
  manager->DailyLineupStamp = 9;
  store::RecordFile(folders_.Old / store::kManagerFile, store::kManagerRecordLength).Write(1, *manager);
  store::RecordFile(folders_.Old / store::kManagerFile, store::kManagerRecordLength).Write(81, *lineups);

  // John arrives on team 17, which the reset moves to OldTeamNumber before the match puts him on
  // team 1. The ranks and lineup spot set below refer to his former team and must be cleared,
  // apart from position 10.
  PlayerRecord john = Man("John", "Smith", "RR", 30, 2026, 17);
  john.DepthRank(4, 1) = 2;
  john.DepthRank(10, 2) = 1;  // the designated hitter's place is kept
  john.SavedLineupSpot[3] = 5;
  john.CloserRank[2] = 1;
  // Ed starts at team 0 but is not migrated, so he first takes team 33, then becomes a free agent
  // and matches the old Ed: both are born in 1999, 2026 - 27 and 2025 - 26. Had he counted as
  // migrated, team 0 would have kept him out.
  PlayerRecord ed = Man("Ed", "Near", "RL", 27, 2026, 0);
  ed.TeamMigrated = 0;
  ed.OldTeamNumber = 33;
  WritePlayers(folders_.Source, {john, Man("New", "Face", "RR", 22, 2026, 99), Man("Old", "Timer", "RR", 40, 2026, 150), ed});
  std::string extended(4 * store::kPlayerRecord2Length, '\0');
  // A changing byte pattern makes missing or misplaced blocks visible when the copied file is
  // compared.
  for (std::size_t i = 0; i < extended.size(); ++i) extended[i] = static_cast<char>(i % 251);
  test::WriteRaw(folders_.Source / store::kPlayerFile2, extended);
  // Taken before the build so that the last check can tell whether the old player file was
  // altered.
  const std::string oldPlayers = test::ReadRaw(folders_.Old / store::kPlayerFile);

  // BuildModelLeague is called directly here, without PrepareModelFolders, which would otherwise
  // create the folder.
  fs::create_directories(folders_.New);
  BuildModelLeague(folders_);

  store::RecordFile teams(folders_.New / store::kTeamFile, store::kTeamRecordLength);
  const store::TeamRecord aces = teams.Read<store::TeamRecord>(1);
  EXPECT_EQ(aces.City.Str(), "Aces");
  EXPECT_EQ(aces.Season, 2026);
  EXPECT_EQ(aces.Roster[1], 1);
  EXPECT_EQ(aces.Roster[2], 0) << "the old roster is emptied";
  // New rosters hold the source's record numbers: Ed was player 3 in the old league and is 4 here.
  EXPECT_EQ(teams.Read<store::TeamRecord>(2).Roster[1], 4);
  EXPECT_EQ(teams.Read<store::TeamRecord>(41).Season, 2025) << "a team outside the league is copied as it was";

  store::RecordFile players(folders_.New / store::kPlayerFile, store::kPlayerRecordLength);
  // The player file has the source's four records; the three old players are used for matching and
  // are not added.
  EXPECT_EQ(players.ByteLength(), 4 * store::kPlayerRecordLength);
  const PlayerRecord newJohn = players.Read<PlayerRecord>(1);
  EXPECT_EQ(newJohn.Team, 1);
  EXPECT_EQ(newJohn.OldTeamNumber, 17);
  EXPECT_EQ(newJohn.DepthRank(4, 1), 0);
  EXPECT_EQ(newJohn.DepthRank(10, 2), 1);
  EXPECT_EQ(newJohn.SavedLineupSpot[3], 0);
  EXPECT_EQ(newJohn.CloserRank[2], 0);
  EXPECT_EQ(players.Read<PlayerRecord>(2).Team, 99);
  EXPECT_EQ(players.Read<PlayerRecord>(3).Team, 0);
  EXPECT_EQ(players.Read<PlayerRecord>(4).Team, 2) << "his original team makes him a free agent who then matches";
  EXPECT_EQ(test::ReadRaw(folders_.New / store::kPlayerFile2), extended);

  store::RecordFile managers(folders_.New / store::kManagerFile, store::kManagerRecordLength);
  auto newManager = std::make_unique<store::ManagerRecord>();
  auto newLineups = std::make_unique<store::TeamLineupRecord>();
  managers.Read(1, *newManager);
  managers.Read(81, *newLineups);
  EXPECT_EQ(store::DailyLineupSlot(*newManager, *newLineups, 5, 3, 1, 1), 0);
  EXPECT_EQ(store::DailyLineupSlot(*newManager, *newLineups, 12, 3, 1, 1), 0);
  EXPECT_EQ(newManager->DailyLineupStamp, 9) << "the manager record comes over";
  EXPECT_EQ(test::ReadRaw(folders_.Old / store::kPlayerFile), oldPlayers) << "the old league is only read";
}

TEST_F(ModelLeagueTest, TheFolderTextsAreCheckedBeforeAnythingIsWritten) {
  const std::string old = folders_.Old.string();
  const std::string source = folders_.Source.string();
  const std::string made = folders_.New.string();
  struct Case {
    std::string Old, Source, New;
    std::string Message;
  };
  // Blank texts count as missing. The last two cases name an existing folder in another spelling,
  // with a trailing slash or through a parent step, so a plain comparison of the texts would not
  // catch them.
  const Case cases[] = {
      {"  ", source, made, "You must specify an 'Original' folder for the new league file!"},
      {old, "", made, "You must specify a folder to obtain data from!"},
      {old, source, " ", "You must specify a folder for the new league file!"},
      {old, source, old + "/", "The new league folder must differ from the original and data folders!"},
      {old, source, source + "/../Source", "The new league folder must differ from the original and data folders!"},
  };
  for (const Case& c : cases) {
    dialogs_.shown.clear();
    EXPECT_FALSE(PrepareModelFolders(c.Old, c.Source, c.New)) << c.Message;
    ASSERT_EQ(dialogs_.shown.size(), 1u);
    EXPECT_EQ(dialogs_.shown[0].text, c.Message);
  }
  EXPECT_FALSE(fs::exists(folders_.New));

  dialogs_.shown.clear();
  const std::optional<ModelFolders> fresh = PrepareModelFolders(old, source, made);
  ASSERT_TRUE(fresh);
  EXPECT_TRUE(fs::is_directory(folders_.New)) << "a missing folder is made";
  EXPECT_TRUE(dialogs_.shown.empty()) << "an empty folder is used without a question";

  // One file is enough to make the folder count as used, which brings up the question. Answering
  // no gives an empty result, and answering yes returns the folders.
  test::WriteRaw(folders_.New / store::kTeamFile, "x");
  dialogs_.yesNoAnswers = {false};
  EXPECT_FALSE(PrepareModelFolders(old, source, made));
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_EQ(dialogs_.shown[0].text, made + "/ already exists, overwrite?");
  dialogs_.yesNoAnswers = {true};
  EXPECT_TRUE(PrepareModelFolders(old, source, made));
}

}  // namespace
}  // namespace zephra::teams
