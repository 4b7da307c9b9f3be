/*
 * Compares whole database listings of the demo league with stored text files. The fixture loads
 * the name tables and the league, marks the players on rosters, scans the combined lines and
 * selects every team code used here. Each case then sets the boxes, chooses a layout by name and
 * joins the grid, heading row included, into one text.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "narration/vocabulary/report_names.h"
#include "narration/startup_tables.h"
#include "reports/database/database_layouts.h"
#include "reports/database/database_view.h"
#include "store/league/league_players.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"
#include "store/stats/teams/combo_player_scan.h"
#include "store/stats/teams/combo_tables.h"
#include "support/demo_league.h"
#include "support/source_folders.h"
#include "support/fixtures/store_test.h"

namespace zephra::reports {
namespace {

namespace fs = std::filesystem;

const fs::path kGoldenFolder = test::SourceFolder() / "tests/reports/database/golden";

// Binary mode keeps line ends as stored. A file that cannot be opened reads as empty text, so the
// comparison fails instead of the read.
std::string Contents(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The shipped demo league's players as the database lists them, every
// team chosen, its combined lines scanned as the opening screen does.
class ListingGoldenTest : public test::StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    narration::LoadNameTables();
    narration::LoadStatNames();
    test::OpenShippedDemoLeague(folder_.Path() / "drive");
    narration::LoadReportNames();
    store::ReadLeaguePlayers();
    store::ReadLeaguePlayers2();
    store::ComboTables& combos = store::Combos();
    // Player numbers count from 1, so the marks need one place more than there are players. The
    // count is known only after the players are read, and the scan below comes after the marks are
    // set.
    combos.OnTeamRosterMarks.assign(static_cast<std::size_t>(store::PlayerTables().LeaguePlayerCount) + 1, 0);
    for (const int team : store::kTeamNumbers)
      for (const std::int16_t player : store::Teams(team).Roster)
        if (player > 0 && player < static_cast<int>(combos.OnTeamRosterMarks.size()))
          combos.OnTeamRosterMarks[static_cast<std::size_t>(player)] = 1;
    store::ScanComboPlayers();
    for (int code = 1; code <= 340; ++code) combos.TeamSelectFlags[code] = 1;
    for (const int code : {701, 702, 777}) combos.TeamSelectFlags[code] = 1;
    view_.WindowWidth = view_.DesignWidth = 100;
  }

  std::string Listed(const std::string& layout) {
    for (int n = 0; n < kDatabaseLayouts; ++n)
      if (LayoutName(store::Setup(), n) == layout) {
        // Consecutive cases choose the same layout with only the boxes changed, so a refresh is
        // requested before each choice.
        view_.RefreshRequested = true;
        ChooseLayout(view_, store::Setup(), n);
      }
    std::string text;
    const store::GridTable& g = view_.DataGrid;
    for (int r = 0; r < g.Rows(); ++r) {
      for (int c = 0; c < g.Cols(); ++c) text += (c ? "|" : "") + g.Cell(r, c);
      text += '\n';
    }
    return text;
  }

  DatabaseView view_;
};

TEST_F(ListingGoldenTest, ExpandedBattingAndPitchingMatchTheirGoldens) {
  struct Case {
    const char* layout;
    bool boxes;
    const char* file;
  };
  for (const Case& c : {Case{"Expanded Batting", false, "expanded_batting.txt"},
                        Case{"Expanded Batting", true, "expanded_batting_boxes.txt"},
                        Case{"Expanded Pitching", false, "expanded_pitching.txt"},
                        Case{"Expanded Pitching", true, "expanded_pitching_boxes.txt"}}) {
    DatabaseBoxes& b = view_.Boxes;
    b.Position = b.Year = b.Age = b.Rating = b.Value = b.War = c.boxes;
    const std::string listed = Listed(c.layout);
    // With the variable set, the listing replaces the golden file first and the comparison then
    // reads it back. The temporary stream is destroyed at the end of the statement, which flushes
    // and closes the file before Contents opens it.
    if (std::getenv("ZEPHRA_UPDATE_GOLDEN") != nullptr)
      std::ofstream(kGoldenFolder / c.file, std::ios::binary) << listed;
    EXPECT_EQ(listed, Contents(kGoldenFolder / c.file)) << c.file << " differs from its golden";
  }
}

}  // namespace
}  // namespace zephra::reports
