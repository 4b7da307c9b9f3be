#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/state.h"
#include "loading/team_load.h"
#include "narration/startup_tables.h"
#include "platform/files/folders.h"
#include "season/autoplay/autoplay_run.h"
#include "season/autoplay/game_marking.h"
#include "season/autoplay/unattended_game.h"
#include "manager/lineups/starting_lineups.h"
#include "shell/play_menu/team_choice.h"
#include "store/state/cursors.h"
#include "store/files/file_error.h"
#include "store/files/file_error_report.h"
#include "store/files/file_layer.h"
#include "store/files/file_names.h"
#include "store/league/open/league_file_check.h"
#include "store/league/league_tables.h"
#include "store/league/record_book.h"
#include "store/files/read_only_folder.h"
#include "store/basics/random.h"
#include "store/records/players/player_record.h"
#include "store/records/league/game_score_record.h"
#include "store/records/league/schedule_record.h"
#include "store/records/record_file.h"
#include "store/records/teams/team_record.h"
#include "store/setup/data_folders.h"
#include "store/state/sides.h"
#include "support/deadline.h"
#include "support/files/failing_disk.h"
#include "support/fixed_clock.h"
#include "support/files/unwritable_file.h"
#include "support/demo_league.h"
#include "tiny_season_test.h"

namespace zephra::season {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

constexpr std::chrono::seconds kLongestStep{120};

// Garbled: control bytes over the name of the first league team (Teamdata)
// or of its first rostered player (BBPLAYER), the file's length unchanged.
enum class Damage { Cut, RandomStart, Replaced, Missing, Unwritable, Garbled };

struct Case {
  const char* file;
  Damage damage;
  std::size_t bytes;  // the length cut to, or of the random bytes
};

// The damage found by hand, one file at a time.
const Case kCases[] = {
    {"BBPLAYER", Damage::Cut, 1000},
    {"BBPLAYER", Damage::RandomStart, 4096},
    {"BBPLAYER", Damage::Missing, 0},
    {"BBRULES", Damage::Replaced, 10},
    {"Teamdata", Damage::Cut, 30000},
    {"Teamdata", Damage::Missing, 0},
    {"SKED.SKD", Damage::Cut, 100},
    {"BBPLAYER2", Damage::Cut, 7000},
    {"BBPLAYER", Damage::Garbled, 3},
    {"Teamdata", Damage::Garbled, 3},
    {"BBManager", Damage::Unwritable, 0},
    {"Teamdata", Damage::Unwritable, 0},
    {"BBPLAYER", Damage::Unwritable, 0},
};

std::string Describe(const Case& c) {
  static const char* const kNames[] = {"cut", "random start", "replaced", "missing", "unwritable", "garbled"};
  return std::string(c.file) + " " + kNames[static_cast<int>(c.damage)];
}

Bytes RandomBytes(std::size_t count) {
  Bytes bytes(count);
  for (std::uint8_t& b : bytes) b = static_cast<std::uint8_t>(store::RandomInt(256));
  return bytes;
}

void Write(const fs::path& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

Bytes ReadDisk(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

std::map<std::string, Bytes> FolderBytes(const fs::path& folder) {
  std::map<std::string, Bytes> files;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    if (entry.is_regular_file()) files[entry.path().filename().string()] = ReadDisk(entry.path());
  }
  return files;
}

// The files of the league folder and the record books a league's games
// write outside it, beside the league folders and in the data root, by path.
std::map<std::string, Bytes> LeagueAndAboveBytes(const fs::path& league) {
  std::map<std::string, Bytes> files;
  for (const auto& [name, bytes] : FolderBytes(league)) files[(league / name).string()] = bytes;
  for (const fs::path& book : {league.parent_path() / store::kRecordBookFile, store::Folders().DataRoot / store::kRecordBookFile}) {
    if (fs::exists(book)) files[book.string()] = ReadDisk(book);
  }
  return files;
}

class DamagedLeagueTest : public test::TinySeasonTest {
 protected:
  // The league is opened by each test, after its damage.
  void SetUp() override {
    TinyLeagueTest::SetUp();
    narration::LoadNameTables();
  }

  void DoDamage(const Case& c) {
    const fs::path path = leagueFolder_ / c.file;
    ASSERT_TRUE(fs::exists(path)) << c.file;
    Bytes bytes = ReadDisk(path);
    switch (c.damage) {
      case Damage::Cut:
        ASSERT_LT(c.bytes, bytes.size());
        bytes.resize(c.bytes);
        Write(path, bytes);
        break;
      case Damage::RandomStart: {
        const Bytes noise = RandomBytes(c.bytes);
        std::copy(noise.begin(), noise.end(), bytes.begin());
        Write(path, bytes);
        break;
      }
      case Damage::Replaced:
        Write(path, RandomBytes(c.bytes));
        break;
      case Damage::Missing:
        fs::remove(path);
        break;
      case Damage::Unwritable:
        break;
      case Damage::Garbled: {
        const std::size_t at = GarbledOffset(c.file);
        ASSERT_LT(at + c.bytes, bytes.size());
        std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>(at), c.bytes, std::uint8_t{7});
        Write(path, bytes);
        break;
      }
    }
  }

  // Where the first league team's name, or its first player's, starts.
  std::size_t GarbledOffset(std::string_view file) const {
    std::vector<store::TeamRecord> teams;
    store::RecordFile(leagueFolder_ / store::kTeamFile, store::kTeamRecordLength).ReadAll(240, teams);
    for (std::size_t t = 0; t < teams.size(); ++t) {
      if (teams[t].InLeague != 1) continue;
      if (file == store::kTeamFile) return t * store::kTeamRecordLength;
      for (int slot = 1; slot <= 100; ++slot) {
        const int player = teams[t].Roster[slot];
        if (player > 0) return static_cast<std::size_t>(player - 1) * store::kPlayerRecordLength;
      }
    }
    ADD_FAILURE() << "no league team with a player";
    return 0;
  }

  bool Told(const std::string& text) const {
    for (const auto& shown : dialogs_.shown) {
      if (shown.text.find(text) != std::string::npos) return true;
    }
    return false;
  }

  std::string AllTold() const {
    std::string all;
    for (const auto& shown : dialogs_.shown) all += "[" + shown.title + "] " + shown.text + "\n";
    return all;
  }

  // The roster window's "Ok" of the first league team: loaded and saved.
  static void SaveFirstRoster(int team) {
    store::Cursor().CurrentSide = 1;
    store::Cursor().CurrentTeam = team;
    store::Sides().SideTeam[1] = team;
    loading::LoadTeam(store::Cursor().CurrentTeam, store::Cursor().CurrentSide);
    loading::SaveTeam(store::Cursor().CurrentSide);
  }

  // "Play Day" on the schedule's first date, every game unattended.
  void PlayFirstDay() {
    const int first = FirstDate();
    MarkPlayDay(PlayDayChoice::Day, first / 100, first % 100);
    StartRun();
  }

  // An exhibition between the first two league teams through the team
  // choice, played between computer managers when it is not refused.
  static void PlayExhibition() {
    shell::ActivateTeamChoice(false);
    if (shell::TeamChoice().SideTeamChoices[1].size() < 2) return;
    if (!shell::PickTeam(1, 0) || !shell::PickTeam(2, 1)) return;
    if (!shell::PlayChosenGame(true, -1)) return;
    game::GameState& g = game::Game();
    g.SideManagerType[1] = g.SideManagerType[2] = game::ManagerType::Computer;
    g.PlayWithoutScreen = true;
    manager::SetGameLineups();
    MarkStartersPositions();
    PlayToTheEnd();
  }
};

// Each step runs as a user would meet it, with a file error caught where
// the window or the run would catch it.
template <class Step>
void AtTheBoundary(Step step) {
  const test::Deadline deadline(kLongestStep);
  try {
    step();
  } catch (const store::FileError& failure) {
    store::ShowFileError(failure, "File Error");
  }
}

TEST_F(DamagedLeagueTest, ADamagedFileIsNamedAndNoOtherFileChanges) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(Describe(c));
    test::ResetProgramState();
    store::Folders().DataRoot = DataRoot();
    narration::LoadNameTables();
    store::SeedRandom(7);
    dialogs_.shown.clear();
    fs::remove_all(leagueFolder_);
    test::BuildDemoLeagueTree(folder_.Path() / "program", leagueFolder_, shape_);
    DoDamage(c);
    std::map<std::string, Bytes> before = LeagueAndAboveBytes(leagueFolder_);
    std::unique_ptr<test::UnwritableFile> unwritable;
    if (c.damage == Damage::Unwritable) unwritable = std::make_unique<test::UnwritableFile>(c.file);

    AtTheBoundary([this] { OpenTinyLeague(); });
    // A league whose files read well may be repaired as it opens; past
    // that, a save that meets the unwritable file changes nothing.
    if (c.damage == Damage::Unwritable) before = LeagueAndAboveBytes(leagueFolder_);
    const std::vector<int> teams = LeagueTeams();
    // A file the user may not write is found at the open too, and the
    // league opens read-only.
    EXPECT_TRUE(Told(std::string(c.file))) << AllTold();
    EXPECT_EQ(dialogs_.shown.size(), 1u) << "the damage is told once\n" << AllTold();
    if (!teams.empty()) AtTheBoundary([&] { SaveFirstRoster(teams.front()); });
    if (c.damage == Damage::Unwritable) {
      EXPECT_FALSE(Told("could not be loaded")) << "the roster can be looked at\n" << AllTold();
      EXPECT_EQ(dialogs_.shown.size(), 1u) << AllTold();
    }
    AtTheBoundary([this] { PlayFirstDay(); });
    EXPECT_FALSE(game::Game().GameInProgress);
    if (Told("not played") || Told("stopped before its end") || Told("Could not")) {
      EXPECT_FALSE(Told("All requested games have been played.")) << AllTold();
    }
    AtTheBoundary([] { PlayExhibition(); });
    EXPECT_TRUE(Told(std::string(c.file))) << AllTold();
    unwritable.reset();
    store::EndReadOnlyFolder();

    // A damaged league is read-only: not one of its files changes, nor the
    // record books outside its folder. Where a file cannot be written, no
    // save that met it left a file changed.
    const std::map<std::string, Bytes> after = LeagueAndAboveBytes(leagueFolder_);
    for (const auto& [name, bytes] : before) {
      const auto found = after.find(name);
      ASSERT_NE(found, after.end()) << name << " is gone";
      EXPECT_TRUE(found->second == bytes) << name << " changed";
    }
    if (c.damage != Damage::Unwritable) {
      EXPECT_EQ(after.size(), before.size()) << "no file is made";
    }
  }
}

}  // namespace
}  // namespace zephra::season

namespace zephra::season {
namespace {

// A league the program wrote itself passes the check at its open: freshly
// built, and again after every game of its season was played.
TEST_F(DamagedLeagueTest, ALeagueThisProgramWroteOpensWithNoMessage) {
  OpenTinyLeague();
  EXPECT_TRUE(dialogs_.shown.empty()) << AllTold();
  MarkPlayDay(PlayDayChoice::AllGames, 4, 1);
  {
    const test::Deadline deadline(std::chrono::seconds{300});
    StartRun();
  }
  ASSERT_TRUE(Told("All requested games have been played.")) << AllTold();
  EXPECT_EQ(store::LeagueRecordFilesProblem(leagueFolder_), "");
  EXPECT_EQ(store::ScheduleFileProblem(leagueFolder_, store::League().ScheduleFileName), "");
  dialogs_.shown.clear();
  test::ResetProgramState();
  store::Folders().DataRoot = DataRoot();
  store::Folders().ProgramFolder = folder_.Path() / "program";
  OpenTinyLeague();
  EXPECT_TRUE(dialogs_.shown.empty()) << AllTold();
  EXPECT_FALSE(store::KeptReadOnly(leagueFolder_));
}

TEST_F(DamagedLeagueTest, TheShippedDemoLeagueOpensWithNoMessage) {
  test::OpenShippedDemoLeague(drive_);
  EXPECT_TRUE(dialogs_.shown.empty()) << AllTold();
  EXPECT_FALSE(store::KeptReadOnly(store::Folders().LeagueFolder));
  EXPECT_EQ(store::LeagueRecordFilesProblem(store::Folders().LeagueFolder), "");
}

}  // namespace
}  // namespace zephra::season

namespace zephra::season {
namespace {

class InterruptedPostingTest : public DamagedLeagueTest {
 protected:
  // A fresh tiny league, opened; its files as the day's run finds them.
  std::map<std::string, Bytes> FreshLeague() {
    test::ResetProgramState();
    store::Folders().DataRoot = DataRoot();
    narration::LoadNameTables();
    store::SeedRandom(7);
    dialogs_.shown.clear();
    fs::remove_all(leagueFolder_);
    fs::remove(leagueFolder_.parent_path() / store::kRecordBookFile);
    fs::remove(DataRoot() / store::kRecordBookFile);
    test::BuildDemoLeagueTree(folder_.Path() / "program", leagueFolder_, shape_);
    OpenTinyLeague();
    EXPECT_TRUE(dialogs_.shown.empty()) << AllTold();
    return LeagueAndAboveBytes(leagueFolder_);
  }

  // The program started afresh on the league, as after a restart.
  void OpenAgain() {
    test::ResetProgramState();
    store::Folders().DataRoot = DataRoot();
    store::Folders().ProgramFolder = folder_.Path() / "program";
    OpenTinyLeague();
  }

  // A whole first day as a disk in that mode counts its writes: after each
  // game, the writes made so far and the league's files as they stand.
  struct DayOnDisk {
    std::vector<std::size_t> WritesAfterGame;
    std::vector<std::map<std::string, Bytes>> LeagueAfterGame;
  };
  DayOnDisk WritesOfADay(test::FailingDisk::Mode mode) {
    FreshLeague();
    DayOnDisk day;
    const test::FailingDisk disk(std::numeric_limits<std::size_t>::max(), mode);
    const auto gameDone = [&] {
      day.WritesAfterGame.push_back(disk.Writes());
      day.LeagueAfterGame.push_back(LeagueAndAboveBytes(leagueFolder_));
    };
    SetRunCarrier([&] {
      gameDone();
      while (RunStep()) gameDone();
    });
    AtTheBoundary([this] { PlayFirstDay(); });
    SetRunCarrier({});
    EXPECT_TRUE(Told("All requested games have been played.")) << AllTold();
    return day;
  }

  // The league as the games done before the write `at` left it: a game
  // whose writes that one stopped is put back whole.
  static const std::map<std::string, Bytes>& LeagueBefore(const DayOnDisk& day, std::size_t at,
                                                          const std::map<std::string, Bytes>& fresh) {
    const std::map<std::string, Bytes>* league = &fresh;
    for (std::size_t g = 0; g < day.WritesAfterGame.size() && day.WritesAfterGame[g] < at; ++g) {
      league = &day.LeagueAfterGame[g];
    }
    return *league;
  }

  // Opened again, the played games' file holds the same games, their
  // fields cleared and their records filled out as every open does.
  void ExpectUnchanged(const std::map<std::string, Bytes>& before, bool openedAgain = false) {
    const std::map<std::string, Bytes> after = LeagueAndAboveBytes(leagueFolder_);
    for (const auto& [name, bytes] : before) {
      const auto found = after.find(name);
      ASSERT_NE(found, after.end()) << name << " is gone";
      if (openedAgain && fs::path(name).filename() == store::kGameScoresFile) {
        const auto records = [](const Bytes& file) {
          constexpr std::size_t kLength = store::kGameScoreRecordLength;
          return (file.size() + kLength - 1) / kLength;
        };
        EXPECT_EQ(records(found->second), records(bytes)) << name << " holds other games";
      } else {
        EXPECT_TRUE(found->second == bytes) << name << " changed";
      }
    }
    for (const auto& [name, bytes] : after) EXPECT_TRUE(before.contains(name)) << name << " was made";
  }
};

// A day's posting stopped at any write, by a full disk or by the program
// dying there, leaves the league as the games before the stopped one left
// it once the program opens it again: the game whose writes were stopped
// is put back whole, and the full disk is named when it happens.
TEST_F(InterruptedPostingTest, ADayStoppedAtAnyWriteLeavesTheLeagueAsBeforeTheStoppedGame) {
  // Box files carry the time they were saved: one time for every run.
  const test::FixedClock clock(2026, 10, 1);
  for (const test::FailingDisk::Mode mode : {test::FailingDisk::Mode::Full, test::FailingDisk::Mode::Killed}) {
    const DayOnDisk day = WritesOfADay(mode);
    ASSERT_GE(day.WritesAfterGame.size(), 2u);
    const std::size_t writes = day.WritesAfterGame.back();
    ASSERT_GT(writes, 4u);
    for (const std::size_t at : {std::size_t{1}, std::size_t{2}, writes / 2, writes - 1, writes}) {
      SCOPED_TRACE((mode == test::FailingDisk::Mode::Full ? "full disk at write " : "killed at write ") +
                   std::to_string(at) + " of " + std::to_string(writes));
      const std::map<std::string, Bytes> fresh = FreshLeague();
      const std::map<std::string, Bytes>& before = LeagueBefore(day, at, fresh);
      {
        const test::FailingDisk disk(at, mode);
        AtTheBoundary([this] { PlayFirstDay(); });
        EXPECT_TRUE(disk.Failed());
      }
      EXPECT_FALSE(Told("All requested games have been played.")) << AllTold();
      if (mode == test::FailingDisk::Mode::Full) {
        EXPECT_TRUE(Told("No space left on device")) << AllTold();
        ExpectUnchanged(before);
      }
      OpenAgain();
      ExpectUnchanged(before, true);
    }
  }
}

// A schedule that names a team slot holding no club is refused at the open,
// named with the game and the slot, and the league stays read-only.
TEST_F(DamagedLeagueTest, AScheduleNamingAnEmptyTeamSlotIsNamedAtTheOpen) {
  std::vector<store::TeamRecord> teams;
  store::RecordFile(leagueFolder_ / store::kTeamFile, store::kTeamRecordLength).ReadAll(240, teams);
  int empty = 0;
  for (int t = 1; t <= 40 && empty == 0; ++t) {
    if (teams[static_cast<std::size_t>(t - 1)].City.Str().empty()) empty = t;
  }
  ASSERT_NE(empty, 0);
  store::RecordFile schedule(leagueFolder_ / "SKED.SKD", store::kScheduleRecordLength);
  store::ScheduleRecord game = schedule.Read<store::ScheduleRecord>(1);
  game.VisitorTeam = static_cast<decltype(game.VisitorTeam)>(empty);
  schedule.Write(1, game);
  dialogs_.shown.clear();
  OpenTinyLeague();
  EXPECT_TRUE(Told("SKED.SKD names an empty team slot: team " + std::to_string(empty) + " of game 1")) << AllTold();
  EXPECT_TRUE(store::KeptReadOnly(leagueFolder_));
  store::EndReadOnlyFolder();
}

// A scheduled game one of whose sides cannot field a team stops the run
// saying which game and why, in the words an exhibition uses.
TEST_F(DamagedLeagueTest, ARunStoppedByAShortRosterSaysWhichGameAndWhy) {
  OpenTinyLeague();
  const int first = FirstDate();
  int number = 0;
  for (int n = 1; n <= store::League().ScheduleCount && number == 0; ++n) {
    const store::ScheduleRecord& g = store::League().Schedule[n];
    if (g.VisitorTeam != 0 && g.Month * 100 + g.Day == first) number = n;
  }
  ASSERT_NE(number, 0);
  const int team = store::League().Schedule[number].VisitorTeam;
  // Every player off the visitors' roster but two.
  store::RecordFile teamFile(leagueFolder_ / store::kTeamFile, store::kTeamRecordLength);
  store::TeamRecord record = teamFile.Read<store::TeamRecord>(team);
  for (int slot = 3; slot <= 100; ++slot) record.Roster[slot] = 0;
  teamFile.Write(team, record);
  OpenTinyLeague();
  dialogs_.shown.clear();
  AtTheBoundary([this] { PlayFirstDay(); });
  const std::string city = store::Teams(team).City.Str();
  EXPECT_TRUE(Told("was not played: " + city + " Does Not Have Enough Players!")) << AllTold();
  EXPECT_FALSE(Told("stopped before its end")) << AllTold();
}

}  // namespace
}  // namespace zephra::season

namespace zephra::season {
namespace {

// A league file in another letter case, as a copy from a system that ignores
// case leaves it, is the league's file: the day's games play, and no second
// file of that name is made.
TEST_F(DamagedLeagueTest, ALeagueFileInAnotherLetterCaseIsFoundForReadingAndWriting) {
  for (const char* file : {"BBPLAYER", "Teamdata", "BBPLAYER2", "SKED.SKD"}) {
    SCOPED_TRACE(file);
    test::ResetProgramState();
    store::Folders().DataRoot = DataRoot();
    narration::LoadNameTables();
    store::SeedRandom(7);
    dialogs_.shown.clear();
    fs::remove_all(leagueFolder_);
    test::BuildDemoLeagueTree(folder_.Path() / "program", leagueFolder_, shape_);
    // Every letter in the other case.
    std::string renamed = file;
    for (char& c : renamed) {
      const auto byte = static_cast<unsigned char>(c);
      c = static_cast<char>(std::isupper(byte) ? std::tolower(byte) : std::toupper(byte));
    }
    fs::rename(leagueFolder_ / file, leagueFolder_ / renamed);
    AtTheBoundary([this] { OpenTinyLeague(); });
    AtTheBoundary([this] { PlayFirstDay(); });
    EXPECT_TRUE(Told("All requested games have been played.")) << AllTold();
    EXPECT_FALSE(fs::exists(leagueFolder_ / file)) << "a second " << file << " was made";
    EXPECT_TRUE(fs::exists(leagueFolder_ / renamed));
  }
}

}  // namespace
}  // namespace zephra::season

namespace zephra::season {
namespace {

// Every file below root, by path.
std::map<std::string, Bytes> TreeBytes(const fs::path& root) {
  std::map<std::string, Bytes> files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
    if (entry.is_regular_file()) files[entry.path().string()] = ReadDisk(entry.path());
  }
  return files;
}

struct CopyCase {
  const char* name;
  bool leagueInCopy;  // false: the active league's folder left out of the copy
};

const CopyCase kCopyCases[] = {
    {"the whole data folder copied", true},
    {"the active league left out of the copy", false},
};

class CopiedDataFolderTest : public DamagedLeagueTest {
 protected:
  void TearDown() override {
    setenv("ZEPHRA_ROOT", drive_.c_str(), 1);
    DamagedLeagueTest::TearDown();
  }

  // The program started on the default drive in ZEPHRA_ROOT, as start-up
  // reads the drive marker, the setup file and the recent leagues.
  void StartOn(const fs::path& drive) {
    test::ResetProgramState();
    setenv("ZEPHRA_ROOT", drive.c_str(), 1);
    store::Folders().ProgramFolder = folder_.Path() / "program";
    store::SeedRandom(7);
    dialogs_.shown.clear();
    store::LoadSetupFile();
    narration::LoadNameTables();
  }

  // The rest of start-up's setup: a first start's demo league, the active
  // one opened, and the settings loaded again as the main window's first
  // activation loads them.
  static void InstallDemoAndOpen() {
    store::InstallDemoLeagueWhenNoLeagueIsFirst(test::ShippedDataFolder() / "leagues");
    store::Folders().LeagueFolder = store::DataTree().RecentLeagues[1];
    OpenActiveLeague();
    store::LoadSetupFile();
  }

  static fs::path InCopy(const fs::path& copy, const fs::path& original, const fs::path& path) {
    return copy / path.lexically_relative(original);
  }
};

// A copy of the data folder, started with ZEPHRA_ROOT on the copy, plays
// into the copy: the absolute folders its files keep from the original are
// read again in the copy, or refused with both named; nothing under the
// original is written.
TEST_F(CopiedDataFolderTest, ACopiedDataFolderWritesOnlyIntoItself) {
  const fs::path original = drive_;
  const fs::path copy = folder_.Path() / "copy";
  for (const CopyCase& c : kCopyCases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(original);
    fs::remove_all(copy);
    test::BuildDemoLeagueTree(folder_.Path() / "program", leagueFolder_, shape_);
    // A run on the original left its drive, setup and recent leagues there.
    StartOn(original);
    OpenTinyLeague();
    KeepLeagueAndSetupInFiles();
    ASSERT_EQ(store::Setup().LastLeagueFolder.Str(), store::WithTrailingSeparator(leagueFolder_).string());
    fs::copy(original, copy, fs::copy_options::recursive);
    if (!c.leagueInCopy) fs::remove_all(InCopy(copy, original, leagueFolder_));
    const std::map<std::string, Bytes> before = TreeBytes(original);

    StartOn(copy);
    EXPECT_EQ(store::Folders().DataDrive, copy);
    const fs::path expected = c.leagueInCopy ? InCopy(copy, original, leagueFolder_)
                                             : platform::DataRootOf(copy) / "Seasons" / store::kDemoLeagueName;
    if (c.leagueInCopy) {
      EXPECT_TRUE(dialogs_.shown.empty()) << AllTold();
    } else {
      EXPECT_TRUE(Told(store::WithTrailingSeparator(leagueFolder_).string() + " belongs to the data folder " +
                       original.string()))
          << AllTold();
      EXPECT_TRUE(Told(store::WithTrailingSeparator(InCopy(copy, original, leagueFolder_)).string() +
                       " is not there"))
          << AllTold();
      EXPECT_EQ(dialogs_.shown.size(), 1u) << AllTold();
    }
    AtTheBoundary([] { InstallDemoAndOpen(); });
    EXPECT_EQ(store::WithTrailingSeparator(store::Folders().LeagueFolder), store::WithTrailingSeparator(expected));
    const std::map<std::string, Bytes> copiedLeague = FolderBytes(store::Folders().LeagueFolder);
    const std::vector<int> teams = LeagueTeams();
    ASSERT_FALSE(teams.empty());
    AtTheBoundary([&] { SaveFirstRoster(teams.front()); });
    AtTheBoundary([this] { PlayFirstDay(); });
    EXPECT_TRUE(Told("All requested games have been played.")) << AllTold();
    AtTheBoundary([] { PlayExhibition(); });
    EXPECT_FALSE(Told("Could not")) << AllTold();

    // The games went into the copy's league.
    EXPECT_FALSE(FolderBytes(store::Folders().LeagueFolder) == copiedLeague);
    // The copy keeps no folder of the original.
    EXPECT_EQ(store::Setup().LastLeagueFolder.Str().rfind(copy.string(), 0), 0u) << store::Setup().LastLeagueFolder.Str();
    const std::map<std::string, Bytes> after = TreeBytes(original);
    for (const auto& [name, bytes] : before) {
      const auto found = after.find(name);
      ASSERT_NE(found, after.end()) << name << " is gone";
      EXPECT_TRUE(found->second == bytes) << name << " changed";
    }
    for (const auto& [name, bytes] : after) EXPECT_TRUE(before.contains(name)) << name << " was made";
  }
}

}  // namespace
}  // namespace zephra::season
