/*
 * Checks how MatchSchedule settles which schedule entry an incoming box score belongs to, or why
 * it is refused. The fixture fills a four-entry schedule with a doubleheader in it, and each case
 * may mark an entry as played before its box is matched. Acceptance, entry number and the exact
 * refusal text are compared.
 */
#include "exchange/files/import/schedule_match.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "support/fixtures/store_test.h"

namespace zephra::exchange::files {
namespace {

// Entries 1..4: team 3 at team 7 on May 4 (twice, a doubleheader), team 7
// at team 3 on May 5, team 3 at team 7 on May 9.
class ScheduleMatchTest : public test::StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    store::Teams(3).City = "Avon";
    store::Teams(7).City = "Bath";
    Entry(1, 3, 7, 5, 4);
    Entry(2, 3, 7, 5, 4);
    Entry(3, 7, 3, 5, 5);
    Entry(4, 3, 7, 5, 9);
    store::League().ScheduleCount = 4;
  }

  static void Entry(int n, int visitors, int home, int month, int day) {
    store::ScheduleRecord& e = store::League().Schedule[n];
    e.VisitorTeam = static_cast<std::uint8_t>(visitors);
    e.HomeTeam = static_cast<std::uint8_t>(home);
    e.Month = static_cast<std::uint8_t>(month);
    e.Day = static_cast<std::uint8_t>(day);
    // Unplayed is the starting state that the cases rely on; Played() turns single entries to 'P'.
    store::SetStatus(e, 'U');
  }

  // The runs matter as well as the status, because the refusal of a played game quotes its result.
  static void Played(int n, int visitorRuns, int homeRuns) {
    store::ScheduleRecord& e = store::League().Schedule[n];
    store::SetStatus(e, 'P');
    e.Runs[1] = static_cast<std::uint8_t>(visitorRuns);
    e.Runs[2] = static_cast<std::uint8_t>(homeRuns);
  }

  // A scheduleGame of 0 stands for a box that names no entry.
  static postgame::BoxScoreRecord Box(int scheduleGame, int visitors, int home, int month, int day) {
    postgame::BoxScoreRecord box;
    box.Header.ScheduleGame = static_cast<std::int16_t>(scheduleGame);
    box.Header.SideTeam[1] = static_cast<std::uint8_t>(visitors);
    box.Header.SideTeam[2] = static_cast<std::uint8_t>(home);
    box.Header.Month = static_cast<std::uint8_t>(month);
    box.Header.Day = static_cast<std::uint8_t>(day);
    return box;
  }
};

TEST_F(ScheduleMatchTest, AGameTakesItsEntryOrAnUnplayedTwinElseItIsRefusedWithTheReason) {
  struct Case {
    const char* name;
    std::function<void()> arrange;
    postgame::BoxScoreRecord box;
    bool accepted;
    // A refused game keeps the number its box named, even 90, which is past the schedule's end. An
    // accepted one may move: a box naming entry 3 with the date and teams of entry 4 gets 4.
    int entry;
    std::string refusal;
  };
  // The boxes are built with the table, but the arrange functions run later, after the schedule
  // has been filled for their case.
  const std::vector<Case> cases{
      {"its own unplayed entry", [] {}, Box(1, 3, 7, 5, 4), true, 1, ""},
      {"no entry named", [] {}, Box(0, 3, 7, 5, 4), true, 0, ""},
      {"the doubleheader's first game played: the second", [] { Played(1, 2, 1); }, Box(1, 3, 7, 5, 4), true, 2,
       ""},
      {"numbered differently: the entry of its date and teams", [] {}, Box(3, 3, 7, 5, 9), true, 4, ""},
      {"already played, no twin", [] { Played(4, 6, 5); }, Box(4, 3, 7, 5, 9), false, 4,
       "Game Already Played: May 9, Avon @ Bath\rGame Results: May 9, Avon 6 Bath 5"},
      {"other teams, no twin", [] {}, Box(3, 3, 7, 5, 6), false, 3,
       "Teams for the game to be imported do not match the schedule!\rGame ID: 3\rSchedule:May 5, Bath @ Avon"
       "\r\rImport: May 6, Avon @ Bath"},
      {"an entry past the schedule", [] {}, Box(90, 3, 7, 5, 6), false, 90,
       "Teams for the game to be imported do not match the schedule!\rGame ID: 90"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Fills the schedule again for each case. Otherwise entry 1, marked played for the
    // doubleheader case, would still be played in the cases after it.
    SetUp();
    c.arrange();
    const ScheduleMatch match = MatchSchedule(c.box);
    EXPECT_EQ(match.Accepted, c.accepted);
    EXPECT_EQ(match.ScheduleGame, c.entry);
    EXPECT_EQ(match.Refusal, c.refusal);
  }
}

}  // namespace
}  // namespace zephra::exchange::files
