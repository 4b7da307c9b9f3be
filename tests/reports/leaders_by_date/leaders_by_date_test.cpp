/*
 * Checks leaders computed over a span of days from files on disk. The fixture writes player
 * records, game score records and box files into a temporary league folder, a refresh reads them
 * back, and the tests then look at the totals, grid rows and labels held in the ByDate() state.
 * That state and the remembered boxes can outlive a refresh, so both are cleared before each test.
 * Two counters number the players and games from 1, and a player's number is also the index of his
 * totals.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/text_helpers.h"
#include "postgame/box_file/box_file_io.h"
#include "reports/leader_boards/leader_board_test.h"
#include "reports/leaders_by_date/leaders_by_date.h"
#include "store/records/league/game_score_record.h"
#include "store/records/record_codec.h"
#include "store/records/record_file.h"
#include "store/setup/folders_state.h"
#include "support/recording/recording_dialogs.h"

namespace zephra::reports {
namespace {

class LeadersByDateTest : public test::LeaderBoardTest {
 protected:
  void SetUp() override {
    LeaderBoardTest::SetUp();
    store::Folders().LeagueFolder = folder_.Path();
    ForgetByDateBoxes();
    ClearLeadersByDate();
    for (int t : {41, 205, 225}) Team(t, 1, 1);
  }

  // A player of the player file, not of the league's tables in memory.
  int FilePlayer(const char* last, bool pitcher = false) {
    store::PlayerRecord p;
    p.LastName.Set(last);
    p.FirstName.Set("Al");
    // The counter is raised first, so the first player is number 1. The same number is his
    // PlayerId, his record position in the file and the index later given to Totals().
    p.PlayerId = static_cast<std::int16_t>(++players_);
    if (pitcher) p.Range[1] = 5;
    store::RecordFile(folder_.Path() / store::kPlayerFile, store::kPlayerRecordLength).Write(players_, p);
    return players_;
  }

  // A played game of `month`/`day` whose box "BOX<k>" holds `batter` for the
  // visitors and `pitcher` starting for the home side.
  void Game(int month, int day, int visitor, int home, int batter, int pitcher, int outs = 27, int er = 2,
            const char* boxName = nullptr, bool playoff = false) {
    ++games_;
    // A box name normally follows the record number, BOX1 for the first game; a test passes its
    // own name to break that link.
    const std::string name = boxName ? boxName : "BOX" + std::to_string(games_);
    store::GameScoreRecord score;
    score.Game.Month = static_cast<std::uint8_t>(month);
    score.Game.Day = static_cast<std::uint8_t>(day);
    score.Game.Year = 2020;
    score.Game.VisitorTeam = static_cast<std::uint8_t>(visitor);
    score.Game.HomeTeam = static_cast<std::uint8_t>(home);
    score.Game.BoxFile.Set(name);
    score.Game.PlayoffMark.Set(playoff ? "P" : " ");
    score.ClearedMarker = 99;
    store::RecordFile(folder_.Path() / store::kGameScoresFile, store::kGameScoreRecordLength).Write(games_, score);
    postgame::BoxScoreState box;
    postgame::BoxScoreRecord& r = box.CurrentBoxScore;
    // Side 1 is the visitors and side 2 the home team, so each game ends 3-2 for the visitors and
    // the home pitcher takes the loss.
    r.Header.TeamRuns[1] = 3;
    r.Header.TeamRuns[2] = 2;
    const int b = postgame::BoxEntry(1, 1);
    r.Game.PlayerNumbers[b] = static_cast<std::int16_t>(batter);
    // Two hits in four at-bats, one of them a home run, plus a walk: 2/4 = .500 average, 3/5 =
    // .600 on base, and 1 + 4 = 5 bases in 4 at-bats for 1.250 slugging.
    r.Game.Batting(b, 2) = {4, 1, 0, 0, 2, 1, 1, 3, 0, 0, 0, 0};  // AB HR 3B 2B H BB K RBI ...
    r.Game.BattingExtra[b] = {1, 1, 0, 0, 0, 0};
    const int p = postgame::BoxEntry(2, 1);
    r.Game.PlayerNumbers[p] = static_cast<std::int16_t>(pitcher);
    r.Game.Pitching[p].G = 1;
    r.Game.Pitching[p].GS = 1;
    r.Game.Pitching[p].Outs = static_cast<std::uint8_t>(outs);
    r.Game.Pitching[p].ER = static_cast<std::uint8_t>(er);
    // The pitcher allows exactly what the batter did, which keeps the two sides of the box in
    // agreement.
    r.Game.Against(p, 2) = {4, 1, 0, 0, 2, 1, 1, 3, 0, 0, 0, 0};
    r.LosingPitcherNumber = static_cast<std::int16_t>(pitcher);
    postgame::WriteBoxFile(folder_.Path() / (name + ".BOX"), box);
  }

  // Takes calendar numbers and stores zero-based choices: May 2 becomes month 4, day 1. Both
  // minimums are 0 so that a single game is enough to be listed.
  static ByDateChoices Range(int firstMonth, int firstDay, int lastMonth, int lastDay) {
    ByDateChoices c;
    c.FirstMonth = firstMonth - 1;
    c.FirstDay = firstDay - 1;
    c.LastMonth = lastMonth - 1;
    c.LastDay = lastDay - 1;
    c.BattingMinimum = 0;
    c.PitchingMinimum = 0;
    return c;
  }
  static const ByDateTotals& Totals(int n) { return ByDate().Totals.at(static_cast<std::size_t>(n)); }

  int players_ = 0;
  int games_ = 0;
};

TEST_F(LeadersByDateTest, ARangeMustBeChosenAndRunForward) {
  test::RecordingDialogs dialogs;
  // The whole year, stored as 0, 0 to 11, 30, counts as no choice made and is refused with the
  // first message.
  EXPECT_FALSE(RefreshCommandClick(Range(1, 1, 12, 31)));
  EXPECT_FALSE(RefreshCommandClick(Range(5, 2, 5, 1)));
  ASSERT_EQ(dialogs.shown.size(), 2u);
  EXPECT_EQ(dialogs.shown[0].text, "You must select a range of dates!");
  EXPECT_EQ(dialogs.shown[1].text, "The last day of the range must be after the first day!");
  EXPECT_TRUE(RefreshCommandClick(Range(5, 1, 5, 1))) << "one day is a range";
}

// Eighteen outs are six full innings. The first two cases differ by one out with the same earned
// runs; the third keeps the outs and fails on four earned runs.
TEST_F(LeadersByDateTest, AStartOfEighteenOutsIsAQualityStartAndSeventeenIsNot) {
  const struct {
    int outs;
    int er;
    int quality;
  } cases[] = {{17, 2, 0}, {18, 2, 1}, {18, 4, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.outs);
    // Each case starts again at player 1 and game 1, so BOX1 is rewritten with new contents. A box
    // remembered from the case before would give the old outs.
    players_ = games_ = 0;
    ForgetByDateBoxes();
    std::filesystem::remove(folder_.Path() / store::kGameScoresFile);
    const int batter = FilePlayer("Hitter");
    const int pitcher = FilePlayer("Starter", true);
    Game(5, 1, 1, 2, batter, pitcher, c.outs, c.er);
    ASSERT_TRUE(RefreshLeadersByDate(Range(5, 1, 5, 1)));
    EXPECT_EQ(Totals(pitcher).QualityStarts, c.quality);
    EXPECT_EQ(Totals(pitcher).Starts, 1);
    EXPECT_EQ(Totals(pitcher).Losses, 1) << "the home side lost 3-2";
  }
}

// Each game gives the batter two hits, so the hit total tells how many games were counted.
TEST_F(LeadersByDateTest, RangeGameTypeAndLeagueChooseTheGames) {
  const int batter = FilePlayer("Hitter");
  const int pitcher = FilePlayer("Starter", true);
  Game(5, 1, 1, 2, batter, pitcher);
  Game(5, 2, 1, 2, batter, pitcher);
  Game(5, 3, 205, 41, batter, pitcher);   // an extra team of league 1 at a league 2 club
  Game(5, 4, 225, 41, batter, pitcher);   // an extra team of league 2
  Game(10, 1, 1, 2, batter, pitcher, 27, 2, nullptr, true);
  // Four May games make 8 hits. League 1 takes the first three, for 6. The third has a league 2
  // club at home but the batter plays for 205, so league 2 gets the fourth alone, for 2.
  const struct {
    const char* what;
    ByDateChoices choices;
    int teamEntry;
    int hits;
  } cases[] = {
      {"one day", Range(5, 2, 5, 2), 0, 2},
      {"the month, regular season", Range(5, 1, 5, 31), 0, 8},
      {"league 1 counts its extra teams 201..220", Range(5, 1, 5, 31), 1, 6},
      {"league 2 counts only 221..240", Range(5, 1, 5, 31), 2, 2},
      {"playoff games only", [] { ByDateChoices c = Range(5, 1, 10, 31); c.GameType = 1; return c; }(), 0, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ByDateChoices choices = c.choices;
    choices.TeamEntry = c.teamEntry;
    // Every refresh must start its sums at zero: carried over from the first case, the second
    // would show 10 hits instead of 8.
    ASSERT_TRUE(RefreshLeadersByDate(choices));
    EXPECT_EQ(Totals(batter).H, c.hits);
  }
}

TEST_F(LeadersByDateTest, OnlyABoxNamedByNumberIsRead) {
  const int batter = FilePlayer("Hitter");
  const int pitcher = FilePlayer("Starter", true);
  Game(5, 1, 1, 2, batter, pitcher, 27, 2, "BOX7");
  // This box is written to disk like the other, so its name alone keeps it out. BOX7 above belongs
  // to game 1, which shows that the number need not match the record.
  Game(5, 2, 1, 2, batter, pitcher, 27, 2, "NOTABOX");
  ASSERT_TRUE(RefreshLeadersByDate(Range(5, 1, 5, 31)));
  EXPECT_EQ(Totals(batter).H, 2);
  ASSERT_EQ(ByDate().BattingRows.size(), 2u);
  EXPECT_EQ(ByDate().BattingRows[1][2], "1") << "one game counted, though the team played two";
}

TEST_F(LeadersByDateTest, TheRangeSumsLeaveTheLeagueTablesAsTheyWere) {
  const int batter = FilePlayer("Hitter");
  const int pitcher = FilePlayer("Starter", true);
  Game(5, 1, 1, 2, batter, pitcher);
  const int inMemory = Batter("Memory", 1, 10, 3);
  // Comparing encoded records catches a change in any stored field, not just in the statistics a
  // refresh would be expected to touch.
  const std::vector<std::uint8_t> player = store::EncodeRecord(Player(inMemory));
  const std::vector<std::uint8_t> team = store::EncodeRecord(store::Teams(1));
  ASSERT_TRUE(RefreshLeadersByDate(Range(5, 1, 5, 31)));
  EXPECT_EQ(store::PlayerTables().LeaguePlayerCount, 1);
  EXPECT_EQ(store::EncodeRecord(Player(inMemory)), player);
  EXPECT_EQ(store::EncodeRecord(store::Teams(1)), team);
}

TEST_F(LeadersByDateTest, GridsLabelsAndTheTextReport) {
  const int batter = FilePlayer("Hitter");
  const int pitcher = FilePlayer("Starter", true);
  Game(5, 1, 1, 2, batter, pitcher);
  ASSERT_TRUE(RefreshLeadersByDate(Range(5, 1, 5, 31)));
  const LeadersByDateState& s = ByDate();
  EXPECT_EQ(s.BattingRows[1], (std::vector<std::string>{"Hitter,Al", "T01", "1", "5", "4", "2", "0", "0", "1", "1",
                                                         "3", "1", "1", "0", ".500", ".600", "1.250", "1.850"}));
  EXPECT_EQ(s.PitchingRows[1][5], "9") << "whole innings alone";
  EXPECT_EQ(s.MostValueablePlayerLabel, "MVP: Al Hitter (T01)");
  EXPECT_EQ(s.MostValueablePitcherLabel, "MVP: Al Starter (T02)");
  const std::vector<std::string> lines = LeadersByDateReport(0);
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[0], platform::Padded("Batting", 29) + "   G  PA  AB   H  2B  3B  HR   R RBI  BB   K  SB   Avg   Ob% Slug%   OPS");
  // The name takes 26 characters and the team 3, which together fill the 29 of the padded heading.
  EXPECT_EQ(lines[1].substr(0, 29), platform::Padded("Hitter,Al", 26) + "T01");
}

}  // namespace
}  // namespace zephra::reports
