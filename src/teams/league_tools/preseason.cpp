/*
 * Draws injuries for the start of a season and sets up each team's active roster. Both passes load
 * one team at a time and work on its players in side 1. CreatePreSeasonInjuries stores the date
 * DrawPreSeasonReturn gives, and GenerateOpeningDayRosters later reads that return month, so
 * injuries have to be drawn first. A return month of 0 means healthy throughout.
 */
#include "teams/league_tools/preseason.h"

#include "manager/general_manager/gm_state.h"
#include "manager/gm_roster_moves.h"
#include "manager/roster_counts.h"
#include "store/eras_parks/era_tables.h"
#include "store/league/league_tables.h"
#include "store/league/open/roster_limits.h"
#include "store/basics/random.h"
#include "store/state/sides.h"
#include "teams/league_tools/league_passes.h"

namespace zephra::teams {

namespace {

using store::RandomInt;

constexpr int kCatcher = 2;

// The first guess of the return date by durability 0..10: a month, with a
// second draw sometimes pushing him one month later.
ReturnDate ByDurability(int durability) {
  switch (durability) {
    case 0: return {8, RandomInt(30)};
    case 1: {
      ReturnDate r{7, RandomInt(30)};
      if (RandomInt(2) == 1) r = {8, RandomInt(30)};
      return r;
    }
    case 2: return {7, RandomInt(30)};
    case 3: {
      ReturnDate r{6, RandomInt(30)};
      if (RandomInt(2) == 1) r = {7, RandomInt(30)};
      return r;
    }
    case 4: return {6, RandomInt(30)};
    case 5: {
      ReturnDate r{5, RandomInt(30)};
      if (RandomInt(2) == 1) r = {6, RandomInt(30)};
      return r;
    }
    case 6: return {5, RandomInt(30)};
    case 7: {
      ReturnDate r{4, RandomInt(30)};
      if (RandomInt(2) == 1) r = {5, RandomInt(30)};
      return r;
    }
    case 8: return {4, RandomInt(30)};
    case 9: return {4, RandomInt(15)};
    case 10: return {4, RandomInt(5)};
    // A durability outside 0 to 10 gives the healthy date.
    default: return {};
  }
}

bool IsRegular(const store::PlayerRecord& p) {
  // One of the three is enough; 400 outs are a little over 133 innings.
  return p.SeasonBatting.AB > 300 || p.Pitching[1].Outs > 400 || p.Pitching[1].G > 39;
}

}  // namespace

ReturnDate DrawPreSeasonReturn(const store::PlayerRecord& p, int seasonGames) {
  const int durability = p.Durability;
  const int a = RandomInt(10);
  // The lower the durability, the more values of a pass: at 2 it may be up to 8, at 9 only up to
  // 1. The draws stand before the && so they are made for every player, whatever his record says.
  const bool often = RandomInt(6) == 1 && a <= 10 - durability;
  const bool sometimes = RandomInt(15) == 1 && p.BattingExtra[1].G < seasonGames;
  const bool hurt = often || (sometimes && p.Pitching[1].G < 3);
  ReturnDate r = hurt ? ByDurability(durability) : ReturnDate{};
  // The first draw can bring a catcher back a month sooner, though not before April; the second
  // can clear his injury altogether.
  if (p.Fielding(kCatcher, 1).G > RandomInt(10) + 5) {
    if (RandomInt(2) == 1 && r.Month >= 5) --r.Month;
    if (RandomInt(2) == 1) r = {};
  }
  const int b = RandomInt(10);
  // A date late in the month can slip into the next one: with b at 6, May 28 passes the test of 26
  // and becomes a newly drawn day in June.
  if (RandomInt(4) == 1 && r.Day >= b + 20 && r.Month >= 4) r = {r.Month + 1, RandomInt(10)};
  if (RandomInt(4) == 1 && r.Month >= 5) {
    // The test for month 5 or later keeps the argument at 1 or more.
    r.Month -= RandomInt(r.Month - 4);
    if (RandomInt(3) == 1 && durability < 9) r.Day = RandomInt(30);
  }
  // Placed after the steps that move the month, so a regular who would still be out in May or
  // later ends with a date in April.
  if (r.Month >= 5 && IsRegular(p)) r = {4, RandomInt(29)};
  if (r.Month == 5 || r.Month == 7 || r.Month == 8 || r.Month == 10) {
    const int c = RandomInt(10);
    // The draws above stop at 30, so day 31 is given here, in months that have one.
    if (RandomInt(10) == 1 && r.Day >= c + 20) r.Day = 31;
  }
  // A half-empty date counts as healthy, so callers never see a month without a day or the
  // reverse.
  if (r.Month <= 0 || r.Day <= 0) return {};
  return r;
}

void CreatePreSeasonInjuries() {
  ForEachLeagueTeamLoaded([](int team) {
    store::LoadedSides& sides = store::Sides();
    for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
      store::PlayerRecord& p = sides.SidePlayers(1, slot);
      // Slots that hold no player of the loaded team keep their dates.
      if (p.Team != team) continue;
      p.ReturnMonth = 0;
      p.ReturnDay = 0;
      sides.SidePlayers2(1, slot).InjuryType = 0;
      // Seasons past the era table's modern rows play a modern season's length.
      const int season = p.Season < 1876 || p.Season > 2010 ? 2014 : p.Season;
      const ReturnDate back = DrawPreSeasonReturn(p, store::EraTable(1, season).SeasonGames);
      p.ReturnMonth = static_cast<std::uint8_t>(back.Month);
      p.ReturnDay = static_cast<std::uint8_t>(back.Day);
    }
  });
}

void GenerateOpeningDayRosters() {
  store::League().LeagueRules.ComputerGMOn = 1;
  ForEachLeagueTeamLoaded([](int) {
    store::LoadedSides& sides = store::Sides();
    for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
      store::PlayerRecord& p = sides.SidePlayers(1, slot);
      // Marks hurt players before the roster moves run. The active flag below comes from Regular
      // alone, so a hurt regular starts out active.
      sides.UsedInGame(1, slot) = p.ReturnMonth != 0 ? 1 : 0;
      p.TimesDeactivated = 0;
      p.Inactive = p.Regular == 1 ? 0 : 1;
      sides.PlayerAvailability(1, slot) = 0;
    }
    // The counts and limits are taken after the flags above are set, because the moves start from
    // this new roster.
    manager::CountRosterByGroup();
    store::SetRosterLimits();
    // Switched on only around the moves, so the setting doesn't stay on for other roster work.
    manager::GM().ApplyRosterLimits = true;
    manager::ComputerGMRosterMoves();
    manager::GM().ApplyRosterLimits = false;
  });
}

}  // namespace zephra::teams
