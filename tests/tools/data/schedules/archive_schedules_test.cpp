/*
 * Checks the tools that read the archive's season texts: the day game list, the schedule builder
 * and two day/night corrections. A test names some clubs, writes an input text, runs the tool and
 * then reads the schedule file back from disk, together with the last message shown. Clubs must be
 * named before the run, because the tools find them by abbreviation after translating the
 * archive's code. When a tool stops, its result is false and the schedule file must be as it was
 * before.
 */
#include "tools/data/schedules/archive_schedules.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/files/folders.h"
#include "store/league/league_tables.h"
#include "store/league/schedule/schedule.h"
#include "store/records/league/day_game_entry.h"
#include "store/records/record_codec.h"
#include "store/setup/folders_state.h"
#include "support/source_folders.h"
#include "tools/data/kit/csv_rows.h"
#include "tools/data/kit/tool_run.h"
#include "tools/data/schedules/schedule_kit.h"
#include "tools/data/schedules/schedule_tool_test.h"

namespace zephra::tools::data::test_support {
namespace {

namespace fs = std::filesystem;

fs::path Archive(const std::string& name) { return InputFolder(InputSet::GameLogArchive) / name; }

// The raw bytes rather than decoded records, so that the test pins the layout on disk itself.
std::vector<std::uint8_t> DayGameListBytes() {
  return store::RecordFile(store::Folders().ProgramFolder / store::kScheduleConvertFile, store::kDayGameEntryLength)
      .ReadWhole();
}

// The list is a plain run of such records, so entry n starts at byte 20 * (n - 1). A change of
// size would shift every entry after the first.
TEST(DayGameEntryTest, TheRecordIsTwentyBytes) {
  EXPECT_EQ(store::PackedSize<store::DayGameEntry>(), 20u);
}

class ArchiveSchedulesTest : public ScheduleToolTest {};

// A day game of 1950 whose visitors' league is "AL" and whose game item is
// 0 lies in the list as the loader reads it; "A" is a day game, "E" and "N"
// are not listed.
TEST_F(ArchiveSchedulesTest, TheDayGameListHoldsEachDayGameInTwentyBytes) {
  Write(Archive("1950SKED.txt"),
        "19500203,0,Fri,NYA,AL,1,BOS,NL,1,D,,\n"
        "19500204,2,Sat,DET,AL,1,CLE,AL,1,A,,\n"
        "19500205,1,Sun,DET,AL,1,CLE,AL,1,E,,\n"
        "19500206,1,Mon,DET,AL,1,CLE,AL,1,N,,\n");
  Write(Archive("1951SKED.txt"), "19510410,1,Tue,PHI,NL,1,NY1,NL,1,d,,\n");
  RunTool(talk_, [&] { CreateDayGameList(talk_); });
  // Two games of 1950 and one of 1951, whose lower-case "d" counts like "D".
  EXPECT_EQ(LastShown(), "3");
  const std::vector<std::uint8_t> bytes = DayGameListBytes();
  ASSERT_EQ(bytes.size(), 60u);
  // The year comes first with its low byte leading: 0x9E + 7 * 256 is 1950. Month and day follow,
  // then the game of the day, where the row's 0 has become 1. The last seven bytes of the entry
  // are not compared.
  const std::vector<std::uint8_t> first(bytes.begin(), bytes.begin() + 13);
  EXPECT_EQ(first, (std::vector<std::uint8_t>{0x9E, 0x07, 2, 3, 1, 'N', 'Y', 'A', 2, 'B', 'O', 'S', 1}));
  // The second entry starts at byte 20, and its day is the fourth byte of the entry.
  EXPECT_EQ(bytes[20 + 3], 4) << "the \"A\" game of 4 February is listed";
  EXPECT_EQ(bytes[20 + 4], 2) << "with its game of the day";
  EXPECT_EQ(bytes[40], 0x9F) << "then 1951's";
}

TEST_F(ArchiveSchedulesTest, TheScheduleLoaderMarksAListedGameWithoutALetterADayGame) {
  // The demo league plays 2019, so its clubs are moved to the season of the listed game.
  SetSeason(1950);
  Name(Club(8), "NYA");
  Name(Club(9), "BOS");
  Write(Archive("1950SKED.txt"), "19500415,0,Sat,NYA,AL,1,BOS,AL,1,D,,\n");
  RunTool(talk_, [&] { CreateDayGameList(talk_); });
  // Neither game has a letter. Only the first matches the list; the second has another date and
  // the clubs the other way round, so it must come out as a night game.
  SetSchedule({Game(Club(8), Club(9), 4, 15, ""), Game(Club(9), Club(8), 4, 16, "")});
  // Must come after the list is written, since the loader takes the day games from it. The loaded
  // schedule counts from 1, unlike the vector above.
  store::LoadSchedule();
  ASSERT_EQ(store::League().ScheduleCount, 2);
  EXPECT_EQ(store::DayNight(store::League().Schedule[1]), 'D');
  EXPECT_EQ(store::DayNight(store::League().Schedule[2]), 'N');
}

TEST_F(ArchiveSchedulesTest, TheBuilderMakesNightGamesOfOtherLettersAndNumbersDoubleheadersOne) {
  Name(Club(0), "SF");
  Name(Club(1), "STL");
  // The game items 0, 1 and 2 all become game 1 here, whereas the day game list keeps the 2. Of
  // the three letters only "d" makes a day game.
  Write(Archive("2019Sked.txt"),
        "20190401,0,Mon,SFN,NL,1,SLN,NL,1,,,\n"
        "20190402,1,Tue,SFN,NL,1,SLN,NL,1,U,,\n"
        "20190402,2,Tue,SFN,NL,1,SLN,NL,1,d,,\n");
  ASSERT_TRUE(RunTool(talk_, [&] { BuildArchiveSchedule(LeagueFolder(), talk_); }));
  EXPECT_EQ(LastShown(), "3 Games!");
  const std::vector<store::ScheduleRecord> games = LeagueScheduleFile();
  ASSERT_EQ(games.size(), 3u);
  EXPECT_EQ(store::DayNight(games[0]), 'N') << "empty";
  EXPECT_EQ(store::DayNight(games[1]), 'N') << "\"U\"";
  EXPECT_EQ(store::DayNight(games[2]), 'D');
  for (const store::ScheduleRecord& g : games) {
    EXPECT_EQ(g.VisitorTeam, Club(0)) << "\"SFN\" is \"SF\"";
    EXPECT_EQ(g.HomeTeam, Club(1)) << "\"SLN\" is \"STL\"";
    EXPECT_EQ(g.GameOfDay, 1) << "both games of the doubleheader";
    EXPECT_EQ(g.Status.Str(), "U");
  }
  EXPECT_EQ(games[1].Month, 4);
  EXPECT_EQ(games[1].Day, 2);
}

// The archive's texts lie in "Baseball-Schedules" at the top of drive C,
// and each game built carries a blank title and note, not zero bytes.
TEST_F(ArchiveSchedulesTest, TheBuilderReadsTheSchedulesFolderAndWritesBlankTitlesAndNotes) {
  Name(Club(0), "SF");
  Name(Club(1), "STL");
  // The path is spelled out instead of taken from Archive, so that this test fails if the tool's
  // input folder moves.
  Write(platform::DeveloperRoot() / "Baseball-Schedules" / "2019Sked.txt", "20190401,0,Mon,SFN,NL,1,SLN,NL,1,N,,\n");
  ASSERT_TRUE(RunTool(talk_, [&] { BuildArchiveSchedule(LeagueFolder(), talk_); })) << LastShown();
  const std::vector<store::ScheduleRecord> games = LeagueScheduleFile();
  ASSERT_EQ(games.size(), 1u);
  // Raw is compared at the field's full width, 58 characters here and 16 below, so a single zero
  // byte anywhere in it fails.
  EXPECT_EQ(games[0].Title.Raw(), std::string(58, ' '));
  EXPECT_EQ(games[0].InjuryNote.Raw(), std::string(16, ' '));
}

// The archive codes of the 2019 clubs as the historical database lists them
// (its column 48): those the code table translates and enough others for
// the demo league's clubs, each club named by its code in the league's
// spelling.
TEST_F(ArchiveSchedulesTest, TheArchiveCodesOf2019FindTheirClubs) {
  std::optional<CsvRows> teams = CsvRows::Open(zephra::test::SourceFolder() / "data/sources/baseballdatabank/Teams.csv", 48);
  ASSERT_TRUE(teams.has_value());
  teams->SkipHeader();
  std::vector<std::string> translated;
  std::vector<std::string> others;
  while (teams->Next()) {
    if (teams->Item(1) != "2019") continue;
    // A code the table returns changed counts as translated, and one it returns as it came goes to
    // the others.
    const std::string code = teams->Item(48);
    (LeagueCodeOfArchive(code) != code ? translated : others).push_back(code);
  }
  ASSERT_EQ(translated.size(), 6u) << "KCA, ANA, SDN, SFN, SLN, TBA";
  std::vector<std::string> codes = translated;
  // The translated codes stand first, so the first six clubs always carry them. The others only
  // fill up the remaining clubs, and at() throws if the data has too few.
  for (std::size_t i = 0; codes.size() < clubs_.size(); ++i) codes.push_back(others.at(i));
  std::string text;
  for (std::size_t i = 0; i < codes.size(); ++i) {
    // Each club visits the next one in the list, and the last visits the first, so every code is
    // looked up once as visitor and once as home club. All rows share one date, and the games are
    // expected in the order of the rows.
    Name(Club(i), LeagueCodeOfArchive(codes[i]));
    text += "20190501,0,Wed," + codes[i] + ",NL,1," + codes[(i + 1) % codes.size()] + ",NL,1,N,,\n";
  }
  Write(Archive("2019Sked.txt"), text);
  ASSERT_TRUE(RunTool(talk_, [&] { BuildArchiveSchedule(LeagueFolder(), talk_); })) << LastShown();
  const std::vector<store::ScheduleRecord> games = LeagueScheduleFile();
  ASSERT_EQ(games.size(), codes.size());
  for (std::size_t i = 0; i < games.size(); ++i) {
    EXPECT_EQ(games[i].VisitorTeam, Club(i)) << codes[i];
    EXPECT_EQ(games[i].HomeTeam, Club((i + 1) % codes.size()));
  }
  // One of the translated clubs still carries the league's spelling after the build.
  EXPECT_EQ(store::Teams(Club(4)).Abbreviation.Str(), LeagueCodeOfArchive(translated[4]));
}

TEST_F(ArchiveSchedulesTest, AnUnknownCodeStopsTheBuilderWithTheScheduleUnchanged) {
  SetSchedule({Game(Club(0), Club(1), 5, 1)});
  Name(Club(0), "SF");
  // The visitors are found and only the home club is unknown, so the failure comes in the middle
  // of a row.
  Write(Archive("2019Sked.txt"), "20190401,0,Mon,SFN,NL,1,XYZ,NL,1,D,,\n");
  EXPECT_FALSE(RunTool(talk_, [&] { BuildArchiveSchedule(LeagueFolder(), talk_); }));
  EXPECT_EQ(LastShown(), "Unaasigned Import for: XYZ");
  // Read back from disk: the game of May is still there and the row of April has not replaced it.
  const std::vector<store::ScheduleRecord> games = LeagueScheduleFile();
  ASSERT_EQ(games.size(), 1u);
  EXPECT_EQ(games[0].Month, 5);
}

// A day row marks a game whose visitors stand in it as visitor or as home
// club on that date; answered No nothing is read.
TEST_F(ArchiveSchedulesTest, TheDayNightCorrectionMarksTheVisitorsGamesOfADayRow) {
  Name(Club(0), "SF");
  Name(Club(1), "STL");
  // The second game is the row of 2 April with its clubs swapped: STL visits, and STL is that
  // row's home club, so the game is marked. The third game has the same date but other clubs and
  // must stay a night game.
  SetSchedule({Game(Club(0), Club(1), 4, 1), Game(Club(1), Club(0), 4, 2), Game(Club(2), Club(3), 4, 2)});
  Write(Archive("BB2019Schedule.csv"),
        "20190401,0,Mon,SFN,NL,1,SLN,NL,1,N,,\n"
        "20190402,0,Tue,SFN,NL,1,SLN,NL,1,D,,\n");
  // No answer has been queued yet, so the question counts as answered No.
  EXPECT_FALSE(CorrectDayNight(LeagueFolder(), talk_));
  EXPECT_EQ(LastShown(), "Correct schedule day\\night for2019");
  talk_.Answers = {true};
  ASSERT_TRUE(CorrectDayNight(LeagueFolder(), talk_));
  EXPECT_EQ(LastShown(), "Done!");
  const std::vector<store::ScheduleRecord> games = LeagueScheduleFile();
  ASSERT_EQ(games.size(), 3u);
  EXPECT_EQ(store::DayNight(games[0]), 'N') << "a night row";
  EXPECT_EQ(store::DayNight(games[1]), 'D') << "the visitors stand in the row as its home club";
  EXPECT_EQ(store::DayNight(games[2]), 'N');
}

TEST_F(ArchiveSchedulesTest, TheAsScheduledFixMarksTheFirstGameOfTheClubsAndStopsOnAnUnknownVisitor) {
  Name(Club(0), "SF");
  Name(Club(1), "STL");
  SetSchedule({Game(Club(0), Club(1), 4, 2), Game(Club(0), Club(1), 4, 2), Game(Club(0), Club(1), 4, 3)});
  const fs::path file = InputFolder(InputSet::SecondFeed) / AsScheduledFileName(2019);
  // Two day rows name the same date and clubs, and the schedule holds two such games. Each row
  // looks for the first match, so both mark game one and game two stays a night game.
  Write(file, "Date,Game,Visitor,Home,Day\n20190402,0,SFN,SLN,d\n20190402,0,SFN,SLN,d\n20190403,0,SFN,SLN,n\n");
  ASSERT_TRUE(RunTool(talk_, [&] { FixDayNightFromAsScheduled(LeagueFolder(), talk_); }));
  EXPECT_EQ(LastShown(), "Done? 3");
  std::vector<store::ScheduleRecord> games = LeagueScheduleFile();
  ASSERT_EQ(games.size(), 3u);
  EXPECT_EQ(store::DayNight(games[0]), 'D');
  EXPECT_EQ(store::DayNight(games[1]), 'N') << "both day rows mark the first game";
  EXPECT_EQ(store::DayNight(games[2]), 'N');

  // Set anew, because the first run left a day game in the file.
  SetSchedule({Game(Club(0), Club(1), 4, 2)});
  // The first row alone would turn the game into a day game. It is still a night game afterwards,
  // so marks reach the file only once every row has found its clubs.
  Write(file, "Date,Game,Visitor,Home,Day\n20190402,0,SFN,SLN,d\n20190403,0,QQQ,SLN,d\n");
  EXPECT_FALSE(RunTool(talk_, [&] { FixDayNightFromAsScheduled(LeagueFolder(), talk_); }));
  EXPECT_EQ(LastShown(), "QQQ NOT FOUND!");
  games = LeagueScheduleFile();
  ASSERT_EQ(games.size(), 1u);
  EXPECT_EQ(store::DayNight(games[0]), 'N') << "nothing written";
}

}  // namespace
}  // namespace zephra::tools::data::test_support
