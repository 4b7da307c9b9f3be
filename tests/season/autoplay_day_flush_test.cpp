#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "season/autoplay/autoplay_run.h"
#include "store/files/file_error.h"
#include "store/files/file_layer.h"
#include "store/league/league_tables.h"
#include "store/league/schedule/schedule.h"
#include "store/basics/random.h"
#include "support/data_tree_test.h"
#include "support/demo_league.h"
#include "support/fixed_clock.h"
#include "support/raw_file.h"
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

// The installed file layer, refusing every write to one file once told to.
class FailingFile : public store::FileLayer {
 public:
  explicit FailingFile(std::string name) : name_(std::move(name)), disk_(store::Files()) {
    store::InstallFileLayer(this);
  }
  ~FailingFile() override { store::InstallFileLayer(nullptr); }
  FailingFile(const FailingFile&) = delete;
  FailingFile& operator=(const FailingFile&) = delete;

  std::optional<std::uint64_t> FileSize(const fs::path& p) override { return disk_.FileSize(p); }
  fs::file_time_type WriteTime(const fs::path& p) override { return disk_.WriteTime(p); }
  store::ReadStatus Read(const fs::path& p, std::uint64_t offset, std::size_t count,
                         std::vector<std::uint8_t>& bytes) override {
    return disk_.Read(p, offset, count, bytes);
  }
  std::unique_ptr<store::FileWriter> OpenForWriting(const fs::path& p) override {
    Check(p);
    return std::make_unique<Writer>(*this, p, disk_.OpenForWriting(p));
  }
  void Replace(const fs::path& p, std::span<const std::uint8_t> bytes) override {
    Check(p);
    disk_.Replace(p, bytes);
  }
  void Remove(const fs::path& p) override { disk_.Remove(p); }
  bool IsFolder(const fs::path& f) override { return disk_.IsFolder(f); }
  void MakeFolder(const fs::path& f) override { disk_.MakeFolder(f); }
  std::vector<std::string> FileNames(const fs::path& f) override { return disk_.FileNames(f); }

  bool failing = false;

 private:
  class Writer : public store::FileWriter {
   public:
    Writer(FailingFile& layer, fs::path path, std::unique_ptr<store::FileWriter> inner)
        : layer_(layer), path_(std::move(path)), inner_(std::move(inner)) {}
    void WriteAt(std::uint64_t offset, std::span<const std::uint8_t> bytes) override {
      layer_.Check(path_);
      inner_->WriteAt(offset, bytes);
    }

   private:
    FailingFile& layer_;
    fs::path path_;
    std::unique_ptr<store::FileWriter> inner_;
  };
  void Check(const fs::path& p) const {
    if (failing && p.filename() == name_) throw store::FileError(p, "The disk is full");
  }
  std::string name_;
  store::FileLayer& disk_;
};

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

// A run's writes are held in memory, but each day's go to the disk once its
// last game is played: a run that stops after day N (the program ended, a
// crash) leaves the disk as a run of days 1..N alone leaves it.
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

// A write that fails when a day's games go to the disk stops the run then,
// after that day's last game, not once the whole run is over.
TEST_F(AutoplayDayFlushTest, ADiskErrorShowsAtTheEndOfItsDay) {
  const test::FixedClock clock(2021, 6, 1);
  OpenOn(drive_, 3 * kGamesADay);
  FailingFile disk("BBPLAYER");
  int markedAtError = -1;
  SetRunCarrier([&] {
    while (MarkedGames() > 2 * kGamesADay && RunStep()) {
    }
    disk.failing = true;
    try {
      while (RunStep()) {
      }
    } catch (const store::FileError&) {
      markedAtError = MarkedGames();
      disk.failing = false;
    }
  });
  StartRun();
  SetRunCarrier({});
  EXPECT_EQ(markedAtError, kGamesADay);
}

}  // namespace
}  // namespace zephra::season
