/*
 * Seeds playoff bracket 1, has the season code pair the teams and plan the dates, and checks the
 * resulting series, home fields, dates and refusals. Everything happens in the league's Playoffs
 * record: Seeds feed SetPairings, which fills the series teams and game dates, and
 * AssignLaterRoundHomes later reorders the teams that have arrived. Series 1 to 8 are the first
 * round, 9 to 12 the second, 13 and 14 the third and 15 the final, with the top half first in each
 * round. Refusals are read from the recorded dialogs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "season/playoffs/playoff_bracket.h"
#include "season/playoffs/playoff_dates.h"
#include "season/playoffs/playoff_formats.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/records/record_file.h"
#include "store/setup/folders_state.h"
#include "support/recording/recording_dialogs.h"
#include "support/fixtures/store_test.h"

namespace zephra::season {
namespace {

using store::PlayoffsRecord;

// Top-half seeds are teams 1..8, bottom-half seeds teams 41..48.
class PlayoffBracketTest : public test::StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    // The date check finds played games in a file of the league folder, so this points to the
    // test's own folder.
    store::Folders().LeagueFolder = folder_.Path();
    for (int t : store::kTeamNumbers) store::Teams(t).InLeague = 1;
    store::Teams(3).City.Set("Harbor City");
    // Four wins make each round a best of seven.
    for (int round = 1; round <= 4; ++round) B().RoundWins[round] = 4;
    B().DaysBetweenRounds = 2;
    B().TravelDays = 1;
  }
  static PlayoffsRecord& B() { return store::League().Playoffs[1]; }
  // Entries 1 to 8 are the top half and 9 to 16 the bottom half. Those past the count are set to
  // 0, so nothing of an earlier seeding remains.
  static void Seed(int topSeeds, int bottomSeeds) {
    for (int k = 1; k <= 8; ++k) {
      B().Seeds[k] = static_cast<std::uint8_t>(k <= topSeeds ? k : 0);
      B().Seeds[k + 8] = static_cast<std::uint8_t>(k <= bottomSeeds ? 40 + k : 0);
    }
  }
  // "home-road" of each series 1..15 holding a team, e.g. "1:1-8".
  static std::string Pairs() {
    std::string text;
    for (int s = 1; s <= 15; ++s) {
      // A series with one team waiting is still listed, as in "13:1-0".
      if (B().SeriesTeamA[s] == 0 && B().SeriesTeamB[s] == 0) continue;
      if (!text.empty()) text += ' ';
      text += std::to_string(s) + ":" + std::to_string(B().SeriesTeamA[s]) + "-" + std::to_string(B().SeriesTeamB[s]);
    }
    return text;
  }
  test::RecordingDialogs dialogs_;
};

// Fewer seeds start in a later round: one per half goes straight to the final, series 15. With
// three, seed 2 plays 3 in series 9 while seed 1 waits in 13. The bracket isn't cleared between
// cases, so a series left over from the last one would show up in the text.
TEST_F(PlayoffBracketTest, SeedsArePairedByTheirCount) {
  struct Case {
    int seeds;
    const char* pairs;
  };
  const Case cases[] = {
      {1, "15:1-41"},
      {2, "13:1-2 14:41-42"},
      {3, "9:2-3 11:42-43 13:1-0 14:41-0"},
      {4, "9:1-4 10:2-3 11:41-44 12:42-43"},
      {5, "2:4-5 6:44-45 9:1-0 10:2-3 11:41-0 12:42-43"},
      {6, "2:3-6 3:4-5 6:43-46 7:44-45 9:1-0 10:2-0 11:41-0 12:42-0"},
      {7, "2:2-7 3:4-5 4:3-6 6:42-47 7:44-45 8:43-46 9:1-0 11:41-0"},
      {8, "1:1-8 2:4-5 3:2-7 4:3-6 5:41-48 6:44-45 7:42-47 8:43-46"},
  };
  for (const Case& c : cases) {
    Seed(c.seeds, c.seeds);
    SetPairings();
    EXPECT_EQ(Pairs(), c.pairs) << c.seeds << " seeds";
  }
  EXPECT_TRUE(dialogs_.shown.empty());
}

// Four calls give three messages: the third call finds three top seeds and two bottom seeds, which
// is allowed, and pairs them.
TEST_F(PlayoffBracketTest, PairingsAreRefusedWithTheirReasons) {
  Seed(0, 2);
  SetPairings();
  Seed(2, 2);
  store::League().Playoffs[5].Seeds[1] = 3;
  store::League().Playoffs[5].Seeds[2] = 3;  // not seeded in bracket 1, twice in bracket 5
  SetPairings();
  store::League().Playoffs[5].Seeds[2] = 0;
  B().Seeds[3] = 3;
  store::League().Playoffs[5].Seeds[1] = 0;
  SetPairings();  // pairs
  // A single win in any series counts as a start.
  B().SeriesWinsA[13] = 1;
  SetPairings();
  ASSERT_EQ(dialogs_.shown.size(), 3u);
  EXPECT_EQ(dialogs_.shown[0].text, "Top and bottom brackets must have at least one team!");
  EXPECT_EQ(dialogs_.shown[1].text, "Harbor City is seeded more than once or in more than one bracket!");
  EXPECT_EQ(dialogs_.shown[1].title, "A team may only be seeded once!");
  EXPECT_EQ(dialogs_.shown[2].text, "The playoffs have already started!");
}

// Seed 3 is refused while seed 2 is empty. Entry 9 heads the bottom half and needs nothing above
// it, so 44 replaces 41 there.
TEST_F(PlayoffBracketTest, ASeedIsChosenOnlyBelowAChosenOne) {
  Seed(1, 1);
  ChooseSeed(3, 7);
  EXPECT_EQ(B().Seeds[3], 0);
  ChooseSeed(9, 44);
  ChooseSeed(2, 7);
  EXPECT_EQ(B().Seeds[9], 44);
  EXPECT_EQ(B().Seeds[2], 7);
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_EQ(dialogs_.shown[0].text, "The higher seed must be selected first!");
}

// The better seed holds the home field of a later round; a swapped final
// gives it to the bottom half; a best-of-5 round played "2-3" keeps the
// teams where they arrived.
TEST_F(PlayoffBracketTest, LaterRoundsGiveTheBetterSeedTheHomeField) {
  Seed(4, 4);
  B().SeriesTeamA[13] = 4;  // seed 4 arrived first
  B().SeriesTeamB[13] = 2;
  // Both are first seeds of their halves, and without a swap the top half is the home team.
  B().SeriesTeamA[15] = 41;
  B().SeriesTeamB[15] = 1;
  AssignLaterRoundHomes(B());
  EXPECT_EQ(B().SeriesTeamA[13], 2);
  EXPECT_EQ(B().SeriesTeamA[15], 1);
  SwapFinalHomeField();
  EXPECT_EQ(B().SeriesTeamA[15], 41);
  // Assigning again must not undo the swap, which is remembered until swapped back.
  AssignLaterRoundHomes(B());
  EXPECT_EQ(B().SeriesTeamA[15], 41);
  SwapFinalHomeField();
  EXPECT_EQ(B().SeriesTeamA[15], 1);

  // Three wins make a best of five. In the format table below, this pattern lets the road team
  // host games 1 and 2.
  B().RoundWins[3] = 3;
  store::League().LeagueRules.TravelPattern5 = 0;  // "2-3"
  B().SeriesTeamA[13] = 4;
  B().SeriesTeamB[13] = 2;
  AssignLaterRoundHomes(B());
  EXPECT_EQ(B().SeriesTeamA[13], 4);
}

// Series 1 and 2 feed series 9. Team 5, the winner of series 2, stands there twice, so one place
// goes to team 1, the winner of series 1, who is home as the better seed.
TEST_F(PlayoffBracketTest, ASeriesHoldingATeamTwiceTakesTheMissingWinner) {
  Seed(8, 8);
  SetPairings();
  B().SeriesWinsA[1] = 4;  // 1 beat 8
  B().SeriesWinsB[2] = 4;  // 5 beat 4
  B().SeriesTeamA[9] = 5;
  B().SeriesTeamB[9] = 5;
  AssignLaterRoundHomes(B());
  EXPECT_EQ(B().SeriesTeamA[9], 1);
  EXPECT_EQ(B().SeriesTeamB[9], 5);
}

// The texts list game numbers. Four wins with format 0 is "345" and "36": the road team hosts
// games 3 to 5, with travel before games 3 and 6. All nine games are asked for in each case, so
// games past the end of a shorter series must answer false.
TEST_F(PlayoffBracketTest, TheFormatTableSaysWhoHostsAndWhenTeamsTravel) {
  struct Case {
    int wins;
    int format;
    const char* roadHosts;
    const char* travelBefore;
  };
  const Case cases[] = {
      {1, 0, "", ""},         {2, 0, "2", "23"},    {2, 1, "23", "2"},      {2, 2, "", ""},
      {3, 0, "12", "3"},      {3, 1, "34", "35"},   {3, 2, "23", "24"},     {4, 0, "345", "36"},
      {4, 1, "346", "3567"},  {5, 0, "3478", "3579"}, {5, 1, "4567", "48"},
  };
  for (const Case& c : cases) {
    std::string road;
    std::string travel;
    for (int g = 1; g <= 9; ++g) {
      if (RoadTeamHostsGame(c.wins, c.format, g)) road += std::to_string(g);
      if (TravelDayBefore(c.wins, c.format, g)) travel += std::to_string(g);
    }
    EXPECT_EQ(road, c.roadHosts) << c.wins << "/" << c.format;
    EXPECT_EQ(travel, c.travelBefore) << c.wins << "/" << c.format;
  }
}

class PlayoffDatesTest : public PlayoffBracketTest {
 protected:
  static void LastGame(int team, int month, int day) {
    store::GameScoreRecord score;
    score.Game.VisitorTeam = static_cast<std::uint8_t>(team);
    // Team 20 is outside both halves, so the date counts for the visitor alone.
    score.Game.HomeTeam = 20;
    score.Game.Month = static_cast<std::uint8_t>(month);
    score.Game.Day = static_cast<std::uint8_t>(day);
    store::League().GameScores.push_back(score);
    store::League().GameScoreCount = static_cast<int>(store::League().GameScores.size());
  }
  static std::string Dates(int series) {
    std::string text;
    for (int g = 1; g <= 9; ++g) {
      const int entry = store::GameEntry(series, g);
      if (!text.empty()) text += ' ';
      text += std::to_string(B().GameMonth[entry]) + "/" + std::to_string(B().GameDay[entry]);
    }
    return text;
  }
};

// The first game comes three days after a seeded team's last one: 9/28 gives 10/1. Travel before
// games 3 and 6 leaves out 10/3 and 10/7, so game 7 is on 10/9. Two days later, on 10/11, the next
// round starts; it ends on 10/19 by the same pattern, and the final starts on 10/21. Team 60's
// later game would have moved all this had it been seeded.
TEST_F(PlayoffDatesTest, GamesFallADayApartWithTravelDaysAndDaysOffBetweenRounds) {
  Seed(4, 4);
  LastGame(3, 9, 28);
  LastGame(60, 9, 30);  // not seeded
  SetPairings();
  EXPECT_EQ(Dates(9).substr(0, 34), "10/1 10/2 10/4 10/5 10/6 10/8 10/9");
  EXPECT_EQ(Dates(12).substr(0, 34), "10/1 10/2 10/4 10/5 10/6 10/8 10/9");
  EXPECT_EQ(Dates(13).substr(0, 5), "10/11");
  EXPECT_EQ(Dates(15).substr(0, 5), "10/21");
}

// 12/27 plus three days is 12/30, and the games run on daily over the new year. With no days
// between rounds, the final starts on 1/1, the day of game 3 of series 13.
TEST_F(PlayoffDatesTest, NoDaysOffOrTravelDaysAndTheTurnOfTheYear) {
  Seed(2, 2);
  for (int round = 1; round <= 4; ++round) B().RoundWins[round] = 2;
  store::League().LeagueRules.TravelPattern3 = 0;  // "1-1-1": travel before games 2 and 3
  B().DaysBetweenRounds = 0;
  B().TravelDays = 0;
  LastGame(1, 12, 27);
  SetPairings();
  EXPECT_EQ(Dates(13).substr(0, 16), "12/30 12/31 1/1 ");
  EXPECT_EQ(Dates(15).substr(0, 12), "1/1 1/2 1/3 ");
}

TEST_F(PlayoffDatesTest, TheDateCheckRefusesBadDatesAndWarnsOfPlayedOnes) {
  Seed(2, 2);
  SetPairings();
  auto plan = [](int game, int month, int day) {
    B().GameMonth[store::GameEntry(13, game)] = static_cast<std::uint8_t>(month);
    B().GameDay[store::GameEntry(13, game)] = static_cast<std::uint8_t>(day);
  };
  for (int g = 1; g <= 7; ++g) plan(g, 10, g);
  // September has 30 days.
  plan(1, 9, 31);
  EXPECT_FALSE(VerifyPlayoffDate(13, 1));
  plan(1, 9, 30);
  plan(3, 10, 1);  // before game 2
  // The same dates are checked twice: answering no refuses them, answering yes accepts them.
  dialogs_.yesNoAnswers = {false, true};
  EXPECT_FALSE(VerifyPlayoffDate(13, 1));
  EXPECT_TRUE(VerifyPlayoffDate(13, 1));
  ASSERT_EQ(dialogs_.shown.size(), 3u);
  EXPECT_EQ(dialogs_.shown[0].text, "Invalid Game 1 Date!");
  EXPECT_EQ(dialogs_.shown[0].title, "Invalid Game Date!");
  EXPECT_EQ(dialogs_.shown[1].text, "Game Dates Must Be In Chronologic Order! Continue?");
  EXPECT_EQ(dialogs_.shown[1].title, "Possible Invalid Game Date! Continue");

  // Team 2 already played a playoff game on October 5.
  plan(3, 10, 3);
  store::GameScoreRecord played;
  played.Game.VisitorTeam = 2;
  played.Game.HomeTeam = 41;
  played.Game.Month = 10;
  played.Game.Day = 5;
  played.Game.PlayoffMark.Set("P");
  // Written to the scores file and not to the league's scores in memory, as the check reads the
  // file.
  store::RecordFile(folder_.Path() / store::kGameScoresFile, store::kGameScoreRecordLength).Write(1, played);
  dialogs_.yesNoAnswers = {false};
  EXPECT_FALSE(VerifyPlayoffDate(13, 2));
  EXPECT_EQ(dialogs_.shown.back().text,
            "Game 2 must be played later than this date. One or more teams has already played past this date.");
  // Games 2 to 7 move to 10/6 through 10/11, past the game already played on 10/5.
  for (int g = 2; g <= 7; ++g) plan(g, 10, g + 4);
  EXPECT_TRUE(VerifyPlayoffDate(13, 2));
}

}  // namespace
}  // namespace zephra::season
