/*
 * Checks the name and team-code readers with plain strings, then runs the whole spring adjustment
 * on a demo league on disk. The run tests share a setup that picks two rostered players and adds a
 * club coded XTR; a test writes a batters' and a pitchers' file, runs the tool and reads the store
 * again. Setup must finish before rows are written, since the file names use the league's season
 * and the rows use names from the player file.
 */
#include "tools/data/projection/spring_training.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "store/league/league_players.h"
#include "store/league/teams/league_team_loader.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_files.h"
#include "store/setup/folders_state.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"
#include "support/files/raw_file.h"
#include "tools/data/kit/input_folders.h"
#include "tools/data/kit/tool_run.h"

namespace zephra::tools::data {
namespace {

// The order of clean-up matters: the backslash and what follows it go first, then a closing "*",
// then a closing "#". So "Quill#*" loses both marks, while "Quill*#" loses the "#" alone and keeps
// its star in the last name.
TEST(SpringTrainingTest, NameFieldsLoseTheirIdentifierAndGiveTheHand) {
  struct Case {
    // The same mark reads differently by file: "#" gives S for a batter, but for a pitcher it is
    // just removed and the hand stays R.
    const char* Field;
    SpringFile File;
    const char* First;
    const char* Last;
    const char* Hand;
  };
  // The doubled backslash is a single character in the data. The last row is the heading's own
  // word, which yields no name at all, while a single-word name such as "Cher" fills the first
  // name.
  const Case cases[] = {
      {"Quen Varrow*\\varroqu01", SpringFile::Batters, "Quen", "Varrow", "L"},
      {"Dale Van Orbin#", SpringFile::Batters, "Dale", "Van Orbin", "S"},
      {"Ada Quill", SpringFile::Batters, "Ada", "Quill", "R"},
      {"Ada Quill#*", SpringFile::Pitchers, "Ada", "Quill", "L"},
      {"Ada Quill*#", SpringFile::Pitchers, "Ada", "Quill*", "R"},
      {"Cher", SpringFile::Pitchers, "Cher", "", "R"},
      {"Name", SpringFile::Batters, "", "", "R"},
  };
  for (const Case& c : cases) {
    const SpringEntry e = ReadSpringName(c.Field, c.File);
    EXPECT_EQ(e.FirstName, c.First) << c.Field;
    EXPECT_EQ(e.LastName, c.Last) << c.Field;
    EXPECT_EQ(e.Hand, c.Hand) << c.Field;
  }
}

// "2TM BOS" shows why the end is taken: the club stands last. " SF" shows that a blank left within
// the three characters is dropped, and "AZ" that a shorter code is still translated.
TEST(SpringTrainingTest, TeamCodesAreTheirLastThreeCharactersInTheLeaguesCodes) {
  EXPECT_EQ(SpringTeamCode("NYY"), "NYA");
  EXPECT_EQ(SpringTeamCode("AZ"), "ARI");
  EXPECT_EQ(SpringTeamCode("2TM BOS"), "BOS");
  EXPECT_EQ(SpringTeamCode(" SF"), "SF");
}

class SpringTrainingRunTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    test::OpenShippedDemoLeague(drive_);
    store::ReadLeaguePlayers();
    // Taken before any run, so that created players can be looked for at count_ + 1 and beyond.
    count_ = store::PlayerTables().LeaguePlayerCount;
    mover_ = store::Teams(1).Roster[1];
    stayer_ = store::Teams(1).Roster[2];
    // A fatal failure here makes GoogleTest skip the test body, so no test goes on with a roster
    // slot that holds no player.
    ASSERT_GT(mover_, 0);
    ASSERT_GT(stayer_, 0);
    // Both start at 28, so that spring ages of 31 and 32 fall on the two sides of the age limit: a
    // gap of 3 is accepted, 4 is not.
    SetAge(mover_, 28);
    SetAge(stayer_, 28);
    store::Teams(201).InLeague = 1;
    store::Teams(201).City = "Extra";
    store::Teams(201).Abbreviation = "XTR";
    // The tool works from the league on disk, so the extra club has to be in the team file and not
    // just in memory.
    store::WriteTeamRecord(201);
  }

  // Reads the record, changes the age and writes it back, so the other fields survive. The age
  // must fit in 8 bits.
  static void SetAge(int number, int age) {
    store::PlayerRecord p = store::ReadPlayer(number);
    p.Age = static_cast<std::uint8_t>(age);
    store::WritePlayer(number, p);
  }

  // First and last name with one blank between, the form in which the spring rows carry them.
  static std::string NameOf(int number) {
    const store::PlayerRecord p = store::ReadPlayer(number);
    return std::string(p.FirstName.Str()) + " " + p.LastName.Str();
  }

  // A row of `items` fields: name, age and team in fields 2..4, the rest
  // as given by field number.
  static std::string Row(int items, const std::string& name, int age, const std::string& team,
                         std::vector<std::pair<int, int>> numbers = {}) {
    // Fields not given stay empty but keep their commas. `items` must be at least 4 for the fixed
    // fields.
    std::vector<std::string> fields(static_cast<std::size_t>(items));
    fields[1] = name;
    fields[2] = std::to_string(age);
    fields[3] = team;
    // Field numbers count from 1 and the vector from 0: {8, 40} puts "40" in fields[7]. A number
    // must lie in 1..items, as the index is not checked.
    for (const auto& [field, value] : numbers) fields[static_cast<std::size_t>(field - 1)] = std::to_string(value);
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) line += (i == 0 ? "" : ",") + fields[i];
    return line + "\n";
  }

  static void WriteSpring(const std::string& batters, const std::string& pitchers) {
    const std::filesystem::path folder = InputFolder(InputSet::SpringStatistics);
    std::filesystem::create_directories(folder);
    const std::string season = std::to_string(store::Teams(1).Season);
    std::ofstream(folder / ("BB" + season + "SpringBatters.txt")) << Row(32, "Name", 0, "Tm") << batters;
    std::ofstream(folder / ("BB" + season + "SpringPitchers.txt")) << Row(35, "Name", 0, "Tm") << pitchers;
  }

  int count_ = 0;
  int mover_ = 0;
  int stayer_ = 0;
};

TEST_F(SpringTrainingRunTest, PlayersMoveNewOnesAreCreatedAndTheRostersFollow) {
  // The rows sit on both sides of the limits for a new player. Field 8 of 15 creates a batter and
  // 14 does not; fields 11 and 17 of 3 and 5 create a pitcher, while 2 and 9 do not. Ada Quill's
  // batting value of 2 is too low by itself, so that record comes from the pitching row.
  WriteSpring(Row(32, NameOf(mover_), 31, "XTR", {{8, 40}}) + Row(32, NameOf(stayer_) + "*", 32, "XTR", {{8, 10}}) +
                  Row(32, "Quen Varrow#", 25, "XTR", {{8, 15}}) + Row(32, "Dale Orbin", 25, "XTR", {{8, 14}}) +
                  Row(32, "Ada Quill*", 30, "XTR", {{8, 2}}),
              Row(35, "Ada Quill", 30, "XTR", {{11, 3}, {17, 5}}) + Row(35, "Cal Ostry", 30, "XTR", {{11, 2}, {17, 9}}));

  const std::vector<std::string> report = SpringTrainingAdjustments(LeagueFolder(), talk_);

  // Loads the tables again, so that the checks see what the tool wrote to disk.
  store::ReadLeaguePlayers();
  store::LeaguePlayerTables& tables = store::PlayerTables();
  EXPECT_EQ(tables.LeaguePlayers(mover_).Team, 201) << "31 against 28: moved";
  EXPECT_NE(tables.LeaguePlayers(stayer_).Team, 201) << "32 against 28: not";
  // Fatal, because the lines below index the two new records.
  ASSERT_EQ(tables.LeaguePlayerCount, count_ + 2) << "the pitcher of 3 and 5, the batter of 15";
  // New pitchers are numbered before new batters, so Quill comes before Varrow although the
  // batters' file names Varrow first.
  const store::PlayerRecord& pitcher = tables.LeaguePlayers(count_ + 1);
  EXPECT_EQ(pitcher.LastName.Str(), "Quill");
  EXPECT_EQ(pitcher.Throws.Str(), "R");
  EXPECT_EQ(pitcher.Bats.Str(), "L") << "from his batting entry";
  EXPECT_EQ(pitcher.PlayerId, count_ + 1);
  const store::PlayerRecord& batter = tables.LeaguePlayers(count_ + 2);
  EXPECT_EQ(batter.LastName.Str(), "Varrow");
  EXPECT_EQ(batter.Bats.Str(), "S");
  EXPECT_EQ(batter.Throws.Str(), "R") << "a switch hitter throws right-handed";
  store::ReadTeamRecord(201);
  // Roster slots count from 1, with the moved player ahead of the created one.
  EXPECT_EQ(store::Teams(201).Roster[1], mover_) << "the extra club takes its players";
  EXPECT_EQ(store::Teams(201).Roster[2], count_ + 1);
  EXPECT_EQ(report.front(), "Guys that may have been traded, released or other?");
  const std::filesystem::path file = store::Folders().ProgramFolder / "Baseball-Projection-Report.txt";
  EXPECT_TRUE(std::filesystem::exists(file));
  bool listed = false;
  for (const std::string& line : report) listed = listed || line.find(" No Spring Statistics") != std::string::npos;
  EXPECT_TRUE(listed) << "players of neither file";
}

TEST_F(SpringTrainingRunTest, ACodeOfNoClubStopsTheToolBeforeAnyWrite) {
  // The batter's row is valid and would move the player. An unchanged player file therefore shows
  // that the codes of both files are checked before the first write.
  WriteSpring(Row(32, NameOf(mover_), 28, "XTR", {{8, 40}}), Row(35, "Ada Quill", 30, "QQQ", {{11, 3}, {17, 5}}));
  // Taken after the setup's own writes, so any difference would come from the tool.
  const std::string players = test::ReadRaw(store::Folders().LeagueFolder / store::kPlayerFile);
  EXPECT_FALSE(RunTool(talk_, [&] { SpringTrainingAdjustments(LeagueFolder(), talk_); }));
  EXPECT_EQ(talk_.Said.back().Text, " 2 Ada Quill PITCHER Missing Team: QQQ");
  EXPECT_EQ(test::ReadRaw(store::Folders().LeagueFolder / store::kPlayerFile), players);
}

}  // namespace
}  // namespace zephra::tools::data
