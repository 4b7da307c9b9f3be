/*
 * Puts the stored games into date order, or deals the teams new schedules at random. Both work in
 * place on the shared league table and call SaveScheduleRecord, but at opposite ends: the sort
 * saves its result, while the shuffle saves the old schedule first and leaves the new one in
 * memory.
 */
#include "season/schedule_builder/schedule_order.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "store/league/league_tables.h"
#include "store/league/schedule/club_manager_letters.h"
#include "store/league/schedule/schedule.h"
#include "store/league/teams/team_numbers.h"
#include "store/basics/random.h"

namespace zephra::season {

void UnloadSortedSchedule() {
  store::LeagueTables& league = store::League();
  struct Kept {
    store::ScheduleRecord Game;
    std::uint8_t DisplaySlot;
    std::uint8_t Doubleheader;
  };
  // Display slots and doubleheader marks live in separate arrays under the game's index, so they
  // are copied along and move with it.
  std::vector<Kept> kept;
  kept.reserve(static_cast<std::size_t>(league.ScheduleCount));
  for (int n = 1; n <= league.ScheduleCount; ++n) {
    store::ScheduleRecord& game = league.Schedule[n];
    if (game.Month < 1 || game.Month > 12 || game.Day < 1 || game.Day > 31) continue;
    if (game.VisitorTeam == 0 || game.HomeTeam == 0) continue;
    if (store::HasStatus(game, 'X')) store::SetStatus(game, 'D');
    if (store::HasStatus(game, 'D')) continue;
    kept.push_back({game, league.ScheduleDisplaySlot[n], league.DoubleheaderMark[n]});
  }
  // The sort must be stable so that games of one date keep their earlier order.
  std::stable_sort(kept.begin(), kept.end(), [](const Kept& a, const Kept& b) {
    return a.Game.Month * 100 + a.Game.Day < b.Game.Month * 100 + b.Game.Day;
  });
  const int count = static_cast<int>(kept.size());
  for (int n = 1; n <= count; ++n) {
    league.Schedule[n] = kept[n - 1].Game;
    league.ScheduleDisplaySlot[n] = kept[n - 1].DisplaySlot;
    league.DoubleheaderMark[n] = kept[n - 1].Doubleheader;
  }
  // Clears the records freed by dropped games; the old count bounds the loop, so this comes before
  // ScheduleCount shrinks.
  for (int n = count + 1; n <= league.ScheduleCount; ++n) league.Schedule[n] = store::ScheduleRecord{};
  league.ScheduleCount = count;
  store::SaveScheduleRecord();
}

bool ShuffleSchedule(const SchedulingTeams& teams) {
  const bool anyInLeague = std::any_of(store::kTeamNumbers.begin(), store::kTeamNumbers.end(),
                                       [&teams](int t) { return teams[t].InLeague; });
  // Without this check drawTeam would loop forever, since it redraws until it hits a team in the
  // league.
  if (!anyInLeague) return false;
  store::SaveScheduleRecord();
  store::LeagueTables& league = store::League();
  const auto drawTeam = [&teams] {
    int t = 0;
    do {
      t = store::RandomInt(240);
    } while (!teams[t].InLeague);
    return t;
  };
  store::RenumberKeepingManagerLetters([&] {
    for (int draw = 0; draw < 1000; ++draw) {
      const int a = drawTeam();
      const int b = drawTeam();
      if (a == b || store::TeamDivision(a) != store::TeamDivision(b)) continue;
      for (int n = 1; n <= league.ScheduleCount; ++n) {
        store::ScheduleRecord& game = league.Schedule[n];
        for (std::uint8_t* side : {&game.VisitorTeam, &game.HomeTeam}) {
          // The else matters: a second plain test would turn a side just changed to b back into a.
          if (*side == a) {
            *side = static_cast<std::uint8_t>(b);
          } else if (*side == b) {
            *side = static_cast<std::uint8_t>(a);
          }
        }
      }
    }
  });
  return true;
}

}  // namespace zephra::season
