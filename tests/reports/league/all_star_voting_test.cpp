#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "reports/league/all_star_voting.h"
#include "reports/report_file_text.h"
#include "store/league/league_players.h"
#include "store/league/teams/league_teams.h"
#include "store/records/record_codec.h"
#include "store/setup/folders_state.h"
#include "store/stats/teams/combo_tables.h"
#include "support/fixtures/store_test.h"

namespace zephra::reports {
namespace {

class AllStarVotingTest : public test::StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    store::Folders().LeagueFolder = folder_.Path();
    AllStarVotes() = AllStarVotingState{};
    for (int team : {3, 45}) {
      store::TeamRecord& t = store::Teams(team);
      t.InLeague = 1;
      t.City.Set(team == 3 ? "Elmwood" : "Harbor");
      t.Abbreviation.Set(team == 3 ? "ELM" : "HAR");
      t.Wins = 10;
      t.Losses = 10;
      store::Combos().TeamSelectFlags[team] = 1;
    }
  }

  // A batter of `team` with `games` replay games, `atPosition` of them at
  // `position`, hitting `h` in 400 at-bats.
  static int Batter(int team, const char* last, int games, int position, int atPosition, int h) {
    store::LeaguePlayerTables& players = store::PlayerTables();
    store::PlayerRecord& p = players.Players.emplace_back();
    players.Players2.emplace_back();
    ++players.LeaguePlayerCount;
    p.LastName.Set(last);
    p.FirstName.Set("Al");
    p.ShortName.Set(last);
    p.Team = static_cast<std::int16_t>(team);
    p.BattingExtra[2].G = static_cast<std::int16_t>(games);
    p.Fielding(position, 2).G = static_cast<std::uint8_t>(atPosition);
    p.Batting(2, 2).AB = 400;
    p.Batting(2, 2).H = static_cast<std::int16_t>(h);
    return players.LeaguePlayerCount;
  }
};

// A shortstop with 25 of his 150 games there (below a fifth) votes as a
// designated hitter, a position printed only when the league counts ten.
TEST_F(AllStarVotingTest, ShortstopWithFewGamesThereVotesAsDesignatedHitter) {
  const int shortstop = Batter(3, "Ames", 150, 6, 25, 120);
  const int catcher = Batter(45, "Bell", 100, 2, 100, 110);
  EXPECT_EQ(AllStarPosition(shortstop), 10);
  EXPECT_EQ(AllStarPosition(catcher), 2);
  const store::TeamRecord before = store::Teams(45);

  AllStarVoting();
  const AllStarVotingState& votes = AllStarVotes();
  EXPECT_EQ(votes.AllStarBallot(1, 10), shortstop);
  EXPECT_EQ(votes.AllStarBallotTeams(1, 10), 3);
  EXPECT_EQ(votes.AllStarBallot(1, 2), catcher);
  EXPECT_EQ(votes.AllStarBallot(1, 6), 0);
  // The team records keep their league byte: membership is the number's.
  EXPECT_EQ(store::EncodeRecord(store::Teams(45)), store::EncodeRecord(before));
  std::vector<std::string> lines = ReadReportFileLines();
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[0], "Zephra Baseball All-Star Voting");
  EXPECT_EQ(lines[2], "MVP: Al Bell - Harbor      ");
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "Designated Hitter"), 0);
  const auto catchers = std::find(lines.begin(), lines.end(), "Catcher");
  ASSERT_NE(catchers, lines.end());
  EXPECT_TRUE((catchers + 1)->starts_with(std::string("Bell").append(12, ' ') + "HAR "));
  EXPECT_EQ((catchers + 1)->size(), 15u + 1 + 3 + 1 + 15);

  AllStarVotes().AllStarPositionCount = 10;
  AllStarVoting();
  lines = ReadReportFileLines();
  const auto dh = std::find(lines.begin(), lines.end(), "Designated Hitter");
  ASSERT_NE(dh, lines.end());
  EXPECT_TRUE((dh + 1)->starts_with(std::string("Ames").append(12, ' ') + "ELM "));
}

// The ballot keeps the ten best in score order; a newcomer equal to the
// tenth does not enter. Ballots alone leave the report file untouched; a
// league that takes no part has no candidates.
TEST_F(AllStarVotingTest, BallotKeepsTheTenBestAndBallotsAloneWriteNothing) {
  std::vector<int> catchers;
  for (int i = 0; i < 12; ++i) catchers.push_back(Batter(3, "Catcher", 100, 2, 100, 60 + 5 * i));
  WriteReportFile({"before"});
  AllStarVotes().AllStarBallotOnly = true;
  AllStarVoting();
  const AllStarVotingState& votes = AllStarVotes();
  EXPECT_EQ(votes.AllStarBallot(1, 2), catchers[11]);
  EXPECT_EQ(votes.AllStarBallot(10, 2), catchers[2]);
  for (int rank = 1; rank < 10; ++rank) {
    EXPECT_GE(votes.AwardScores[static_cast<std::size_t>(votes.AllStarBallot(rank, 2))],
              votes.AwardScores[static_cast<std::size_t>(votes.AllStarBallot(rank + 1, 2))]);
  }
  EXPECT_EQ(ReadReportFileLines(), std::vector<std::string>{"before"});

  AllStarVotes().AllStarLeagues[1] = false;
  AllStarVoting();
  EXPECT_EQ(AllStarVotes().AllStarBallot(1, 2), 0);
}

}  // namespace
}  // namespace zephra::reports
