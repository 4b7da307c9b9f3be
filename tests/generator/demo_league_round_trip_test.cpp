/*
 * Opens a copy of the shipped demo league and checks that opening, loading and saving leave its
 * files as they should be. The fixture copies the league into a temporary data tree and opens it
 * before each test, so each body starts with a league already open. Loading and saving work
 * through shared store state, the cursor and the sides, which must name the team before each call.
 * Files are then compared byte by byte and by their write times.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <string>
#include <vector>

#include "support/source_folders.h"
#include "loading/team_load.h"
#include "store/league/open/league_opening.h"
#include "store/league/league_players.h"
#include "store/league/teams/league_teams.h"
#include "store/records/record_file.h"
#include "store/setup/shipped_files.h"
#include "store/state/sides.h"
#include "store/state/state.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"

namespace zephra::generator {
namespace {

namespace fs = std::filesystem;

// Files() reads just the names listed here, so a league file has to be in this list for the round
// trip to cover it.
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
    // The base set-up has to run first. copiedAt_ is already set by then, because members are
    // initialised when the fixture is constructed.
    test::OpenShippedDemoLeague(drive_, copiedAt_);
  }

  // The copies' time, well before the league is opened.
  const fs::file_time_type copiedAt_ = fs::file_time_type::clock::now() - std::chrono::hours(1);

  // Four teams in each of four divisions: the numbers restart at 1, 11, 41 and 51, which makes
  // sixteen.
  std::vector<int> LeagueTeams() const {
    std::vector<int> teams;
    for (int team : {1, 2, 3, 4, 11, 12, 13, 14, 41, 42, 43, 44, 51, 52, 53, 54}) teams.push_back(team);
    return teams;
  }

  // Passes each team through side 1 in turn. SaveTeam is given only the side, so the cursor and
  // SideTeam must name the team before the load.
  void LoadAndSaveEveryTeam() {
    for (int team : LeagueTeams()) {
      store::Cursor().CurrentTeam = team;
      store::Cursor().CurrentSide = 1;
      store::Sides().SideTeam[1] = team;
      loading::LoadTeam(store::Cursor().CurrentTeam, store::Cursor().CurrentSide);
      loading::SaveTeam(store::Cursor().CurrentSide);
    }
  }

  // Maps each file's name to its bytes, so two snapshots can be compared with one equality check.
  std::map<std::string, std::vector<std::uint8_t>> Files() const {
    std::map<std::string, std::vector<std::uint8_t>> files;
    for (const char* name : kLeagueFiles) {
      files[name] = store::RecordFile(store::Folders().LeagueFolder / name, 1).ReadWhole();
    }
    return files;
  }
};

TEST_F(ShippedDemoLeagueTest, OpeningTheLeagueLeavesItsPlayersAlone) {
  const fs::path players = store::Folders().LeagueFolder / store::kPlayerFile;
  // The copies are dated an hour back, so even a write of identical bytes would change this time
  // and fail the test.
  EXPECT_EQ(fs::last_write_time(players), copiedAt_) << "the player file is not written";
  EXPECT_EQ(store::RecordFile(players, 1).ReadWhole(),
            store::RecordFile(zephra::test::ShippedDataFolder() / "leagues" / store::kDemoLeagueName / store::kPlayerFile, 1)
                .ReadWhole());
}

TEST_F(ShippedDemoLeagueTest, EveryTeamLoadsAndSavesBackUnchanged) {
  // The streamed text is evaluated only when the check fails, so front() is not reached while the
  // list is empty.
  EXPECT_TRUE(dialogs_.shown.empty()) << dialogs_.shown.front().text;
  for (int team : LeagueTeams()) EXPECT_EQ(store::Teams(team).InLeague, 1) << team;
  // The first pass gives the league's records their one-time upgrades.
  LoadAndSaveEveryTeam();
  // The snapshot is taken after the first pass, so what is proved is that a second load and save
  // changes nothing more, not that the files still equal the shipped ones.
  const auto settled = Files();
  LoadAndSaveEveryTeam();
  EXPECT_EQ(Files(), settled);

  // Side 2 has not been used by the passes above, so this load shows that the other side fills as
  // well.
  store::Cursor().CurrentTeam = 41;
  store::Cursor().CurrentSide = 2;
  store::Sides().SideTeam[2] = 41;
  loading::LoadTeam(store::Cursor().CurrentTeam, store::Cursor().CurrentSide);
  int teamPlayers = 0;
  for (int slot = 1; slot <= 100; ++slot) teamPlayers += store::IsTeamPlayer(2, slot);
  EXPECT_EQ(teamPlayers, 30);
  EXPECT_FALSE(store::Sides().SidePlayers(2, 1).LastName.Str().empty());
}

TEST_F(ShippedDemoLeagueTest, OpensWithEveryDerivedRatingInPlace) {
  const fs::path playerFile = store::Folders().LeagueFolder / store::kPlayerFile;
  const fs::path shipped = zephra::test::ShippedDataFolder() / "leagues" / store::kDemoLeagueName / store::kPlayerFile;
  EXPECT_EQ(store::RecordFile(playerFile, 1).ReadWhole(), store::RecordFile(shipped, 1).ReadWhole());
  // SetUp has already opened the league once. The time is noted before a second opening, which
  // must leave it as it is.
  const auto writtenAt = fs::last_write_time(playerFile);
  store::OpenLeague();
  EXPECT_EQ(fs::last_write_time(playerFile), writtenAt) << "the league is not re-rated";

  std::vector<store::PlayerRecord> players;
  const int count = store::CountLeaguePlayers();
  store::RecordFile(playerFile, store::kPlayerRecordLength).ReadAll(count, players);
  // That is 492 records. A wrong count ends the test here, before the range checks run over the
  // wrong set of players.
  ASSERT_EQ(count, 16 * 30 + 12) << "the clubs' players and the free agents";
  for (const store::PlayerRecord& p : players) {
    // A rating left at zero fails the lower bound, so these ranges also show that the field was
    // filled in.
    for (std::uint8_t plusHundred : {p.BuntSac, p.BuntHit, p.SBJump}) {
      EXPECT_GE(plusHundred, 100);
      EXPECT_LE(plusHundred, 110);
    }
    EXPECT_GE(p.PitcherType, 100);
    EXPECT_LE(p.PitcherType, 108);
    EXPECT_GE(p.BatterGB, 100);
    EXPECT_LE(p.BatterGB, 104);
  }
}

}  // namespace
}  // namespace zephra::generator
