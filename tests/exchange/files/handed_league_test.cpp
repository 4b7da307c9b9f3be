/*
 * Runs import, export, synchronizing, zipping, spreadsheet, projection, team mods and season
 * install on a league folder passed to them, and proves by file comparison that the open league
 * keeps its bytes. `SetUp` prepares three league copies and an export file; the test then walks a
 * table of cases, loading the handed league's tables before each run. Snapshots from `FilesUnder`
 * are compared by `ChangedFiles`. The cases share folders and an outbox, and some need what
 * earlier steps left there, so their order counts.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <algorithm>
#include <functional>
#include <span>
#include <map>
#include <string>
#include <vector>

#include "exchange/files/exchange_files_state.h"
#include "exchange/files/export/export_marks.h"
#include "exchange/files/export/game_export.h"
#include "exchange/files/import/game_import.h"
#include "exchange/files/league_zip/league_zip.h"
#include "exchange/files/projection/projection_update.h"
#include "exchange/files/season_install/season_install.h"
#include "exchange/files/spreadsheet/spreadsheet_import.h"
#include "exchange/files/sync/league_sync.h"
#include "exchange/files/team_mods/team_mods.h"
#include "platform/libraries/libzip_zip.h"
#include "store/league/league_players.h"
#include "store/league/league_tables.h"
#include "store/league/open/league_opening.h"
#include "store/league/schedule/schedule.h"
#include "store/league/teams/league_team_loader.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"
#include "store/setup/folders_state.h"
#include "store/setup/setup_state.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"
#include "support/files/raw_file.h"

namespace zephra::exchange::files {
namespace {

namespace fs = std::filesystem;
using Files = std::map<std::string, std::string>;

// Maps each regular file's path relative to `folder` to its full bytes. Relative keys with forward
// slashes let two snapshots be compared by name; empty folders leave no trace.
Files FilesUnder(const fs::path& folder) {
  Files files;
  for (const fs::directory_entry& e : fs::recursive_directory_iterator(folder)) {
    if (e.is_regular_file()) files[fs::relative(e.path(), folder).generic_string()] = test::ReadRaw(e.path());
  }
  return files;
}

// Names files that were changed or removed, then those that were added. An empty result therefore
// means that both snapshots hold the same files with the same bytes.
std::vector<std::string> ChangedFiles(const Files& before, const Files& after) {
  std::vector<std::string> names;
  for (const auto& [name, bytes] : before) {
    const auto found = after.find(name);
    if (found == after.end() || found->second != bytes) names.push_back(name);
  }
  for (const auto& entry : after) {
    if (!before.contains(entry.first)) names.push_back(entry.first);
  }
  return names;
}

// Three copies of the demo league: one that played two games and exported
// them, one fresh, and the open league, which each core leaves alone while
// it works on a league folder it is handed.
class HandedExchangeTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    platform::InstallZip(&zip_);
    fresh_ = OpenCopy(folder_.Path() / "fresh");
    // `OpenCopy` makes its copy the current league, so the playing and exporting below must come
    // before the next copy is opened. `open_` comes last and is thus the open league when the test
    // begins.
    played_ = OpenCopy(folder_.Path() / "played");
    ASSERT_EQ(test::MarkFirstScheduledGames(2), 2);
    test::PlayMarkedGames(515);
    ClearExportMarks();
    for (int game = 1; game <= store::League().GameScoreCount; ++game) SetExportMark(game, kChosen);
    fs::create_directories(outbox_);
    // Leaves Played.BBX in the outbox, which the import case reads.
    ASSERT_EQ(ExportGames(played_, talk_, outbox_, "Played").Written, 2);
    // The open league lies in the data tree the program starts in.
    open_ = OpenCopy(drive_);
  }
  void TearDown() override {
    // The installed pointer refers to a member of this fixture, so it is withdrawn before that
    // member is destroyed.
    platform::InstallZip(nullptr);
    DataTreeTest::TearDown();
  }

  fs::path OpenCopy(const fs::path& drive) {
    // Clears what the previously opened copy left in memory, export marks included, so that the
    // three copies do not mix.
    test::ResetProgramState();
    ResetExchangeFileState();
    test::OpenShippedDemoLeague(drive);
    store::LoadSchedule();
    store::League().LeagueRules.AutoplayDisplayChoice = 0;
    store::Setup().ComputerGameMode = 0;
    return store::Folders().LeagueFolder;
  }

  // The league's tables read as the caller of a core reads them; the open
  // league stays the open one.
  static void Load(const fs::path& league) {
    store::OpenLeague(league);
    store::LoadLeagueTeams(league);
    store::LoadSchedule(league);
    store::ReadLeaguePlayers(league);
  }

  // Reads the team table in memory, so `Load` must have run for the league in question. Returns 0
  // when no team is in the league.
  static int FirstClub() {
    for (const int t : store::kTeamNumbers) {
      if (store::Teams(t).InLeague == 1) return t;
    }
    return 0;
  }

  platform::LibzipZip zip_;
  fs::path outbox_ = folder_.Path() / "outbox";
  fs::path fresh_, played_, open_;
};

struct CoreCase {
  const char* name;
  bool fresh;  // handed the fresh copy, else the one that played
  std::function<void(platform::Talk& talk, const fs::path& league, const fs::path& outbox)> run;
  // Null when the case names no such file; then just the open league is checked.
  const char* written;  // a file of the handed league the core writes
};

TEST_F(HandedExchangeTest, EachCoreWritesTheLeagueItIsHandedAndLeavesTheOpenLeagueAsItWas) {
  const CoreCase cases[] = {
      {"import", true,
       [](platform::Talk& talk, const fs::path& l, const fs::path& outbox) {
         // The games were played in another copy, so they are still unplayed in the fresh one and
         // both can be imported.
         const fs::path file = outbox / "Played.BBX";
         EXPECT_EQ(ImportGames(l, talk, std::span(&file, 1)).Imported, 2);
       },
       "BOX1.BOX"},
      {"export", false,
       [](platform::Talk& talk, const fs::path& l, const fs::path& outbox) {
         // Opening the last copy in `SetUp` reset the exchange state, so the games have to be
         // chosen again.
         for (int game = 1; game <= store::League().GameScoreCount; ++game) SetExportMark(game, kChosen);
         EXPECT_EQ(ExportGames(l, talk, outbox, "Again").Written, 2);
       },
       nullptr},
      {"sync", false,
       [](platform::Talk& talk, const fs::path& l, const fs::path&) { EXPECT_EQ(SynchronizeLeague(l, talk), SyncOutcome::Complete); },
       "BBPLAYER"},
      {"zip", false,
       [](platform::Talk& talk, const fs::path& l, const fs::path& outbox) {
         LeagueZipChoice choice;
         choice.League = l;
         choice.Folder = outbox;
         choice.NameText = "BBHanded";
         choice.Groups.fill(true);
         choice.Games = {1, 2};
         bool logos = false;
         // The file list is checked before zipping: each entry must come from the handed league or
         // the logo folder, so a path into the open league would fail here.
         for (const fs::path& file : LeagueZipFiles(choice, logos)) {
           const std::string text = file.string();
           EXPECT_TRUE(text.starts_with(l.string()) || text.starts_with(store::Folders().LogoFolder.string())) << text;
         }
         // Leaves BBHanded.zip in the outbox for the install case at the end of the table.
         EXPECT_TRUE(BeginLeagueZip(talk, choice));
       },
       nullptr},
      {"spreadsheet", false,
       [](platform::Talk&, const fs::path& l, const fs::path&) {
         const ReadSpreadsheet sheet = ReadPlayerSpreadsheet("Name-First,Name-Last\nQuen,Varrow\n");
         ASSERT_EQ(sheet.Refusal, "");
         EXPECT_EQ(ImportPlayerSpreadsheet(l, sheet, 1).NewPlayers, 1);
       },
       "BBPLAYER"},
      {"projection", false,
       [](platform::Talk&, const fs::path& l, const fs::path&) {
         store::PlayerRecord newcomer = store::ReadPlayer(l, 1);
         newcomer.FirstName.Set("Quen");
         newcomer.LastName.Set("Varrow");
         newcomer.Team = store::kFreeAgentTeam;
         UpdateFromProjection(l, {newcomer});
         ResetManagerDefaults(l);
       },
       "BBPLAYER"},
      {"team mods", false,
       [](platform::Talk&, const fs::path& l, const fs::path&) {
         // The nickname is changed so that Teamdata must differ afterwards; applying an unchanged
         // mod could write the same bytes and look like no write at all.
         TeamModRecord mod = BuildTeamMod(l, FirstClub(), ModYears{});
         mod.Nickname.Set("Handed");
         std::string missing;
         ApplyTeamMod(l, mod, FirstClub(), missing);
       },
       "Teamdata"},
      {"install", false,
       [](platform::Talk& talk, const fs::path&, const fs::path& outbox) {
         // This case ignores the league folder and installs the archive that the zip case made, so
         // it has to run after it.
         EXPECT_TRUE(InstallSeason(talk, outbox / "BBHanded.zip", "BBHanded"));
         EXPECT_EQ(test::ReadRaw(SeasonTarget("BBHanded") / store::kPlayerFile).empty(), false);
       },
       nullptr},
  };
  // Taken once before the first case, so a stray write to the open league is caught in the case
  // that made it, and `SCOPED_TRACE` names that case.
  const Files open = FilesUnder(open_);
  for (const CoreCase& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path& league = c.fresh ? fresh_ : played_;
    Load(league);
    // Taken anew for each case and after `Load`: several cases work on `played_` one after
    // another, and changes from earlier ones must not count for this core.
    const Files before = FilesUnder(league);
    // Yes answers are laid in ahead for cores that ask a question before they go on.
    talk_.Answers.assign(8, true);
    c.run(talk_, league, outbox_);
    if (c.written != nullptr) {
      const std::vector<std::string> changed = ChangedFiles(before, FilesUnder(league));
      EXPECT_NE(std::find(changed.begin(), changed.end(), c.written), changed.end()) << "the handed league took no change";
    }
    EXPECT_EQ(ChangedFiles(open, FilesUnder(open_)), std::vector<std::string>{}) << "the open league was written";
  }
}

}  // namespace
}  // namespace zephra::exchange::files
