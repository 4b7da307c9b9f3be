#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "season/schedule_builder/schedule_order.h"
#include "season/schedule_builder/scheduling_teams.h"
#include "season/schedule_fixture.h"
#include "store/basics/random.h"
#include "store/league/league_tables.h"
#include "store/setup/folders_state.h"
#include "support/fixtures/store_test.h"

// The shuffle exchanges whole schedules between clubs of a division; each
// side's "H"/"C" letter goes with the club that plays it.
namespace zephra::season {
namespace {

// Clubs 1..4 of division 1 and 11, 12 of division 2.
constexpr int kClubs[] = {1, 2, 3, 4, 11, 12};

// Each club's manager letters in the order of its games.
using ClubLetters = std::map<int, std::string>;

ClubLetters LettersOfClubs() {
  ClubLetters letters;
  const store::LeagueTables& league = store::League();
  for (int n = 1; n <= league.ScheduleCount; ++n) {
    const store::ScheduleRecord& g = league.Schedule[n];
    letters[g.VisitorTeam] += g.ManagerType[1].bytes[0];
    letters[g.HomeTeam] += g.ManagerType[2].bytes[0];
  }
  return letters;
}

struct LetterCase {
  const char* Name;
  // The letter of a club's k-th game (from 0).
  std::function<char(int club, int k)> Letter;
};

const LetterCase kCases[] = {
    {"one club human on every tile", [](int club, int) { return club == 2 ? 'H' : 'C'; }},
    {"a club human on its first games only", [](int club, int k) { return club == 3 && k < 3 ? 'H' : 'C'; }},
    {"two clubs of one division human", [](int club, int) { return club == 1 || club == 4 ? 'H' : 'C'; }},
    {"a club of each division, one every other game",
     [](int club, int k) { return club == 2 || (club == 12 && k % 2 == 1) ? 'H' : 'C'; }},
};

// The clubs' games in schedule order, as "visitors@home".
std::string Pairings() {
  std::string teams;
  const store::LeagueTables& league = store::League();
  for (int n = 1; n <= league.ScheduleCount; ++n) {
    teams += std::to_string(league.Schedule[n].VisitorTeam) + "@" + std::to_string(league.Schedule[n].HomeTeam) + " ";
  }
  return teams;
}

class ScheduleShuffleTest : public test::StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    store::Folders().LeagueFolder = folder_.Path();
    for (const int club : kClubs) teams_[club].InLeague = true;
  }

  // Every club meets every other twice, once at home; each club's letters
  // follow the case game by game.
  static void BuildSchedule(const LetterCase& letters) {
    store::League().ScheduleCount = 0;
    std::map<int, int> played;
    int day = 0;
    for (const int visitor : kClubs) {
      for (const int home : kClubs) {
        if (visitor == home) continue;
        const std::string managers{letters.Letter(visitor, played[visitor]++), letters.Letter(home, played[home]++)};
        ++day;
        test::AddScheduledGame({.visitor = visitor, .home = home, .month = 4 + day / 28, .day = 1 + day % 28,
                                .managers = managers.c_str()});
      }
    }
  }

  SchedulingTeams teams_;
};

TEST_F(ScheduleShuffleTest, EveryClubKeepsItsOwnManagerLetters) {
  for (const LetterCase& c : kCases) {
    SCOPED_TRACE(c.Name);
    BuildSchedule(c);
    const ClubLetters before = LettersOfClubs();
    const std::string pairings = Pairings();
    store::SeedRandom(41);
    ASSERT_TRUE(ShuffleSchedule(teams_));
    EXPECT_NE(Pairings(), pairings) << "the clubs exchanged their schedules";
    EXPECT_EQ(LettersOfClubs(), before);
  }
}

}  // namespace
}  // namespace zephra::season
