/*
 * Tests how the data folders are set up and how a league is chosen, on a temporary tree with
 * dialogs recorded instead of shown. The drive marker decides the data root, the folder tree is
 * built under that root, and the recent-leagues list names the league to open, its first entry
 * becoming the league folder. These steps share global state in Folders(), DataTree() and
 * League(), so tests set or clear the parts they depend on before a call. Bad input on disk mostly
 * leads to a fallback folder, and the tests check both that fallback and whether the user is told.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <string>

#include "store/league/league_tables.h"
#include "store/files/read_only_folder.h"
#include "store/setup/data_folders.h"
#include "store/setup/recent_leagues.h"
#include "store/state/state.h"
#include "support/fixtures/data_tree_test.h"
#include "support/files/raw_file.h"
#include "support/files/shut_folder.h"
#include "support/files/unwritable_file.h"

namespace zephra::store {
namespace {

namespace fs = std::filesystem;

using test::ReadRaw;

using test::WriteRaw;

using DataFoldersTest = test::DataTreeTest;

TEST_F(DataFoldersTest, CreateDataFoldersBuildsTheTreeAndSetsTheFolders) {
  LoadDataDriveMarker();
  CreateDataFolders();
  for (const char* name : {"PlayerPhotos", "TeamLogos", "Ballparks", "Sounds", "Seasons", "Uniforms"}) {
    EXPECT_TRUE(fs::is_directory(DataRoot() / name)) << name;
  }
  const LeagueFolders& folders = Folders();
  EXPECT_EQ(folders.DataDrive, drive_);
  EXPECT_EQ(folders.DataRoot, DataRoot());
  // Path comparison goes element by element, and a trailing separator counts as an empty last
  // element, so these lines also check that the folders end in one.
  EXPECT_EQ(folders.PhotoFolder, DataRoot() / "PlayerPhotos/");
  EXPECT_EQ(folders.LogoFolder, DataRoot() / "TeamLogos/");
  EXPECT_EQ(folders.BallparkFolder, DataRoot() / "Ballparks/");
  EXPECT_EQ(folders.SoundFolder, DataRoot() / "Sounds/");
  EXPECT_EQ(folders.UniformFolder, DataRoot() / "Uniforms/");
  EXPECT_EQ(folders.ProgramFolder, drive_ / "program");
}

// Three markers cover three states: an older edition is rewritten, a missing one is created, and a
// current one is left alone even though it ends in CRLF.
TEST_F(DataFoldersTest, EditionMarkersAreBroughtToTheEditionOnlyWhenTheyDiffer) {
  const fs::path sounds = DataRoot() / "Sounds";
  WriteRaw(sounds / "Baseball-Sound-Edition", "2024\n");
  WriteRaw(sounds / "Baseball-Park-Edition", "2026\r\n");
  // The current marker is dated a day back, so that a needless rewrite would show as a changed
  // write time even if the content came out the same.
  const auto old = fs::file_time_type::clock::now() - std::chrono::hours(24);
  fs::last_write_time(sounds / "Baseball-Park-Edition", old);

  CreateDataFolders();

  EXPECT_EQ(ReadRaw(sounds / "Baseball-Sound-Edition"), "2026\n");
  EXPECT_EQ(ReadRaw(sounds / "Baseball-Logos-Edition"), "2026\n");
  EXPECT_EQ(fs::last_write_time(sounds / "Baseball-Park-Edition"), old);
}

TEST_F(DataFoldersTest, AnUnusableDriveMarkerIsReplacedByTheDefaultDrive) {
  const fs::path other = folder_.Path() / "other-drive";
  fs::create_directories(other);
  const struct {
    const char* name;
    std::string marker;  // empty: no marker file
    fs::path drive;
    // The file's exact bytes afterwards. A replaced marker ends in a plain newline, while the
    // usable one keeps its CRLF, which shows that it was not rewritten.
    std::string markerAfter;
  } cases[] = {
      {"missing", "", drive_, "\"" + drive_.string() + "\"\n"},
      {"empty", "\"\"\n", drive_, "\"" + drive_.string() + "\"\n"},
      {"a Windows drive", "\"D:\\\"\r\n", drive_, "\"" + drive_.string() + "\"\n"},
      {"a relative folder", "data\n", drive_, "\"" + drive_.string() + "\"\n"},
      {"another folder", "\"" + other.string() + "\"\r\n", other, "\"" + other.string() + "\"\r\n"},
  };
  for (const auto& c : cases) {
    // Removes the marker and any data left by the previous case; in the first case the drive
    // folder itself is then missing and the marker must still be written.
    fs::remove_all(drive_);
    if (!c.marker.empty()) WriteRaw(drive_ / "Oqsports-Baseball-Drive", c.marker);
    Folders().DataDrive.clear();  // a fresh start reads the marker
    LoadDataDriveMarker();
    EXPECT_EQ(Folders().DataDrive, c.drive) << c.name;
    EXPECT_EQ(Folders().DataRoot, c.drive / "oqsports-data" / "baseball") << c.name;
    EXPECT_EQ(ReadRaw(drive_ / "Oqsports-Baseball-Drive"), c.markerAfter) << c.name;
  }
  // Falling back from a missing or unusable marker is silent, unlike a marker that names a folder
  // which is not there.
  EXPECT_TRUE(dialogs_.shown.empty());
}

// A marker copied with the whole data folder names the folder it came from,
// known by the marker in it: the same place in the folder in use is read,
// or the default drive with a message naming both.
TEST_F(DataFoldersTest, ADriveMarkerNamingAnotherDataFolderIsReadInTheOneInUse) {
  const fs::path original = folder_.Path() / "original";
  const struct {
    const char* name;
    fs::path marked;   // the drive the marker names
    // Decides the outcome: with the same place present the marker is followed quietly, without it
    // the default drive is used and one message appears.
    bool inCopy;       // whether the same place is there in the folder in use
    fs::path drive;
  } cases[] = {
      {"the other data folder", original, true, drive_},
      {"a folder in it the copy has", original / "disk", true, drive_ / "disk"},
      {"a folder in it the copy has not", original / "disk", false, drive_},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(drive_);
    fs::remove_all(original);
    fs::create_directories(c.marked);
    WriteRaw(original / "Oqsports-Baseball-Drive", "\"" + c.marked.string() + "\"\n");
    WriteRaw(drive_ / "Oqsports-Baseball-Drive", "\"" + c.marked.string() + "\"\n");
    // The place is carried over by its relative path: original/disk gives "disk", so drive_/disk
    // is made, while original itself gives "." and so the drive folder.
    if (c.inCopy) fs::create_directories(drive_ / c.marked.lexically_relative(original));
    dialogs_.shown.clear();
    Folders().DataDrive.clear();
    LoadDataDriveMarker();
    EXPECT_EQ(Folders().DataDrive, c.drive);
    // The marker in use is rewritten to the folder really taken, so the next start no longer meets
    // the foreign path.
    EXPECT_EQ(ReadRaw(drive_ / "Oqsports-Baseball-Drive"), "\"" + c.drive.string() + "\"\n");
    // The folder that was copied from is only read; its own marker must stay as it was.
    EXPECT_EQ(ReadRaw(original / "Oqsports-Baseball-Drive"), "\"" + c.marked.string() + "\"\n");
    if (c.inCopy) {
      EXPECT_TRUE(dialogs_.shown.empty());
    } else {
      ASSERT_EQ(dialogs_.shown.size(), 1u);
      EXPECT_NE(dialogs_.shown[0].text.find(c.marked.string()), std::string::npos) << dialogs_.shown[0].text;
      EXPECT_NE(dialogs_.shown[0].text.find((drive_ / "disk").string() + " is not there"), std::string::npos)
          << dialogs_.shown[0].text;
    }
  }
}

// A well-formed path to a folder that is absent is treated differently from an unusable marker:
// the default drive serves for now, but the marker keeps the user's choice for when the folder is
// back.
TEST_F(DataFoldersTest, AMissingDataDriveIsReportedAndKeptInTheMarker) {
  const std::string marker = "\"" + (folder_.Path() / "unplugged").string() + "\"\n";
  WriteRaw(drive_ / "Oqsports-Baseball-Drive", marker);
  LoadDataDriveMarker();
  EXPECT_EQ(Folders().DataDrive, drive_);
  EXPECT_EQ(ReadRaw(drive_ / "Oqsports-Baseball-Drive"), marker);
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_NE(dialogs_.shown[0].text.find("unplugged"), std::string::npos);
}

TEST_F(DataFoldersTest, TheDriveMarkerSavesTheChosenFolder) {
  Folders().DataDrive = folder_.Path() / "chosen";
  SaveDataDriveMarker();
  EXPECT_EQ(ReadRaw(drive_ / "Oqsports-Baseball-Drive"), "\"" + (folder_.Path() / "chosen").string() + "\"\n");
}

TEST_F(DataFoldersTest, RecentLeaguesAreWrittenOnceEachWithOneFinalSeparator) {
  CreateDataFolders();
  auto& recent = DataTree().RecentLeagues;
  recent[1] = "/data/Seasons/MyLeague//";
  // The same league as entry 1 apart from letter case and the doubled separator, so it counts as a
  // duplicate and is dropped.
  recent[2] = "/DATA/seasons/myleague/";
  recent[3] = "/a/b/";
  recent[4] = "/data/Seasons/Other";
  recent[51] = "/data/Seasons/Never-Written/";
  WriteRecentLeagues();
  // Of the five entries set above only two are written, each quoted on its own line and ending in
  // one separator, whether it had two or none.
  EXPECT_EQ(ReadRaw(DataRoot() / "Baseball-Recent"),
            "\"/data/Seasons/MyLeague/\"\n\"/data/Seasons/Other/\"\n");
  // Writing also tidies the list in memory, not just the file.
  EXPECT_EQ(recent[1], "/data/Seasons/MyLeague/");

  ASSERT_TRUE(ReadRecentLeagues());
  EXPECT_EQ(recent[1], "/data/Seasons/MyLeague/");
  // Reading fills the list without gaps: the league set as entry 4 is now entry 2.
  EXPECT_EQ(recent[2], "/data/Seasons/Other/");
  EXPECT_EQ(recent[3], "");
}

TEST_F(DataFoldersTest, LoadRecentLeaguesOpensTheFirstLeague) {
  const fs::path league = folder_.Path() / "leagues" / "Mine";
  // An empty Teamdata is enough to make the folder a league.
  WriteRaw(league / "Teamdata", "");
  // The first entry has no final separator and the lines end in CRLF; the league must still open,
  // with the separator added.
  WriteRaw(DataRoot() / "Baseball-Recent", "\"" + league.string() + "\"\r\n\"/x/y/Second/\"\r\n");
  LoadRecentLeagues();
  EXPECT_EQ(Folders().LeagueFolder, league.string() + "/");
  EXPECT_EQ(DataTree().ToolsLeagueFolder, Folders().LeagueFolder);
  // Later entries are kept as read; no folder is made here for this one, and that raises no
  // message.
  EXPECT_EQ(DataTree().RecentLeagues[2], "/x/y/Second/");
  EXPECT_TRUE(dialogs_.shown.empty());
}

// Reading the list again (as every load of the setup file does) keeps the
// open league's own photo folder when its rules keep its photos apart.
TEST_F(DataFoldersTest, ReadingTheRecentLeaguesKeepsTheLeaguesOwnPhotoFolder) {
  const fs::path league = folder_.Path() / "leagues" / "Mine";
  WriteRaw(league / "Teamdata", "");
  WriteRaw(DataRoot() / "Baseball-Recent", "\"" + league.string() + "\"\r\n");
  // The rule is off in the first pass and on in the second, so the second load must switch to the
  // league's own folder rather than reset to the shared one.
  for (const int rule : {0, 1}) {
    League().LeagueRules.PrivatePhotoFolder = static_cast<std::uint8_t>(rule);
    LoadRecentLeagues();
    // Appending an empty path adds the final separator that the stored folder carries.
    const fs::path expected = rule == 1 ? DataRoot() / "PlayerPhotos" / "Mine" / "" : DataRoot() / "PlayerPhotos" / "";
    EXPECT_EQ(Folders().PhotoFolder, expected) << rule;
  }
  EXPECT_TRUE(fs::is_directory(DataRoot() / "PlayerPhotos" / "Mine"));
}

TEST_F(DataFoldersTest, TheLeagueFolderTestTellsALeagueFromNoLeagueAndFromOneThatCannotBeRead) {
  CreateDataFolders();
  const fs::path seasons = DataRoot() / "Seasons";
  WriteRaw(seasons / "Teams Only" / "Teamdata", "");
  // A players file alone also makes a league, here with its name in lower case.
  WriteRaw(seasons / "Players Only" / "bbplayer", "x");
  WriteRaw(seasons / "Shut" / "Teamdata", "x");
  fs::create_directories(seasons / "Empty");
  // A folder that merely has the file's name does not count; the name must belong to a file.
  fs::create_directories(seasons / "Folder Named Teamdata" / "Teamdata");
  WriteRaw(seasons / "A File", "x");
  const struct {
    fs::path folder;
    LeagueFolderKind kind;
  } cases[] = {
      {seasons / "Teams Only", LeagueFolderKind::League},
      {seasons / "Players Only" / "", LeagueFolderKind::League},
      {seasons / "Shut", LeagueFolderKind::Unreadable},
      {seasons, LeagueFolderKind::NoLeague},
      {seasons / "", LeagueFolderKind::NoLeague},
      {DataRoot(), LeagueFolderKind::NoLeague},
      {DataRoot() / "TeamLogos", LeagueFolderKind::NoLeague},
      {seasons / "Empty", LeagueFolderKind::NoLeague},
      {seasons / "Folder Named Teamdata", LeagueFolderKind::NoLeague},
      {seasons / "A File", LeagueFolderKind::NoLeague},
      {seasons / "Gone", LeagueFolderKind::NoLeague},
      {fs::path("Seasons") / "Teams Only", LeagueFolderKind::NoLeague},
  };
  // Shut only after its file has been written, and kept in scope so that it stays shut through the
  // whole loop.
  const test::ShutFolder shut(seasons / "Shut");
  for (const auto& c : cases) {
    EXPECT_EQ(KindOfLeagueFolder(c.folder), c.kind) << c.folder;
    // The yes-or-no form is true for a league alone; a folder that cannot be read gives false
    // here, so callers who must tell the two apart need KindOfLeagueFolder.
    EXPECT_EQ(IsLeagueFolder(c.folder), c.kind == LeagueFolderKind::League) << c.folder;
  }
}

// The list in memory serves while the one on disk cannot be read: the
// league chosen stays the league, nothing is written in the list's place,
// and the user is told once.
TEST_F(DataFoldersTest, WhileTheRecentListCannotBeReadTheLeagueChosenStaysAndNothingIsWritten) {
  const fs::path league = DataRoot() / "Seasons" / "Mine";
  WriteRaw(league / "Teamdata", "");
  // A folder in the place of the list file makes the list exist yet be unreadable.
  fs::create_directories(DataRoot() / "Baseball-Recent");
  LoadRecentLeagues();
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  PutFirstInRecentLeagues(league.string());
  EXPECT_EQ(Folders().LeagueFolder, league / "");
  // Repeated loads must neither drop the league chosen in memory nor add to the single message
  // from the first load.
  for (int load = 0; load < 3; ++load) {
    LoadRecentLeagues();
    EXPECT_EQ(Folders().LeagueFolder, league / "") << load;
  }
  EXPECT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_TRUE(fs::is_directory(DataRoot() / "Baseball-Recent"));
  // Still an empty folder: no list was written over it or into it.
  EXPECT_TRUE(fs::is_empty(DataRoot() / "Baseball-Recent"));
}

// A folder the user chose that holds no league never heads the list nor
// becomes the league, however it is handed over, and no folder is made for
// it: only a league being made goes first before its files are there.
TEST_F(DataFoldersTest, AChosenFolderOfNoLeagueChangesNeitherTheListNorTheLeague) {
  CreateDataFolders();
  const fs::path seasons = DataRoot() / "Seasons";
  const fs::path league = seasons / "Mine";
  WriteRaw(league / "Teamdata", "");
  fs::create_directories(seasons / "Empty");
  PutFirstInRecentLeagues(league.string());
  // The list as it stands with one real league, compared byte for byte after each refused folder.
  const std::string list = ReadRaw(DataRoot() / "Baseball-Recent");
  ASSERT_EQ(Folders().LeagueFolder, league / "");
  // An existing folder without league files, a folder that is not there, the two folders above the
  // leagues, and a relative path.
  const fs::path chosen[] = {seasons / "Empty", seasons / "Gone", seasons, DataRoot(), fs::path("Relative Mine")};
  for (const fs::path& folder : chosen) {
    PutFirstInRecentLeagues(folder.string());
    EXPECT_EQ(DataTree().RecentLeagues[1], (league / "").string()) << folder;
    EXPECT_EQ(DataTree().RecentLeagues[2], "") << folder;
    EXPECT_EQ(Folders().LeagueFolder, league / "") << folder;
    EXPECT_EQ(ReadRaw(DataRoot() / "Baseball-Recent"), list) << folder;
  }
  // The list handed over whole: written, but a first entry of no league is
  // neither made nor opened.
  DataTree().RecentLeagues[1] = (seasons / "Gone" / "").string();
  DataTree().RecentLeagues[2] = (league / "").string();
  // Saving a whole list does not move a bad first entry out of the way; the league and the tools
  // folder simply stay on the last real league.
  SaveRecentLeagues();
  EXPECT_EQ(Folders().LeagueFolder, league / "");
  EXPECT_EQ(DataTree().ToolsLeagueFolder, league / "");
  EXPECT_FALSE(fs::exists(seasons / "Gone"));
  // A relative path would resolve against the working directory, so this looks there for a folder
  // made by mistake.
  EXPECT_FALSE(fs::exists(fs::path("Relative Mine")));
}

TEST_F(DataFoldersTest, ALeagueBeingMadeGoesFirstBeforeItsFilesAreThere) {
  CreateDataFolders();
  const fs::path seasons = DataRoot() / "Seasons";
  const fs::path made = seasons / "New League";
  // Unlike the call for a chosen folder, this one makes the folder itself and accepts it while it
  // is still empty.
  ASSERT_TRUE(PutNewLeagueFirstInRecentLeagues(made.string()));
  EXPECT_TRUE(fs::is_directory(made));
  EXPECT_EQ(DataTree().RecentLeagues[1], (made / "").string());
  EXPECT_EQ(Folders().LeagueFolder, made / "");
  EXPECT_EQ(ReadRaw(DataRoot() / "Baseball-Recent"), "\"" + (made / "").string() + "\"\n");
  // Even a new league may not be the Seasons folder, the data root, a relative path or a name with
  // a line break, which would split its entry in a list that holds one league per line.
  const fs::path refused[] = {seasons, seasons / "", DataRoot(), fs::path("Relative League"), seasons / "Bad\nName"};
  for (const fs::path& folder : refused) {
    EXPECT_FALSE(PutNewLeagueFirstInRecentLeagues(folder.string())) << folder;
    // A refusal leaves the earlier league first in the list and open.
    EXPECT_EQ(DataTree().RecentLeagues[1], (made / "").string()) << folder;
    EXPECT_EQ(Folders().LeagueFolder, made / "") << folder;
  }
  EXPECT_FALSE(fs::exists(fs::path("Relative League")));
  EXPECT_FALSE(fs::exists(seasons / "Bad\nName"));
}

TEST_F(DataFoldersTest, AnUnreadableRecentListIsReportedAndLeftAlone) {
  fs::create_directories(DataRoot() / "Baseball-Recent");
  LoadRecentLeagues();
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_NE(dialogs_.shown[0].text.find("cannot be read"), std::string::npos);
  EXPECT_TRUE(fs::is_directory(DataRoot() / "Baseball-Recent"));
  // With no league chosen earlier in memory, the Seasons folder stands in.
  EXPECT_EQ(Folders().LeagueFolder, DataRoot() / "Seasons/");
}

TEST_F(DataFoldersTest, CheckLeagueFolderEndsTheFolderInOneSeparator) {
  CreateDataFolders();
  const fs::path league = folder_.Path() / "MyLeague";
  fs::create_directories(league);
  // None, one and two final separators must all end up as exactly one, since code that joins file
  // names to the folder relies on a single form.
  for (const std::string& given : {league.string(), league.string() + "/", league.string() + "//"}) {
    Folders().LeagueFolder = given;
    EXPECT_TRUE(CheckLeagueFolder()) << given;
    EXPECT_EQ(Folders().LeagueFolder.string(), league.string() + "/") << given;
  }
  EXPECT_TRUE(dialogs_.shown.empty());
}

TEST_F(DataFoldersTest, AnUnusableLeagueFolderStandsInTheSeasonsFolderAndSaysSo) {
  CreateDataFolders();
  WriteRaw(folder_.Path() / "a-file", "x");
  const struct {
    const char* name;
    fs::path league;
    // Having no league chosen is an ordinary state and raises no message; a chosen folder that
    // cannot be used raises one.
    bool told;
  } cases[] = {
      {"no league chosen", fs::path(), false},
      {"missing folder", folder_.Path() / "gone" / "League", true},
      {"not a folder", folder_.Path() / "a-file" / "League", true},
  };
  for (const auto& c : cases) {
    dialogs_.shown.clear();
    Folders().LeagueFolder = c.league;
    EXPECT_FALSE(CheckLeagueFolder()) << c.name;
    EXPECT_EQ(Folders().LeagueFolder, DataRoot() / "Seasons/") << c.name;
    EXPECT_EQ(dialogs_.shown.size(), c.told ? 1u : 0u) << c.name;
  }
  // Checking a missing folder must not create it or its parent.
  EXPECT_FALSE(fs::exists(folder_.Path() / "gone"));
}

// A league folder the user may not write is shown as it stands: told once,
// its writes kept from the disk, and no league made in the Seasons folder.
TEST_F(DataFoldersTest, ALeagueFolderThatCannotBeWrittenIsKeptReadOnlyAndToldOnce) {
  CreateDataFolders();
  const fs::path league = folder_.Path() / "Locked";
  fs::create_directories(league);
  // Only the probe file is made unwritable, which is how the check finds out that the folder
  // cannot be written. It stays so until the test ends.
  const test::UnwritableFile locked(kLeagueProbeFile);
  for (int check = 1; check <= 3; ++check) {
    // Set again without the separator each time, so every pass goes through the full check and not
    // just the first.
    Folders().LeagueFolder = league;
    EXPECT_TRUE(CheckLeagueFolder()) << check;
    EXPECT_EQ(Folders().LeagueFolder.string(), league.string() + "/") << check;
  }
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_NE(dialogs_.shown[0].text.find(league.string()), std::string::npos) << dialogs_.shown[0].text;
  const std::vector<std::uint8_t> bytes{1, 2, 3};
  Files().Replace(league / "Teamdata", bytes);
  // The file layer shows the write with its 3 bytes, while the next two lines look at the disk
  // directly and find nothing, neither in the league nor in the Seasons folder.
  EXPECT_EQ(Files().FileSize(league / "Teamdata"), 3u);
  EXPECT_FALSE(fs::exists(league / "Teamdata"));
  EXPECT_FALSE(fs::exists(DataRoot() / "Seasons" / "Teamdata"));
  // The read-only state belongs to the shared file layer, so it is ended here before other tests
  // use it.
  EndReadOnlyFolder();
}

TEST_F(DataFoldersTest, PrivatePhotosLieInTheLeaguesOwnSubFolder) {
  CreateDataFolders();
  // The final separator matters: the sub-folder takes the name MyLeague, though the last element
  // of such a path is empty.
  Folders().LeagueFolder = folder_.Path() / "Seasons" / "MyLeague/";
  SetPlayerPhotoFolder(true);
  EXPECT_EQ(Folders().PhotoFolder, DataRoot() / "PlayerPhotos" / "MyLeague/");
  EXPECT_TRUE(fs::is_directory(DataRoot() / "PlayerPhotos" / "MyLeague"));
  // Turning the rule off goes back to the shared folder, so the setting can be switched either way
  // without reloading the league.
  SetPlayerPhotoFolder(false);
  EXPECT_EQ(Folders().PhotoFolder, DataRoot() / "PlayerPhotos/");
}

}  // namespace
}  // namespace zephra::store
