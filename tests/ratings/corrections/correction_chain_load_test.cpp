/*
 * Runs a stored team through the real load and save with invented rows in each correction table
 * and checks what reaches the files. SetUp writes the team, edits single players so that each
 * meets one kind of row, and installs the tables last. The rows build on one another: the
 * first-name row has to act before the rows keyed by the new name can match. A second load and
 * save must then leave the bytes of all the listed league files as they were.
 */
#include <gtest/gtest.h>

#include <map>
#include <span>
#include <string>
#include <vector>

#include "loading/team_load.h"
#include "ratings/corrections/correction_tables.h"
#include "ratings/value/run_weights.h"
#include "store/files/file_layer.h"
#include "store/league/teams/league_teams.h"
#include "store/records/players/player_record.h"
#include "store/records/players/player_record2.h"
#include "store/records/record_file.h"
#include "store/records/teams/manager_record.h"
#include "store/records/teams/team_lineup_record.h"
#include "store/records/teams/team_record.h"
#include "store/setup/folders_state.h"
#include "store/state/sides.h"
#include "store/state/state.h"
#include "support/fixtures/ratings_test.h"
#include "support/stored_team_load.h"
#include "support/test_league.h"

namespace zephra::ratings {
namespace {

using store::PlayerRecord;
using store::RecordFile;

constexpr int kTeam = 45;
constexpr int kSide = 2;
constexpr int kPlayers = 8;
constexpr int kNamed = 1;      // renamed by the full-name table, dated by the team-city table
constexpr int kCatcher = 2;    // a 1979 catcher of the catcher table
constexpr int kParked = 3;     // a 2010 player of park 158 whose key is listed
constexpr int kUnparked = 5;   // a 2010 player of park 158 listed with another key
constexpr int kSwitch = 4;     // a listed Negro league switch hitter
constexpr int kRanged = 6;     // a 1973 player without ranges

const char* const kLeagueFiles[] = {store::kTeamFile,       store::kTeamSoundsFile,   store::kPlayerFile,
                                    store::kPlayerFile2,    store::kPlayerFile3,      store::kPitchCountFile,
                                    store::kPlayoffStatsFile, store::kManagerFile};

// Invented rows of every table the load runs, on a club of 2012.
KeyedTables InventedTables() {
  KeyedTables tables;
  CorrectionRow rename;
  // The key forms differ in how the name is joined: this one has a space between first and last
  // name, while JoinedCapital, used below, runs them together in capitals, as in BOLARK.
  rename.Form = KeyForm::Spaced;
  rename.Key = "Qwen Varrow";
  rename.Texts = {{TextField::FirstName, "Quentin"}};
  tables.FullNames.SectionB = {rename};
  CorrectionRow arm;
  arm.Form = KeyForm::Spaced;
  // Keyed by the name the first row produces. If this row ran before the rename, the stored Qwen
  // would not match and the arm and weight would stay as they were.
  arm.Key = "Quentin Varrow";
  // Floor raises a value to at least 6 and leaves a higher one, while Set overwrites. The weight
  // belongs to the extended record, so one row can write to both player files.
  arm.Values = {{Of(PlayerField::CatcherArm), Write::Floor, 6}, {Of(ExtendedField::Weight), Write::Set, 190}};
  tables.FullNames.LastRows = {arm};
  CorrectionRow hands;
  hands.Form = KeyForm::JoinedCapital;
  hands.Key = "BOLARK";
  hands.Texts = {{TextField::Throws, "L"}};
  tables.Seasons.RowsBefore3 = {hands};
  tables.Seasons.Catchers1979 = {{"Lark,Bo", 13}};
  // This key, too, holds the new first name, so the team-city table depends on the rename as well.
  tables.TeamCities = {{"TESTVILLE QUENTIN VARROW",
                        {{Of(PlayerField::AvailableFromMonth), Write::Set, 6},
                         {Of(PlayerField::AvailableFromDay), Write::Set, 12}}}};
  // The row finds its club by city and season, which is why SetUp changes the stored season to
  // 2012.
  TeamSeasonRow fill;
  fill.City = "Testville";
  fill.TeamSeason = 2012;
  fill.Kind = LineupFix::FillBatter;
  fill.TestDate = {1, 1, 5, 1};
  fill.Slot = 7;
  fill.Position = 9;
  tables.TeamSeasons = {fill};
  // The second value is a key that must fit the player as well as the name. For player 3 it is 300
  // + 3 - 1 = 302, and his park changes to 23. Player 5 is listed with 1, which does not fit, so
  // he keeps park 158 instead of getting 40.
  tables.HomeParks = {{"Ada Quill", 300 + kParked - 1, 23, "", 1985}, {"Ida Penne", 1, 40, "", 1985}};
  return tables;
}

class CorrectionChainLoadTest : public test::RatingsTest {
 protected:
  void SetUp() override {
    RatingsTest::SetUp();
    SetWARValues();
    store::Folders().LeagueFolder = folder_.Path();
    store::Folders().ProgramFolder = folder_.Path() / "program";
    store::Files().MakeFolder(store::Folders().ProgramFolder);
    // The list gives the last name first, so this line matches the stored player Ida Penn.
    const std::string switchHitters = "Penn Ida\n";
    store::Files().Replace(store::Folders().ProgramFolder / kSwitchHitterFile,
                           std::span(reinterpret_cast<const std::uint8_t*>(switchHitters.data()), switchHitters.size()));
    // The team has to be written before the edits below, which change players already in the
    // files.
    test::WriteTestTeam(folder_.Path(), kTeam, 1, kPlayers);
    RecordFile teams(folder_.Path() / store::kTeamFile, store::kTeamRecordLength);
    store::TeamRecord club = teams.Read<store::TeamRecord>(kTeam);
    club.Season = 2012;
    club.RealWins = 90;
    club.RealLosses = 72;
    teams.Write(kTeam, club);
    RecordFile managers(folder_.Path() / store::kManagerFile, store::kManagerRecordLength);
    store::ManagerRecord manager;
    store::TeamLineupRecord lineups;
    // Spots 1 to 6 are taken, which leaves 7 as the first free one for the fill row.
    for (int spot = 1; spot <= 6; ++spot) store::DailyLineupSlot(manager, lineups, 5, 1, spot, 1) = 1;
    managers.Write(kTeam, manager);
    Edit(kNamed, [](PlayerRecord& p) {
      p.FirstName = "Qwen";
      p.LastName = "Varrow";
      p.Season = 2012;
      p.AvailableFromMonth = 1;
    });
    Edit(kCatcher, [](PlayerRecord& p) {
      p.FirstName = "Bo";
      p.LastName = "Lark";
      p.Season = 1979;
      // Games as a catcher, position 2. The passed-ball count of 4 below differs from the table's
      // 13, so the replacement can be seen.
      p.Fielding(2, 1).G = 120;
      p.Fielding(2, 1).DP = 4;
      p.PassedBalls[1] = 4;
    });
    Edit(kParked, [](PlayerRecord& p) {
      p.FirstName = "Ada";
      p.LastName = "Quill";
      p.Season = 2010;
      p.HomePark = 158;
    });
    Edit(kUnparked, [](PlayerRecord& p) {
      p.FirstName = "Ida";
      p.LastName = "Penne";
      p.Season = 2010;
      p.HomePark = 158;
    });
    Edit(kSwitch, [](PlayerRecord& p) {
      p.FirstName = "Ida";
      p.LastName = "Penn";
      p.League = 5;
      p.Season = 1936;
      p.Bats = "R";
    });
    Edit(kRanged, [](PlayerRecord& p) {
      p.Season = 1973;
      p.Fielding(3, 1).G = 15;
    });
    // Installed after the players are edited and before any load, since the tables act during the
    // load.
    UseCorrectionTables({}, {}, InventedTables());
  }

  template <class Change>
  void Edit(int number, Change edit) {
    test::EditStoredPlayer(folder_.Path(), number, edit);
  }
  PlayerRecord Stored(int number) const { return test::StoredPlayer(folder_.Path(), number); }
  static void LoadAndSave() { test::LoadAndSaveTeam(kTeam, kSide); }
  std::map<std::string, std::vector<std::uint8_t>> Files() const { return test::FileBytes(folder_.Path(), kLeagueFiles); }
};

TEST_F(CorrectionChainLoadTest, EveryTableActsInTheFirstLoadAndTheSecondChangesNoByte) {
  LoadAndSave();
  const PlayerRecord named = Stored(kNamed);
  EXPECT_EQ(named.FirstName.Str(), "Quentin");
  EXPECT_GE(named.CatcherArm, 6);
  // The player was stored with month 1, so 6 can only come from the row.
  EXPECT_EQ(named.AvailableFromMonth, 6) << "the team-city row of a never-saved 2012 club";
  EXPECT_EQ(named.AvailableFromDay, 12);
  const RecordFile players2(folder_.Path() / store::kPlayerFile2, store::kPlayerRecord2Length);
  EXPECT_EQ(players2.Read<store::PlayerRecord2>(kNamed).Weight, 190);
  EXPECT_EQ(players2.Read<store::PlayerRecord2>(kNamed).FirstNameFixMark, 123);
  const PlayerRecord catcher = Stored(kCatcher);
  EXPECT_EQ(catcher.Throws.Str(), "L");
  EXPECT_EQ(catcher.PassedBalls[1], 13);
  EXPECT_EQ(catcher.PBRate, 2);
  EXPECT_EQ(Stored(kParked).HomePark, 23);
  EXPECT_EQ(Stored(kUnparked).HomePark, 158) << "listed with another key";
  EXPECT_EQ(Stored(kSwitch).Bats.Str(), "S");
  EXPECT_EQ(Stored(kRanged).Range[3], 4);
  const PlayerRecord pitcher = Stored(kPlayers);
  EXPECT_GE(pitcher.Pitching[1].R, 1) << "runs allowed from the earned runs";
  RecordFile managers(folder_.Path() / store::kManagerFile, store::kManagerRecordLength);
  store::ManagerRecord manager = managers.Read<store::ManagerRecord>(kTeam);
  // An empty lineup record is enough for reading back, because the filled spot for this date lies
  // in the manager record.
  store::TeamLineupRecord lineups;
  EXPECT_EQ(store::DailyLineupSlot(manager, lineups, 5, 1, 7, 1), 7) << "the fill row";
  // Spot 9 stays empty: the 9 in the fill row is its Position, not a lineup spot.
  EXPECT_EQ(store::DailyLineupSlot(manager, lineups, 5, 1, 9, 1), 0);
  EXPECT_EQ(manager.SaveStamp, '!');

  // Taken after the first save, so the comparison is between two saved states and not with the
  // files SetUp wrote.
  const auto once = Files();
  LoadAndSave();
  EXPECT_EQ(Files(), once);
}

TEST_F(CorrectionChainLoadTest, ASavedClubGetsNoTeamCityRowAtLaterLoads) {
  LoadAndSave();
  // Month 4 is neither the stored 1 nor the row's 6, so a row applied again would show.
  Edit(kNamed, [](PlayerRecord& p) { p.AvailableFromMonth = 4; });
  RecordFile players2(folder_.Path() / store::kPlayerFile2, store::kPlayerRecord2Length);
  store::PlayerRecord2 extended = players2.Read<store::PlayerRecord2>(kNamed);
  // Clearing the player's own mark makes his record look uncorrected again. What keeps the
  // team-city row away must therefore be stored with the club.
  extended.CorrectionsAppliedMark = 0;
  players2.Write(kNamed, extended);
  LoadAndSave();
  EXPECT_EQ(Stored(kNamed).AvailableFromMonth, 4) << "the club's saved mark stops the table";
}

}  // namespace
}  // namespace zephra::ratings
