/*
 * Runs the importers that bring salaries, nicknames, heights, weights and notes into the player
 * records of a demo league. The tests that need input write small CSV files whose names are taken
 * from the league's own records, so the rows match whoever the demo league holds. They queue
 * answers in talk_, call the importer and read the result back from the record files. Club 1's
 * season decides which year's nickname file is used, so it has to be set before the import.
 */
#include "tools/data/facts/fact_imports.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "reports/report_file_text.h"
#include "store/league/league_players.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/records/players/player_record2.h"
#include "store/records/record_file.h"
#include "store/setup/folders_state.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"
#include "tools/data/kit/input_folders.h"
#include "tools/data/kit/tool_run.h"

namespace zephra::tools::data {
namespace {

class FactImportsTest : public test::DataTreeTest {
 protected:
  // The season matches the "BB2025" files the tests write, and the minimum is held in units of
  // 10,000, so 76 stands for 760,000. The input folder is created here because opening an output
  // stream does not create directories.
  void SetUp() override {
    DataTreeTest::SetUp();
    test::OpenShippedDemoLeague(drive_);
    store::Teams(1).Season = 2025;
    store::League().LeagueRules.ValueMinimum = 76;
    std::filesystem::create_directories(InputFolder(InputSet::SecondFeed));
  }

  // The stream is a temporary, closed at the end of the statement, so the text is on disk before
  // an importer opens the file. Binary mode keeps the line ends exactly as given.
  static void Write(const std::string& name, const std::string& text) {
    std::ofstream(InputFolder(InputSet::SecondFeed) / name, std::ios::binary) << text;
  }

  // Opens the file anew on each call, so a test sees what the importer wrote there and not what a
  // table in memory holds.
  static store::PlayerRecord2 Extended(int n) {
    return store::RecordFile(store::Folders().LeagueFolder / store::kPlayerFile2, store::kPlayerRecord2Length)
        .Read<store::PlayerRecord2>(n);
  }

  // Reads the whole record and writes it back with one field changed, so the player's other
  // extended data survives.
  static void SetSalary(int n, int salary) {
    store::RecordFile file(store::Folders().LeagueFolder / store::kPlayerFile2, store::kPlayerRecord2Length);
    store::PlayerRecord2 x = file.Read<store::PlayerRecord2>(n);
    x.Salary = salary;
    file.Write(n, x);
  }

  // The last name comes first, and the caller picks the separator: ", " for the salary file, ","
  // for corrections and the report, " - " for the note table.
  static std::string Name(int n, const char* between) {
    const store::PlayerRecord p = store::ReadPlayer(n);
    return std::string(p.LastName.Str()) + between + p.FirstName.Str();
  }
};

// Minimum 76: a row of 500,000 gives 760,000; a player of no row keeps a
// salary above the minimum; the first two rows keep their "$" (so read as
// 0 and raised), and the raised players are listed as correction rows.
TEST_F(FactImportsTest, SalariesBelowTheMinimumRiseToItAndAreListed) {
  // Player 4 gets no row in the file, and his 900,000 is above 760,000, so it must come through
  // unchanged.
  SetSalary(4, 900000);
  // Names and amounts that contain commas are quoted so that each stays one item. Player 2's plain
  // 1000000 is above the minimum and is taken as it is.
  Write("BB2025SALARIES.csv", "\"" + Name(3, ", ") + "\",x,\"$2,000,000\"\n\"" + Name(2, ", ") + "\",x,1000000\n\"" +
                                   Name(1, ", ") + "\",x,\"$500,000\"\n");
  // No answer is queued yet, so this call must return false; the values checked below come from
  // the second call.
  EXPECT_FALSE(ImportRealSalaries(LeagueFolder(), talk_));
  talk_.Answers = {true};
  ASSERT_TRUE(ImportRealSalaries(LeagueFolder(), talk_));
  EXPECT_EQ(Extended(1).Salary, 760000);
  EXPECT_EQ(Extended(2).Salary, 1000000);
  EXPECT_EQ(Extended(3).Salary, 760000) << "the first row keeps its \"$\"";
  EXPECT_EQ(Extended(4).Salary, 900000);
  EXPECT_EQ(Extended(1).Stamp4316, 88);
  const std::vector<std::string> report = reports::ReadReportFileLines();
  // An assertion that ends the test here keeps the indexing below from reading past a short
  // report.
  ASSERT_GE(report.size(), 4u);
  EXPECT_EQ(report[0], "Missing salary:");
  // The listed row has the same "Last,First",amount form that ImportSalaryCorrections reads.
  EXPECT_NE(std::find(report.begin(), report.end(), "\"" + Name(1, ",") + "\",760000"), report.end());
}

TEST_F(FactImportsTest, ACorrectionOfNoPlayerStopsAfterTheRowsBeforeIt) {
  // The first row is a heading. Rows take effect one at a time, so player 2's salary is already
  // stored when the unknown name ends the import with false.
  Write("BB2025 Salary Corrections.csv", "Name,Salary\n\"" + Name(2, ",") + "\",1234567\n\"Nobody,Nemo\",5\n");
  talk_.Answers = {true};
  EXPECT_FALSE(ImportSalaryCorrections(LeagueFolder(), talk_));
  EXPECT_EQ(talk_.Said.back().Text, "Not Found: Nobody,Nemo");
  EXPECT_EQ(Extended(2).Salary, 1234567);
}

TEST_F(FactImportsTest, NicknamesCarryTheSeasonsMark) {
  const store::PlayerRecord p = store::ReadPlayer(1);
  Write("BB2025PLAYERNICKNAMES.csv", std::string(p.FirstName.Str()) + "," + p.LastName.Str() + ",The Hammer,x\n");
  Write("BB2015PLAYERNICKNAMES.csv", std::string(p.FirstName.Str()) + "," + p.LastName.Str() + ",Slim,x\n");
  // One yes for each of the two imports.
  talk_.Answers = {true, true};
  ASSERT_TRUE(ImportNicknames(LeagueFolder(), talk_));
  EXPECT_EQ(Extended(1).Nickname.Str(), "The Hammer");
  EXPECT_EQ(Extended(1).RecordStamp[2], 131);
  // The season is changed in memory only, and that is enough to make the second import read the
  // 2015 file. It replaces the first nickname and the mark with it: 131 for 2025, 123 for 2015.
  store::Teams(1).Season = 2015;
  ASSERT_TRUE(ImportNicknames(LeagueFolder(), talk_));
  EXPECT_EQ(Extended(1).Nickname.Str(), "Slim");
  EXPECT_EQ(Extended(1).RecordStamp[2], 123);
  EXPECT_EQ(talk_.Said.back().Text, "Done Nicknames!");
}

TEST_F(FactImportsTest, HeightsArriveInInchesAndBAsASwitchHitter) {
  const store::PlayerRecord p = store::ReadPlayer(1);
  // The names are the second and third items, the height in inches the fourth and the batting hand
  // the sixth. 75 inches are 6 * 12 + 3, so 6 feet 3. The height goes to the extended record, the
  // hand to the main one, where "B" becomes "S".
  Write("Players_2021.csv", "a,b,c,d,e,f,g,h,i\nx," + std::string(p.FirstName.Str()) + "," + p.LastName.Str() +
                                ",75,x,B,x,x,x\n");
  CorrectHeights(LeagueFolder(), talk_);
  EXPECT_EQ(Extended(1).HeightFeet, 6);
  EXPECT_EQ(Extended(1).HeightInches, 3);
  EXPECT_EQ(store::ReadPlayer(1).Bats.Str(), "S");
}

TEST_F(FactImportsTest, EveryRosteredPlayerGetsHisNotes) {
  const int number = store::Teams(1).Roster[1];
  // The notes are found by name, so the test has no meaning if the demo league's first roster slot
  // holds somebody else.
  ASSERT_EQ(Name(number, " - "), "Kincaid - Lorenzo") << "a player of the note table";
  store::RecordFile file(store::Folders().LeagueFolder / store::kPlayerFile2, store::kPlayerRecord2Length);
  store::PlayerRecord2 x = file.Read<store::PlayerRecord2>(number);
  // Emptied first, so that text found afterwards can only have come from the import.
  x.Notes = "";
  file.Write(number, x);
  ImportNewPlayerNotes(LeagueFolder(), talk_);
  EXPECT_EQ(Extended(number).Notes.Str(), "MVP-2017 HOF-2019");
  EXPECT_EQ(talk_.Said.back().Text, "DONE!");
}

// A row by the player's names; another only by their first three letters
// and his club's city's, which counts only for a player the names missed.
TEST_F(FactImportsTest, TheFirstFeedsSalariesAndSizesComeByNameOrByThreeLetters) {
  const int exact = store::Teams(1).Roster[1];
  const int nearby = store::Teams(1).Roster[2];
  const store::PlayerRecord a = store::ReadPlayer(exact);
  const store::PlayerRecord b = store::ReadPlayer(nearby);
  const std::string city = store::Teams(1).City.Str();
  // Builds one salary row of 35 items with the positions counted from 0: names at 18 and 19, club
  // at 26, dollars at 34. The other items stay empty but keep their commas, which holds the filled
  // ones in place.
  const auto salary = [](const std::string& first, const std::string& last, const std::string& club, int dollars) {
    std::vector<std::string> items(35);
    items[18] = first;
    items[19] = last;
    items[26] = club;
    items[34] = std::to_string(dollars);
    std::string line;
    for (std::size_t i = 0; i < items.size(); ++i) line += (i == 0 ? "" : ",") + items[i];
    return line + "\n";
  };
  // The same for the roster file, with 96 items: names at 28 and 29, inches at 54, weight at 56.
  const auto roster = [](const std::string& first, const std::string& last, int inches, int weight) {
    std::vector<std::string> items(96);
    items[28] = first;
    items[29] = last;
    items[54] = std::to_string(inches);
    items[56] = std::to_string(weight);
    std::string line;
    for (std::size_t i = 0; i < items.size(); ++i) line += (i == 0 ? "" : ",") + items[i];
    return line + "\n";
  };
  const std::filesystem::path feed = InputFolder(InputSet::FirstFeed);
  std::filesystem::create_directories(feed);
  // The second row's added "x", "y" and "z" spoil a match on the full name and city, leaving the
  // first three letters of each. The third row fits the first player by three letters only and
  // offers 1 dollar; it comes last, so it would replace his 2,500,000 if letters could overrule a
  // name.
  std::ofstream(feed / "MLB-Salary-2020.csv")
      << salary(a.FirstName.Str(), a.LastName.Str(), "X", 2500000)
      << salary(b.FirstName.Str().substr(0, 3) + "x", b.LastName.Str().substr(0, 3) + "y", city.substr(0, 3) + "z",
                1300000)
      << salary(a.FirstName.Str().substr(0, 3), a.LastName.Str().substr(0, 3), city.substr(0, 3), 1);
  std::ofstream(feed / "MLB-Rosters-2020.csv") << roster(a.FirstName.Str(), a.LastName.Str(), 75, 210);
  talk_.Answers = {true};
  ASSERT_TRUE(ImportSalaryHeightWeight(LeagueFolder(), talk_));
  EXPECT_EQ(Extended(exact).Salary, 2500000) << "his name's row, not the three letters'";
  EXPECT_EQ(Extended(exact).HeightFeet, 6);
  EXPECT_EQ(Extended(exact).HeightInches, 3);
  EXPECT_EQ(Extended(exact).Weight, 210);
  EXPECT_EQ(Extended(nearby).Salary, 1300000) << "the row of his three letters and his club's city";
  EXPECT_EQ(Extended(nearby).Weight, 0) << "cleared, and in no roster row";
  EXPECT_EQ(talk_.Said.back().Text, "Done!");
}

TEST_F(FactImportsTest, AMissingFileStopsTheToolNamingIt) {
  // SetUp made the folder but nothing wrote the file. The tool gives up inside RunTool, which then
  // returns false and leaves the path in the last message.
  EXPECT_FALSE(RunTool(talk_, [&] { CorrectHeights(LeagueFolder(), talk_); }));
  EXPECT_EQ(talk_.Said.back().Text, (InputFolder(InputSet::SecondFeed) / "Players_2021.csv").string() + " could not be read!");
}

}  // namespace
}  // namespace zephra::tools::data
