/*
 * Decides whether a player may play on a given day and keeps the dates behind that decision in
 * order. A decision combines the active span, up to five inactive periods and the return date, and
 * lands in the slot's two flags; an exhibition without roster rules overrides it and makes the
 * player available. The checks also rewrite the player's record, clearing or completing periods as
 * they go. UpdateReturnDate drops return dates that have come, and ReleaseDailyLineupPlayers can
 * free players whom the daily lineup names.
 */
#include "store/team_load/upkeep/player_availability.h"

#include "store/state/game_facts.h"
#include "store/league/teams/league_teams.h"
#include "store/basics/numbers.h"
#include "store/records/players/player_record.h"
#include "store/records/teams/team_lineup_record.h"
#include "store/state/sides.h"
#include "store/state/state.h"

namespace zephra::store {

namespace {

SeasonDay PeriodStart(const PlayerRecord& p, int k) { return {p.InactiveFromMonth[k], p.InactiveFromDay[k]}; }
SeasonDay PeriodEnd(const PlayerRecord& p, int k) { return {p.InactiveToMonth[k], p.InactiveToDay[k]}; }

void ClearPeriod(PlayerRecord& p, int k) {
  p.InactiveFromMonth[k] = 0;
  p.InactiveFromDay[k] = 0;
  p.InactiveToMonth[k] = 0;
  p.InactiveToDay[k] = 0;
}

void ClearAllPeriods(PlayerRecord& p) {
  for (int k = 1; k <= 5; ++k) ClearPeriod(p, k);
}

bool PeriodFullySet(const PlayerRecord& p, int k) {
  return p.InactiveFromMonth[k] != 0 && p.InactiveFromDay[k] != 0 && p.InactiveToMonth[k] != 0 &&
         p.InactiveToDay[k] != 0;
}

SeasonDay ActiveStart(const PlayerRecord& p) { return {p.AvailableFromMonth, p.AvailableFromDay}; }
SeasonDay ActiveEnd(const PlayerRecord& p) { return {p.AvailableToMonth, p.AvailableToDay}; }

void SetActiveStart(PlayerRecord& p, SeasonDay d) {
  p.AvailableFromMonth = ClampToByte(d.Month);
  p.AvailableFromDay = ClampToByte(d.Day);
}
void SetActiveEnd(PlayerRecord& p, SeasonDay d) {
  p.AvailableToMonth = ClampToByte(d.Month);
  p.AvailableToDay = ClampToByte(d.Day);
}

void MakeWholeSeasonActive(PlayerRecord& p) {
  SetActiveStart(p, {1, 1});
  SetActiveEnd(p, {12, 31});
}

// The date rules proper; false when they hold the player out.
bool AvailableByDates(PlayerRecord& p, const AvailabilityRules& rules, SlotAvailability& slot) {
  if (p.AvailableFromMonth == 0 || p.AvailableFromMonth > 12) MakeWholeSeasonActive(p);
  // A first period that starts in January is turned into a later active start: inactive 1/1 to
  // 5/14 becomes active from 5/15. The period itself is then cleared.
  if (p.InactiveFromMonth[1] == 1) {
    SetActiveStart(p, DayAfter(PeriodEnd(p, 1)));
    ClearPeriod(p, 1);
  }
  for (int k = 5; k >= 1; --k) {
    if (p.InactiveFromMonth[k] == 0 && p.InactiveToMonth[k] != 0) ClearPeriod(p, k);
    if (p.InactiveFromDay[k] == 0 || p.InactiveFromDay[k] > 31 || p.InactiveToDay[k] == 0 ||
        p.InactiveToDay[k] > 31) {
      ClearPeriod(p, k);
    }
  }
  // A record without this mark loses all its periods once; setting the mark lets periods entered
  // later survive the next pass.
  if (p.Field630 != 99) {
    ClearAllPeriods(p);
    p.Field630 = 99;
  }
  if (p.Season == 1961 && ActiveStart(p) == SeasonDay{1, 31}) p.AvailableFromDay = 1;
  slot.UsedInGame = p.Inactive == 1 ? 1 : 0;
  if (rules.Exhibition && !rules.ExhibitionRosterRules) {
    slot.UsedInGame = 0;
    p.Inactive = 0;
    MakeWholeSeasonActive(p);
    ClearAllPeriods(p);
  }
  slot.PlayerAvailability = 0;
  bool available = true;
  if (rules.UseTransactionDates && OutsideActiveDates(rules.Today, ActiveStart(p), ActiveEnd(p))) {
    available = false;
  }
  if (!rules.TransactionImportRun) {
    for (int k = 1; k <= 5; ++k) {
      const bool startSet = p.InactiveFromMonth[k] != 0 && p.InactiveFromDay[k] != 0;
      const bool endMissing = p.InactiveToMonth[k] == 0 || p.InactiveToDay[k] == 0;
      // Periods with a missing day were cleared above, so what is left here is an end month of 0
      // beside a valid day: 6/10 to 0/5 becomes 6/10 to 12/31.
      if (startSet && endMissing) {
        p.InactiveToMonth[k] = 12;
        p.InactiveToDay[k] = 31;
      }
    }
  }
  if (available && !rules.NoAdditionalTransactionDates && !rules.TransactionImportRun) {
    for (int k = 1; k <= 5; ++k) {
      if (PeriodFullySet(p, k) && InInactivePeriod(rules.Today, PeriodStart(p, k), PeriodEnd(p, k))) {
        available = false;
      }
    }
  }
  if (!available) slot.PlayerAvailability = 1;
  return available;
}

}  // namespace

void CheckInactivePeriods(PlayerRecord& player) {
  for (int k = 1; k <= 5; ++k) {
    if (!PeriodFullySet(player, k)) ClearPeriod(player, k);
  }
}

void UpdateReturnDate(PlayerRecord& player, const AvailabilityRules& rules) {
  // A month of 99 or more is a marker and no calendar month. It goes when no day is set and the
  // run of consecutive days is 0.
  if (player.ReturnMonth > 98 && player.ReturnDay == 0 && player.ConsecutiveDaysPlayed == 0) {
    player.ReturnMonth = 0;
  }
  // A return date of 0/0 has key 0 and so counts as reached. Marker months are kept out of the
  // comparison.
  if (rules.InGame && player.ReturnMonth < 99 &&
      ReturnDateReached(rules.Today, {player.ReturnMonth, player.ReturnDay})) {
    player.ReturnMonth = 0;
    player.ReturnDay = 0;
  }
  if (rules.Exhibition) player.ConsecutiveDaysPlayed = 0;
  // A run of days longer than the games played is dropped whole: 5 days with 3 games give 0, not
  // 3.
  if (player.BattingExtra[2].G < player.ConsecutiveDaysPlayed) player.ConsecutiveDaysPlayed = 0;
}

void DecideAvailability(PlayerRecord& player, const AvailabilityRules& rules, SlotAvailability& slot) {
  bool available = true;
  // A transaction statistics run leaves the date rules out, so the slot's flags keep their former
  // values unless a check below changes them.
  if (!rules.TransactionStatsRun) available = AvailableByDates(player, rules, slot);
  if (rules.InGame && player.ReturnMonth < 99 &&
      !ReturnDateReached(rules.Today, {player.ReturnMonth, player.ReturnDay})) {
    available = false;
  }
  if (!available) {
    slot.UsedInGame = 1;
    slot.PlayerAvailability = 1;
  }
  // Comes after the other checks so that it undoes whatever they set.
  if (rules.Exhibition && !rules.ExhibitionRosterRules) {
    slot.UsedInGame = 0;
    slot.PlayerAvailability = 0;
    player.Field1090 = 0;
  }
  RepairAvailabilityDates(player);
}

void RepairAvailabilityDates(PlayerRecord& player) {
  SeasonDay from = ActiveStart(player);
  SeasonDay to = ActiveEnd(player);
  RepairActiveDates(from, to);
  SetActiveStart(player, from);
  SetActiveEnd(player, to);
}

void ClearExhibitionBytes(PlayerRecord& player) {
  for (auto& count : player.RecentPitchCounts) count = 0;
  player.ReturnMonth = 0;
  player.ReturnDay = 0;
}

// Fills in zeros only; a month or day out of range stays as it is.
void DefaultAvailabilityDates(PlayerRecord& player, const AvailabilityRules& rules) {
  if (player.AvailableFromMonth == 0) player.AvailableFromMonth = 1;
  if (player.AvailableToMonth == 0) player.AvailableToMonth = 12;
  if (player.AvailableFromDay == 0) player.AvailableFromDay = 1;
  if (player.AvailableToDay == 0) player.AvailableToDay = 31;
  if (rules.Exhibition && !rules.ExhibitionRosterRules) ClearExhibitionBytes(player);
}


void ReleaseDailyLineupPlayers() {
  const GameFacts& game = CurrentGameFacts();
  const int side = Cursor().CurrentSide;
  const int team = Sides().SideTeam[side];
  // Without a valid team, a valid date and schedule entry mode 1 or 2 no daily lineup is looked
  // up, and the flags stay.
  if (!IsTeamNumber(team) || game.CurrentMonth < 1 || game.CurrentMonth > 12 || game.CurrentDay < 1 ||
      game.CurrentDay > 31 || game.ScheduleEntryMode < 1 || game.ScheduleEntryMode > 2) {
    return;
  }
  LoadedSides& sides = Sides();
  for (int slot = 1; slot <= kRosterSlots; ++slot) {
    PlayerRecord& player = sides.SidePlayers(side, slot);
    // Marker months above 12 count as no return date, so only players with a calendar month set
    // are left waiting.
    const bool noReturnDate = player.ReturnMonth == 0 || player.ReturnMonth > 12;
    const bool heldOut = player.Inactive == 1 || sides.PlayerAvailability(side, slot) == 1;
    if (player.Team != team || !noReturnDate || !heldOut) continue;
    for (int entry = 1; entry <= 10; ++entry) {
      if (DailyLineupSlot(Managers(team), TeamLineups(team), game.CurrentMonth, game.CurrentDay, entry,
                          game.ScheduleEntryMode) == slot) {
        // The record and both side flags are freed together; Inactive left at 1 would set
        // UsedInGame again at the next date check.
        player.Inactive = 0;
        sides.UsedInGame(side, slot) = 0;
        sides.PlayerAvailability(side, slot) = 0;
        break;
      }
    }
  }
}

}  // namespace zephra::store
