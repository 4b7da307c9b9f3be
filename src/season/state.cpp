/*
 * Owns the autoplay run state and the played-game logs as function-local statics, built at first
 * use and handed out by reference. The reset assigns fresh values in place, so references taken
 * earlier stay valid and see the cleared state.
 */
#include "season/state.h"

#include "game/run_flags.h"
#include "season/autoplay/autoplay_state.h"
#include "season/archive/played_game_box.h"
#include "season/schedule_builder/in_league_team_count.h"
#include "season/schedule_builder/schedule_flags.h"
#include "season/schedule_screen/tile_starters.h"

namespace zephra::season {

namespace {

AutoplayRun& RunInstance() {
  static AutoplayRun run;
  return run;
}

PlayedGameLogs& LogsInstance() {
  static PlayedGameLogs logs;
  return logs;
}

}  // namespace

AutoplayRun& RunState() { return RunInstance(); }
PlayedGameLogs& PlayedLogs() { return LogsInstance(); }

void ResetSeasonState() {
  game::Run() = game::RunFlags{};
  RunInstance() = AutoplayRun{};
  LogsInstance() = PlayedGameLogs{};
  ForgetTileStarters();
  InLeagueTeamCount() = 0;
  ScheduleFlags() = ScheduleWindowFlags{};
}

}  // namespace zephra::season
