/*
 * Puts a few hitters and pitchers in the test league, runs the MVP and Quillon races and reads the
 * rows they leave on the board. Hitter sets a man's real games and his games at first base, which
 * decide the position he races at. DisplayMvpAndQuillonLeaders fills both grids in one call, each
 * with its heading in row 0, so candidates start at row 1 and the row count is one more than the
 * men listed.
 */
#include <gtest/gtest.h>

#include <string>

#include "reports/leader_boards/awards/award_lines.h"
#include "reports/leader_boards/awards/award_races.h"
#include "reports/leader_boards/leader_board_test.h"
#include "store/state/sides.h"

namespace zephra::reports {
namespace {

// Entries of the list run one behind the position numbers: first base is position 3 and entry 2,
// the designated hitter position 10 and entry 9.
constexpr int kFirstBaseEntry = 2;  // "1B" of the position list
constexpr int kDesignatedHitterEntry = 9;

class AwardRacesTest : public test::LeaderBoardTest {
 protected:
  // A hitter with `games` real games, `atFirst` of them at first base.
  int Hitter(const char* last, int games, int atFirst, int hits = 12) {
    const int n = Batter(last, 1, 40, hits, 4);
    Player(n).BattingExtra[1].G = static_cast<std::int16_t>(games);
    Player(n).Fielding(3, 1).G = static_cast<std::uint8_t>(atFirst);
    return n;
  }
  static bool InRace(const std::vector<AwardRow>& race, int player) {
    for (const AwardRow& row : race) {
      if (row.Player == player) return true;
    }
    return false;
  }
};

TEST_F(AwardRacesTest, FewGamesAtHisPositionMakeAHitterADesignatedHitterYetHisLineShowsThePosition) {
  // 20 of 140 games is 0.14, below the 0.3 share a hitter needs to keep his position. A share of
  // exactly 0.3 is enough, as the next man shows.
  const int slugger = Hitter("Slugger", 140, 20);
  const int regular = Hitter("Regular", 140, 42);  // exactly 0.3 of his games
  EXPECT_EQ(MvpRacePosition(slugger), 10);
  EXPECT_EQ(MvpRacePosition(regular), 3);
  Board().PrimaryPositionList.Index = kDesignatedHitterEntry;
  DisplayMvpAndQuillonLeaders();
  EXPECT_TRUE(InRace(Board().MvpGridRows, slugger));
  EXPECT_FALSE(InRace(Board().MvpGridRows, regular));
  ASSERT_EQ(Board().MvpGridRows.size(), 2u);
  const std::string rankNameTeamPosition = "   1 Al Slugger" + std::string(11, ' ') + "T01" + std::string(5, ' ') + "1B ";
  EXPECT_EQ(Board().MvpGridRows[1].Line.substr(0, rankNameTeamPosition.size()), rankNameTeamPosition);
  Board().PrimaryPositionList.Index = kFirstBaseEntry;
  DisplayMvpAndQuillonLeaders();
  EXPECT_FALSE(InRace(Board().MvpGridRows, slugger));
  EXPECT_TRUE(InRace(Board().MvpGridRows, regular));
}

TEST_F(AwardRacesTest, OnlyTheTopHundredCandidatesAreListed) {
  // Hits run from 1 to 20 and repeat, so there are ties at each score. The leader's share ends his
  // line as 100.0.
  for (int i = 0; i < 120; ++i) Hitter("Many", 10, 10, 1 + i % 20);
  DisplayMvpAndQuillonLeaders();
  EXPECT_EQ(Board().MvpGridRows.size(), 101u);
  EXPECT_EQ(Board().MvpGridRows[1].Line.substr(Board().MvpGridRows[1].Line.size() - 5), "100.0");
}

TEST_F(AwardRacesTest, PitchersInTheMvpRaceScoreNothingSoEveryShareReadsZero) {
  for (const char* name : {"Arm", "Sinker"}) {
    const int n = Batter(name, 1, 20, 5);
    // Position 1 in the real set marks both men as pitchers, although each also has a batting
    // line.
    Player(n).Fielding(1, 1).G = 30;
  }
  DisplayMvpAndQuillonLeaders();
  ASSERT_EQ(Board().MvpGridRows.size(), 3u);
  for (std::size_t r = 1; r < 3; ++r) {
    const std::string& line = Board().MvpGridRows[r].Line;
    EXPECT_EQ(line.substr(line.size() - 9), "      0.0") << line;
  }
}

TEST_F(AwardRacesTest, ShareIsRelativeToTheLeaderAndZeroWithoutALeadingScore) {
  const struct {
    int rank;
    double score;
    double leader;
    const char* share;
  } cases[] = {{1, 80, 80, "100.0"}, {2, 20, 80, " 25.0"}, {3, 1, 3, " 33.3"},
               {1, 0, 0, "  0.0"},   {2, -2, -1, "  0.0"}, {2, 5, 0, "  0.0"}};
  // A share is score over leader in percent: 20 of 80 gives 25.0 and 1 of 3 gives 33.3. A leader
  // at or below zero gives 0.0, which avoids dividing by zero and keeps -2 of -1 from reading
  // 200.0.
  for (const auto& c : cases) {
    EXPECT_EQ(AwardShare(c.rank, c.score, c.leader), c.share) << c.rank << " " << c.score << " of " << c.leader;
  }
}

TEST_F(AwardRacesTest, RacesLeaveTheFirstSideSlotAsItWas) {
  Hitter("Batter", 10, 10);
  Pitcher("Thrower", 2, 60, 3, 50);
  // Set before the races run, so that anything they put in this slot and fail to restore would
  // show.
  store::Sides().SidePlayers(1, 1).LastName.Set("Kept");
  DisplayMvpAndQuillonLeaders();
  EXPECT_EQ(store::Sides().SidePlayers(1, 1).LastName.Str(), "Kept");
  ASSERT_EQ(Board().QuillonGridRows.size(), 2u);
  EXPECT_EQ(Board().QuillonGridRows[0].Line,
            "     Quillon Award                   ERA    W  L Sv    G  GS  CG Sho      IP    H HR  BB   K WP   H/9  "
            "HR/9   W/9   K/9    Whip   Avg       QA");
}

}  // namespace
}  // namespace zephra::reports
