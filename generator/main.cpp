// Writes the program's shipped data files from the real team seasons:
//   zephra_generate <Teams.csv> <output folder>
// The output folder receives program/ (the program folder's files).

#include <exception>
#include <filesystem>
#include <iostream>

#include "generator/era_rows.h"
#include "generator/teams_csv.h"
#include "store/era_table_loader.h"
#include "store/state.h"

int main(int argc, char* argv[]) {
  namespace fs = std::filesystem;
  using namespace zephra;
  if (argc != 3) {
    std::cerr << "usage: zephra_generate <Teams.csv> <output folder>\n";
    return 2;
  }
  try {
    const fs::path output = argv[2];
    store::ResetStoreState();
    store::Folders().ProgramFolder = output / "program";
    fs::create_directories(store::Folders().ProgramFolder);

    generator::FillEraTable(generator::SumLeagueSeasons(generator::ReadTeamsCsv(argv[1])));
    store::SaveEraTable();
  } catch (const std::exception& e) {
    std::cerr << "zephra_generate: " << e.what() << '\n';
    return 1;
  }
  return 0;
}
