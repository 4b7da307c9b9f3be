#pragma once

#include <filesystem>

#include "generator/demo_league.h"
#include "support/data_tree_test.h"
#include "support/demo_league_tree.h"

namespace zephra::test {

// A test with a tiny league (two teams in each league) built by the demo
// generator in a temporary data tree, its parks in the program folder.
class TinyLeagueTest : public DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    store::Folders().DataRoot = DataRoot();
    leagueFolder_ = DataRoot() / "Seasons" / "Tiny League";
    shape_ = generator::TinyDemoLeague(generator::ModernEraRow());
    BuildDemoLeagueTree(folder_.Path() / "program", leagueFolder_, shape_);
  }

  std::filesystem::path leagueFolder_;
  generator::DemoLeagueShape shape_;
};

}  // namespace zephra::test
