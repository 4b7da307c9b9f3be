/*
 * Exercises the cleanup tools on league files: giving free agents a home park, clearing the team
 * of players on no league club, and settling which of two clubs keeps a franchise player. The
 * fixture's helpers append player records and change club records, a test runs the tool, and the
 * outcome is read back through Player and Team. Questions a tool asks are answered from
 * talk_.Answers and what it shows collects in talk_.Said, so answers have to be queued before the
 * call.
 */
#include <gtest/gtest.h>

#include <vector>

#include "loading/team_load.h"
#include "store/formulas/side_value_tables.h"
#include "store/state/sides.h"
#include "teams/league_tools/league_tools_test.h"
#include "tools/data/cleanups/cleanup_tools.h"
#include "tools/data/kit/club_walk.h"

namespace zephra::tools::data {
namespace {

using store::PlayerRecord;

class CleanupToolsTest : public test::LeagueToolsTest {
 protected:
  // Numbers count from 1, so the new record goes one past the present count. The count is taken
  // again on each call, which lets a test append several players in a row.
  int Append(const PlayerRecord& p) {
    const int n = PlayerCount() + 1;
    store::RecordFile(File(store::kPlayerFile), store::kPlayerRecordLength).Write(n, p);
    return n;
  }
  // HomePark starts at 5, a value the tests read as "not touched by the tool". The default age of
  // 30 makes records of the same name count as the same man unless a test passes another age.
  static PlayerRecord Record(const char* first, const char* last, int team, int games, int age = 30) {
    PlayerRecord p;
    p.FirstName.Set(first);
    p.LastName.Set(last);
    p.Bats.Set("R");
    p.Throws.Set("R");
    p.Age = static_cast<std::uint8_t>(age);
    p.Team = static_cast<std::int16_t>(team);
    p.TeamMigrated = 251;
    p.BattingExtra[1].G = static_cast<std::int16_t>(games);
    p.HomePark = 5;
    return p;
  }
  void SetPark(int team, int park) {
    ChangeTeam(team, [park](store::TeamRecord& t) { t.HomePark = static_cast<std::int16_t>(park); });
  }
  // The roster slot of player n on club t, 0 when he is not there.
  int SlotOf(int t, int n) const {
    // A free slot holds 0, so n has to be a real player number: 0 would find the first free slot
    // instead.
    const store::TeamRecord team = Team(t);
    for (int slot = 1; slot <= 100; ++slot) {
      if (team.Roster[slot] == n) return slot;
    }
    return 0;
  }
  // Puts a copy of player n on club t's roster in its first free slot; the copy's number.
  int CopyOnto(int n, int t, const std::function<void(PlayerRecord&)>& edit = {}) {
    // The club is set before edit runs, so edit may override it. The record is appended before the
    // roster changes because Append yields the number the slot must hold. On a roster with no free
    // slot the copy is still on file but listed nowhere.
    PlayerRecord p = Player(n);
    p.Team = static_cast<std::int16_t>(t);
    if (edit) edit(p);
    const int copy = Append(p);
    ChangeTeam(t, [copy](store::TeamRecord& team) {
      for (int slot = 1; slot <= 100; ++slot) {
        if (team.Roster[slot] != 0) continue;
        team.Roster[slot] = static_cast<std::int16_t>(copy);
        return;
      }
    });
    return copy;
  }
};

// With 50 games at the club of park 31 and 80 at the club of park 32, the free agent gets 32. At
// 60 and 60 the first club's 31 stands, since a later club needs more games to win, and with no
// games at all his own 5 is kept.
TEST_F(CleanupToolsTest, AFreeAgentTakesTheParkOfTheClubHePlayedMostFor) {
  const std::vector<int> clubs = InLeagueClubs();
  SetPark(clubs[0], 31);
  SetPark(clubs[1], 32);
  struct Case {
    const char* what;
    const char* last;
    int firstGames, secondGames, expected;
  };
  const Case cases[] = {
      {"50 and 80 games", "Moved", 50, 80, 32},
      {"a tie keeps the first", "Even", 60, 60, 31},
      {"no games on any club", "Idle", 0, 0, 5},
  };
  std::vector<int> freeAgents;
  for (const Case& c : cases) {
    Append(Record("Bo", c.last, clubs[0], c.firstGames));
    // The first name is in capitals here, so the 80 games of this record count only if names are
    // compared without regard to case.
    Append(Record("BO", c.last, clubs[1], c.secondGames));
    freeAgents.push_back(Append(Record("Bo", c.last, 99, 0)));
  }
  const int unmatched = Append(Record("No", "Match", 99, 0));
  // Shares the name of the first case but is 31 instead of 30, so the parks found for that man
  // must not reach him.
  const int otherAge = Append(Record("Bo", "Moved", 99, 0, 31));
  CorrectFreeAgentBaseTeamCommandClick(LeagueFolder(), talk_);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(Player(freeAgents[i]).HomePark, cases[i].expected) << cases[i].what;
  }
  EXPECT_EQ(Player(unmatched).HomePark, 5);
  EXPECT_EQ(Player(otherAge).HomePark, 5) << "another age is another man";
  EXPECT_TRUE(talk_.Said.empty());
}

TEST_F(CleanupToolsTest, PlayersNotOnALeagueClubGetTeamZero) {
  struct Case {
    int team, expected;
  };
  // The edges of both kept ranges: 1 to 80 and 201 to 240 stay as they are, while 81 and 241, one
  // past each range, become 0, as do 99 and 150 between them.
  const Case cases[] = {{99, 0}, {150, 0}, {81, 0}, {1, 1}, {80, 80}, {201, 201}, {240, 240}, {241, 0}};
  std::vector<int> numbers;
  for (const Case& c : cases) numbers.push_back(Append(Record("Al", "Any", c.team, 10)));
  const int count = PlayerCount();
  RemoveFreeAgentsOrPlayersNotOnTeamClick(LeagueFolder(), talk_);
  for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(Player(numbers[i]).Team, cases[i].expected) << cases[i].team;
  // The records themselves stay, so player numbers held elsewhere, as in rosters, still point at
  // the same men.
  EXPECT_EQ(PlayerCount(), count);
}

TEST_F(CleanupToolsTest, AFranchisePlayerOnTwoClubsStaysWithTheBetterPaidOrTheEarlierClub) {
  const std::vector<int> clubs = InLeagueClubs();
  const int a = clubs[0];
  const int b = clubs[1];
  const int star = FirstRostered(a);
  struct Case {
    int salaryOnA, salaryOnB;
    bool keptOnA;
  };
  for (const Case c : {Case{150, 90, true}, Case{90, 150, false}, Case{120, 120, true}}) {
    SCOPED_TRACE(testing::Message() << c.salaryOnA << " / " << c.salaryOnB);
    // Each case clears a roster slot and changes a record, so the league is built anew for the
    // next one. The clubs and star found before the loop are reused, which relies on SetUp giving
    // the same league each time.
    TearDown();
    SetUp();
    const int copy = CopyOnto(star, b);
    // Salaries are looked up by side and roster slot, so club a is loaded on side 1 and b on side
    // 2 before the figures are put in.
    loading::LoadTeam(a, 1);
    loading::LoadTeam(b, 2);
    store::ValueTables().PlayerSalaries(1, SlotOf(a, star)) = c.salaryOnA;
    store::ValueTables().PlayerSalaries(2, SlotOf(b, copy)) = c.salaryOnB;
    KeepBetterPaidFranchisePlayers(LeagueFolder(), a, b);
    EXPECT_EQ(store::Teams(a).Roster[SlotOf(a, star)] != 0, c.keptOnA);
    EXPECT_EQ(store::Teams(b).Roster[SlotOf(b, copy)] != 0, !c.keptOnA);
    // When a keeps him the copy on b is the one who leaves, otherwise the star on a is.
    EXPECT_EQ(Player(c.keptOnA ? copy : star).Team, 0) << "the record of the one who leaves";
  }
}

TEST_F(CleanupToolsTest, TheFranchiseToolKeepsAnEquallyPaidPlayerOnTheEarlierClubAndSavesBoth) {
  const std::vector<int> clubs = InLeagueClubs();
  const int star = FirstRostered(clubs[0]);
  const int copy = CopyOnto(star, clubs[1]);
  // One yes for each of the tool's two questions.
  talk_.Answers = {true, true};
  DeleteDuplicateFranchisePlayersCommandClick(LeagueFolder(), talk_);
  EXPECT_NE(SlotOf(clubs[0], star), 0);
  EXPECT_EQ(SlotOf(clubs[1], copy), 0);
  EXPECT_EQ(Player(copy).Team, 0);
  EXPECT_EQ(Player(star).Team, clubs[0]);
  EXPECT_EQ(talk_.Last(), "DONE!");
}

TEST_F(CleanupToolsTest, FranchiseClubsNumbered201AndAboveAreComparedToo) {
  const int a = InLeagueClubs()[0];
  const int star = FirstRostered(a);
  for (const int extra : {201, 202}) {
    ChangeTeam(extra, [this, a](store::TeamRecord& t) {
      // A copy of a club that is in the league makes 201 and 202 league clubs as well. This has to
      // happen before club a is taken out below. The rosters are emptied so that the two copies of
      // the star are their only players.
      t = Team(a);
      for (int slot = 1; slot <= 100; ++slot) t.Roster[slot] = 0;
    });
  }
  // The star's first club leaves the league, so 201 and 202 are the only league clubs left to
  // compare for him.
  ChangeTeam(a, [](store::TeamRecord& t) { t.InLeague = 0; });
  const int first = CopyOnto(star, 201);
  const int second = CopyOnto(star, 202);
  talk_.Answers = {true, true};
  DeleteDuplicateFranchisePlayersCommandClick(LeagueFolder(), talk_);
  EXPECT_NE(SlotOf(201, first), 0);
  EXPECT_EQ(SlotOf(202, second), 0);
  EXPECT_EQ(Player(second).Team, 0);
}

TEST_F(CleanupToolsTest, TheFranchiseToolAsksTwiceAndNoChangesNothing) {
  const int a = InLeagueClubs()[0];
  const int copy = CopyOnto(FirstRostered(a), InLeagueClubs()[1]);
  // A no to the first question ends the tool after one message; a yes and then a no ends it after
  // two. Both leave the copy on his club.
  for (const std::deque<bool>& answers : {std::deque<bool>{false}, std::deque<bool>{true, false}}) {
    talk_.Said.clear();
    talk_.Answers = answers;
    DeleteDuplicateFranchisePlayersCommandClick(LeagueFolder(), talk_);
    EXPECT_EQ(talk_.Said.size(), answers.size());
    EXPECT_EQ(talk_.Said[0].Title, "CAREFUL ORVEL!");
    EXPECT_EQ(Player(copy).Team, InLeagueClubs()[1]);
  }
  // Said is cleared at the start of each pass, so it still holds the two messages of the last one.
  EXPECT_EQ(talk_.Said[1].Title, "VERIFY PLEASE!");
  EXPECT_EQ(talk_.Said[1].Text, "Perform On " + store::Folders().LeagueFolder.string());
}

}  // namespace
}  // namespace zephra::tools::data
