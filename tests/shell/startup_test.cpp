#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "support/source_folders.h"
#include "exchange/files/packages/user_packages.h"
#include "exchange/files/season_install/season_install.h"
#include "exchange/files/staging/staging_folders.h"
#include "platform/files/zip.h"
#include "platform/libraries/libzip_zip.h"
#include "platform/talk.h"
#include "platform/files/process_lock.h"
#include "shell/data_root_hold.h"
#include "shell/run_state_marker.h"
#include "shell/startup.h"
#include "narration/state.h"
#include "ratings/state.h"
#include "store/eras_parks/era_tables.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/eras_parks/park_tables.h"
#include "store/setup/setup_state.h"
#include "support/fixtures/data_tree_test.h"
#include "support/files/raw_file.h"
#include "support/files/zip_writer.h"

namespace zephra::shell {
namespace {

namespace fs = std::filesystem;

class StartupTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    ratings::ResetRatingsState();
    setenv("ZEPHRA_SHIPPED_DATA", zephra::test::ShippedDataFolder().c_str(), 1);
  }
  void TearDown() override {
    ReleaseDataRoot();
    unsetenv("ZEPHRA_SHIPPED_DATA");
    DataTreeTest::TearDown();
  }

  fs::path DemoFolder() const { return DataRoot() / "Seasons" / "Demo League"; }
};

TEST_F(StartupTest, AFirstStartOpensTheDemoLeague) {
  RunStartup();
  EXPECT_TRUE(dialogs_.shown.empty()) << dialogs_.shown.front().text;
  EXPECT_EQ(ActiveLeagueName(), "Demo League");
  EXPECT_TRUE(fs::exists(DemoFolder() / "BBPLAYER"));
  EXPECT_EQ(store::Teams(1).City.Str(), "Harbor City");
  EXPECT_EQ(store::Teams(54).InLeague, 1);
  EXPECT_EQ(store::Ballparks().Parks[2].ParkName.Str(), "Lighthouse Field");
  // Each park's picture, and the stock one a park without its own shows.
  for (const char* picture : {"StockPark.jpg", "Park2.jpg"}) {
    EXPECT_GT(fs::file_size(DataRoot() / "Ballparks" / picture), 1000u) << picture;
  }
  // The shipped era table carries the real league averages.
  EXPECT_DOUBLE_EQ(store::EraTable(2, 1927).LeagueAverage, 0.285);
  EXPECT_NEAR(store::EraTable(2, 1927).HomeRunRate, 1000.0 * 439 / 42117, 1e-9);
  // The seasons' run weights are filled before the league opens.
  EXPECT_EQ(ratings::RunWeights().SeasonRunWeights(ratings::kHomeRunWeight, 2003), 2.0);
  // The vocabulary loads in order: positions before the names built on them.
  EXPECT_EQ(fs::file_size(drive_ / "program" / "BasePbp.BBp"), 200000u);
  EXPECT_EQ(narration::Phrases().Table.Text(4, 2), "towards second");
  EXPECT_EQ(narration::Names().StatColumnNames[310], "Games/P");
  EXPECT_EQ(store::Setup().ReportLayoutNames[4].Str(), "Fielding: P");
}

TEST_F(StartupTest, ALaterStartKeepsTheUsersFiles) {
  RunStartup();
  // A file the user emptied is the user's, not a missing one.
  std::ofstream(drive_ / "program" / "ParkLayouts", std::ios::trunc);
  std::ofstream(DataRoot() / "Ballparks" / "Park2.jpg", std::ios::trunc) << "the user's own";
  store::ResetStoreState();
  RunStartup();
  EXPECT_EQ(ActiveLeagueName(), "Demo League");
  EXPECT_EQ(fs::file_size(drive_ / "program" / "ParkLayouts"), 0u);
  EXPECT_EQ(fs::file_size(DataRoot() / "Ballparks" / "Park2.jpg"), 14u);
}

// Another running copy plays the data root: this start says so and writes
// nothing, neither the marker nor a file of the data root.
TEST_F(StartupTest, AStartOnADataRootAnotherCopyHoldsTouchesNothing) {
  RunStartup();
  const std::string players = test::ReadRaw(DemoFolder() / "BBPLAYER");
  ReleaseDataRoot();
  const platform::ProcessLock otherCopy(DataRoot() / kDataInUseFile);
  ASSERT_EQ(otherCopy.State(), platform::LockState::Held);
  fs::remove(RunStateMarkerPath());
  fs::remove_all(DataRoot() / "Sounds");
  store::ResetStoreState();
  dialogs_.shown.clear();

  EXPECT_FALSE(RunStartup());
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_EQ(dialogs_.shown[0].title, "Data Folder");
  EXPECT_EQ(dialogs_.shown[0].text, DataInUseMessage(DataRoot()));
  EXPECT_NE(dialogs_.shown[0].text.find("in use by another running copy"), std::string::npos);
  EXPECT_FALSE(fs::exists(RunStateMarkerPath()));
  EXPECT_FALSE(fs::exists(DataRoot() / "Sounds"));
  EXPECT_EQ(ActiveLeagueName(), "");
  EXPECT_EQ(test::ReadRaw(DemoFolder() / "BBPLAYER"), players);
}

// The first copy is a process of its own, killed at the end as a crash
// would end it.
TEST_F(StartupTest, ASecondCopyEndsWhileTheFirstRunsAndAKilledOneLeavesNoLock) {
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t first = fork();
  ASSERT_GE(first, 0);
  if (first == 0) {
    const char started = RunStartup() ? 'S' : 'x';
    if (write(ready[1], &started, 1) != 1) _exit(1);
    for (;;) pause();
  }
  close(ready[1]);
  char started = 0;
  EXPECT_EQ(read(ready[0], &started, 1), 1);
  close(ready[0]);
  EXPECT_EQ(started, 'S');
  EXPECT_FALSE(RunStartup());
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_EQ(dialogs_.shown[0].text, DataInUseMessage(DataRoot()));
  kill(first, SIGKILL);
  waitpid(first, nullptr, 0);
  store::ResetStoreState();
  EXPECT_TRUE(RunStartup());
  EXPECT_EQ(ActiveLeagueName(), "Demo League");
}

TEST_F(StartupTest, ARunningCopyHoldsItsDataRootUntilItEnds) {
  EXPECT_TRUE(RunStartup());
  EXPECT_EQ(platform::ProcessLock(DataRoot() / kDataInUseFile).State(), platform::LockState::InUse);
  // The same run starting over keeps its hold.
  store::ResetStoreState();
  EXPECT_TRUE(RunStartup());
  ReleaseDataRoot();
  EXPECT_EQ(platform::ProcessLock(DataRoot() / kDataInUseFile).State(), platform::LockState::Held);
}

// An install the program was killed in the middle of left the package
// unpacked in the program's staging area, as a package install leaves its
// own there: the next start clears them, and the new league's folder was
// never made. Folders of the user's named as the program once named its
// staging folders stay, and so does the box file of a game in progress.
TEST_F(StartupTest, AStartClearsWhatAKilledInstallLeftAndKeepsTheGamesBoxFile) {
  RunStartup();
  const fs::path box = DemoFolder() / "BoxTemp.Box";
  test::WriteRaw(box, "the box of the game in progress");
  std::vector<fs::path> leagueFiles;
  for (const auto& entry : fs::directory_iterator(DemoFolder())) {
    if (entry.is_regular_file()) leagueFiles.push_back(entry.path());
  }
  platform::LibzipZip zip;
  platform::InstallZip(&zip);
  const fs::path package = folder_.Path() / "BB2025.zip";
  ASSERT_TRUE(zip.ZipFiles(package, leagueFiles));
  const pid_t install = fork();
  ASSERT_GE(install, 0);
  if (install == 0) {
    platform::ScriptedTalk talk;
    exchange::files::InstallSeason(talk, package, "BB2025", [](bool on) {
      if (on) raise(SIGKILL);
    });
    _exit(0);
  }
  int status = 0;
  waitpid(install, &status, 0);
  platform::InstallZip(nullptr);
  ASSERT_TRUE(WIFSIGNALED(status));
  const fs::path staging = exchange::files::StagingArea();
  ASSERT_TRUE(fs::exists(staging / "season" / "BBPLAYER")) << "killed with the package unpacked";
  test::WriteRaw(staging / "package-0" / "Cheer.wav", "sound");
  const std::vector<fs::path> usersOwn = {DataRoot() / "Sounds" / ".zephra-install-0" / "Mine.wav",
                                          DataRoot() / "PlayerPhotos" / "Demo League" / ".zephra-install-1" / "Me.jpg",
                                          DataRoot() / "Sounds" / ".zephra-install-mine" / "Mine.wav"};
  for (const fs::path& file : usersOwn) test::WriteRaw(file, "mine");
  store::ResetStoreState();
  dialogs_.shown.clear();

  EXPECT_TRUE(RunStartup());
  EXPECT_FALSE(fs::exists(staging));
  EXPECT_FALSE(fs::exists(DataRoot() / "Seasons" / "BB2025")) << "no league folder of the install cut short";
  for (const fs::path& file : usersOwn) EXPECT_EQ(test::ReadRaw(file), "mine") << file;
  EXPECT_EQ(test::ReadRaw(box), "the box of the game in progress");
  EXPECT_EQ(ActiveLeagueName(), "Demo League");
  EXPECT_TRUE(dialogs_.shown.empty()) << dialogs_.shown.front().text;
}

// A logo package install killed part way: at the question nothing has
// moved, so the next start says nothing and the user's logo stays; killed
// while its files move, the next start moves the rest where they belong
// and names the package it finished.
TEST_F(StartupTest, ThePackageInstallAKilledRunCutShortIsFinishedAndNamedAtTheNextStart) {
  struct KilledAtTheQuestion : platform::ScriptedTalk {
    bool YesNo(std::string_view, std::string_view) override {
      raise(SIGKILL);
      return false;
    }
  };
  const struct {
    const char* name;
    int movesBeforeKill;  // -1: killed at the question
    const char* told;
  } cases[] = {
      {"at the question", -1, ""},
      {"after four files", 4,
       "Installing these user zip files was cut short when Zephra last ran. The rest of each is installed now:\n"
       "Baseball-Logos-Big.zip: 16 more files"},
  };
  constexpr int kLogos = 20;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RunStartup();
    const fs::path logos = DataRoot() / "TeamLogos";
    for (const auto& entry : fs::directory_iterator(logos)) {
      if (entry.path().filename().string().starts_with("Club")) fs::remove(entry.path());
    }
    test::WriteRaw(logos / "Club00.jpg", "mine");
    std::vector<test::ZipEntry> entries;
    for (int n = 0; n < kLogos; ++n) {
      const std::string name = std::string("Club") + (n < 10 ? "0" : "") + std::to_string(n) + ".jpg";
      entries.push_back({name, "logo " + std::to_string(n)});
    }
    test::WriteZip(folder_.Path() / "Baseball-Logos-Big.zip", entries);
    const pid_t install = fork();
    ASSERT_GE(install, 0);
    if (install == 0) {
      platform::LibzipZip zip;
      platform::InstallZip(&zip);
      KilledAtTheQuestion killedAsked;
      platform::ScriptedTalk answered;
      answered.Answers = {true};
      platform::Talk& talk = c.movesBeforeKill < 0 ? static_cast<platform::Talk&>(killedAsked) : answered;
      int moves = 0;
      exchange::files::InstallPackages(talk, folder_.Path(), {"Baseball-Logos-Big.zip"}, [&] {
        if (moves++ == c.movesBeforeKill) raise(SIGKILL);
      });
      _exit(0);
    }
    int status = 0;
    waitpid(install, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    int installed = 0;
    for (const auto& entry : fs::directory_iterator(logos)) {
      installed += test::ReadRaw(entry.path()).starts_with("logo ") ? 1 : 0;
    }
    ASSERT_EQ(installed, std::max(c.movesBeforeKill, 0)) << "killed part way";
    store::ResetStoreState();
    dialogs_.shown.clear();

    EXPECT_TRUE(RunStartup());
    EXPECT_FALSE(fs::exists(exchange::files::StagingArea()));
    if (c.movesBeforeKill < 0) {
      EXPECT_EQ(test::ReadRaw(logos / "Club00.jpg"), "mine");
      EXPECT_FALSE(fs::exists(logos / "Club19.jpg"));
      EXPECT_TRUE(dialogs_.shown.empty()) << dialogs_.shown.front().text;
    } else {
      for (int n = 0; n < kLogos; ++n) {
        const std::string name = std::string("Club") + (n < 10 ? "0" : "") + std::to_string(n) + ".jpg";
        EXPECT_EQ(test::ReadRaw(logos / name), "logo " + std::to_string(n)) << name;
      }
      ASSERT_EQ(dialogs_.shown.size(), 1u);
      EXPECT_EQ(dialogs_.shown[0].text, c.told);
      EXPECT_EQ(dialogs_.shown[0].title, "Install User Zip Files");
    }
    EXPECT_EQ(ActiveLeagueName(), "Demo League");
    ReleaseDataRoot();
    store::ResetStoreState();
  }
}

}  // namespace
}  // namespace zephra::shell
