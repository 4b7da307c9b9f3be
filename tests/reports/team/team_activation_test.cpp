#include <gtest/gtest.h>

#include "reports/team/team_reports_actions.h"
#include "reports/team/team_reports_test.h"
#include "store/setup/setup_file.h"
#include "store/setup/setup_state.h"

namespace zephra::reports {
namespace {

using test::TeamReportsTest;

class TeamActivationTest : public TeamReportsTest {};

// The stored stat set is corrected and saved on the next opening; a league
// hiding real statistics shows and stores the replay set.
TEST_F(TeamActivationTest, TheStoredStatSetIsCorrectedAndSaved) {
  struct Case {
    int stored;
    bool hideReal;
    int shown;
  };
  const Case cases[] = {{0, false, 1}, {4, false, 1}, {3, false, 3}, {1, true, 2}};
  for (const Case& c : cases) {
    store::LoadSetupFile();
    store::Setup().TeamReportsZChoice = static_cast<std::uint8_t>(c.stored);
    store::SaveSetupFile();
    store::League().LeagueRules.HideRealStats = c.hideReal ? 1 : 0;
    State() = TeamReportsState{};
    int loads = 0;
    EXPECT_EQ(ActivateTeamReports([&loads](int, int) { ++loads; }), Activation::Rebuilt);
    EXPECT_EQ(loads, 1) << "the first team of the list is loaded";
    EXPECT_EQ(State().StatSetChoice, c.shown) << c.stored;
    store::Setup().TeamReportsZChoice = 9;
    store::LoadSetupFile();
    EXPECT_EQ(store::Setup().TeamReportsZChoice, c.shown) << "saved";
  }
}

// Returning from a child window keeps the contents; the activation after
// View/Print does nothing.
TEST_F(TeamActivationTest, KeptAndSkippedActivationsLoadNoTeam) {
  int loads = 0;
  const TeamLoader load = [&loads](int, int) { ++loads; };
  State().KeepOnActivate = true;
  EXPECT_EQ(ActivateTeamReports(load), Activation::Kept);
  State().SkipActivate = true;
  EXPECT_EQ(ActivateTeamReports(load), Activation::Skipped);
  EXPECT_EQ(loads, 0);
  EXPECT_EQ(ActivateTeamReports(load), Activation::Rebuilt);
  EXPECT_EQ(loads, 1);
}

}  // namespace
}  // namespace zephra::reports
