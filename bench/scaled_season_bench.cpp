/*
 * Times an autoplayed season and splits out the part spent on files. Each run builds its own
 * league with the clock paused, puts a timing wrapper around the store's file layer, and times
 * only StartRun. The wrapper also keeps the set of files left written, which are afterwards copied
 * plainly to give a yardstick for the file time. The wrapper has to be installed after the disk
 * layer is fetched and taken out before it goes out of scope.
 */
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "support/source_folders.h"
#include "narration/startup_tables.h"
#include "season/autoplay/autoplay_run.h"
#include "store/eras_parks/era_table_loader.h"
#include "store/eras_parks/park_loader.h"
#include "store/files/file_layer.h"
#include "store/league/open/league_opening.h"
#include "store/league/league_tables.h"
#include "store/league/record_book.h"
#include "store/league/teams/league_team_loader.h"
#include "store/league/schedule/schedule.h"
#include "store/basics/random.h"
#include "store/setup/setup_state.h"
#include "store/setup/shipped_files.h"
#include "store/state/state.h"
#include "support/demo_league_tree.h"
#include "support/recording/recording_dialogs.h"
#include "support/season_fidelity.h"
#include "support/fixtures/store_test.h"
#include "support/files/temp_folder.h"

namespace zephra::season {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// The disk, with the time spent inside it summed and the files written noted,
// so the run's file work can be set beside a plain copy of the same files.
class TimedFiles : public store::FileLayer {
 public:
  explicit TimedFiles(store::FileLayer& disk) : disk_(disk) {}
  std::optional<std::uint64_t> FileSize(const fs::path& p) override {
    // The timer is destroyed only after the return value is made, so the whole disk call is
    // counted. The other methods rely on the same order.
    const Timer t(seconds);
    return disk_.FileSize(p);
  }
  fs::file_time_type WriteTime(const fs::path& p) override {
    const Timer t(seconds);
    return disk_.WriteTime(p);
  }
  store::ReadStatus Read(const fs::path& p, std::uint64_t offset, std::size_t count,
                         std::vector<std::uint8_t>& bytes) override {
    const Timer t(seconds);
    return disk_.Read(p, offset, count, bytes);
  }
  store::ReadStatus ReadInto(const fs::path& p, std::uint64_t offset, std::span<std::uint8_t> out,
                             std::size_t& got) override {
    const Timer t(seconds);
    return disk_.ReadInto(p, offset, out, got);
  }
  std::unique_ptr<store::FileWriter> OpenForWriting(const fs::path& p) override {
    const Timer t(seconds);
    written.insert(p);
    // The writer goes on adding to this object's seconds after the call returns, so it must not
    // outlive the wrapper.
    return std::make_unique<TimedWriter>(disk_.OpenForWriting(p), seconds);
  }
  void Replace(const fs::path& p, std::span<const std::uint8_t> bytes) override {
    const Timer t(seconds);
    written.insert(p);
    disk_.Replace(p, bytes);
  }
  void Rename(const fs::path& from, const fs::path& to) override {
    const Timer t(seconds);
    // A file written under a temporary name and then renamed counts once, under its final name.
    written.erase(from);
    written.insert(to);
    disk_.Rename(from, to);
  }
  void Remove(const fs::path& p) override {
    const Timer t(seconds);
    // A removed file is no longer there to copy, so it leaves the set.
    written.erase(p);
    disk_.Remove(p);
  }
  bool IsFolder(const fs::path& f) override {
    const Timer t(seconds);
    return disk_.IsFolder(f);
  }
  void MakeFolder(const fs::path& f) override {
    const Timer t(seconds);
    disk_.MakeFolder(f);
  }
  std::vector<std::string> FileNames(const fs::path& f) override {
    const Timer t(seconds);
    return disk_.FileNames(f);
  }
  std::optional<std::vector<std::string>> FolderNames(const fs::path& f) override {
    const Timer t(seconds);
    return disk_.FolderNames(f);
  }
  std::optional<std::string> FindIgnoringCase(const fs::path& f, std::string_view name) override {
    const Timer t(seconds);
    return disk_.FindIgnoringCase(f, name);
  }

  double seconds = 0;
  // A set, so a file rewritten after every game is still copied only once, in its last state.
  std::set<fs::path> written;

 private:
  // Adds the time between its construction and destruction to the sum it was given, also when the
  // call in between throws.
  class Timer {
   public:
    explicit Timer(double& sum) : sum_(sum), start_(Clock::now()) {}
    ~Timer() { sum_ += std::chrono::duration<double>(Clock::now() - start_).count(); }
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

   private:
    double& sum_;
    Clock::time_point start_;
  };
  // Opening a file is only part of the cost, so the writer handed out is wrapped too and its
  // writes go to the same sum.
  class TimedWriter : public store::FileWriter {
   public:
    TimedWriter(std::unique_ptr<store::FileWriter> inner, double& seconds)
        : inner_(std::move(inner)), seconds_(seconds) {}
    ~TimedWriter() override {
      const Timer t(seconds_);
      // Closed here by hand, while the timer still runs. Left to the member's own destruction, it
      // would close after the timer had stopped.
      inner_.reset();
    }
    TimedWriter(const TimedWriter&) = delete;
    TimedWriter& operator=(const TimedWriter&) = delete;
    void WriteAt(std::uint64_t offset, std::span<const std::uint8_t> bytes) override {
      const Timer t(seconds_);
      inner_->WriteAt(offset, bytes);
    }

   private:
    std::unique_ptr<store::FileWriter> inner_;
    double& seconds_;
  };
  store::FileLayer& disk_;
};

// Copies every file the run wrote into `target` with the plain file copy;
// returns the seconds it took.
double PlainCopySeconds(const std::set<fs::path>& files, const fs::path& target) {
  fs::create_directories(target);
  const Clock::time_point start = Clock::now();
  int n = 0;
  for (const fs::path& file : files) {
    // Skips names in the set that are not ordinary files on disk at this point.
    if (!fs::is_regular_file(file)) continue;
    // The running number keeps files of the same name from different folders apart, as copy_file
    // throws when the target exists. Two files called A become 1A and 2A.
    fs::copy_file(file, target / (std::to_string(++n) + file.filename().string()));
  }
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// The thirty-team demo league's whole season (2,430 games) autoplayed
// without a screen, every league file written as in the program. The league
// is built and opened outside the timing.
void BM_AutoplayThirtyTeamSeason(benchmark::State& state) {
  const test::TempFolder folder;
  long games = 0;
  double fileSeconds = 0;
  double copySeconds = 0;
  int run = 0;
  for (auto _ : state) {
    // Everything up to ResumeTiming is preparation and stays out of the season's time.
    state.PauseTiming();
    test::ResetProgramState();
    test::RecordingDialogs dialogs;
    const fs::path root = folder / ("run" + std::to_string(++run));
    store::Folders().DataRoot = root;
    const fs::path leagueFolder = test::BuildThirtyTeamLeagueTree(root / "Seasons");
    store::Folders().LeagueFolder = leagueFolder;
    store::InstallShippedProgramFiles(zephra::test::ShippedDataFolder() / "program", store::Folders().ProgramFolder);
    // The program's start-up tables: without them the record-book checks
    // and the play-by-play find no names and skip their work. Their read of
    // the setup takes the data root from the user's drive marker: the run's
    // is put back, so the all-time record book is written here too.
    narration::LoadNameTables();
    narration::LoadPlayPhrases();
    narration::LoadStatNames();
    store::Folders().DataRoot = root;
    store::Folders().LeagueFolder = leagueFolder;
    // Fetches the current layer before the wrapper is installed; the other way round, the wrapper
    // would forward to itself.
    TimedFiles files(store::Files());
    store::InstallFileLayer(&files);
    store::LoadEraTable();
    store::LoadParks();
    store::OpenLeague();
    store::LoadLeagueTeams();
    store::LoadRecordBook();
    store::LoadSchedule();
    const store::LeagueTables& league = store::League();
    // The number of games marked is what the games/s counter takes as played.
    const int marked = test::MarkComputerGames(league.ScheduleCount);
    // The same seed for each run, so that runs draw the same random numbers.
    store::SeedRandom(1);
    // Opening the league went through the wrapper too, so its time and files are cleared to leave
    // only the season's.
    files.seconds = 0;
    files.written.clear();
    state.ResumeTiming();
    StartRun();
    state.PauseTiming();
    // Takes the wrapper out before the local object is destroyed, and keeps the clean-up below out
    // of its sum.
    store::InstallFileLayer(nullptr);
    games += marked;
    fileSeconds += files.seconds;
    // Has to come before the run's folder is removed, as it reads the season's files and copies
    // them into that same folder.
    copySeconds += PlainCopySeconds(files.written, root / "copy");
    fs::remove_all(root);
    state.ResumeTiming();
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["games/s"] = benchmark::Counter(static_cast<double>(games), benchmark::Counter::kIsRate);
  // On Linux ru_maxrss is in kilobytes, so 524,288 shows as 512. It is the peak of the whole
  // process, the league's building included.
  state.counters["peak MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
  // The two sums cover all iterations; with the single one set below they are the figures of one
  // season.
  state.counters["file layer s"] = fileSeconds;
  state.counters["plain copy s"] = copySeconds;
  test::ResetProgramState();
}
BENCHMARK(BM_AutoplayThirtyTeamSeason)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace zephra::season
