/*
 * Checks the data of the shipped demo league rather than any algorithm: names, free agents, draft
 * pool and ballparks. The fixture opens the league before each test, and the tests then read the
 * player file or the store's shared tables. Uniqueness is tested by inserting into sets and maps,
 * where a refused insert means a duplicate.
 */
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "store/eras_parks/park_tables.h"
#include "store/league/league_players.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"
#include "store/records/record_file.h"
#include "store/setup/data_folders.h"
#include "store/state/state.h"
#include "store/state/window_flags.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"
#include "support/source_folders.h"
#include "teams/draft/pool/draft_pool.h"
#include "teams/draft/pool/pool_list.h"

namespace zephra::generator {
namespace {

namespace fs = std::filesystem;

constexpr std::array<int, 16> kLeagueTeams = {1, 2, 3, 4, 11, 12, 13, 14, 41, 42, 43, 44, 51, 52, 53, 54};

// The shipped demo league opened as the program opens it: its players tell
// apart on a club, it has a pool to draft from, and each club plays in a
// park of its own.
class ShippedLeagueVarietyTest : public test::DataTreeTest {
 protected:
  // The base set-up has to run first, because drive_ is inherited from it and the league is opened
  // there.
  void SetUp() override {
    DataTreeTest::SetUp();
    test::OpenShippedDemoLeague(drive_);
  }

  // Reads the whole player file afresh on each call and returns it in file order, so the record at
  // index i is player number i + 1.
  static std::vector<store::PlayerRecord> Players() {
    std::vector<store::PlayerRecord> players;
    store::RecordFile(store::Folders().LeagueFolder / store::kPlayerFile, store::kPlayerRecordLength)
        .ReadAll(store::CountLeaguePlayers(), players);
    return players;
  }
};

TEST_F(ShippedLeagueVarietyTest, NoTwoPlayersOfAClubShareALastName) {
  std::map<int, std::multiset<std::string>> lastNames;
  std::set<std::pair<std::string, std::string>> fullNames;
  for (const store::PlayerRecord& p : Players()) {
    // Free agents are grouped here too, under their own team number, so the loop over lastNames
    // holds them to the same rule as a club. A multiset is needed because a plain set would
    // swallow the repeated name.
    lastNames[p.Team].insert(p.LastName.Str());
    EXPECT_TRUE(fullNames.insert({p.FirstName.Str(), p.LastName.Str()}).second)
        << p.FirstName.Str() << " " << p.LastName.Str() << " twice in the league";
  }
  // Indexing the map gives a club without players an empty entry, so it fails here with size 0
  // instead of being passed over.
  for (int team : kLeagueTeams) ASSERT_EQ(lastNames[team].size(), 30u) << team;
  for (const auto& [team, names] : lastNames) {
    for (const std::string& name : names) EXPECT_EQ(names.count(name), 1u) << name << " on team " << team;
  }
}

// A box score or a leader board never shows one last name for two players.
TEST_F(ShippedLeagueVarietyTest, NoTwoPlayersOfTheLeagueShareALastName) {
  std::map<std::string, int> teamOf;
  for (const store::PlayerRecord& p : Players()) {
    // emplace leaves an existing entry alone, so on a clash the message can name both the first
    // holder's team and this player's.
    const auto [named, fresh] = teamOf.emplace(p.LastName.Str(), p.Team);
    EXPECT_TRUE(fresh) << p.LastName.Str() << " on teams " << named->second << " and " << p.Team;
  }
  EXPECT_EQ(teamOf.size(), Players().size());
}

TEST_F(ShippedLeagueVarietyTest, TenOrMoreFreeAgentsStandOffEveryRosterAndMakeTheDraftPool) {
  std::set<int> agents;
  const std::vector<store::PlayerRecord> players = Players();
  for (std::size_t i = 0; i < players.size(); ++i) {
    const store::PlayerRecord& p = players[i];
    if (p.Team != store::kFreeAgentTeam) continue;
    // Record indexes start at 0 and player ids at 1, hence the + 1.
    agents.insert(static_cast<int>(i) + 1);
    EXPECT_EQ(p.PlayerId, static_cast<int>(i) + 1);
    EXPECT_EQ(p.Season, 2019);
    EXPECT_TRUE(p.League == 1 || p.League == 2) << p.League;
    // At-bats and outs pitched are added so that a pitcher who never batted, or a batter who never
    // pitched, still passes on the other figure.
    EXPECT_GT(p.SeasonBatting.AB + p.Pitching[1].Outs, 0) << "a season to judge him by";
  }
  EXPECT_GE(agents.size(), 10u);
  // After every club's players.
  EXPECT_EQ(*agents.begin(), 16 * 30 + 1);
  // Sixteen clubs of 30 fill ids 1 to 480, so the free agents start at 481 and run to the last
  // record of the file.
  EXPECT_EQ(*agents.rbegin(), static_cast<int>(players.size()));
  for (int team : kLeagueTeams) {
    for (int slot = 1; slot <= 100; ++slot) EXPECT_FALSE(agents.contains(store::Teams(team).Roster[slot])) << team;
  }

  // The pool the draft window lists once it is shown.
  teams::ResetPoolList();
  // The flag is shared state: it is raised before the agents are loaded, to match a shown draft
  // window, and lowered again straight after.
  store::SetDraftWindowVisible(true);
  teams::LoadAgents();
  store::SetDraftWindowVisible(false);
  std::set<int> listed;
  const teams::PoolGrid& grid = teams::PoolList().Grid;
  // Players are read from row 1 on; row 0 is left out.
  for (int row = 1; row < static_cast<int>(grid.Rows.size()); ++row) listed.insert(grid.PlayerAt(row));
  // Comparing whole sets catches both a free agent missing from the list and a listed player who
  // belongs to a club.
  EXPECT_EQ(listed, agents) << "the draft lists the free agents, and only them";
}

TEST_F(ShippedLeagueVarietyTest, EveryParkHasWallsAndAPictureOfItsOwn) {
  store::ParkTables& parks = store::Ballparks();
  std::set<std::pair<std::vector<int>, std::vector<int>>> walls;
  std::set<std::string> pictures;
  std::set<std::vector<std::uint8_t>> pictureBytes;
  // Gathers the five distances and five heights into one comparable value. Two parks count as
  // different as soon as one of the ten numbers differs.
  const auto wallsOf = [](const store::ParkRecord& park) {
    std::pair<std::vector<int>, std::vector<int>> w;
    for (int i = 1; i <= 5; ++i) {
      w.first.push_back(park.WallDistances[i]);
      w.second.push_back(park.WallHeights[i]);
    }
    return w;
  };
  // The neutral park goes in first, so a club whose walls merely copy it fails as well.
  walls.insert(wallsOf(parks.Parks[store::kNeutralPark]));
  for (int team : kLeagueTeams) {
    const int number = store::Teams(team).HomePark;
    const store::ParkRecord& park = parks.Parks[number];
    SCOPED_TRACE(park.ParkName.Str());
    EXPECT_TRUE(walls.insert(wallsOf(park)).second) << "walls of their own";
    for (int i = 1; i <= 5; ++i) {
      // Points 1 and 5 are the ends of the wall and may stand 300 to 355 away; the three points
      // between them must stand 355 to 425 away.
      const bool line = i == 1 || i == 5;
      EXPECT_GE(park.WallDistances[i], line ? 300 : 355);
      EXPECT_LE(park.WallDistances[i], line ? 355 : 425);
      EXPECT_GE(park.WallHeights[i], 4);
      EXPECT_LE(park.WallHeights[i], 40);
    }
    // The ranges above meet at 355, so they alone would let an end be as deep as the middle; these
    // two checks demand strictly less.
    EXPECT_LT(park.WallDistances[1], park.WallDistances[3]);
    EXPECT_LT(park.WallDistances[5], park.WallDistances[3]);

    // The picture the game screen shows by day, as the parks hold it once loaded.
    const std::string picture = store::EraPhoto(parks.Parks[number], 0, store::ParkPhotoKind::Day).Str();
    EXPECT_TRUE(pictures.insert(picture).second) << picture;
    const fs::path file = test::ShippedDataFolder() / "pictures" / store::kBallparkFolderName / picture;
    // Stops the test here, since the next step reads the file's contents.
    ASSERT_TRUE(fs::is_regular_file(file)) << file;
    // Compares the bytes as well as the names, so one picture saved under two file names is still
    // caught.
    EXPECT_TRUE(pictureBytes.insert(store::RecordFile(file, 1).ReadWhole()).second) << picture << " drawn alike";
  }
  EXPECT_EQ(pictures.size(), kLeagueTeams.size());
}

}  // namespace
}  // namespace zephra::generator
