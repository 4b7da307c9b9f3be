#pragma once

#include <filesystem>

#include "season/autoplay/autoplay_run.h"
#include "store/league/league_tables.h"
#include "store/league/schedule/schedule.h"
#include "store/basics/random.h"
#include "support/demo_league.h"

namespace zephra::test {

// The shipped demo league opened under `drive` with its first scheduled
// game played by the computer; returns that game's schedule number, 0 when
// none was played.
inline int PlayFirstDemoGame(const std::filesystem::path& drive) {
  OpenShippedDemoLeague(drive);
  store::LoadSchedule();
  if (MarkFirstScheduledGames(1) != 1) return 0;
  store::SeedRandom(11);
  season::StartRun();
  const store::LeagueTables& league = store::League();
  for (int n = 1; n <= league.ScheduleCount; ++n) {
    if (store::HasStatus(league.Schedule[n], 'P')) return n;
  }
  return 0;
}

}  // namespace zephra::test
