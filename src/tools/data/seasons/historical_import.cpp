/*
 * Builds a folder for each requested season in one run: read the teams, ask, read the players,
 * drop seasons without players, check the schedule texts, then assemble. The order matters,
 * because everything that can be found missing is looked for before BuildSeason first writes.
 * BuildSeason supplies the season's own steps as callbacks, and AssembleSeasonFolder decides when
 * they run. Names that found no roster room are gathered over all seasons and shown once at the
 * end.
 */
#include "tools/data/seasons/historical_import.h"

#include <optional>
#include <string>
#include <vector>

#include "platform/talk.h"
#include "store/basics/numbers.h"
#include "store/files/file_layer.h"
#include "store/files/file_names.h"
#include "store/setup/text_items.h"
#include "tools/data/kit/input_folders.h"
#include "tools/data/kit/tool_run.h"
#include "tools/data/seasons/historical_schedule.h"
#include "tools/data/seasons/season_assembly.h"

namespace zephra::tools::data {

namespace fs = std::filesystem;

// 1884 and 1890 stand here twice, under league numbers 3 and 4, so year and league number together
// single out a season. The two-letter code picks the season's rows from the team table and its
// games from the schedule text; the folder word goes into the season plan.
const std::array<HistoricalSeason, 14> kHistoricalSeasons{{
    {1882, "AA", "American Association", "AmericanAssociation", 3},
    {1883, "AA", "American Association", "AmericanAssociation", 3},
    {1884, "AA", "American Association", "AmericanAssociation", 3},
    {1885, "AA", "American Association", "AmericanAssociation", 3},
    {1886, "AA", "American Association", "AmericanAssociation", 3},
    {1887, "AA", "American Association", "AmericanAssociation", 3},
    {1888, "AA", "American Association", "AmericanAssociation", 3},
    {1889, "AA", "American Association", "AmericanAssociation", 3},
    {1890, "AA", "American Association", "AmericanAssociation", 3},
    {1891, "AA", "American Association", "AmericanAssociation", 3},
    {1914, "FL", "Federal League", "FederalLeague", 3},
    {1915, "FL", "Federal League", "FederalLeague", 3},
    {1884, "UA", "Union Association", "UnionAssociation", 4},
    {1890, "PL", "Players League", "PlayersLeague", 4},
}};

namespace {

constexpr std::string_view kCreateSeasons = "Create Seasons?";

// Named by year alone, for example "1884SKED.txt": the two 1884 seasons share one text, and the
// season's code tells their games apart.
fs::path ScheduleText(int year) {
  return store::ResolveFileName(InputFolder(InputSet::GameLogArchive), std::to_string(year) + "SKED.txt");
}

// Every season's schedule text is there before anything is written.
void CheckScheduleTexts(std::span<const HistoricalSeason> seasons) {
  for (const HistoricalSeason& season : seasons) {
    const fs::path file = ScheduleText(season.Year);
    // Only the file's presence is tested here; its contents are read when the season is built.
    if (!store::Files().FileSize(file)) throw ToolStop("The file " + file.string() + " is missing!");
  }
}

SeasonBuilt BuildSeason(const HistoricalTables& tables, const HistoricalSeason& season,
                        std::vector<std::string>& offRoster) {
  const SeasonPlan plan{season.Year, season.FolderWord, season.LongName, season.League};
  // The steps hold references to this function's arguments and to offRoster, so they may run only
  // while AssembleSeasonFolder is at work, not be kept for later.
  SeasonSteps steps;
  steps.CreateTeams = [&](const fs::path& folder) { CreateHistoricalTeams(folder, tables, season); };
  steps.FillTeam = [&](int team, int& players) { FillHistoricalTeam(tables, season, team, players, offRoster); };
  steps.BuildSchedule = [&] {
    const std::optional<std::string> text = store::ReadTextFile(ScheduleText(season.Year));
    // A text that cannot be read at this point counts as empty and yields no games instead of a
    // stop.
    ReadHistoricalSchedule(text.value_or(""), season.Code);
  };
  return AssembleSeasonFolder(plan, steps);
}

}  // namespace

void ImportHistoricalSeasons(platform::Talk& talk, std::span<const HistoricalSeason> seasons) {
  RunTool(talk, [&] {
    const fs::path input = InputFolder(InputSet::HistoricalDatabase);
    HistoricalTables tables;
    // Teams are read before the question, so a missing "teams.csv" stops the tool without asking.
    // The larger player tables are loaded only after a Yes.
    ReadHistoricalTeams(input, tables);
    if (!talk.YesNo(kCreateSeasons, kCreateSeasons)) return;
    ReadHistoricalPlayers(input, tables);
    // A season the tables hold no player of would be a league of empty
    // rosters: it is left out and named.
    std::vector<HistoricalSeason> built;
    std::string leftOut;
    for (const HistoricalSeason& season : seasons) {
      if (SeasonHasPlayers(tables, season)) {
        built.push_back(season);
      } else {
        leftOut += "\n" + std::to_string(season.Year) + " " + season.LongName;
      }
    }
    // Past this line at least one season is built, so the loop below runs and `last` holds a real
    // result for the closing message.
    if (built.empty()) throw ToolStop("The tables in " + input.string() + " hold no players of these seasons:" + leftOut);
    // Only seasons that will be built need a schedule text; one left out may lack it.
    CheckScheduleTexts(built);
    SeasonBuilt last;
    std::vector<std::string> offRoster;
    for (const HistoricalSeason& season : built) last = BuildSeason(tables, season, offRoster);
    if (!offRoster.empty()) {
      std::string names = "Roster full, left off:";
      for (const std::string& name : offRoster) names += "\n" + name;
      talk.Message(names, "Roster Full");
    }
    if (!leftOut.empty()) {
      talk.Message("The tables in " + input.string() + " hold no players of these seasons, not built:" + leftOut,
                     "Seasons Not Built");
    }
    talk.Message(FolderText(last.Folder) + ": " + store::Str(last.Players) + " Players!");
  });
}

}  // namespace zephra::tools::data
