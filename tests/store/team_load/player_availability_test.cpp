/*
 * Checks how the dates on a player record decide whether he can play, and how today's lineup frees
 * players who are held out. The first suite builds records and rules by hand and passes them
 * straight to the functions. Its date cases call UpdateReturnDate before DecideAvailability, so a
 * return date reached today is already cleared when the decision is made. DecideAvailability also
 * repairs the record it gets, which is why several tests read the player back as well as the slot.
 * The second suite works on the global side tables and the lineup of team 12.
 */
#include "store/team_load/upkeep/player_availability.h"

#include <gtest/gtest.h>

#include "game/state.h"
#include "store/league/teams/league_teams.h"
#include "store/records/players/player_record.h"
#include "store/records/teams/team_lineup_record.h"
#include "store/state/sides.h"
#include "store/state/state.h"
#include "support/fixtures/store_test.h"

namespace zephra::store {
namespace {

// Zeros mean no date, so the default {0, 0, 0, 0} gives a player without an inactive period.
struct Period {
  int fromMonth, fromDay, toMonth, toDay;
};

// The period goes into entry 2, since a period in entry 1 that begins on January 1 is turned into
// a later active start instead.
PlayerRecord Player(SeasonDay from, SeasonDay to, Period period = {0, 0, 0, 0}) {
  PlayerRecord p;
  p.AvailableFromMonth = from.Month;
  p.AvailableFromDay = from.Day;
  p.AvailableToMonth = to.Month;
  p.AvailableToDay = to.Day;
  p.InactiveFromMonth[2] = period.fromMonth;
  p.InactiveFromDay[2] = period.fromDay;
  p.InactiveToMonth[2] = period.toMonth;
  p.InactiveToDay[2] = period.toDay;
  // With 99 here the periods count as stamped and are kept; with 0 DecideAvailability would clear
  // them before looking at the date.
  p.Field630 = 99;
  return p;
}

// Switches not named here keep their defaults, and the cases with transaction dates off rely on
// that.
AvailabilityRules InGameOn(SeasonDay today) {
  AvailabilityRules rules;
  rules.Today = today;
  rules.InGame = true;
  return rules;
}

TEST(PlayerAvailability, DateCases) {
  struct Case {
    const char* what;
    PlayerRecord player;
    AvailabilityRules rules;
    int notAvailable;
  };
  AvailabilityRules transactionDates = InGameOn({5, 1});
  transactionDates.UseTransactionDates = true;
  AvailabilityRules noTransactionDates = InGameOn({5, 1});
  AvailabilityRules periodsOff = InGameOn({6, 10});
  periodsOff.NoAdditionalTransactionDates = true;
  AvailabilityRules exhibition = InGameOn({5, 1});
  exhibition.Exhibition = true;
  exhibition.UseTransactionDates = true;
  PlayerRecord outUntil712 = Player({1, 1}, {12, 31});
  outUntil712.ReturnMonth = 7;
  outUntil712.ReturnDay = 12;
  PlayerRecord reserve = Player({1, 1}, {12, 31});
  reserve.Inactive = 1;
  // Active from June 1 but tested on May 1 with transaction dates on, which holds out the player
  // of the first case. The exhibition flag must override both that date and the reserve mark.
  PlayerRecord reserveInExhibition = reserve;
  reserveInExhibition.AvailableFromMonth = 6;
  const Case cases[] = {
      {"before active start, transaction dates on", Player({6, 1}, {9, 30}), transactionDates, 1},
      {"before active start, transaction dates off", Player({6, 1}, {9, 30}), noTransactionDates, 0},
      {"last day of a period", Player({1, 1}, {12, 31}, {6, 1, 6, 15}), InGameOn({6, 15}), 1},
      {"day after a period", Player({1, 1}, {12, 31}, {6, 1, 6, 15}), InGameOn({6, 16}), 0},
      {"period with start after end", Player({1, 1}, {12, 31}, {8, 20, 8, 10}), InGameOn({8, 15}), 0},
      {"periods switched off", Player({1, 1}, {12, 31}, {6, 1, 6, 15}), periodsOff, 0},
      {"day before the return date", outUntil712, InGameOn({7, 11}), 1},
      {"on the return date", outUntil712, InGameOn({7, 12}), 0},
      {"a reserve is used in no game", reserve, InGameOn({7, 12}), 0},
      {"exhibition ignores every date", reserveInExhibition, exhibition, 0},
  };
  for (const Case& c : cases) {
    // Both calls may write to the record, so they work on a copy of the table entry.
    PlayerRecord p = c.player;
    UpdateReturnDate(p, c.rules);
    SlotAvailability slot;
    DecideAvailability(p, c.rules, slot);
    EXPECT_EQ(slot.PlayerAvailability, c.notAvailable) << c.what;
    // UsedInGame is set whenever PlayerAvailability is, and also for a reserve outside an
    // exhibition: the reserve on July 12 ends with PlayerAvailability 0 but UsedInGame 1.
    EXPECT_EQ(slot.UsedInGame, c.notAvailable || (p.Inactive == 1 && !c.rules.Exhibition)) << c.what;
  }
}

TEST(PlayerAvailability, OnTheReturnDateTheReturnDateIsCleared) {
  PlayerRecord p = Player({1, 1}, {12, 31});
  p.ReturnMonth = 7;
  p.ReturnDay = 12;
  UpdateReturnDate(p, InGameOn({7, 12}));
  EXPECT_EQ(p.ReturnMonth, 0);
  EXPECT_EQ(p.ReturnDay, 0);
}

// A period in entry 1 that starts on January 1 is replaced by an active start on the day after its
// end, and the entry is cleared. January 1 to April 30 thus becomes a start on May 1, and an end
// on February 28 gives March 1.
TEST(PlayerAvailability, FirstPeriodFromNewYearIsALateStart) {
  struct Case {
    int toMonth, toDay;
    SeasonDay start;
  };
  const Case cases[] = {{4, 30, {5, 1}}, {2, 28, {3, 1}}, {6, 10, {6, 11}}};
  for (const Case& c : cases) {
    PlayerRecord p = Player({1, 1}, {12, 31});
    p.InactiveFromMonth[1] = 1;
    p.InactiveFromDay[1] = 1;
    p.InactiveToMonth[1] = c.toMonth;
    p.InactiveToDay[1] = c.toDay;
    SlotAvailability slot;
    DecideAvailability(p, InGameOn({3, 1}), slot);
    EXPECT_EQ((SeasonDay{p.AvailableFromMonth, p.AvailableFromDay}), c.start) << c.toMonth << "/" << c.toDay;
    EXPECT_EQ(p.InactiveFromMonth[1], 0);
    EXPECT_EQ(p.InactiveToMonth[1], 0);
  }
}

TEST(PlayerAvailability, UnstampedPeriodsAreClearedOnceAndOpenEndsCloseAtYearEnd) {
  PlayerRecord p = Player({1, 1}, {12, 31}, {6, 1, 6, 15});
  // An unstamped record loses its periods once: June 1 to 15 is dropped, so he may play on June
  // 10, and the stamp of 99 keeps periods entered later.
  p.Field630 = 0;
  SlotAvailability slot;
  DecideAvailability(p, InGameOn({6, 10}), slot);
  EXPECT_EQ(p.Field630, 99);
  EXPECT_EQ(p.InactiveFromMonth[2], 0);
  EXPECT_EQ(slot.PlayerAvailability, 0);

  PlayerRecord open = Player({1, 1}, {12, 31}, {6, 1, 0, 0});
  CheckInactivePeriods(open);
  EXPECT_EQ(open.InactiveFromMonth[2], 0) << "a period missing any byte is cleared whole";
}

TEST(PlayerAvailability, DataToolRebuildsKeepThePreviousAnswer) {
  PlayerRecord p = Player({6, 1}, {9, 30});
  AvailabilityRules rules = InGameOn({5, 1});
  rules.UseTransactionDates = true;
  rules.TransactionStatsRun = true;
  // Recomputing would give 1 and 1 when held out or 0 and 0 when free. Starting from 1 and 0 makes
  // either one show up as a change.
  SlotAvailability slot{1, 0};
  DecideAvailability(p, rules, slot);
  EXPECT_EQ(slot.UsedInGame, 1);
  EXPECT_EQ(slot.PlayerAvailability, 0);
}

// A day past the end of its month is pulled back to the last one: February 30 becomes February 28
// and September 31 becomes September 30.
TEST(PlayerAvailability, ActiveEndsAreRepaired) {
  PlayerRecord p = Player({2, 30}, {9, 31});
  SlotAvailability slot;
  DecideAvailability(p, InGameOn({5, 1}), slot);
  EXPECT_EQ((SeasonDay{p.AvailableFromMonth, p.AvailableFromDay}), (SeasonDay{2, 28}));
  EXPECT_EQ((SeasonDay{p.AvailableToMonth, p.AvailableToDay}), (SeasonDay{9, 30}));
}

}  // namespace
}  // namespace zephra::store

namespace zephra::store {
namespace {

using DailyLineupReleaseTest = test::StoreTest;

TEST_F(DailyLineupReleaseTest, HeldOutPlayersInTodaysLineupAreReleased) {
  struct Case {
    const char* what;
    int returnMonth;
    int inactive;
    int slotInLineup;
    int released;
  };
  const Case cases[] = {
      {"out for the season but in today's lineup", 99, 0, 7, 1},
      {"a reserve in today's lineup", 0, 1, 7, 1},
      {"held out, not in the lineup", 99, 0, 8, 0},
      {"a return date this season keeps him out", 8, 0, 7, 0},
  };
  for (const Case& c : cases) {
    // Store and game state are global and outlive a loop pass, so both are reset before the next
    // case is set up.
    ResetStoreState();
    game::Game() = game::GameState{};
    game::Game().CurrentMonth = 6;
    game::Game().CurrentDay = 15;
    game::Game().ScheduleEntryMode = 2;
    Cursor().CurrentSide = 2;
    Sides().SideTeam[2] = 12;
    PlayerRecord& p = Sides().SidePlayers(2, 7);
    p.Team = 12;
    p.ReturnMonth = c.returnMonth;
    p.Inactive = c.inactive;
    Sides().UsedInGame(2, 7) = 1;
    Sides().PlayerAvailability(2, 7) = 1;
    // The entry is for June 15 and team 12, the same day and team as set above. A value of 8 puts
    // another slot in the lineup and leaves slot 7 held out.
    DailyLineupSlot(Managers(12), TeamLineups(12), 6, 15, 4, 2) = c.slotInLineup;
    ReleaseDailyLineupPlayers();
    // Both marks start at 1, so a release must bring them to 0 together.
    EXPECT_EQ(Sides().PlayerAvailability(2, 7), 1 - c.released) << c.what;
    EXPECT_EQ(Sides().UsedInGame(2, 7), 1 - c.released) << c.what;
  }
}

}  // namespace
}  // namespace zephra::store
