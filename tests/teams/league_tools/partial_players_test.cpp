/*
 * Exercises the clean-up of players who have several records, such as one for each team they
 * played for and a combined one in the free agent pool. Tests append such records to the tiny
 * league's player file with Add, run a clean-up over the league, and then read team numbers and
 * rosters back from the files. Team 0 marks a record that was dropped, and a dropped record must
 * also leave its roster. Tests that loop keep adding to one league, so each pass uses a last name
 * of its own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "store/league/open/league_file_check.h"
#include "store/setup/folders_state.h"
#include "teams/league_tools/league_tools_test.h"
#include "teams/league_tools/partial_players.h"
#include "teams/state.h"

namespace zephra::teams {
namespace {

// A traded man: one partial record per team he played for, one combined in the pool.
class PartialPlayersTest : public test::LeagueToolsTest {
 protected:
  // Appends a record after the last counted player and returns its number, so call order decides
  // file order. Records share first name and hands and, by default, last name and age, which makes
  // them match. The at-bats are stored twice, as a season total and split over two Batting
  // entries: 251 becomes 125 and 126.
  int Add(int team, int atBats, int age = 30, const char* last = "Traded", bool rostered = true) {
    const int n = PlayerCount() + 1;
    store::PlayerRecord p;
    p.FirstName.Set("Joe");
    p.LastName.Set(last);
    p.Bats.Set("R");
    p.Throws.Set("R");
    p.Age = static_cast<std::uint8_t>(age);
    p.Season = 2019;
    p.League = 1;
    p.Team = static_cast<std::int16_t>(team);
    p.OldTeamNumber = static_cast<std::uint8_t>(team);
    p.TeamMigrated = 251;
    p.Batting(1, 1).AB = static_cast<std::int16_t>(atBats / 2);
    p.Batting(1, 2).AB = static_cast<std::int16_t>(atBats - atBats / 2);
    p.SeasonBatting.AB = static_cast<std::int16_t>(atBats);
    store::RecordFile(File(store::kPlayerFile), store::kPlayerRecordLength).Write(n, p);
    // Pool players get no roster entry; passing false for rostered leaves a team player off his
    // roster on purpose.
    if (rostered && team != store::kFreeAgentTeam) Rostered(team, n);
    return n;
  }
  void Rostered(int team, int n) {
    ChangeTeam(team, [n](store::TeamRecord& t) {
      // Takes the first empty slot; on a full roster the player is not entered and nothing reports
      // it.
      for (int slot = 1; slot <= 100; ++slot) {
        if (t.Roster[slot] != 0) continue;
        t.Roster[slot] = static_cast<std::int16_t>(n);
        return;
      }
    });
  }
  bool OnRoster(int team, int n) const {
    const store::TeamRecord t = Team(team);
    for (int slot = 1; slot <= 100; ++slot) {
      if (t.Roster[slot] == n) return true;
    }
    return false;
  }
};

TEST_F(PartialPlayersTest, TheCombinedRecordJoinsTheTeamHePlayedMostFor) {
  struct Case {
    const char* what;
    const char* last;
    int firstTeam, firstAtBats, secondTeam, secondAtBats, expected;
  };
  // The deciding figures lie one at-bat apart, 250 against 251, and the winner is once the later
  // and once the earlier record, so file order alone cannot explain the result.
  const Case cases[] = {
      {"a tie keeps the first in the file", "Tied", 1, 250, 41, 250, 1},
      {"more at-bats win, placed later", "Later", 1, 250, 41, 251, 41},
      {"more at-bats win, placed first", "Earlier", 41, 251, 1, 250, 41},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int first = Add(c.firstTeam, c.firstAtBats, 30, c.last);
    const int second = Add(c.secondTeam, c.secondAtBats, 30, c.last);
    const int combined = Add(store::kFreeAgentTeam, c.firstAtBats + c.secondAtBats, 30, c.last);
    // Set beforehand so that the check after the run shows the clean-up marking the draft pool as
    // no longer loaded.
    LeagueOps().DraftPoolLoaded = true;
    DeletePartialPlayersAndPlaceWithMostCommonTeam(true);
    EXPECT_EQ(Player(first).Team, 0);
    EXPECT_EQ(Player(second).Team, 0);
    EXPECT_FALSE(OnRoster(c.firstTeam, first));
    EXPECT_FALSE(OnRoster(c.secondTeam, second));
    EXPECT_EQ(Player(combined).Team, c.expected);
    EXPECT_TRUE(OnRoster(c.expected, combined));
    EXPECT_FALSE(LeagueOps().DraftPoolLoaded);
  }
}

// Age tells two men of one name apart only when every player's age is known.
TEST_F(PartialPlayersTest, OnePlayerWithoutAgeDropsAgeFromTheKey) {
  // The order matters: the record without an age stays in the league once added, so the pass with
  // known ages has to come first. Ages 31 and 30 keep the two records apart there; in the second
  // pass age no longer counts and the records match.
  for (const bool ageUnknown : {false, true}) {
    SCOPED_TRACE(ageUnknown);
    const char* name = ageUnknown ? "Unknown" : "Known";
    if (ageUnknown) Add(store::kFreeAgentTeam, 10, 0, "Nobody");
    const int partial = Add(1, 300, 31, name);
    const int combined = Add(store::kFreeAgentTeam, 300, 30, name);
    DeletePartialPlayersAndPlaceWithMostCommonTeam(true);
    EXPECT_EQ(Player(partial).Team, ageUnknown ? 0 : 1);
    EXPECT_EQ(Player(combined).Team, ageUnknown ? 1 : store::kFreeAgentTeam);
  }
}

// Without "Place Combined Player ..." he stays in the pool and takes no roster entry.
TEST_F(PartialPlayersTest, AnUnplacedCombinedPlayerTakesNoRosterEntry) {
  const int partial = Add(1, 200);
  const int combined = Add(store::kFreeAgentTeam, 200);
  // The partial record is dropped with either value of the flag; the flag decides whether the
  // combined one is placed.
  DeletePartialPlayersAndPlaceWithMostCommonTeam(false);
  EXPECT_EQ(Player(partial).Team, 0);
  EXPECT_EQ(Player(combined).Team, store::kFreeAgentTeam);
  EXPECT_FALSE(OnRoster(1, combined));
}

TEST_F(PartialPlayersTest, AFullRosterLeavesTheCombinedPlayerInThePool) {
  // Kept off the roster because dropping a rostered partial record would free a slot for the
  // combined one.
  const int partial = Add(41, 200, 30, "Crowded", false);
  const int combined = Add(store::kFreeAgentTeam, 200, 30, "Crowded");
  ChangeTeam(41, [](store::TeamRecord& t) {
    for (int slot = 1; slot <= 100; ++slot) {
      if (t.Roster[slot] == 0) t.Roster[slot] = 1;  // filled with a record of another team
    }
  });
  DeletePartialPlayersAndPlaceWithMostCommonTeam(true);
  EXPECT_EQ(Player(partial).Team, 0);
  EXPECT_EQ(Player(combined).Team, store::kFreeAgentTeam);
  EXPECT_FALSE(OnRoster(41, combined));
}

// A man on one club's roster twice (two stints there) keeps the record that
// played more; the other leaves the roster with the club, so the league
// still reads whole.
TEST_F(PartialPlayersTest, OfAManTwiceOnOneRosterTheLesserRecordLeavesIt) {
  struct Case {
    const char* what;
    int firstAtBats, secondAtBats;
    bool firstKept;
  };
  const Case cases[] = {
      {"the earlier record played more", 120, 40, true},
      {"the later record played more", 40, 120, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The case text doubles as the last name, which keeps the second pair from matching the first.
    // Both records belong to team 1, and no combined record exists in the pool.
    const int first = Add(1, c.firstAtBats, 30, c.what);
    const int second = Add(1, c.secondAtBats, 30, c.what);
    DeletePartialPlayersAndPlaceWithMostCommonTeam(true);
    const int kept = c.firstKept ? first : second;
    const int dropped = c.firstKept ? second : first;
    EXPECT_EQ(Player(kept).Team, 1);
    EXPECT_TRUE(OnRoster(1, kept));
    EXPECT_EQ(Player(dropped).Team, 0);
    EXPECT_FALSE(OnRoster(1, dropped));
    EXPECT_EQ(store::LeagueRecordFilesProblem(store::Folders().LeagueFolder), "");
  }
}

TEST_F(PartialPlayersTest, DamagedAtBatsCountAsNone) {
  store::PlayerRecord p;
  // 1501 and -3 fall outside the accepted range and count as 0, while 1500 is still accepted: 0 +
  // 0 + 1500 + 4 = 1504. The record is corrected in place as well, which the last two checks show.
  p.Batting(1, 1).AB = 1501;
  p.Batting(1, 2).AB = -3;
  p.Against(1, 1).AB = 1500;
  p.Against(1, 2).AB = 4;
  EXPECT_EQ(ClampedUsage(p), 1504);
  EXPECT_EQ(p.Batting(1, 1).AB, 0);
  EXPECT_EQ(p.Batting(1, 2).AB, 0);
}

TEST(PartialPlayerKey, NamesHandsAndAgeInCapitals) {
  store::PlayerRecord p;
  p.FirstName.Set("joe");
  p.LastName.Set("smith");
  p.Bats.Set("B");
  p.Throws.Set("l");
  p.Age = 27;
  store::PlayerRecord s = p;
  // Bats B and S give the same key, with S in the text, and lower case is raised, so the hands
  // read SL. The age follows after a blank and is left out when the flag is false.
  s.Bats.Set("S");
  EXPECT_EQ(PartialPlayerKey(p, true), PartialPlayerKey(s, true));
  EXPECT_EQ(PartialPlayerKey(p, true).substr(0, 3), "JOE");
  EXPECT_TRUE(PartialPlayerKey(p, true).ends_with("SL 27"));
  EXPECT_TRUE(PartialPlayerKey(p, false).ends_with("SL"));
}

// The draft league keys on first and last name alone.
TEST_F(PartialPlayersTest, TheDraftLeagueKeepsTheNamesakeWhoPlayedMost) {
  // Ages 25 and 33 differ on purpose, since age plays no part here. Of 120 and 300 at-bats the
  // record with 300 survives; at 50 each, both stay with their teams, unlike the tie between
  // partial records of a combined player, where one team is chosen.
  const int less = Add(1, 120, 25);
  const int more = Add(41, 300, 33);
  const int tieA = Add(1, 50, 25, "Even");
  const int tieB = Add(41, 50, 25, "Even");
  DeleteDraftLeaguePartialPlayers();
  EXPECT_EQ(Player(less).Team, 0);
  EXPECT_EQ(Player(more).Team, 41);
  EXPECT_EQ(Player(tieA).Team, 1);
  EXPECT_EQ(Player(tieB).Team, 41);
}

}  // namespace
}  // namespace zephra::teams
