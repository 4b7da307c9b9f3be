/*
 * Runs schedules through RenumberKeepingManagerLetters and checks which letter, H or C, each side
 * of each game holds afterwards. A case fills the shared League() schedule from row 1, hands over
 * a change that edits the club numbers in place, and compares the whole schedule with the expected
 * one. Letters go with clubs, not with rows: a club's letters are taken in game order before the
 * change and dealt out again in game order after it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "store/league/league_tables.h"
#include "store/league/schedule/club_manager_letters.h"
#include "store/records/league/schedule_record.h"
#include "support/fixtures/store_test.h"

namespace zephra::store {
namespace {

// A game as "visitors@home" with its two manager letters, visitors first.
struct Game {
  int Visitor;
  int Home;
  std::string Letters;
  bool operator==(const Game&) const = default;
};

void PrintTo(const Game& g, std::ostream* out) { *out << g.Visitor << "@" << g.Home << " " << g.Letters; }

// Changes the team numbers alone and leaves the letters in their rows, so a letter that moves was
// moved by the function under test.
void Renumber(int from, int to) {
  LeagueTables& league = League();
  for (int n = 1; n <= league.ScheduleCount; ++n) {
    for (std::uint8_t* side : {&league.Schedule[n].VisitorTeam, &league.Schedule[n].HomeTeam}) {
      if (*side == from) *side = static_cast<std::uint8_t>(to);
    }
  }
}

struct RenumberCase {
  const char* Name;
  std::vector<Game> Before;
  std::function<void()> Change;
  std::vector<Game> After;
};

class ClubManagerLettersTest : public test::StoreTest {};

TEST_F(ClubManagerLettersTest, EachClubTakesBackItsLettersInTheOrderOfItsGames) {
  // In the last case club 2 owns one letter, the H of its home game. After taking over club 3's
  // game it plays twice, so the H is dealt twice and the rows read CH and HC.
  const RenumberCase cases[] = {
      {"home and visitors change sides",
       {{1, 2, "HC"}, {3, 1, "CH"}, {2, 3, "CC"}},
       [] {
         LeagueTables& league = League();
         for (int n = 1; n <= league.ScheduleCount; ++n) std::swap(league.Schedule[n].VisitorTeam, league.Schedule[n].HomeTeam);
       },
       {{2, 1, "CH"}, {1, 3, "HC"}, {3, 2, "CC"}}},
      {"two clubs exchange their schedules",
       {{1, 2, "HC"}, {1, 3, "HC"}, {2, 4, "CC"}},
       [] {
         // Number 99 parks club 1 while club 2 becomes 1. Renaming 1 to 2 directly would merge the
         // two clubs, and nothing could part them again.
         Renumber(1, 99);
         Renumber(2, 1);
         Renumber(99, 2);
       },
       {{2, 1, "CH"}, {2, 3, "CC"}, {1, 4, "HC"}}},
      {"a club new to the schedule is the computer's", {{1, 2, "HH"}}, [] { Renumber(1, 5); }, {{5, 2, "CH"}}},
      {"a club with more games than before repeats its last letter",
       {{1, 2, "CH"}, {3, 4, "CC"}},
       [] { Renumber(3, 2); },
       {{1, 2, "CH"}, {2, 4, "HC"}}},
  };
  for (const RenumberCase& c : cases) {
    SCOPED_TRACE(c.Name);
    LeagueTables& league = League();
    league.ScheduleCount = 0;
    for (const Game& g : c.Before) {
      ScheduleRecord& r = league.Schedule[++league.ScheduleCount];
      // The table outlives each case, so the row is emptied before it is filled.
      r = ScheduleRecord{};
      r.VisitorTeam = static_cast<std::uint8_t>(g.Visitor);
      r.HomeTeam = static_cast<std::uint8_t>(g.Home);
      r.ManagerType[1].Set(g.Letters.substr(0, 1));
      r.ManagerType[2].Set(g.Letters.substr(1, 1));
    }
    RenumberKeepingManagerLetters(c.Change);
    std::vector<Game> after;
    for (int n = 1; n <= league.ScheduleCount; ++n) {
      const ScheduleRecord& r = league.Schedule[n];
      after.push_back({r.VisitorTeam, r.HomeTeam, r.ManagerType[1].Str() + r.ManagerType[2].Str()});
    }
    EXPECT_EQ(after, c.After);
  }
}

}  // namespace
}  // namespace zephra::store
