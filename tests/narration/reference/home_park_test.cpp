/*
 * Checks how FixTeamHomePark rewrites a club's home park from its season, city, team number and
 * park name, and when the players on its roster are moved along with it. The step takes no
 * arguments and finds the club through the cursors, so Team has to run before each call: it sets
 * the cursors, fills the record and puts a marker park in the roster slots. The tests then compare
 * the club's park with the one the players share, and also look at two names the step corrects.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "narration/reference/reference_tables.h"
#include "store/state/cursors.h"
#include "store/eras_parks/park_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/state/sides.h"
#include "support/fixtures/store_test.h"

namespace zephra::narration {
namespace {

// No case uses this number as a club's park, so players who still have it after the step were not
// moved.
constexpr int kPlayersPark = 555;

class HomeParkTest : public test::StoreTest {
 protected:
  store::TeamRecord& Team(int number, const std::string& city, int season, int park) {
    store::Cursor().CurrentTeam = number;
    store::Cursor().CurrentSide = 2;
    store::TeamRecord& team = store::Teams(number);
    team.City = city;
    team.Nickname = "Nine";
    team.Season = static_cast<std::int16_t>(season);
    team.HomePark = static_cast<std::int16_t>(park);
    // PlayersPark compares all the slots, so all of them get the marker here, not just a few.
    for (int slot = 1; slot <= store::kRosterSlots; ++slot) store::Sides().SidePlayers(2, slot).HomePark = kPlayersPark;
    return team;
  }
  // The one park every roster slot of the side has, or -1 when they differ.
  static int PlayersPark() {
    // Slot 1 is the yardstick. The -1 for a mixed roster equals no expected value, so a roster
    // that was moved only in part fails the check.
    const int first = store::Sides().SidePlayers(2, 1).HomePark;
    for (int slot = 2; slot <= store::kRosterSlots; ++slot) {
      if (store::Sides().SidePlayers(2, slot).HomePark != first) return -1;
    }
    return first;
  }
};

TEST_F(HomeParkTest, SeasonCityAndTeamMoveTheClubAndItsPlayers) {
  struct Case {
    const char* what;
    int team;
    const char* city;
    int season;
    int park;
    int parkAfter;
    int playersAfter;
  };
  // The park 0 row and the 2003 row change the club's park but leave the players at 555; in the
  // other rows where the club moves, the players go with it.
  const Case cases[] = {
      {"park 0 becomes 1", 5, "Harbor City", 2019, 0, 1, kPlayersPark},
      {"the fixed move, then the later conditional move", 2, "Boston", 1947, 30, 119, 119},
      {"the 2003 park, players left alone", 5, "Anywhere", 2003, 156, 143, kPlayersPark},
      {"Chicago up to 1937", 3, "Chicago", 1930, 80, 132, 132},
      {"Chicago from 1938", 3, "Chicago", 1940, 80, 6, 6},
      {"Chicago, a team above 3", 4, "Chicago", 1940, 80, 80, kPlayersPark},
      {"Cincinnati before 1934", 5, "Cincinnati", 1933, 87, 86, 86},
      {"Cincinnati from 1934", 5, "Cincinnati", 1935, 86, 87, 87},
      {"the city's beginning is enough", 45, "Boston (A)", 1940, 127, 4, 4},
      {"a second-league Texas club", 45, "Texas Rangers", 1990, 28, 13, 13},
      {"a first-league Texas club stays", 5, "Texas Rangers", 1990, 28, 28, kPlayersPark},
      {"St. Louis of 1985", 5, "St. Louis", 1985, 40, 9, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const store::TeamRecord& team = Team(c.team, c.city, c.season, c.park);
    FixTeamHomePark();
    EXPECT_EQ(team.HomePark, c.parkAfter);
    EXPECT_EQ(PlayersPark(), c.playersAfter);
  }
}

TEST_F(HomeParkTest, MisspeltNamesAreCorrected) {
  store::TeamRecord& team = Team(5, "San Fransisco", 1990, 10);
  team.Nickname = "Cincinatti";
  FixTeamHomePark();
  EXPECT_EQ(team.City.Str(), "San Francisco");
  EXPECT_EQ(team.Nickname.Str(), "Cincinnati");
  // City and season are the same for both numbers, so the team number alone decides: 41 is changed
  // to (A), 40 stays (N).
  for (const int number : {41, 40}) {
    Team(number, "Boston (N)", 1946, 10);
    FixTeamHomePark();
    EXPECT_EQ(store::Teams(number).City.Str(), number == 41 ? "Boston (A)" : "Boston (N)");
  }
}

TEST_F(HomeParkTest, ARenamedParkIsFoundByName) {
  // Park 20 is where the club starts. In 1992 the step looks for the new name, which parks 30 and
  // 250 both bear, and takes 250.
  store::Parks(20).ParkName = "Gaslight Stadium";
  store::Parks(30).ParkName = "Gaslight Yards";
  store::Parks(250).ParkName = "Gaslight Yards";
  const store::TeamRecord& team = Team(5, "Anywhere", 1992, 20);
  FixTeamHomePark();
  EXPECT_EQ(team.HomePark, 250) << "the highest park of that name";
  EXPECT_EQ(PlayersPark(), 250);

  store::Parks(30).ParkName = "";
  store::Parks(250).ParkName = "";
  // Puts the club back from 250 to park 20 and the players back to 555; the reference taken above
  // still shows the same record.
  Team(5, "Anywhere", 1992, 20);
  FixTeamHomePark();
  EXPECT_EQ(team.HomePark, 20) << "no park of the new name";
  EXPECT_EQ(PlayersPark(), kPlayersPark);

  // This rule aligns the players with the club's park, found or not.
  Team(5, "New York (N)", 1904, 20);
  FixTeamHomePark();
  EXPECT_EQ(team.HomePark, 20);
  EXPECT_EQ(PlayersPark(), 20);
}

}  // namespace
}  // namespace zephra::narration
