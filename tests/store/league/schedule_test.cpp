/*
 * Checks the schedule from file to memory and back: what LoadSchedule repairs, works out or
 * restores, and what SaveScheduleRecord drops or leaves alone. Most tests write raw records with
 * WriteSchedule, load them with a view of the league's teams, and look at the shared schedule
 * table through At. The season in that view matters, since it supplies missing years and decides
 * day or night games. Games and file records both count from 1.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "store/records/record_file.h"
#include "store/league/schedule/schedule.h"
#include "support/recording/recording_dialogs.h"
#include "support/fixtures/store_test.h"
#include "support/files/raw_file.h"

namespace zephra::store {
namespace {

namespace fs = std::filesystem;

using test::ReadRaw;

ScheduleRecord Game(int visitor, int home, int month, int day, char status = 'U', char light = 'N') {
  ScheduleRecord g;
  g.VisitorTeam = static_cast<std::uint8_t>(visitor);
  g.HomeTeam = static_cast<std::uint8_t>(home);
  g.Month = static_cast<std::uint8_t>(month);
  g.Day = static_cast<std::uint8_t>(day);
  SetStatus(g, status);
  SetDayNight(g, light);
  return g;
}

class ScheduleTest : public test::StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    Folders().LeagueFolder = folder_.Path();
    // The program folder is set too, because the historical day game table is written to this same
    // folder.
    Folders().ProgramFolder = folder_.Path();
    teams_ = TeamsOfSeason(2000);
  }

  static LeagueTeamsView TeamsOfSeason(int season) {
    LeagueTeamsView teams;
    for (int t = 1; t <= 8; ++t) {
      teams.Teams[t].Season = season;
      teams.Teams[t].InLeague = true;
    }
    teams.TimeZoneOf = [](int team) { return team % 4; };
    return teams;
  }

  void WriteSchedule(const std::vector<ScheduleRecord>& games, const char* name = "SKED.SKD") {
    RecordFile file(folder_ / name, 200);
    // Record numbers start at 1 while the vector starts at 0.
    for (std::size_t k = 0; k < games.size(); ++k) file.Write(static_cast<long>(k + 1), games[k]);
  }

  const ScheduleRecord& At(int g) const { return League().Schedule[g]; }

  LeagueTeamsView teams_;
  test::RecordingDialogs dialogs_;
};

TEST_F(ScheduleTest, RecordHasItsLayout) {
  EXPECT_EQ(PackedSize<ScheduleRecord>(), 200u);
  EXPECT_EQ(PackedSize<GameScoreRecord>(), 1000u);
  ScheduleRecord g = Game(3, 4, 7, 4);
  g.Year = 1950;
  g.Runs[2] = 9;
  g.BoxFile.Set("B");
  g.Title.Set("T");
  g.RainShortened.Set("Y");
  g.Park = 9999;
  g.InningsPlayed = 11;
  const std::vector<std::uint8_t> bytes = EncodeRecord(g);
  // 1950 is 0x079E, and the low byte comes first.
  EXPECT_EQ(bytes[7], 0x9E);
  EXPECT_EQ(bytes[9], 'U');
  EXPECT_EQ(bytes[73], 9);
  EXPECT_EQ(bytes[92], 'B');
  EXPECT_EQ(bytes[107], 'N');
  EXPECT_EQ(bytes[119], 'T');
  EXPECT_EQ(bytes[178], 'Y');
  // Park 9999 is 0x270F, again with the low byte first.
  EXPECT_EQ(bytes[196], 0x0F);
  EXPECT_EQ(bytes[197], 0x27);
  EXPECT_EQ(bytes[199], 11);
}

TEST_F(ScheduleTest, AMissingScheduleLoadsEmpty) {
  LoadSchedule(teams_);
  EXPECT_EQ(League().ScheduleCount, 0);
  EXPECT_EQ(At(1).LoadedStatus.Str(), "X");
  // Loading must not leave an empty schedule file behind.
  EXPECT_FALSE(fs::exists(folder_ / "SKED.SKD"));
}

TEST_F(ScheduleTest, LoadingRepairsAndAgainChangesNothing) {
  // Month 14 wraps round to 2, that is 14 - 12.
  ScheduleRecord wrongMonth = Game(1, 2, 14, 3);
  ScheduleRecord deleted = Game(3, 4, 5, 6, 'D');
  ScheduleRecord badPark = Game(5, 6, 5, 6);
  badPark.ParkMarker = 99;
  badPark.Park = 12000;
  // The last two games have the same teams and date, which makes them a doubleheader; the third
  // shares the date but not the teams and stays a single game.
  WriteSchedule({wrongMonth, deleted, badPark, Game(7, 8, 5, 6), Game(7, 8, 5, 6)});
  LoadSchedule(teams_);
  ASSERT_EQ(League().ScheduleCount, 5);
  EXPECT_EQ(At(1).Month, 2);
  EXPECT_EQ(At(1).Year, 2000);
  EXPECT_EQ(At(2).Status.Str(), "a");
  EXPECT_EQ(At(3).Park, 9999);
  EXPECT_EQ(At(3).GameOfDay, 1);
  EXPECT_EQ(At(4).GameOfDay, 1);
  EXPECT_EQ(At(5).GameOfDay, 2);
  // Doubleheader: the first one slot below its time-zone slot, the second three above.
  EXPECT_EQ(League().ScheduleDisplaySlot[4], 8 % 4 + 1 + 6 - 1);
  // Home team 8 is in zone 8 % 4 = 0, so its usual slot is 0 + 1 + 6 = 7, which puts the two games
  // at 6 and 10.
  EXPECT_EQ(League().ScheduleDisplaySlot[5], 8 % 4 + 1 + 6 + 3);
  EXPECT_EQ(League().DoubleheaderMark[4], 1);
  EXPECT_EQ(League().DoubleheaderMark[5], 1);
  EXPECT_EQ(League().DoubleheaderMark[3], 0);

  SaveScheduleRecord();
  const std::string saved = ReadRaw(folder_ / "SKED.SKD");
  EXPECT_EQ(saved.size(), 1000u);
  // The status is byte 9 of a record, so 209 belongs to game 2. Once loading has turned D into a,
  // the game is no longer dropped by a save.
  EXPECT_EQ(saved[200 + 9], 'a');
  LoadSchedule(teams_);
  SaveScheduleRecord();
  EXPECT_EQ(ReadRaw(folder_ / "SKED.SKD"), saved);
}

TEST_F(ScheduleTest, SavingDropsDeletedGamesAndRenumbersTheTable) {
  WriteSchedule({Game(1, 2, 5, 1), Game(3, 4, 5, 1), Game(5, 6, 5, 1), Game(7, 8, 5, 1)});
  LoadSchedule(teams_);
  // Marked after loading, because a D already in the file would be turned into a by the load and
  // then kept.
  SetStatus(League().Schedule[1], 'X');
  SetStatus(League().Schedule[2], 'D');
  SaveScheduleRecord();
  ASSERT_EQ(League().ScheduleCount, 2);
  // The file has to shrink as well: two games of 200 bytes remain out of 800.
  EXPECT_EQ(fs::file_size(folder_ / "SKED.SKD"), 400u);
  EXPECT_EQ(At(1).VisitorTeam, 5);
  // Slots past the new count are cleared, so no old game is left behind the end.
  EXPECT_EQ(At(3).VisitorTeam, 0);

  // A single game written at its number lands on that game in the file.
  ScheduleRecord played = At(2);
  SetStatus(played, 'P');
  // The number in memory must match the file after the renumbering; otherwise this write would
  // land on another game.
  RecordFile(folder_ / "SKED.SKD", 200).Write(2, played);
  EXPECT_EQ(RecordFile(folder_ / "SKED.SKD", 200).Read<ScheduleRecord>(2).VisitorTeam, 7);
}

TEST_F(ScheduleTest, NoSeasonHasGamesDeletedByDate) {
  WriteSchedule({Game(48, 45, 8, 15), Game(41, 46, 8, 15), Game(45, 46, 8, 11)});
  LoadSchedule(TeamsOfSeason(1941));
  EXPECT_EQ(League().ScheduleCount, 3);
  for (int g = 1; g <= 3; ++g) EXPECT_EQ(At(g).Status.Str(), "U");
}

TEST_F(ScheduleTest, DayAndNightLettersByEra) {
  struct Case {
    int season;
    char expected;
  };
  // Games are written as night games by default, so a D can only come from the load.
  for (const Case& c : {Case{1920, 'D'}, Case{1934, 'D'}}) {
    ResetStoreState();
    // Set again because the reset has discarded the folder given in SetUp.
    Folders().LeagueFolder = folder_.Path();
    WriteSchedule({Game(1, 2, 5, 1), Game(3, 4, 5, 2)});
    LoadSchedule(TeamsOfSeason(c.season));
    EXPECT_EQ(DayNight(At(1)), c.expected) << c.season;
    EXPECT_EQ(DayNight(At(2)), c.expected) << c.season;
  }
}

TEST_F(ScheduleTest, HistoricalDayGamesComeFromTheTable) {
  std::string table;
  // Builds one 20-byte row: the year in two bytes with the low one first, then month and day, the
  // visitor's three letters from byte 5 and the home team's from byte 9.
  auto add = [&](int year, int month, int day, const char* visitor, const char* home) {
    std::string row(20, '\0');
    row[0] = static_cast<char>(year & 0xFF);
    row[1] = static_cast<char>(year >> 8);
    row[2] = static_cast<char>(month);
    row[3] = static_cast<char>(day);
    row[4] = 1;
    std::copy(visitor, visitor + 3, row.begin() + 5);
    std::copy(home, home + 3, row.begin() + 9);
    table += row;
  };
  add(1960, 5, 1, "NYA", "BOS");
  add(1961, 5, 2, "NYA", "BOS");
  std::ofstream(folder_ / "BB-Schedule-Convert", std::ios::binary) << table;

  LeagueTeamsView teams = TeamsOfSeason(1960);
  // The table writes NYA where the league has NYY, so the lookup must treat the two as the same
  // team.
  teams.Teams[1].Abbreviation = "NYY";
  teams.Teams[2].Abbreviation = "BOS";
  // The blank light leaves the choice to the load. Game 1 matches the 1960 row; game 2 matches a
  // row of 1961 only, and game 3 has the teams swapped, so both become night games.
  WriteSchedule({Game(1, 2, 5, 1, 'U', ' '), Game(1, 2, 5, 2, 'U', ' '), Game(2, 1, 5, 1, 'U', ' ')});
  LoadSchedule(teams);
  EXPECT_EQ(DayNight(At(1)), 'D');
  EXPECT_EQ(DayNight(At(2)), 'N');
  EXPECT_EQ(DayNight(At(3)), 'N');
}

TEST_F(ScheduleTest, ResultsAreRestoredFromThePlayedGames) {
  WriteSchedule({Game(1, 2, 5, 1), Game(3, 4, 5, 1)});
  GameScoreRecord score;
  score.Game = Game(3, 4, 5, 1, 'P');
  score.Game.GameOfDay = 1;
  score.Game.Runs[1] = 6;
  score.Game.WinningPitcherText.Set("Pitcher");
  score.Game.PlayoffMark.Set("L");
  // The score is record 1 while its game is number 2 in the schedule, so the match has to come
  // from the game's own data and not from its position.
  RecordFile(folder_ / "BBSCORES", 1000).Write(1, score);
  LoadSchedule(teams_);
  EXPECT_EQ(At(1).Status.Str(), "U");
  EXPECT_EQ(At(2).Status.Str(), "P");
  EXPECT_EQ(At(2).Runs[1], 6);
  EXPECT_EQ(At(2).ResultFormatYear, 2004);
  EXPECT_EQ(At(2).WinningPitcherText.Str(), "Pitcher");
  // The load itself writes the restored result to the schedule file; no save is called here.
  EXPECT_EQ(RecordFile(folder_ / "SKED.SKD", 200).Read<ScheduleRecord>(2).Status.Str(), "P");
}

TEST_F(ScheduleTest, ARefusedScheduleNameReadsTheDefaultFile) {
  // The name points out of the league folder, so it is refused with one dialog and the default
  // file is read instead.
  League().LeagueRules.RulesScheduleName.Set("../outside.SKD");
  WriteSchedule({Game(1, 2, 5, 1)});
  LoadSchedule(teams_);
  EXPECT_EQ(League().ScheduleFileName, "SKED.SKD");
  EXPECT_EQ(League().ScheduleCount, 1);
  ASSERT_EQ(dialogs_.shown.size(), 1u);
}

}  // namespace
}  // namespace zephra::store
