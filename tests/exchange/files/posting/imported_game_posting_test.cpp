/*
 * Tests posting an imported game's box to teams, managers, pitchers and log files. NewBox fills
 * the shared current box, a test may change it, and Post appends the game's score before calling
 * UpdateTeamAndPlayerData. The demo league already has counts of its own and several games may be
 * posted in one test, so most checks compare values from before and after a post. The rest look at
 * the raw win-loss log, the injury history or the messages in talk_.
 */
#include "exchange/files/posting/imported_game_posting.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "exchange/files/import/imported_game_records.h"
#include "postgame/posting/game_score_append.h"
#include "postgame/state.h"
#include "store/files/file_layer.h"
#include "store/league/season_files.h"
#include "store/league/teams/league_teams.h"
#include "store/setup/folders_state.h"
#include "store/state/sides.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"
#include "support/files/raw_file.h"

namespace zephra::exchange::files {
namespace {

constexpr int kVisitors = 1;
constexpr int kHome = 41;
// The three slots differ, so a decision given to the wrong pitcher cannot pass for the right one.
constexpr int kWinnerSlot = 1;
constexpr int kLoserSlot = 2;
constexpr int kSaveSlot = 3;

// A box of the demo league's teams with no player entries: only the
// result, the standings and the pitchers of record are posted.
class ImportedGamePostingTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    test::OpenShippedDemoLeague(drive_);
  }

  // This is a reference to the shared box that Post hands on, so a change made through it is part
  // of what gets posted.
  postgame::BoxScoreRecord& Box() { return postgame::Box().CurrentBoxScore; }

  // Clearing box and text first keeps a save slot, injury line or playoff mark of an earlier game
  // out of this one. Teams and runs are indexed by side: 1 for the visitors, 2 for the home team.
  void NewBox(int visitors, int home, int visitorRuns, int homeRuns) {
    postgame::Box().CurrentBoxScore = {};
    postgame::Box().CurrentBoxScoreText = {};
    postgame::BoxHeader& h = Box().Header;
    h.SideTeam[1] = static_cast<std::uint8_t>(visitors);
    h.SideTeam[2] = static_cast<std::uint8_t>(home);
    h.TeamRuns[1] = static_cast<std::uint8_t>(visitorRuns);
    h.TeamRuns[2] = static_cast<std::uint8_t>(homeRuns);
    h.Month = 5;
    h.Day = 2;
    Box().Game.Inning = 9;
    Box().PlayoffGame = "N";
    h.WinningPitcherSlot = kWinnerSlot;
    h.LosingPitcherSlot = kLoserSlot;
  }

  // The score is appended under the next free game number before the teams are updated. The
  // setting is taken by value, so filling in the league folder leaves the caller's copy alone.
  bool Post(ImportedGameSetting setting = {}) {
    postgame::AppendGameScore(ImportedGameScore(Box(), postgame::NextPlayedGameNumber()));
    setting.League = store::Folders().LeagueFolder;
    return UpdateTeamAndPlayerData(talk_, postgame::Box(), setting);
  }

  static store::TeamRecord& Team(int t) { return store::Teams(t); }
  static store::ManagerRecord& Manager(int t) { return store::Managers(t); }
};

struct Counts {
  int Wins, Losses, HomeWins, HomeLosses, ExtraWins, ExtraLosses, OneRunWins, OneRunLosses;
};

// Wins, losses and home results come from the team record, extra-inning and one-run results from
// the manager record. The values are listed by position and must keep the order of Counts.
Counts CountsOf(int team) {
  const store::TeamRecord& t = store::Teams(team);
  const store::ManagerRecord& m = store::Managers(team);
  return {t.Wins, t.Losses, t.HomeWins, t.HomeLosses, m.ExtraInningWins, m.ExtraInningLosses, m.OneRunWins,
          m.OneRunLosses};
}

Counts Difference(const Counts& after, const Counts& before) {
  return {after.Wins - before.Wins,           after.Losses - before.Losses,
          after.HomeWins - before.HomeWins,   after.HomeLosses - before.HomeLosses,
          after.ExtraWins - before.ExtraWins, after.ExtraLosses - before.ExtraLosses,
          after.OneRunWins - before.OneRunWins, after.OneRunLosses - before.OneRunLosses};
}

// Comparing field by field makes a failure name the count that is wrong.
void ExpectCounts(const Counts& got, const Counts& want) {
  EXPECT_EQ(got.Wins, want.Wins);
  EXPECT_EQ(got.Losses, want.Losses);
  EXPECT_EQ(got.HomeWins, want.HomeWins);
  EXPECT_EQ(got.HomeLosses, want.HomeLosses);
  EXPECT_EQ(got.ExtraWins, want.ExtraWins);
  EXPECT_EQ(got.ExtraLosses, want.ExtraLosses);
  EXPECT_EQ(got.OneRunWins, want.OneRunWins);
  EXPECT_EQ(got.OneRunLosses, want.OneRunLosses);
}

struct ResultCase {
  const char* name;
  int visitorRuns, homeRuns, finalInning;
  Counts visitors, home;
};

TEST_F(ImportedGamePostingTest, TheResultGoesToTheSideWithMoreRunsAndATieToTheVisitors) {
  // Each list follows the order of Counts. In the 3-2 game of 10 innings the visitors get a loss,
  // an extra-inning loss and a one-run loss, but no home loss; the home team gets the four
  // matching wins.
  const std::vector<ResultCase> cases{
      {"equal runs: the visitors' win, a home loss", 4, 4, 9, {1, 0, 0, 0, 0, 0, 0, 0}, {0, 1, 0, 1, 0, 0, 0, 0}},
      {"3-2 home win in 10 of 9", 2, 3, 10, {0, 1, 0, 0, 0, 1, 0, 1}, {1, 0, 1, 0, 1, 0, 1, 0}},
      {"5-1 visitors' win in 9", 5, 1, 9, {1, 0, 0, 0, 0, 0, 0, 0}, {0, 1, 0, 1, 0, 0, 0, 0}},
  };
  for (const ResultCase& c : cases) {
    SCOPED_TRACE(c.name);
    NewBox(kVisitors, kHome, c.visitorRuns, c.homeRuns);
    // This replaces the 9 that NewBox set; an inning above 9 makes the result count as extra
    // innings.
    Box().Game.Inning = static_cast<std::uint8_t>(c.finalInning);
    const Counts visitors = CountsOf(kVisitors);
    const Counts home = CountsOf(kHome);
    ASSERT_TRUE(Post());
    ExpectCounts(Difference(CountsOf(kVisitors), visitors), c.visitors);
    ExpectCounts(Difference(CountsOf(kHome), home), c.home);
  }
}

TEST_F(ImportedGamePostingTest, DecisionsGoToTheSlotsOfTheirSidesAndStreaksMove) {
  // The home team wins 3-2, so the winner and the save belong to side 2 and the loser to side 1.
  NewBox(kVisitors, kHome, 2, 3);
  Box().Header.SavePitcherSlot = kSaveSlot;
  // The hand is stored under the side that faced the starter: side 1 met a left-hander, so its
  // loss counts as one against left starters.
  Box().OpposingStarterHand[1] = "L";
  Box().OpposingStarterHand[2] = "R";
  const int homeWinsVsRight = Manager(kHome).WinsVsRightStarters;
  const int visitorLossesVsLeft = Manager(kVisitors).LossesVsLeftStarters;
  // The count is read from the saved player before posting; the same read at the end shows that
  // the win was saved as well.
  const int winnerWins = store::ReadPlayer(Team(kHome).Roster[kWinnerSlot]).Pitching[2].W;
  ASSERT_TRUE(Post());
  store::LoadedSides& sides = store::Sides();
  EXPECT_EQ(sides.SidePlayers(2, kWinnerSlot).Pitching[2].W, winnerWins + 1);
  // The streak before the game depends on the league's data, so only its sign is certain: at least
  // 1 after a win, at most -1 after a loss.
  EXPECT_GE(sides.SidePlayers2(2, kWinnerSlot).DecisionStreak, 1);
  EXPECT_EQ(sides.SidePlayers3(2, kSaveSlot).OppSv[kVisitors], 1);
  EXPECT_EQ(sides.SidePlayers3(1, kLoserSlot).OppL[kHome], 1);
  EXPECT_LE(sides.SidePlayers2(1, kLoserSlot).DecisionStreak, -1);
  EXPECT_EQ(Manager(kHome).WinsVsRightStarters, homeWinsVsRight + 1);
  EXPECT_EQ(Manager(kVisitors).LossesVsLeftStarters, visitorLossesVsLeft + 1);
  // The result just posted stands at index 1, with 2 for a win and 1 for a loss.
  EXPECT_EQ(Team(kHome).LastTen[1], 2);
  EXPECT_EQ(Team(kVisitors).LastTen[1], 1);
  // The team's saved records are the ones in memory.
  EXPECT_EQ(store::ReadPlayer(Team(kHome).Roster[kWinnerSlot]).Pitching[2].W, winnerWins + 1);
}

TEST_F(ImportedGamePostingTest, AWinOverAnExtraTeamCreditsNoPerOpponentSaveButCountsTheWinAgainstIt) {
  NewBox(kVisitors, 221, 6, 2);
  Box().Header.SavePitcherSlot = kSaveSlot;
  const int against = store::TeamLineups(kVisitors).OpponentWins[221];
  ASSERT_TRUE(Post());
  // The player's table is reached through OpponentIndex, while the team's table below takes team
  // number 221 directly. Only the team's table changes.
  EXPECT_EQ(store::Sides().SidePlayers3(1, kSaveSlot).OppSv[store::OpponentIndex(221)], 0);
  EXPECT_EQ(store::TeamLineups(kVisitors).OpponentWins[221], against + 1);
}

TEST_F(ImportedGamePostingTest, APlayoffGameCountsOnlyPlayoffWinsAndLosses) {
  NewBox(kVisitors, kHome, 1, 7);
  Box().PlayoffGame = "Y";
  const Counts visitors = CountsOf(kVisitors);
  const int playoffWins = Manager(kHome).PlayoffWins;
  const int playoffLosses = Manager(kVisitors).PlayoffLosses;
  const std::filesystem::path log = store::Folders().LeagueFolder / store::kWinLossFile;
  // A missing log counts as 0 bytes, so the later comparison also notices a file that was newly
  // created.
  const auto logSize = store::Files().FileSize(log).value_or(0);
  ASSERT_TRUE(Post());
  // Only the visitors' regular counts are compared; they stay as they were although the playoff
  // loss is counted.
  ExpectCounts(Difference(CountsOf(kVisitors), visitors), {0, 0, 0, 0, 0, 0, 0, 0});
  EXPECT_EQ(Manager(kHome).PlayoffWins, playoffWins + 1);
  EXPECT_EQ(Manager(kVisitors).PlayoffLosses, playoffLosses + 1);
  EXPECT_EQ(store::Files().FileSize(log).value_or(0), logSize);
}

TEST_F(ImportedGamePostingTest, TheWinLossLogOfSeventyTwoBytesTakesRecordsThreeAndFour) {
  const std::filesystem::path log = store::Folders().LeagueFolder / store::kWinLossFile;
  // The file holds one full 40-byte slot and the 32 written bytes of a second. Filling it with
  // sevens lets the zeros expected at bytes 72 to 79 be told from the old content.
  test::WriteRaw(log, std::string(72, char{7}));
  NewBox(kVisitors, kHome, 2, 3);
  ASSERT_TRUE(Post());
  const std::string raw = test::ReadRaw(log);
  const std::vector<std::uint8_t> bytes(raw.begin(), raw.end());
  // Each record's 32 written bytes lead its 40-byte slot; the slot's last 8 stay zero.
  ASSERT_EQ(bytes.size(), 160u);
  for (std::size_t b = 72; b < 80; ++b) EXPECT_EQ(bytes[b], 0) << b;
  for (std::size_t b = 152; b < 160; ++b) EXPECT_EQ(bytes[b], 0) << b;
  for (int side = 1; side <= 2; ++side) {
    // Slots are counted from 0 here: side 1 gives byte 80, the third record, and side 2 gives byte
    // 120, the fourth.
    const std::size_t at = static_cast<std::size_t>(side + 1) * 40;
    EXPECT_EQ(bytes[at], 5);
    EXPECT_EQ(bytes[at + 1], 2);
    EXPECT_EQ(bytes[at + 2], side == 1 ? kVisitors : kHome);
    // The wins take two bytes, the low one first, and already include this game, since Team is
    // read after the post.
    EXPECT_EQ(bytes[at + 4] | bytes[at + 5] << 8, Team(side == 1 ? kVisitors : kHome).Wins);
  }
  for (std::size_t b = 112; b < 120; ++b) EXPECT_EQ(bytes[b], 0) << b;
}

TEST_F(ImportedGamePostingTest, AnExhibitionBoxIsPostedButWritesNoWinLossLog) {
  const std::filesystem::path log = store::Folders().LeagueFolder / store::kWinLossFile;
  const auto logSize = store::Files().FileSize(log).value_or(0);
  NewBox(kVisitors, kHome, 2, 3);
  const int wins = Team(kHome).Wins;
  ImportedGameSetting exhibition;
  exhibition.SeasonMonthIndex = 2;
  exhibition.Exhibition = true;
  ASSERT_TRUE(Post(exhibition));
  // The win still counts for the team; the exhibition setting only keeps the log from growing.
  EXPECT_EQ(Team(kHome).Wins, wins + 1);
  EXPECT_EQ(store::Files().FileSize(log).value_or(0), logSize);
}

TEST_F(ImportedGamePostingTest, ABoxNamingNoTeamsOrSlotsOutsideTheRosterIsRefusedAndPostsNothing) {
  // Each entry spoils one value of a box that is otherwise accepted, as the check after the loop
  // shows, so the refusal can come only from that value.
  const std::vector<std::pair<const char*, std::function<void(postgame::BoxScoreRecord&)>>> faults{
      {"team 0", [](postgame::BoxScoreRecord& b) { b.Header.SideTeam[1] = 0; }},
      {"team 150", [](postgame::BoxScoreRecord& b) { b.Header.SideTeam[2] = 150; }},
      {"one team on both sides", [](postgame::BoxScoreRecord& b) { b.Header.SideTeam[2] = kVisitors; }},
      {"winning slot 140", [](postgame::BoxScoreRecord& b) { b.Header.WinningPitcherSlot = 140; }},
      {"first pitcher slot 200", [](postgame::BoxScoreRecord& b) { b.Game.PitchersUsed(1, 2) = 200; }},
      {"month 13", [](postgame::BoxScoreRecord& b) { b.Header.Month = 13; }},
  };
  for (const auto& [name, fault] : faults) {
    SCOPED_TRACE(name);
    NewBox(kVisitors, kHome, 2, 3);
    fault(Box());
    EXPECT_FALSE(ImportedBoxFault(Box()).empty());
    const Counts home = CountsOf(kHome);
    talk_.Said.clear();
    // The update is called directly because Post would append a score for the faulty box first.
    // The refusal has to leave the home team's counts alone and say so in exactly one message.
    EXPECT_FALSE(UpdateTeamAndPlayerData(talk_, postgame::Box(), {}));
    ExpectCounts(Difference(CountsOf(kHome), home), {0, 0, 0, 0, 0, 0, 0, 0});
    ASSERT_EQ(talk_.Said.size(), 1u);
    EXPECT_EQ(talk_.Said[0].Title, "Import Error!");
  }
  NewBox(kVisitors, kHome, 2, 3);
  EXPECT_EQ(ImportedBoxFault(Box()), "");
}

TEST_F(ImportedGamePostingTest, TheBoxInjuryLinesUpToSevenGoToTheHistory) {
  const std::filesystem::path history = store::Folders().LeagueFolder / "BBInjuryHistory.txt";
  // The three counts cover no injuries, a usual number and one above the seven lines a box holds.
  // With 8 nothing is written at all, not the first seven.
  for (int count : {0, 2, 8}) {
    SCOPED_TRACE(count);
    // A history left by the case before would mix its lines into this one's.
    store::Files().Remove(history);
    NewBox(kVisitors, kHome, 2, 3);
    postgame::BoxScoreText& text = postgame::Box().CurrentBoxScoreText;
    text.GameInjuryCount = static_cast<std::uint8_t>(count);
    // All seven lines are filled for each count, so the count alone decides how many are written.
    // The trailing spaces must be gone from the file, where each line ends in a carriage return
    // and a line feed.
    for (int n = 1; n <= 7; ++n) text.GameInjuryTexts[n] = "Line " + std::to_string(n) + "   ";
    ASSERT_TRUE(Post());
    EXPECT_EQ(test::ReadRaw(history), count == 2 ? "Line 1\r\nLine 2\r\n" : "");
  }
}

}  // namespace
}  // namespace zephra::exchange::files
