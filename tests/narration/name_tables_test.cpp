/*
 * Loads the narration's word tables and checks sample entries, the lookups for codes outside them,
 * and what the load does to stored data. LoadNameTables fills the shared Names() tables, but also
 * sets the run estimate weights, renames team 99 and reloads the setup record. The last test
 * therefore makes sure that this reload leaves a data drive chosen during the run in place.
 */
#include <gtest/gtest.h>

#include "narration/vocabulary/name_tables.h"
#include "narration/startup_tables.h"
#include "narration/state.h"
#include "store/league/teams/league_teams.h"
#include "store/setup/data_folders.h"
#include "store/setup/folders_state.h"
#include "store/setup/setup_file.h"
#include "store/setup/setup_state.h"
#include "store/state/state.h"
#include "support/fixtures/data_tree_test.h"

namespace zephra::narration {
namespace {

class NameTablesTest : public test::DataTreeTest {};

TEST_F(NameTablesTest, TheWordTablesHoldTheirWords) {
  LoadNameTables();
  const NameTables& names = Names();
  // Slot 0 is blank, so positions count from 1 and index 9 is the right fielder.
  EXPECT_EQ(names.PositionAbbreviations[0], "");
  EXPECT_EQ(names.PositionAbbreviations[12], "PR");
  EXPECT_EQ(names.PositionNames[0], "");
  EXPECT_EQ(names.PositionNames[9], "Right Fielder");
  EXPECT_EQ(names.PositionNames[12], "PR");
  EXPECT_EQ(names.PitchTypeNames[10], "forkball");
  EXPECT_EQ(names.MonthAbbreviations[9], "Sep");
  EXPECT_EQ(names.MonthNames[12], "December");
  EXPECT_EQ(names.BatterMilestoneNames[23], "40 HR + 40 SB");
  EXPECT_EQ(names.PitcherMilestoneNames[9], "50 Saves");
  EXPECT_EQ(names.BatterBoxColumnTitles[19], "OPS");
  EXPECT_EQ(names.PitcherBoxColumnTitles[17], "W/9");
  // The same load fills the run estimate weights, so code that reads them depends on it having
  // run.
  EXPECT_DOUBLE_EQ(store::RunEstimates().Weights.Putout, 0.05);
  EXPECT_DOUBLE_EQ(store::RunEstimates().Weights.CaughtStealingVsCatcher, 0.6);
  EXPECT_DOUBLE_EQ(store::RunEstimates().Weights.OutfieldCounter, -0.2);
}

// Codes 30 and 60 lie inside the table but have no word of their own, while -1, 102, 255 and 300
// lie outside it. Both kinds must give "undisclosed" and never an empty word or a read past the
// end.
TEST_F(NameTablesTest, EveryInjuryCodeHasAWord) {
  LoadInjuryParts();
  struct Case {
    int code;
    std::string_view word;
  };
  const Case cases[] = {{0, "shaken"}, {2, "knee"},   {4, "knee"},        {80, "knee"},        {82, "knee"},
                        {100, "knee"}, {101, "internal"}, {58, "hip pointer"}, {30, "undisclosed"}, {60, "undisclosed"},
                        {102, "undisclosed"}, {255, "undisclosed"}, {-1, "undisclosed"}, {300, "undisclosed"}};
  for (const Case& c : cases) EXPECT_EQ(InjuryTypeName(c.code), c.word) << c.code;
  // The gap is filled in the table itself, so code that indexes it directly gets the word too.
  EXPECT_EQ(Names().InjuryTypeNames[60], "undisclosed");
}

// Codes start at 100: 110 is entry 10, the forkball. Below 100 and above 110 the name falls back
// to the fastball.
TEST_F(NameTablesTest, APitchCodeOutsideTheTableNamesTheFastball) {
  LoadNameTables();
  struct Case {
    int code;
    std::string_view name;
  };
  const Case cases[] = {{100, "fastball"}, {105, "slider"}, {110, "forkball"},
                        {111, "fastball"}, {150, "fastball"}, {99, "fastball"}, {0, "fastball"}};
  for (const Case& c : cases) EXPECT_EQ(PitchTypeName(c.code), c.name) << c.code;
}

TEST_F(NameTablesTest, TheFreeAgentPoolIsRenamedAndTheReportLayoutsAreRebuilt) {
  store::Teams(99).City.Set("Somewhere");
  store::Teams(99).Abbreviation.Set("SMW");
  LoadNameTables();
  // Raw shows the stored width, 15 characters for the city and 3 for the abbreviation, so shorter
  // names come back padded with blanks.
  EXPECT_EQ(store::Teams(99).City.Raw(), "Free Agent     ");
  EXPECT_EQ(store::Teams(99).Abbreviation.Raw(), "FA ");
  // The setup record was reloaded and its layouts named with the positions.
  EXPECT_EQ(store::Setup().ReportLayoutNames[12].Str(), "Fielding: RF");
  EXPECT_EQ(store::Setup().LeaderReportNames[3].Str(), "Fielding:P");
}

TEST_F(NameTablesTest, TheDriveInUseStaysWhenTheNameTablesAndSettingsLoadAgain) {
  // The marker is read first and the drive changed afterwards, so the two disagree. If a later
  // load read the marker again, the chosen drive would be lost.
  store::LoadDataDriveMarker();
  // A drive chosen for this run whose marker could not be saved.
  const std::filesystem::path chosen = folder_.Path() / "chosen";
  std::filesystem::create_directories(chosen);
  store::Folders().DataDrive = chosen;
  store::CreateDataFolders();
  narration::LoadNameTables();
  EXPECT_EQ(store::Folders().DataDrive, chosen);
  EXPECT_EQ(store::Folders().DataRoot, chosen / "oqsports-data" / "baseball");
  store::LoadSetupFile();
  EXPECT_EQ(store::Folders().DataRoot, chosen / "oqsports-data" / "baseball");
  // The setup file ends up below the chosen drive although the test writes none itself.
  EXPECT_TRUE(std::filesystem::exists(chosen / "oqsports-data" / "baseball" / "BaseballSetup.dat"));
}

}  // namespace
}  // namespace zephra::narration
