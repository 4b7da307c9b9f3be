/*
 * Carries the weather of a double header's first game over to the later one, through the run
 * flags. It looks up the played first game in the schedule, opens its box file and copies four
 * weather values. The flags are cleared before anything is looked up, so each early return leaves
 * "nothing found" and not the weather of an earlier pair.
 */
#include "season/autoplay/double_header.h"

#include <filesystem>

#include "game/run_flags.h"
#include "postgame/box_file/box_score_record.h"
#include "season/state.h"
#include "store/files/file_names.h"
#include "store/league/league_tables.h"
#include "store/records/record_file.h"
#include "store/setup/folders_state.h"

namespace zephra::season {

namespace {

constexpr int kBoxRecordLength = 30000;

// Today's played first game of the same pair of teams, 0 when none.
int PlayedFirstGame(int game) {
  const store::LeagueTables& league = store::League();
  const store::ScheduleRecord& g = league.Schedule[game];
  for (int n = 1; n <= league.ScheduleCount; ++n) {
    const store::ScheduleRecord& o = league.Schedule[n];
    // Visitor and home must match in the same roles; a first game with the two clubs swapped is
    // not taken.
    if (n != game && store::HasStatus(o, 'P') && o.GameOfDay == 1 && o.VisitorTeam == g.VisitorTeam &&
        o.HomeTeam == g.HomeTeam && o.Month == g.Month && o.Day == g.Day) {
      return n;
    }
  }
  return 0;
}

}  // namespace

void ReadFirstGameOfDoubleHeader(int game) {
  game::DoubleHeaderFirstGame& first = game::Run().DoubleHeader;
  first = game::DoubleHeaderFirstGame{};
  const store::LeagueTables& league = store::League();
  // The range tests stand before the lookup because the number indexes the schedule. A `GameOfDay`
  // of 0 or 1 has no earlier game to follow.
  if (game < 1 || game > league.ScheduleCount || league.Schedule[game].GameOfDay <= 1) return;
  const int played = PlayedFirstGame(game);
  if (played == 0) return;
  const std::string name = league.Schedule[played].BoxFile.Str();
  // The name comes from the schedule record and becomes part of a path, so only a plain file name
  // is accepted.
  if (!store::IsPlainFileName(name)) return;
  const std::filesystem::path path = store::ResolveFileName(store::Folders().LeagueFolder, name + ".BOX");
  store::RecordFile file(path, kBoxRecordLength);
  if (!file.Exists()) return;
  const auto box = file.Read<postgame::BoxScoreRecord>(1);
  // Set after the read has returned, so `Found` stands only beside values from a box record.
  first.Found = true;
  first.Temperature = box.Game.Temperature;
  first.WindSpeed = box.Game.WindSpeed;
  first.WindDirection = box.Game.WindDirection.Str();
  first.Precipitation = box.Game.Precipitation.Str();
}

}  // namespace zephra::season
