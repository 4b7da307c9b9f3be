/*
 * Generates a demo league on disk, then clears what the generator left in the global tables so a
 * test can open the league afresh.
 */
#include "support/demo_league_tree.h"

#include "generator/demo_parks.h"
#include "generator/scaled_league.h"
#include "store/basics/random.h"
#include "store/state/state.h"

namespace zephra::test {

void BuildDemoLeagueTree(const std::filesystem::path& programFolder, const std::filesystem::path& leagueFolder,
                         const generator::DemoLeagueShape& shape) {
  store::Folders().ProgramFolder = programFolder;
  std::filesystem::create_directories(programFolder);
  std::filesystem::create_directories(leagueFolder);
  generator::WriteDemoParks(generator::DemoLeagueParks(shape));
  generator::BuildDemoLeague(leagueFolder, shape);
  // Copied by value, because the reset clears the folders along with the other store tables.
  const store::LeagueFolders folders = store::Folders();
  store::ResetStoreState();
  store::Folders() = folders;
}

std::filesystem::path BuildThirtyTeamLeagueTree(const std::filesystem::path& root) {
  const std::filesystem::path leagueFolder = root / "Thirty Team League";
  // Seeded before anything is generated, so the players come out the same from run to run.
  store::SeedRandom(2019);
  const store::EraRecord era = generator::ModernEraRow();
  BuildDemoLeagueTree(root / "program", leagueFolder,
                      generator::ScaledDemoLeague(generator::kThirtyTeamLeague, era, era));
  return leagueFolder;
}

}  // namespace zephra::test
