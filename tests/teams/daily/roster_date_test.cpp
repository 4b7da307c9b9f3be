/*
 * Tests the roster date and what hangs on it: the date shown, who is available that day, and
 * saving or loading the lineup of that day. The date is kept in SelectedMonth and SelectedDay of
 * store::League, which tests set directly before calling ResetDate, RosterSaveDailyLineup or a
 * load. Loading copies daily entries into the batting order and fielders in game::Game().Counts,
 * and saving copies them back.
 */
#include "teams/daily/roster_date.h"

#include "game/state.h"
#include "store/state/cursors.h"
#include "store/state/sides.h"
#include "teams/daily/daily_test.h"
#include "teams/lineup_card/card_services.h"
#include "teams/roster/roster_session.h"

namespace zephra::teams {
namespace {

using test::DailyTest;

game::GameCounts& C() { return game::Game().Counts; }

TEST_F(DailyTest, ARememberedDateOfFebruary30ShowsFebruary28) {
  store::Managers(kTeam).CurrentMonth = 2;
  store::Managers(kTeam).CurrentDay = 30;
  // The remembered day is cut to the last day of its month, and February has 28 days here.
  PickDisplayDate();
  EXPECT_EQ(store::League().SelectedMonth, 2);
  EXPECT_EQ(store::League().SelectedDay, 28);
  EXPECT_EQ(DateCaptions().Save, "Save Lineup For February 28");
}

TEST_F(DailyTest, ACalendarStepSettlesOnTheEarlierMonthsLastDayOrTheNextMonthsFirst) {
  // The input is the date the calendar now shows and the month it showed before; the result is the
  // date to settle on.
  struct Case {
    const char* name;
    store::SeasonDay shown;
    int lastShown;
    store::SeasonDay settled;
  };
  // Going back from May to March 12 gives March 31, and going forward to June 17 gives June 1. The
  // day is kept only in the last case, where the month is the roster date's own.
  const Case cases[] = {
      {"back from May to April", {4, 1}, 5, {4, 30}},
      {"back from March to February", {2, 1}, 3, {2, 28}},
      {"back two months", {3, 12}, 5, {3, 31}},
      {"forward to June", {6, 17}, 5, {6, 1}},
      {"a day of the roster date's month", {5, 20}, 5, {5, 20}},
  };
  store::League().SelectedMonth = 5;
  store::League().SelectedDay = 10;
  for (const Case& c : cases) {
    const store::SeasonDay settled = SettleCalendarDate(c.shown, c.lastShown);
    EXPECT_EQ(settled.Month, c.settled.Month) << c.name;
    EXPECT_EQ(settled.Day, c.settled.Day) << c.name;
  }
}

TEST_F(DailyTest, AvailabilityFollowsTheRosterDate) {
  const int slot = TeamSlots(1)[0];
  store::PlayerRecord& p = store::Sides().SidePlayers(1, slot);
  p.AvailableFromMonth = 1;
  p.AvailableFromDay = 1;
  p.AvailableToMonth = 12;
  p.AvailableToDay = 31;
  // The return day itself counts as back: he is out on April 9 and available on April 10.
  p.ReturnMonth = 4;
  p.ReturnDay = 10;
  for (int k = 1; k <= 5; ++k) p.InactiveFromMonth[k] = 0;
  // Both ends of the period count as out, so June 1 and June 15 are out and June 16 is not.
  p.InactiveFromMonth[2] = 6;
  p.InactiveFromDay[2] = 1;
  p.InactiveToMonth[2] = 6;
  p.InactiveToDay[2] = 15;
  p.InactiveFromMonth[3] = 8;  // starts after it ends: ignored
  p.InactiveFromDay[3] = 20;
  p.InactiveToMonth[3] = 8;
  p.InactiveToDay[3] = 10;
  store::LeagueRulesRecord& rules = store::League().LeagueRules;
  rules.UseTransactionDates = 1;
  rules.NoAdditionalTransactionDates = 0;
  struct Case {
    int month;
    int day;
    bool out;
  } cases[] = {{4, 9, true}, {4, 10, false}, {5, 31, false}, {6, 1, true},
               {6, 15, true}, {6, 16, false}, {8, 15, false}};
  for (const Case& c : cases) {
    store::League().SelectedMonth = c.month;
    store::League().SelectedDay = c.day;
    ResetDate();
    // In both tables 1 means he can't be used and 0 that he can.
    EXPECT_EQ(store::Sides().UsedInGame(1, slot), c.out ? 1 : 0) << c.month << "/" << c.day;
    EXPECT_EQ(store::Sides().PlayerAvailability(1, slot), c.out ? 1 : 0) << c.month << "/" << c.day;
  }
  // With additional dates off, the June 1 to 15 period no longer applies, so he is available on
  // June 5.
  rules.NoAdditionalTransactionDates = 1;
  store::League().SelectedMonth = 6;
  store::League().SelectedDay = 5;
  ResetDate();
  EXPECT_EQ(store::Sides().PlayerAvailability(1, slot), 0);
  rules.UseTransactionDates = 1;
  // The main availability dates still apply under that rule: June 5 lies before July 1, so he is
  // out.
  p.AvailableFromMonth = 7;
  ResetDate();
  EXPECT_EQ(store::Sides().PlayerAvailability(1, slot), 1);
  // The busy mark must be off again once ResetDate returns.
  EXPECT_FALSE(RosterScreen().RosterDateBusy);
}

TEST_F(DailyTest, SavingOnADoubleheaderDayAsksForGame2) {
  Schedule({{6, 3, 2, false, 1}, {6, 3, 2, false, 2}});
  store::League().SelectedMonth = 6;
  store::League().SelectedDay = 3;
  const std::vector<int> slots = TeamSlots(9);
  // Spots 1 to 8 play positions 2 to 9, so spot 4 holds slots[3] at position 5, as checked below.
  for (int spot = 1; spot <= 8; ++spot) {
    C().BattingOrder(1, spot) = slots[static_cast<std::size_t>(spot - 1)];
    C().BattingOrderPosition(1, spot) = spot + 1;
  }
  C().BattingOrder(1, 9) = slots[8];
  C().BattingOrderPosition(1, 9) = 1;
  // The pitcher is set as batter and as fielder 1, the way the card holds him.
  C().Fielders(1, 1) = slots[8];
  Answer({true});
  RosterSaveDailyLineup();
  EXPECT_EQ(Texts().back(), "There are two games scheduled for this day. Save lineups for game 2?");
  EXPECT_EQ(Entry(6, 3, 4, 2).Slot, slots[3]);
  EXPECT_EQ(Entry(6, 3, 4, 2).Position, 5);
  // He bats ninth, yet he is stored in entry 10 as well.
  EXPECT_EQ(Entry(6, 3, 10, 2).Slot, slots[8]);
  EXPECT_EQ(Entry(6, 3, 10, 2).Position, 1);
  EXPECT_EQ(Entry(6, 3, 4, 1).Slot, 0);
}

TEST_F(DailyTest, LoadingADoubleheaderDayAsksForGame1AndNoLoadsGame2) {
  Schedule({{6, 3, 2, false, 1}, {6, 3, 2, false, 2}});
  store::League().SelectedMonth = 6;
  store::League().SelectedDay = 3;
  const std::vector<int> slots = TeamSlots(3);
  WriteDailyEntry(kTeam, 6, 3, 1, 1, {slots[0], 6});
  WriteDailyEntry(kTeam, 6, 3, 1, 2, {slots[1], 4});
  // The load question offers game 1 and the save question game 2, so No here picks the second
  // game.
  Answer({false});
  LoadLineupForDate();
  EXPECT_EQ(dialogs_.shown.front().text, "There are two games scheduled for this day. Use game 1?");
  EXPECT_EQ(dialogs_.shown.front().title, "Game Choice?");
  EXPECT_EQ(C().BattingOrder(1, 1), slots[1]);
  // The stored position 4 also places him in the field.
  EXPECT_EQ(C().Fielders(1, 4), slots[1]);
}

TEST_F(DailyTest, LoadedLineupRows) {
  Schedule({{6, 3, 2}});
  store::League().SelectedMonth = 6;
  store::League().SelectedDay = 3;
  const std::vector<int> slots = TeamSlots(4);
  WriteDailyEntry(kTeam, 6, 3, 1, 1, {slots[0], 6});
  WriteDailyEntry(kTeam, 6, 3, 2, 1, {slots[0], 3});   // stored twice: only the first counts
  WriteDailyEntry(kTeam, 6, 3, 3, 1, {slots[1], 8});   // traded away since
  // Entry 10 is left empty; the pitcher has to be recognised by position 1 in a batting spot.
  WriteDailyEntry(kTeam, 6, 3, 7, 1, {slots[2], 1});
  store::Sides().SidePlayers(1, slots[1]).Team = 2;
  RosterLoadDailyLineup();
  EXPECT_EQ(C().BattingOrder(1, 1), slots[0]);
  EXPECT_EQ(C().BattingOrder(1, 2), 0);
  EXPECT_EQ(C().BattingOrder(1, 3), 0);
  // Loading also writes to the store: the traded player's entry loses its position.
  EXPECT_EQ(Entry(6, 3, 3).Position, 0);
  EXPECT_EQ(C().BattingOrder(1, 7), slots[2]);
  EXPECT_EQ(C().BattingOrder(1, 10), slots[2]);
  EXPECT_EQ(C().BattingOrderPosition(1, 10), 1);
  EXPECT_EQ(C().Fielders(1, 1), slots[2]);
  // A pitcher who bats himself is noted as the designated hitter spot, here 7.
  EXPECT_EQ(game::Game().Lineup.DesignatedHitterSpot[1], 7);
}

TEST_F(DailyTest, ALineupWithADesignatedHitterIsRefusedBeforeTheCardIsTouched) {
  Schedule({{6, 3, 2}});
  store::League().SelectedMonth = 6;
  store::League().SelectedDay = 3;
  const std::vector<int> slots = TeamSlots(3);
  // Position 10 is the designated hitter.
  WriteDailyEntry(kTeam, 6, 3, 1, 1, {slots[0], 10});
  game::GameState& g = game::Game();
  // The refusal depends on a game in progress that is played without the designated hitter.
  g.GameInProgress = true;
  g.Lineup.UseDHThisGame = false;
  // A player already on the card shows that the check comes before the card is cleared.
  C().BattingOrder(1, 4) = slots[1];
  C().BattingOrderPosition(1, 4) = 6;
  C().Fielders(1, 6) = slots[1];
  LoadLineupForDate();
  EXPECT_EQ(dialogs_.shown.back().text, "This lineup contains a DH!");
  EXPECT_EQ(dialogs_.shown.back().title, "Warning!");
  EXPECT_EQ(C().BattingOrder(1, 4), slots[1]);
  EXPECT_EQ(C().Fielders(1, 6), slots[1]);
}

TEST_F(DailyTest, ALineupLoadedInAnInternetGameGoesToThePeer) {
  // Static, because the replacement lambda captures nothing; it is set to 0 again since the value
  // outlives one run of the test.
  static int sent = 0;
  sent = 0;
  // The service table is shared, so the old function is kept and put back for later tests.
  const auto kept = CardServiceTable().SendLineup;
  CardServiceTable().SendLineup = [] { ++sent; };
  Schedule({{5, 3, 2}});
  store::League().SelectedMonth = 5;
  store::League().SelectedDay = 3;
  WriteDailyEntry(kTeam, 5, 3, 1, 1, {TeamSlots(1)[0], 8});
  LoadLineupForDate();
  // With LocalInternetSide at 0 the lineup is loaded but not sent.
  EXPECT_EQ(sent, 0);
  game::Game().LocalInternetSide = 1;
  LoadLineupForDate();
  game::Game().LocalInternetSide = 0;
  CardServiceTable().SendLineup = kept;
  EXPECT_EQ(sent, 1);
  EXPECT_EQ(C().BattingOrder(1, 1), TeamSlots(1)[0]);
}

TEST_F(DailyTest, LoadingIsRefusedOnceThePlayStartsOrWithoutDailyLineups) {
  store::League().LeagueRules.UseDailyLineups = 0;
  LoadLineupForDate();
  EXPECT_EQ(Texts().back(), "This league does not use daily lineups!");
  // Daily lineups are still off here, yet the last message is the one about the started game.
  game::Game().GameInProgress = true;
  game::Game().GameUnderWay = true;
  LoadLineupForDate();
  EXPECT_EQ(Texts().back(), "You can't change lineups after the game has started!");
}

}  // namespace
}  // namespace zephra::teams
