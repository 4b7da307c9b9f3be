#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "season/autoplay/autoplay_run.h"
#include "season/autoplay/played_box_check.h"
#include "season/game_selection.h"
#include "store/league/league_tables.h"
#include "store/league/schedule/schedule.h"
#include "store/league/teams/league_teams.h"
#include "store/basics/random.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"
#include "support/files/failing_disk.h"
#include "support/fixed_clock.h"
#include "support/files/raw_file.h"
#include "support/season_fidelity.h"

namespace zephra::season {
namespace {

namespace fs = std::filesystem;

// The demo league's first days hold this many games each.
constexpr int kGamesADay = 8;
constexpr std::uint64_t kSeed = 77;

// Every file under `root` by its path from there, with its bytes.
std::map<std::string, std::string> Tree(const fs::path& root) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (entry.is_regular_file()) files[fs::relative(entry.path(), root).generic_string()] = test::ReadRaw(entry.path());
  }
  return files;
}

int MarkedGames() {
  int marked = 0;
  for (int n = 1; n <= store::League().ScheduleCount; ++n) marked += store::HasStatus(store::League().Schedule[n], 'N');
  return marked;
}

class AutoplayDayFlushTest : public test::DataTreeTest {
 protected:
  // The demo league fresh on its own drive, the first `games` games marked.
  void OpenOn(const fs::path& drive, int games) {
    setenv("ZEPHRA_ROOT", drive.c_str(), 1);
    test::ResetProgramState();
    test::OpenShippedDemoLeague(drive, fs::file_time_type{});
    store::LoadSchedule();
    ASSERT_EQ(test::MarkComputerGames(games), games);
    store::SeedRandom(kSeed);
  }
};

// A run's writes are held in memory, but each game's go to the disk once it
// is played: a run that stops after day N (the program ended, a crash)
// leaves the disk as a run of days 1..N alone leaves it.
TEST_F(AutoplayDayFlushTest, ARunStoppedAfterADayKeepsEveryWholeDay) {
  const test::FixedClock clock(2021, 6, 1);
  const int days = 2;
  const fs::path reference = folder_.Path() / "reference";
  OpenOn(reference, days * kGamesADay);
  StartRun();
  ASSERT_EQ(MarkedGames(), 0);
  const auto expected = Tree(reference / "oqsports-data" / "baseball");

  // The same days within a longer run: the disk as it stands once the last
  // of them is played, while the run still holds the league.
  OpenOn(drive_, (days + 1) * kGamesADay);
  std::map<std::string, std::string> onDisk;
  SetRunCarrier([&] {
    while (MarkedGames() > kGamesADay && RunStep()) {
    }
    onDisk = Tree(DataRoot());
  });
  StartRun();
  SetRunCarrier({});
  ASSERT_EQ(MarkedGames(), kGamesADay);
  ASSERT_EQ(onDisk.size(), expected.size());
  for (const auto& [name, bytes] : expected) {
    const auto found = onDisk.find(name);
    if (found == onDisk.end()) {
      ADD_FAILURE() << name << " is missing";
    } else {
      EXPECT_TRUE(found->second == bytes) << name << " differs";
    }
  }
}

// Each team's wins and losses as its record holds them.
std::map<int, std::pair<int, int>> Standings() {
  std::map<int, std::pair<int, int>> standings;
  for (int t : store::kTeamNumbers) {
    if (store::Teams(t).InLeague == 1) standings[t] = {store::Teams(t).Wins, store::Teams(t).Losses};
  }
  return standings;
}

std::vector<int> MarkedGameNumbers() {
  std::vector<int> games;
  for (int n = 1; n <= store::League().ScheduleCount; ++n) {
    if (store::HasStatus(store::League().Schedule[n], 'N')) games.push_back(n);
  }
  return games;
}

// A write failing as game `failing` of a day goes to the disk (which is
// full from then on) stops the run at that game: the games before it stay
// posted, it and the rest of the day are not played, the disk holds what
// it held before that game, and the run says which game stopped and why.
// At every game of the day, the league opened again agrees with itself:
// the standings are those of the posted games, and each game played has
// its box file.
TEST_F(AutoplayDayFlushTest, AWriteFailingAtAnyGameOfADayStopsTheRunAtThatGame) {
  const test::FixedClock clock(2021, 6, 1);
  for (int failing = 1; failing <= kGamesADay; ++failing) {
    SCOPED_TRACE("a write fails at game " + std::to_string(failing) + " of the day");
    const fs::path drive = folder_.Path() / ("failing at " + std::to_string(failing));
    const fs::path root = drive / "oqsports-data" / "baseball";
    OpenOn(drive, kGamesADay);
    const std::vector<int> day = MarkedGameNumbers();
    const auto opened = Standings();
    dialogs_.shown.clear();
    int stopped = 0;
    std::map<std::string, std::string> beforeIt;
    {
      test::FailingDisk disk(std::numeric_limits<std::size_t>::max(), test::FailingDisk::Mode::Full);
      const auto fail = [&] {
        beforeIt = Tree(root);
        stopped = NextMarkedGame();
        // The record of what the game's save changes goes in; the next
        // write that needs room fails.
        disk.FailFrom(2);
      };
      if (failing == 1) fail();
      SetRunCarrier([&] {
        while (stopped == 0 && MarkedGames() > kGamesADay - (failing - 1) && RunStep()) {
        }
        if (stopped == 0) fail();
        while (RunStep()) {
        }
      });
      StartRun();
      SetRunCarrier({});
      EXPECT_TRUE(disk.Failed());
    }
    ASSERT_NE(stopped, 0);
    bool told = false;
    for (const auto& shown : dialogs_.shown) {
      told = told || (shown.text.find(ScheduledGameName(stopped) + " could not be saved: ") == 0 &&
                      shown.text.find("No space left on device") != std::string::npos &&
                      shown.text.find("The run of scheduled games ends.") != std::string::npos);
      EXPECT_NE(shown.text, "All requested games have been played.");
    }
    EXPECT_TRUE(told) << (dialogs_.shown.empty() ? std::string("nothing told") : dialogs_.shown.back().text);
    EXPECT_FALSE(store::HasStatus(store::League().Schedule[stopped], 'P'));

    const auto after = Tree(root);
    EXPECT_EQ(after.size(), beforeIt.size());
    for (const auto& [name, bytes] : beforeIt) {
      const auto found = after.find(name);
      if (found == after.end()) {
        ADD_FAILURE() << name << " is gone";
      } else {
        EXPECT_TRUE(found->second == bytes) << name << " changed";
      }
    }

    test::ResetProgramState();
    test::OpenDemoLeagueCopy(drive);
    store::LoadSchedule();
    std::map<int, std::pair<int, int>> expected = opened;
    int played = 0;
    for (int n : day) {
      const store::ScheduleRecord& g = store::League().Schedule[n];
      if (!store::HasStatus(g, 'P')) continue;
      ++played;
      const bool homeWon = g.Runs[2] > g.Runs[1];
      ++(homeWon ? expected[g.HomeTeam].first : expected[g.VisitorTeam].first);
      ++(homeWon ? expected[g.VisitorTeam].second : expected[g.HomeTeam].second);
    }
    EXPECT_EQ(played, failing - 1);
    EXPECT_FALSE(store::HasStatus(store::League().Schedule[stopped], 'P'));
    EXPECT_EQ(Standings(), expected);
    EXPECT_TRUE(PlayedGamesWithoutBox().empty());
  }
}

}  // namespace
}  // namespace zephra::season
