/*
 * Fills the gaps in a team's grid of daily starting pitchers. After the user agrees, the team's
 * games are sorted by date and walked once from January to December. Each game either credits the
 * starter already planned or picks the best rested pitcher and places him. One `Walk` carries
 * starts, rest and the game counter from game to game, so an early choice shapes every later one
 * and the date order must hold. The records are written once, after the walk.
 */
#include "teams/daily/starter_generation.h"

#include <array>
#include <string>
#include <vector>

#include "game/state.h"
#include "platform/dialogs.h"
#include "store/state/cursors.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/state/sides.h"
#include "teams/daily/daily_starters.h"
#include "teams/daily/daily_store.h"
#include "teams/lineup_card/card_facts.h"

namespace zephra::teams {

namespace {

// The running state of one pass. The arrays are indexed by roster slot from 1, so entry 0 is
// unused. `Counter` includes the game being planned, and `Rest` counts games since a start, not
// days.
struct Walk {
  int Side = 0;
  int Team = 0;
  int RotationSize = 5;
  int TeamGames = 0;
  int Counter = 0;
  std::array<int, 101> Assigned{};
  std::array<int, 101> Rest{};
  std::array<bool, 101> OnTeam{};
};

bool Plays(const store::ScheduleRecord& s, int team) { return s.VisitorTeam == team || s.HomeTeam == team; }

// Month and day are joined into one number so that dates compare in order: April 15 is 4015 and
// May 2 is 5002. Both ends of an inactive period count as inactive, and a period with month 0 at
// either end is ignored.
bool AvailableOn(const store::PlayerRecord& p, int month, int day) {
  if (month < p.AvailableFromMonth || (month == p.AvailableFromMonth && day < p.AvailableFromDay)) return false;
  if (month > p.AvailableToMonth || (month == p.AvailableToMonth && day > p.AvailableToDay)) return false;
  const int today = month * 1000 + day;
  for (int k = 1; k <= 5; ++k) {
    if (p.InactiveFromMonth[k] == 0 || p.InactiveToMonth[k] == 0) continue;
    const int from = p.InactiveFromMonth[k] * 1000 + p.InactiveFromDay[k];
    const int to = p.InactiveToMonth[k] * 1000 + p.InactiveToDay[k];
    if (from <= today && today <= to) return false;
  }
  return true;
}

// Counts the team's players with a `BullpenSpot` above 7. With fewer than two, the size comes from
// the season instead: 4 up to 1975, 5 after it.
int RotationSize(int side, int team, const std::array<bool, 101>& onTeam) {
  int size = 0;
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    if (onTeam[static_cast<std::size_t>(slot)] && store::Sides().SidePlayers(side, slot).BullpenSpot > 7) ++size;
  }
  if (size >= 2) return size;
  return store::Teams(team).Season <= 1975 ? 4 : 5;
}

// The planned starter of the game: the first entry of position 1 that holds
// a player of the team; 0 none.
int PlannedStarter(const Walk& w, int month, int day, int game) {
  for (int spot = 1; spot <= 10; ++spot) {
    const DailyEntry entry = ReadDailyEntry(w.Team, month, day, spot, game);
    if (entry.Position == 1 && entry.Slot >= 1 && entry.Slot <= 100 && w.OnTeam[static_cast<std::size_t>(entry.Slot)]) {
      return entry.Slot;
    }
  }
  return 0;
}

// Everyone on the team gains a game of rest before the starter's count goes back to 0. Slot 0
// stands for a game with no known starter, which adds rest but no start.
void CreditStart(Walk& w, int slot) {
  for (int other = 1; other <= store::kRosterSlots; ++other) {
    if (w.OnTeam[static_cast<std::size_t>(other)]) ++w.Rest[static_cast<std::size_t>(other)];
  }
  if (slot == 0) return;
  ++w.Assigned[static_cast<std::size_t>(slot)];
  w.Rest[static_cast<std::size_t>(slot)] = 0;
}

// Returns the slot with the highest score above 0, or 0 when there is none; a tie keeps the lower
// slot. A player with no pitching games, target or spot scores 0 and so is not picked.
int BestStarter(Walk& w, int month, int day) {
  int best = 0;
  double bestScore = 0;
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    const std::size_t s = static_cast<std::size_t>(slot);
    if (!w.OnTeam[s]) continue;
    const store::PlayerRecord& p = store::Sides().SidePlayers(w.Side, slot);
    if (!AvailableOn(p, month, day)) {
      ++w.Rest[s];
      continue;
    }
    const int target = p.TargetStarts != 0 ? p.TargetStarts : p.Pitching[1].GS;
    // `BullpenSpot` dominates and the target mostly separates equals: spot 8, target 30 and 35
    // games give 80000 + 300 + 3.5 = 80303.5.
    double score = p.Pitching[1].G / 10.0 + 10.0 * target + 10000.0 * p.BullpenSpot;
    if (w.Assigned[s] > 0) {
      // The share covers the games before this one. A credited start means an earlier game was
      // counted, so `Counter` is at least 2 here and the divisor is not zero.
      const double share = static_cast<double>(w.Assigned[s]) / (w.Counter - 1);
      if (share > 1.0 / w.RotationSize) score *= 0.001;
      if (share > static_cast<double>(p.TargetStarts) / w.TeamGames) score *= 0.001;
      // In a rotation of 5 he needs four credited games of rest: after starting game 1 he can next
      // start game 6.
      if (w.Rest[s] < w.RotationSize - 1) score = 0;
    }
    if (score > bestScore) {
      bestScore = score;
      best = slot;
    }
  }
  return best;
}

// The team's games by date, each date's in schedule order: the walk reads
// the schedule once.
std::array<std::array<std::vector<int>, 32>, 13> GamesByDate(int team) {
  std::array<std::array<std::vector<int>, 32>, 13> dates;
  const store::LeagueTables& league = store::League();
  for (int n = 1; n <= league.ScheduleCount; ++n) {
    const store::ScheduleRecord& s = league.Schedule[n];
    if (!Plays(s, team) || s.Month < 1 || s.Month > 12 || s.Day < 1 || s.Day > 31) continue;
    dates[s.Month][s.Day].push_back(n);
  }
  return dates;
}

void PlanGame(Walk& w, const store::ScheduleRecord& s) {
  ++w.Counter;
  const int game = ScheduledGameOfDay(s.GameOfDay);
  const int planned = PlannedStarter(w, s.Month, s.Day, game);
  // A game with status "P" gets no new starter. If none is planned for it, slot 0 is credited, so
  // the others still gain their rest.
  if (planned > 0 || s.Status.Str() == "P") {
    CreditStart(w, planned);
    return;
  }
  const int best = BestStarter(w, s.Month, s.Day);
  if (best == 0) return;
  CreditStart(w, best);
  const int opponent = s.VisitorTeam == w.Team ? s.HomeTeam : s.VisitorTeam;
  PlaceDailyStarter(w.Team, s.Month, s.Day, game, best, StarterGameUsesDH(w.Team, opponent, s.HomeTeam));
}

}  // namespace

bool ComputerGenerateStarters() {
  if (game::Game().GameInProgress) {
    Beep();
    return false;
  }
  std::string question = "Computer generate starting pitcher grid for games missing a starter?";
  if (store::League().LeagueRules.UseDailyLineups != 1) question += "\n\nNOTE: Thie league does not use daily lineups!";
  if (!Ask(question, "Computer Generate Grid?", platform::DialogIcon::Critical)) return false;
  Walk w;
  w.Side = store::Cursor().CurrentSide;
  w.Team = store::Cursor().CurrentTeam;
  if (w.Side < 1 || w.Side > 2 || !store::IsTeamNumber(w.Team)) return false;
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    store::PlayerRecord& p = store::Sides().SidePlayers(w.Side, slot);
    w.OnTeam[static_cast<std::size_t>(slot)] = p.Team == w.Team;
    // The second share test in `BestStarter` reads `TargetStarts` directly, so a pitcher with a
    // spot but no target takes his `GS` as one. The value is set in the side's own record.
    if (p.Team == w.Team && p.BullpenSpot != 0 && p.TargetStarts == 0) {
      p.TargetStarts = p.Pitching[1].GS;
    }
  }
  // `OnTeam` must be filled before this call reads it. `TeamGames` must likewise be above 0 before
  // the walk, since `BestStarter` divides by it.
  w.RotationSize = RotationSize(w.Side, w.Team, w.OnTeam);
  const store::LeagueTables& league = store::League();
  for (int n = 1; n <= league.ScheduleCount; ++n) {
    if (Plays(league.Schedule[n], w.Team)) ++w.TeamGames;
  }
  if (w.TeamGames == 0) {
    Tell("No Games Scheduled!");
    return false;
  }
  w.Rest.fill(99);
  const auto dates = GamesByDate(w.Team);
  for (int month = 1; month <= 12; ++month) {
    for (int day = 1; day <= 31; ++day) {
      for (int n : dates[static_cast<std::size_t>(month)][static_cast<std::size_t>(day)]) PlanGame(w, league.Schedule[n]);
    }
  }
  if (!WriteDailyRecords(w.Team)) return false;
  Tell("Starting Grid Complete!");
  return true;
}

}  // namespace zephra::teams
