/*
 * Checks how RepairBracket fills in and mends a playoff bracket, and how LoadPlayoffs and
 * SavePlayoffs keep it on disk. The bracket tests mostly start from Settled, overwrite single
 * series through Series, and run RepairBracket again to see which teams move. Series 1 to 8 feed 9
 * to 12, those feed 13 and 14, and these two feed 15. The file tests go through shared league
 * state and the folder that SetUp assigns.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "store/league/schedule/playoffs.h"
#include "store/records/record_file.h"
#include "support/fixtures/store_test.h"
#include "support/files/raw_file.h"

namespace zephra::store {
namespace {

namespace fs = std::filesystem;

using test::ReadRaw;

class PlayoffsTest : public test::StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    Folders().LeagueFolder = folder_.Path();
  }

  // The season matters as well as the team numbers: RepairBracket marks the same game as a night
  // game for 2000 but not for 1950.
  static LeagueTeamsView Teams(int season) {
    LeagueTeamsView teams;
    for (int t = 1; t <= 16; ++t) {
      teams.Teams[t].Season = season;
      teams.Teams[t].InLeague = true;
    }
    return teams;
  }

  // Runs one repair on a blank bracket so that RoundWins is already 4 when a test adds results;
  // that is the target a series score is measured against. The last argument packs the last
  // regular game's date as month * 1000 + day, so September 30 is 9030.
  static PlayoffsRecord Settled() {
    PlayoffsRecord b;
    RepairBracket(b, Teams(2000), 9 * 1000 + 30);
    return b;
  }

  // Leaving out the wins makes an unplayed series, whose teams RepairBracket may still change. One
  // win for either side makes it a started one, whose teams must stay.
  static void Series(PlayoffsRecord& b, int s, int teamA, int teamB, int winsA = 0, int winsB = 0) {
    b.SeriesTeamA[s] = static_cast<std::int16_t>(teamA);
    b.SeriesTeamB[s] = static_cast<std::int16_t>(teamB);
    b.SeriesWinsA[s] = static_cast<std::uint8_t>(winsA);
    b.SeriesWinsB[s] = static_cast<std::uint8_t>(winsB);
  }
};

TEST_F(PlayoffsTest, RecordHasItsLayout) {
  EXPECT_EQ(PackedSize<PlayoffsRecord>(), 22228u);
  PlayoffsRecord b;
  b.Seeds[16] = 7;
  // SeriesTeamB starts at byte 49 with two bytes per entry, so entry 15 lies at 49 + 30, and the
  // low byte 2 of 0x0102 is stored first.
  b.SeriesTeamB[15] = 0x0102;
  b.RoundWins[4] = 3;
  b.GameBoxFiles[159].Set("BOX");
  // Game entries are grouped by game number, not by series: series + 16 * game fits both offsets
  // checked below, 15 + 16 * 9 = 159 and 1 + 16 * 1 = 17.
  b.PlayedDay[GameEntry(15, 9)] = 28;
  b.GameMonth[GameEntry(1, 1)] = 10;
  b.TravelDays = 1;
  const std::vector<std::uint8_t> bytes = EncodeRecord(b);
  EXPECT_EQ(bytes[16], 7);
  EXPECT_EQ(bytes[49 + 30], 2);
  EXPECT_EQ(bytes[150], 3);
  EXPECT_EQ(bytes[187 + 159 * 20], 'B');
  EXPECT_EQ(bytes[11579 + 159], 28);
  EXPECT_EQ(bytes[11743 + 17], 10);
  EXPECT_EQ(bytes[12227], 1);
}

TEST_F(PlayoffsTest, ANewBracketGetsItsDefaultsAndDates) {
  PlayoffsRecord b = Settled();
  for (int round = 1; round <= 4; ++round) EXPECT_EQ(b.RoundWins[round], 4);
  EXPECT_EQ(b.DaysBetweenRounds, 2);
  EXPECT_EQ(b.TravelDays, 1);
  EXPECT_EQ(b.RoundByte153, 10);
  EXPECT_EQ(b.GameDatesMarker, 33);
  // Last regular game September 30: game 1 on October 3, game 7 on October 12.
  EXPECT_EQ(b.GameMonth[GameEntry(1, 1)], 10);
  EXPECT_EQ(b.GameDay[GameEntry(1, 1)], 3);
  EXPECT_EQ(b.GameMonth[GameEntry(15, 7)], 10);
  EXPECT_EQ(b.GameDay[GameEntry(15, 7)], 12);
  // Nine games get a date, although a series to four wins is over by game 7.
  EXPECT_EQ(b.GameDay[GameEntry(9, 9)], 15);
  EXPECT_EQ(b.NightGame[GameEntry(4, 2)], 1);

  PlayoffsRecord old;
  RepairBracket(old, Teams(1950), 9 * 1000 + 30);
  EXPECT_EQ(old.NightGame[GameEntry(4, 2)], 0);
}

TEST_F(PlayoffsTest, DatesRollIntoTheNextYear) {
  PlayoffsRecord b;
  // Three days after December 28 is December 31, so game 2 falls on January 1 and the month has to
  // wrap from 12 to 1.
  RepairBracket(b, Teams(2000), 12 * 1000 + 28);
  EXPECT_EQ(b.GameMonth[GameEntry(1, 1)], 12);
  EXPECT_EQ(b.GameDay[GameEntry(1, 1)], 31);
  EXPECT_EQ(b.GameMonth[GameEntry(1, 2)], 1);
  EXPECT_EQ(b.GameDay[GameEntry(1, 2)], 1);
  EXPECT_EQ(b.GameMonth[GameEntry(1, 9)], 1);
  EXPECT_EQ(b.GameDay[GameEntry(1, 9)], 12);
}

TEST_F(PlayoffsTest, WinnersMoveOn) {
  PlayoffsRecord b = Settled();
  // Team 8 wins from the B side and team 4 from the A side, so the winner must be picked by wins
  // and not by position. Series 9 then takes them in the order of series 1 and 2.
  Series(b, 1, 1, 8, 2, 4);
  Series(b, 2, 4, 5, 4, 1);
  Series(b, 9, 0, 0);
  RepairBracket(b, Teams(2000), 0);
  EXPECT_EQ(b.SeriesTeamA[9], 8);
  EXPECT_EQ(b.SeriesTeamB[9], 4);

  Series(b, 9, 8, 4, 4, 3);
  RepairBracket(b, Teams(2000), 0);
  // Series 9 feeds the B side of series 13, not the A side.
  EXPECT_EQ(b.SeriesTeamB[13], 8);
}

TEST_F(PlayoffsTest, AWinnerDoesNotMoveIntoAStartedSeries) {
  PlayoffsRecord b = Settled();
  // Series 3 feeds series 10, but the one win recorded there keeps winner 2 out.
  Series(b, 3, 2, 7, 4, 0);
  Series(b, 10, 3, 6, 1, 0);  // already under way with other teams
  Series(b, 1, 1, 8, 0, 0);
  RepairBracket(b, Teams(2000), 0);
  EXPECT_EQ(b.SeriesTeamA[10], 3);
  EXPECT_EQ(b.SeriesTeamB[10], 6);
}

TEST_F(PlayoffsTest, ATeamTwiceInTheSecondRoundIsReplaced) {
  struct Case {
    const char* name;
    int first;  // first series of the pair holding the duplicate
  };
  for (const Case& c : {Case{"series 9 and 10", 9}, Case{"series 11 and 12", 11}}) {
    PlayoffsRecord b = Settled();
    const int base = c.first == 9 ? 1 : 5;
    Series(b, base, 1, 2, 4, 0);
    Series(b, base + 1, 3, 4, 4, 0);
    Series(b, base + 2, 5, 6, 4, 0);
    Series(b, base + 3, 7, 8, 4, 0);
    Series(b, c.first, 1, 3);
    Series(b, c.first + 1, 5, 1);  // team 1 twice, team 7 unplaced
    Series(b, c.first == 9 ? 11 : 9, 9, 10, 1, 0);  // the other pair has started
    RepairBracket(b, Teams(2000), 0);
    // Sorted before comparing, because the test asks only that the four winners appear once each,
    // whichever slot team 7 takes.
    std::vector<int> teams = {b.SeriesTeamA[c.first], b.SeriesTeamB[c.first], b.SeriesTeamA[c.first + 1],
                              b.SeriesTeamB[c.first + 1]};
    std::sort(teams.begin(), teams.end());
    EXPECT_EQ(teams, (std::vector<int>{1, 3, 5, 7})) << c.name;
  }
}

// A duplicate in an unplayed series beside a started one is mended from
// the first-round winners, in both halves of the second round.
TEST_F(PlayoffsTest, ADuplicateBesideAStartedSeriesIsReplaced) {
  for (int first : {9, 11}) {
    PlayoffsRecord b = Settled();
    const int base = first == 9 ? 1 : 5;
    Series(b, base, 1, 2, 4, 0);
    Series(b, base + 1, 3, 4, 4, 0);
    Series(b, base + 2, 5, 6, 4, 0);
    Series(b, base + 3, 7, 8, 4, 0);
    Series(b, first, 1, 3);
    // The win here protects this copy of team 1, so the copy in the unplayed series has to give
    // way to 7, the one first-round winner without a place.
    Series(b, first + 1, 5, 1, 1, 0);
    RepairBracket(b, Teams(2000), 0);
    EXPECT_EQ(b.SeriesTeamA[first], 7) << first;
    EXPECT_EQ(b.SeriesTeamB[first], 3) << first;
    EXPECT_EQ(b.SeriesTeamB[first + 1], 1) << first;
  }
}

TEST_F(PlayoffsTest, ASemifinalWinnerReachesTheFinalWhileTheOtherIsPlayed) {
  PlayoffsRecord b = Settled();
  Series(b, 13, 1, 2, 4, 0);
  Series(b, 14, 3, 4, 1, 0);
  RepairBracket(b, Teams(2000), 0);
  EXPECT_EQ(b.SeriesTeamA[15], 1);
  // Zero marks the side still open until series 14 is decided.
  EXPECT_EQ(b.SeriesTeamB[15], 0);
}

TEST_F(PlayoffsTest, ReSeedingPairsBestWithWorst) {
  PlayoffsRecord b = Settled();
  // Team number equals seed here, so of teams 1, 4, 5 and 8 the best meets the worst as 1 against
  // 8, and 4 meets 5, with the better seed on the A side.
  for (int p = 1; p <= 8; ++p) b.Seeds[p] = static_cast<std::uint8_t>(p);
  b.ReSeed = 1;
  Series(b, 9, 5, 1);
  Series(b, 10, 8, 4);
  RepairBracket(b, Teams(2000), 0);
  EXPECT_EQ(b.SeriesTeamA[9], 1);
  EXPECT_EQ(b.SeriesTeamB[9], 8);
  EXPECT_EQ(b.SeriesTeamA[10], 4);
  EXPECT_EQ(b.SeriesTeamB[10], 5);
}

TEST_F(PlayoffsTest, TheFileIsCreatedAndRoundTrips) {
  // Loading creates the missing file. The bracket is record 5 in slots of 30000 bytes, which gives
  // 150000 bytes in all.
  LoadPlayoffs(Teams(2000));
  const std::string first = ReadRaw(folder_ / "BBPLAYOFFS");
  EXPECT_EQ(first.size(), 5u * 30000u) << "the fifth record's 22228 bytes fill their slot";
  const auto written = fs::last_write_time(folder_ / "BBPLAYOFFS");
  LoadPlayoffs(Teams(2000));
  EXPECT_EQ(fs::last_write_time(folder_ / "BBPLAYOFFS"), written);  // nothing changed, nothing written
  SavePlayoffs();
  EXPECT_EQ(ReadRaw(folder_ / "BBPLAYOFFS"), first);
}

TEST_F(PlayoffsTest, NothingLoadsWhileSuspended) {
  League().PlayoffsLoadSuspended = true;
  LoadPlayoffs(Teams(2000));
  EXPECT_FALSE(fs::exists(folder_ / "BBPLAYOFFS"));
}

}  // namespace
}  // namespace zephra::store
