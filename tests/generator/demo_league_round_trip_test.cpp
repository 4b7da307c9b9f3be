#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "store/league/league_teams.h"
#include "store/records/record_file.h"
#include "store/sides.h"
#include "store/state.h"
#include "store/team_load/team_loader.h"
#include "store/team_load/team_saver.h"
#include "support/data_tree_test.h"
#include "support/demo_league.h"

namespace zephra::generator {
namespace {


const char* const kLeagueFiles[] = {store::kTeamFile,       store::kTeamSoundsFile,   store::kPlayerFile,
                                    store::kPlayerFile2,    store::kPlayerFile3,      store::kPitchCountFile,
                                    store::kPlayoffStatsFile, store::kManagerFile,    store::kRulesFile,
                                    store::kDefaultScheduleFile, store::kGameScoresFile, store::kPlayoffsFile};

// The shipped demo league, copied into a temporary data tree and opened as
// the program opens it.
class ShippedDemoLeagueTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    test::OpenShippedDemoLeague(drive_);
  }

  std::vector<int> LeagueTeams() const {
    std::vector<int> teams;
    for (int team : {1, 2, 3, 4, 11, 12, 13, 14, 41, 42, 43, 44, 51, 52, 53, 54}) teams.push_back(team);
    return teams;
  }

  void LoadAndSaveEveryTeam() {
    for (int team : LeagueTeams()) {
      store::Cursor().CurrentTeam = team;
      store::Cursor().CurrentSide = 1;
      store::Sides().SideTeam[1] = team;
      store::LoadTeam();
      store::SaveTeam();
    }
  }

  std::map<std::string, std::vector<std::uint8_t>> Files() const {
    std::map<std::string, std::vector<std::uint8_t>> files;
    for (const char* name : kLeagueFiles) {
      files[name] = store::RecordFile(store::Folders().LeagueFolder / name, 1).ReadWhole();
    }
    return files;
  }
};

TEST_F(ShippedDemoLeagueTest, EveryTeamLoadsAndSavesBackUnchanged) {
  EXPECT_TRUE(dialogs_.shown.empty()) << dialogs_.shown.front().text;
  for (int team : LeagueTeams()) EXPECT_EQ(store::Teams(team).InLeague, 1) << team;
  // The first pass gives the league's records their one-time upgrades.
  LoadAndSaveEveryTeam();
  const auto settled = Files();
  LoadAndSaveEveryTeam();
  EXPECT_EQ(Files(), settled);

  store::Cursor().CurrentTeam = 41;
  store::Cursor().CurrentSide = 2;
  store::Sides().SideTeam[2] = 41;
  store::LoadTeam();
  int teamPlayers = 0;
  for (int slot = 1; slot <= 100; ++slot) teamPlayers += store::IsTeamPlayer(2, slot);
  EXPECT_EQ(teamPlayers, 30);
  EXPECT_FALSE(store::Sides().SidePlayers(2, 1).LastName.Str().empty());
}

}  // namespace
}  // namespace zephra::generator
