/*
 * Switches the league to another schedule file, and lists or assigns ballparks for its games. Both
 * ways of switching store the name in the league rules and in ScheduleFileName, save the rules,
 * then load the schedule again, so games changed in memory must be saved beforehand if they are to
 * be kept.
 */
#include "season/schedule_builder/schedule_file_dialogs.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "store/eras_parks/park_tables.h"
#include "store/league/open/league_opening.h"
#include "store/league/league_tables.h"
#include "store/league/schedule/schedule.h"
#include "store/league/schedule/schedule_file_name.h"
#include "store/setup/folders_state.h"

namespace zephra::season {

void ApplyScheduleName(bool rename, const std::string& name) {
  store::LeagueTables& league = store::League();
  const std::filesystem::path folder = store::Folders().LeagueFolder;
  const std::filesystem::path target = folder / name;
  std::error_code ignored;
  if (rename) {
    const std::string current = store::ChooseScheduleFile(league.ScheduleFileName).Name;
    // Copying a file onto itself is skipped; otherwise an existing target is overwritten, and a
    // failed copy only fills the ignored error code.
    if (current != name) {
      std::filesystem::copy_file(folder / current, target, std::filesystem::copy_options::overwrite_existing, ignored);
    }
  } else if (!std::filesystem::exists(target, ignored)) {
    std::ofstream(target, std::ios::binary);
  }
  league.LeagueRules.RulesScheduleName.Set(name);
  store::SaveLeagueRules();
  league.ScheduleFileName = name;
  store::LoadSchedule();
}

std::vector<std::pair<std::string, int>> ParkChoices() {
  std::vector<std::pair<std::string, int>> parks;
  for (int park = 1; park <= store::kParkCount; ++park) {
    std::string name = store::Parks(park).ParkName.Str();
    // The replacement name marks unnamed parks for the erase below. Park 1 is exempt, so it stays
    // listed even as "No Name".
    if (park >= 2 && name.rfind("No Name", 0) == 0) name = "ZZZZZZZZZ";
    parks.emplace_back(name, park);
  }
  std::stable_sort(parks.begin(), parks.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::erase_if(parks, [](const auto& entry) { return entry.first.rfind("ZZZ", 0) == 0; });
  return parks;
}

void SetGamePark(int game, int park) {
  store::LeagueTables& league = store::League();
  // A number outside 1 to ScheduleCount changes neither the game nor CurrentPark.
  if (game < 1 || game > league.ScheduleCount) return;
  league.Schedule[game].Park = static_cast<std::int16_t>(park);
  store::Ballparks().CurrentPark = park;
}

void UseScheduleFile(const std::string& name) {
  store::LeagueTables& league = store::League();
  league.ScheduleFileName = name;
  league.LeagueRules.RulesScheduleName.Set(name);
  store::SaveLeagueRules();
  store::LoadSchedule();
}

}  // namespace zephra::season
