// Writes the program's shipped data files from the real team seasons:
//   zephra_generate <Teams.csv> <output folder>
// The output folder receives program/ (the program folder's files),
// pictures/ (folders of the data tree, such as its ballpark pictures) and
// leagues/Demo League/ (the demo league).

#include <exception>
#include <filesystem>
#include <iostream>
#include <vector>

#include "generator/demo_league.h"
#include "generator/demo_park_pictures.h"
#include "generator/demo_pictures.h"
#include "generator/era_rows.h"
#include "generator/legacy_history.h"
#include "generator/teams_csv.h"
#include "ratings/corrections/correction_tables.h"
#include "shell/service_install.h"
#include "store/eras_parks/era_table_loader.h"
#include "store/eras_parks/era_tables.h"
#include "store/files/file_names.h"
#include "store/basics/random.h"
#include "store/setup/data_folders.h"
#include "store/state/state.h"
#include "teams/legacy/rookie_table.h"

int main(int argc, char* argv[]) {
  namespace fs = std::filesystem;
  using namespace zephra;
  if (argc != 3) {
    std::cerr << "usage: zephra_generate <Teams.csv> <output folder>\n";
    return 2;
  }
  try {
    const fs::path output = argv[2];
    shell::InstallServices();
    store::ResetStoreState();
    store::SeedRandom(2019);
    store::Folders().ProgramFolder = output / "program";
    fs::create_directories(store::Folders().ProgramFolder);

    generator::FillEraTable(generator::SumLeagueSeasons(generator::ReadTeamsCsv(argv[1])));
    store::SaveEraTable();

    const generator::DemoLeagueShape league =
        generator::ShippedDemoLeague(store::EraTable(1, 2019), store::EraTable(2, 2019));
    generator::WriteDemoParks(generator::DemoLeagueParks(league));
    generator::WriteDemoParkPictures(generator::DemoLeagueParks(league),
                                     output / "pictures" / store::kBallparkFolderName);

    const fs::path leagueFolder = output / "leagues" / "Demo League";
    fs::remove_all(leagueFolder);
    fs::create_directories(leagueFolder);
    generator::BuildDemoLeague(leagueFolder, league);

    generator::WriteLegacyHistory(store::Folders().ProgramFolder / teams::kRookieFile, store::EraTable(1, 2019));

    generator::WriteGenericPictures(store::Folders().ProgramFolder);
    // Shipped empty: the Negro league tools list the switch hitters.
    store::WriteFileAtomically(store::Folders().ProgramFolder / ratings::kSwitchHitterFile, "");
    std::vector<generator::DemoTeam> teams = league.League1;
    teams.insert(teams.end(), league.League2.begin(), league.League2.end());
    generator::WriteTeamPictures(teams, output / "pictures" / store::kLogoFolderName,
                                 output / "pictures" / store::kUniformFolderName);
  } catch (const std::exception& e) {
    std::cerr << "zephra_generate: " << e.what() << '\n';
    return 1;
  }
  return 0;
}
