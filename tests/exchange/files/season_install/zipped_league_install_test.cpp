#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "exchange/files/league_zip/league_zip.h"
#include "exchange/files/season_install/season_install.h"
#include "loading/team_load.h"
#include "narration/startup_tables.h"
#include "platform/libraries/libzip_zip.h"
#include "store/eras_parks/era_table_loader.h"
#include "store/eras_parks/park_loader.h"
#include "store/league/league_tables.h"
#include "store/league/open/league_opening.h"
#include "store/league/schedule/schedule.h"
#include "store/league/teams/league_team_loader.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"
#include "store/records/record_codec.h"
#include "store/records/players/player_record.h"
#include "store/records/record_file.h"
#include "store/setup/data_folders.h"
#include "store/setup/folders_state.h"
#include "store/setup/recent_leagues.h"
#include "store/setup/setup_file.h"
#include "store/setup/setup_state.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"
#include "support/league_lines.h"
#include "support/files/raw_file.h"

// A league zipped with every group of files and installed as a new season
// holds the league it was, and opening it again changes no byte.
namespace zephra::exchange::files {
namespace {

namespace fs = std::filesystem;

// The player file's records with the photo names the install gives left out.
std::string PlayersWithoutPhotos(const fs::path& folder) {
  store::RecordFile file(folder / store::kPlayerFile, store::kPlayerRecordLength);
  std::string bytes;
  for (long n = 1; n <= file.CountRecordsWhole(); ++n) {
    store::PlayerRecord p = file.Read<store::PlayerRecord>(n);
    p.PhotoFile.Set("");
    const std::vector<std::uint8_t> record = store::EncodeRecord(p);
    bytes.append(record.begin(), record.end());
  }
  return bytes;
}

// Every in-league team loaded and saved, as a league's teams are whenever it is used.
void LoadAndSaveEveryTeam() {
  for (int team = 1; team <= store::kMaxTeamNumber; ++team) {
    if (store::Teams(team).InLeague != 1) continue;
    loading::LoadTeam(team, 1);
    loading::SaveTeam(1);
  }
}

class ZippedLeagueInstallTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    test::OpenShippedDemoLeague(drive_);
    platform::InstallZip(&zip_);
    // The program's start-up state (the data tree, the setup, the recent
    // leagues and the name tables), then the league opened in it.
    store::CreateDataFolders();
    store::LoadSetupFile();
    store::LoadRecentLeagues();
    narration::LoadNameTables();
    test::OpenDemoLeagueCopy(drive_);
  }
  void TearDown() override {
    platform::InstallZip(nullptr);
    DataTreeTest::TearDown();
  }

  platform::LibzipZip zip_;
};

TEST_F(ZippedLeagueInstallTest, EveryGroupZippedInstallsIntoANewFolderThatOpensUnchanged) {
  store::LoadSchedule();
  store::League().LeagueRules.AutoplayDisplayChoice = 0;
  store::Setup().ComputerGameMode = 0;
  ASSERT_GT(test::MarkScheduledDay(1), 0);
  test::PlayMarkedGames(88);
  LoadAndSaveEveryTeam();
  const fs::path original = store::Folders().LeagueFolder;
  const int games = store::League().GameScoreCount;
  ASSERT_GT(games, 0);
  const std::string lines = test::LeagueSeasonLines();
  const std::string players = PlayersWithoutPhotos(original);

  LeagueZipChoice choice;
  choice.League = store::Folders().LeagueFolder;
  choice.Folder = folder_.Path();
  choice.NameText = "BBShared";
  choice.Groups.fill(true);
  choice.Games = BuildZipGameList().MarkedGames();
  ASSERT_EQ(static_cast<int>(choice.Games.size()), games);
  ASSERT_TRUE(BeginLeagueZip(talk_, choice));
  const std::map<std::string, std::string> before = test::ReadFolderFiles(original);

  ASSERT_TRUE(InstallSeason(talk_, folder_.Path() / "BBShared.zip", "BBShared"));
  const fs::path installed = store::Folders().LeagueFolder;
  ASSERT_FALSE(fs::equivalent(installed, original));
  EXPECT_EQ(talk_.Said.back().Text.rfind("Season Installed!", 0), 0u) << talk_.Said.back().Text;
  EXPECT_EQ(store::League().GameScoreCount, games);
  EXPECT_TRUE(test::LeagueSeasonLines() == lines);
  EXPECT_TRUE(PlayersWithoutPhotos(installed) == players);
  const std::map<std::string, std::string> after = test::ReadFolderFiles(installed);
  for (int n = 1; n <= games; ++n) EXPECT_TRUE(after.contains("BOX" + std::to_string(n) + ".BOX")) << n;
  for (const auto& [name, bytes] : after) {
    ASSERT_TRUE(before.contains(name)) << name << " was not in the league";
    if (name != store::kPlayerFile) {
      EXPECT_TRUE(before.at(name) == bytes) << name;
    }
  }

  // Opened again as the program opens a league, with every team loaded.
  store::LoadEraTable();
  store::LoadParks();
  store::OpenLeague();
  store::LoadLeagueTeams();
  store::LoadSchedule();
  LoadAndSaveEveryTeam();
  for (const auto& [name, bytes] : test::ReadFolderFiles(installed)) EXPECT_TRUE(after.at(name) == bytes) << name;
}

}  // namespace
}  // namespace zephra::exchange::files
