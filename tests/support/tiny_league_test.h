#pragma once

#include <filesystem>

#include "generator/demo_league.h"
#include "support/data_tree_test.h"

namespace zephra::test {

// A test with a tiny league (two teams in each league) built by the demo
// generator in a temporary data tree, its parks in the program folder.
class TinyLeagueTest : public DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    store::Folders().DataRoot = DataRoot();
    store::Folders().ProgramFolder = folder_.Path() / "program";
    leagueFolder_ = DataRoot() / "Seasons" / "Tiny League";
    std::filesystem::create_directories(store::Folders().ProgramFolder);
    std::filesystem::create_directories(leagueFolder_);
    shape_ = generator::TinyDemoLeague(generator::ModernEraRow());
    std::vector<generator::DemoPark> parks;
    for (const auto* teams : {&shape_.League1, &shape_.League2}) {
      for (const generator::DemoTeam& team : *teams) parks.push_back(team.Park);
    }
    generator::WriteDemoParks(parks);
    generator::BuildDemoLeague(leagueFolder_, shape_);
    // The league's files are on disk; the tests start from fresh tables.
    const store::LeagueFolders folders = store::Folders();
    store::ResetStoreState();
    store::Folders() = folders;
  }

  std::filesystem::path leagueFolder_;
  generator::DemoLeagueShape shape_;
};

}  // namespace zephra::test
