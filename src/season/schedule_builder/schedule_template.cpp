/*
 * Turns another league's schedule file into this league's schedule by passing its team numbers
 * through a shuffled table. The file is read and its size checked before the schedule in memory is
 * touched, so a refusal leaves the old games in place. The reading step stops at memory; the full
 * import then empties the league's schedule file, saves the games and loads them again.
 */
#include "season/schedule_builder/schedule_template.h"

#include <array>
#include <cstdint>
#include <vector>

#include <exception>
#include "store/league/league_tables.h"
#include "store/league/schedule/schedule.h"
#include "store/league/schedule/schedule_file_name.h"
#include "store/state/state.h"
#include "store/league/teams/team_numbers.h"
#include "store/basics/random.h"
#include "store/records/record_file.h"

namespace zephra::season {

TemplateImportResult ReadScheduleTemplate(const std::filesystem::path& file, const SchedulingTeams& teams) {
  std::array<int, 241> map{};
  // Zero stands for a team outside the league and later drops its games.
  for (int t : store::kTeamNumbers) map[t] = teams[t].InLeague ? t : 0;
  for (int draw = 0; draw < 100; ++draw) {
    const int v = store::RandomInt(8);
    // With v at 3 both draws fall in 21 to 30, so teams trade places within one block of ten;
    // numbers above 80 keep their own entry.
    const int a = 10 * (v - 1) + store::RandomInt(10);
    const int b = 10 * (v - 1) + store::RandomInt(10);
    // Swapping only nonzero entries leaves the zeros where they are, so the in-league numbers are
    // permuted among themselves and none is lost or doubled.
    if (map[a] > 0 && map[b] > 0) std::swap(map[a], map[b]);
  }

  TemplateImportResult result;
  std::vector<store::ScheduleRecord> games;
  try {
    const store::RecordFile records(file, store::kScheduleRecordLength);
    if (!records.Exists()) return {false, 0, 0, "The template " + file.filename().string() + " cannot be read."};
    result.Records = records.CountRecordsRounded();
    if (result.Records > store::kScheduleCapacity) {
      return {false, result.Records, 0,
              "The template holds more games than a schedule can (" + std::to_string(store::kScheduleCapacity) + ")."};
    }
    records.ReadAll(result.Records, games);
  } catch (const std::exception&) {
    return {false, 0, 0, "The template " + file.filename().string() + " cannot be read."};
  }

  store::LeagueTables& league = store::League();
  for (int n = 1; n <= league.ScheduleCount; ++n) league.Schedule[n] = store::ScheduleRecord{};
  int kept = 0;
  for (store::ScheduleRecord& game : games) {
    // A byte that is no team number drops its game; it never indexes the map.
    const int visitor = store::IsTeamNumber(game.VisitorTeam) ? map[game.VisitorTeam] : 0;
    const int home = store::IsTeamNumber(game.HomeTeam) ? map[game.HomeTeam] : 0;
    if (visitor == 0 || home == 0) continue;
    std::uint8_t gameOfDay = game.GameOfDay;
    if (game.ParkMarker != 99) gameOfDay = 1;
    store::ScheduleRecord& out = league.Schedule[++kept];
    out = store::ScheduleRecord{};
    out.VisitorTeam = static_cast<std::uint8_t>(visitor);
    out.HomeTeam = static_cast<std::uint8_t>(home);
    out.Month = game.Month;
    out.Day = game.Day;
    out.Year = game.Year;
    store::SetStatus(out, 'U');
    out.ManagerType[1].Set("C");
    out.ManagerType[2].Set("C");
    // The park follows the mapped home team, not the park stored in the template.
    out.Park = static_cast<std::int16_t>(teams[home].HomePark);
    out.ParkMarker = 1;
    out.GameOfDay = gameOfDay;
    out.DayNightLetter = game.DayNightLetter;
    for (auto* text : {&out.WinningPitcherText, &out.LosingPitcherText, &out.SavePitcherText}) text->Set("");
    out.Title.Set("");
  }
  league.ScheduleCount = kept;
  result.Imported = true;
  result.Kept = kept;
  result.Message = "Schedule import complete.";
  return result;
}

TemplateImportResult ImportScheduleTemplate(const std::filesystem::path& file, const SchedulingTeams& teams) {
  TemplateImportResult result = ReadScheduleTemplate(file, teams);
  if (!result.Imported) return result;
  store::LeagueTables& league = store::League();
  league.ScheduleFileName = store::ChooseScheduleFile(league.ScheduleFileName).Name;
  // Starts the file empty so that records of a longer earlier schedule do not stay behind the new
  // ones.
  store::RecordFile(store::Folders().LeagueFolder / league.ScheduleFileName, store::kScheduleRecordLength).Replace({});
  store::SaveScheduleRecord();
  store::LoadSchedule();
  return result;
}

}  // namespace zephra::season
