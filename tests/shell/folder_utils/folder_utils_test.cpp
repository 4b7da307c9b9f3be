/*
 * Checks the folder menu's bulk changes to the league's player file: saving and restoring photo
 * assignments, blanking records nobody owns and clearing team history fields. MakePlayers puts the
 * same players into the memory tables and the file, the function under test runs, and Stored reads
 * single records back from disk. Who owns a player depends on his team number and on the roster
 * slots of team 3, which exist in memory only. The menu handlers ask first and are answered from
 * dialogs_, where the tests count on a No if nothing is queued.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "shell/folder_utils/folder_menu.h"
#include "shell/folder_utils/photo_assignments.h"
#include "shell/folder_utils/player_file_cleanup.h"
#include "shell/state.h"
#include "store/league/league_players.h"
#include "store/league/teams/league_teams.h"
#include "store/records/record_file.h"
#include "store/setup/folders_state.h"
#include "support/files/record_layout.h"
#include "support/recording/recording_dialogs.h"
#include "support/fixtures/store_test.h"

namespace zephra::shell {
namespace {

using store::PlayerRecord;

// Points the league folder at the test's own folder and sets up team 3 as the one named league
// team that the players below refer to.
class FolderUtilsTest : public test::StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    ResetShellState();
    store::Folders().LeagueFolder = folder_.Path();
    store::Teams(3).City = "Harbor City";
    store::Teams(3).Abbreviation = "HAR";
    store::Teams(3).InLeague = 1;
  }
  void MakePlayers(const std::vector<PlayerRecord>& players) {
    store::LeaguePlayerTables& all = store::PlayerTables();
    all.Players = players;
    // Kept as long as Players, so that the same player number is valid in both tables.
    all.Players2.assign(players.size(), store::PlayerRecord2{});
    all.LeaguePlayerCount = static_cast<int>(players.size());
    store::RecordFile file(folder_ / store::kPlayerFile, store::kPlayerRecordLength);
    // Record numbers start at 1: players[0] becomes record 1, which Stored(1) reads back.
    for (std::size_t i = 0; i < players.size(); ++i) file.Write(static_cast<long>(i) + 1, players[i]);
  }
  PlayerRecord Stored(int n) {
    return store::RecordFile(folder_ / store::kPlayerFile, store::kPlayerRecordLength).Read<PlayerRecord>(n);
  }
  static PlayerRecord Player(const char* last, int team, const char* photo, int league = 1) {
    PlayerRecord p;
    p.FirstName = "Joe";
    p.LastName = last;
    p.Team = static_cast<std::int16_t>(team);
    p.PhotoFile = photo;
    p.League = static_cast<std::int16_t>(league);
    // The same statistics for each player built here. Restoring compares statistics too, so a
    // player rebuilt with this helper still matches his saved record unless a test alters them.
    p.SeasonBatting.AB = 321;
    p.Pitching[1].Outs = 12;
    return p;
  }
  test::RecordingDialogs dialogs_;
};

TEST_F(FolderUtilsTest, PhotoAssignmentRecordLayout) {
  using R = PhotoAssignmentRecord;
  EXPECT_EQ(store::PackedSize<R>(), kPhotoAssignmentRecordLength);
  // Each field is set by itself and its bytes are expected at the given offset. The last one
  // starts at 57 and takes 30 bytes, so the fields end at 87. Moving or resizing a field would
  // make existing files unreadable.
  test::ExpectLayout<R>({
      {"FirstName", 0, [](R& r) { r.FirstName = "Joe"; }, test::TextBytes("Joe", 15)},
      {"LastName", 15, [](R& r) { r.LastName = "Doe"; }, test::TextBytes("Doe", 15)},
      {"TeamText", 30, [](R& r) { r.TeamText = "FA"; }, test::TextBytes("FA", 20)},
      {"TeamAbbreviation", 50, [](R& r) { r.TeamAbbreviation = "HAR"; }, test::TextBytes("HAR", 3)},
      {"OutsPitched", 53, [](R& r) { r.OutsPitched = 300; }, test::Int16Bytes(300)},
      {"AtBats", 55, [](R& r) { r.AtBats = 512; }, test::Int16Bytes(512)},
      {"PhotoName", 57, [](R& r) { r.PhotoName = "joe.jpg"; }, test::TextBytes("joe.jpg", 30)},
  });
}

TEST_F(FolderUtilsTest, SaveThenRestoreGivesRosteredPlayersTheirPhotosBack) {
  // One player for each kind of team number: a real team, 99 for a free agent and 0 for none. All
  // three are saved, with the city, "FA" and a blank as team text.
  MakePlayers({Player("Roster", 3, "roster.jpg"), Player("Free", 99, "free.jpg"), Player("Gone", 0, "gone.jpg")});
  SavePhotoAssignments();
  EXPECT_EQ(std::filesystem::file_size(folder_ / kPhotoAssignmentsFile), 3 * kPhotoAssignmentRecordLength);
  const std::vector<PhotoAssignmentRecord> saved = ReadPhotoAssignments(folder_ / kPhotoAssignmentsFile);
  ASSERT_EQ(saved.size(), 3u);
  EXPECT_EQ(saved[0].TeamText.Str(), "Harbor City");
  EXPECT_EQ(saved[0].TeamAbbreviation.Str(), "HAR");
  EXPECT_EQ(saved[1].TeamText.Str(), "FA");
  EXPECT_EQ(saved[2].TeamText.Str(), "");

  // Has the name and team of saved record 1 but 1 at-bat in place of 321, which proves that a
  // matching name is not enough to get a photo back.
  PlayerRecord changedStats = Player("Roster", 3, "other.jpg");
  changedStats.SeasonBatting.AB = 1;
  MakePlayers({Player("Roster", 3, "new.jpg"), Player("Free", 99, "new.jpg"), changedStats});
  RestorePhotoAssignments();
  EXPECT_EQ(Stored(1).PhotoFile.Str(), "roster.jpg");
  EXPECT_EQ(Stored(2).PhotoFile.Str(), "new.jpg") << "free agents keep theirs";
  EXPECT_EQ(Stored(3).PhotoFile.Str(), "other.jpg") << "changed statistics match no saved record";
}

TEST_F(FolderUtilsTest, ARestoreFromAShortFileSaysItIsNotFoundAndCreatesNothing) {
  // A Yes is waiting, yet the only dialog is the message, so the file is checked before any
  // question is asked.
  dialogs_.yesNoAnswers = {true};
  RestorePlayerPhotoAssignmentsMenuClick();
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_EQ(dialogs_.shown[0].text, "Photo-Assignments file not found in " + folder_.Path().string() + "!");
  EXPECT_EQ(dialogs_.shown[0].title, "Photo-Assignments file not found!");
  EXPECT_FALSE(std::filesystem::exists(folder_ / kPhotoAssignmentsFile));

  // These 99 bytes are more than one whole assignment record, and the file must still be reported
  // as not found.
  std::vector<std::uint8_t> bytes(99, ' ');
  store::RecordFile(folder_ / kPhotoAssignmentsFile, 99).WriteBytes(1, bytes);
  RestorePlayerPhotoAssignmentsMenuClick();
  EXPECT_EQ(dialogs_.shown.back().title, "Photo-Assignments file not found!");
}

TEST_F(FolderUtilsTest, CleanLeagueFolderBlanksUnownedRecordsAndKeepsTheLength) {
  // Expected results in order: record 1 stays, 2 and 3 are blanked for league 0 and 6 although
  // they are on the roster, 4 stays as a free agent, and 5 is blanked because he names team 3 but
  // fills none of its slots. That makes 3 blanked records.
  MakePlayers({Player("Kept", 3, "", 3), Player("League0", 3, "", 0), Player("League6", 3, "", 6),
               Player("Free", 99, ""), Player("Unrostered", 3, "")});
  store::Teams(3).Roster[1] = 1;
  store::Teams(3).Roster[2] = 2;
  store::Teams(3).Roster[3] = 3;
  // Rosters refer to players by record number, so records are blanked in place. Removing one would
  // shift all players after it.
  const auto length = std::filesystem::file_size(folder_ / store::kPlayerFile);
  EXPECT_EQ(CleanLeagueFolder(), 3);
  EXPECT_EQ(std::filesystem::file_size(folder_ / store::kPlayerFile), length);
  EXPECT_EQ(Stored(1).LastName.Str(), "Kept");
  EXPECT_EQ(Stored(2).LastName.Str(), "");
  EXPECT_EQ(Stored(3).LastName.Str(), "");
  EXPECT_EQ(Stored(4).LastName.Str(), "Free");
  EXPECT_EQ(Stored(5).LastName.Str(), "");
}

TEST_F(FolderUtilsTest, ClearsTakeOnlyTheirFields) {
  PlayerRecord p = Player("Moved", 3, "p.jpg");
  p.OriginalTeam = "NYA";
  p.PreviousTeam = "BOS";
  p.TradedFlag = 1;
  p.DraftRound = 4;
  MakePlayers({p});
  ClearOriginalTeamAbbreviations();
  EXPECT_EQ(Stored(1).OriginalTeam.Str(), "");
  EXPECT_EQ(Stored(1).PreviousTeam.Str(), "BOS");
  ClearPreviousTeamReferences();
  const PlayerRecord cleared = Stored(1);
  EXPECT_EQ(cleared.PreviousTeam.Str(), "");
  EXPECT_EQ(cleared.TradedFlag, 0);
  EXPECT_EQ(cleared.DraftRound, 0);
  // This field is not blanked but set to 99 by the same call.
  EXPECT_EQ(cleared.OriginalTeamMarker, 99);
  EXPECT_EQ(cleared.PhotoFile.Str(), "p.jpg");
}

TEST_F(FolderUtilsTest, ANoAnswerChangesNothing) {
  // On no team and no roster, so a clean-up that went ahead despite the No would blank him.
  MakePlayers({Player("Moved", 0, "p.jpg")});
  CleanFolderClick();
  ClearPlayerOriginalTeamAbbreviationsClick();
  SavePlayerPhotoAssignmentsMenuClick();
  EXPECT_EQ(Stored(1).LastName.Str(), "Moved");
  EXPECT_FALSE(std::filesystem::exists(folder_ / kPhotoAssignmentsFile));
  EXPECT_EQ(dialogs_.shown.size(), 3u);
}

}  // namespace
}  // namespace zephra::shell
