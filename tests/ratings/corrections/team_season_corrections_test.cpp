/*
 * Checks corrections to a club's daily lineups and the lookup of a player's home park. A lineup
 * cell is a pair of bytes, a player slot and a position, addressed by game, batting spot, month
 * and day. A test writes some cells, Correct() installs a table with one row and runs
 * ApplyTeamSeasonCorrections, and the same cells are read back, with 0 meaning empty. The lookup
 * tests call CorrectPlayerHomePark directly, which can also rename the player at the cursors.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ratings/corrections/correction_tables.h"
#include "ratings/stat_corrections.h"
#include "store/league/teams/league_teams.h"
#include "store/records/players/player_record.h"
#include "store/records/teams/team_lineup_record.h"
#include "store/state/sides.h"
#include "store/state/state.h"
#include "support/fixtures/store_test.h"

namespace zephra::ratings {
namespace {

using store::PlayerRecord;

constexpr int kSide = 2;
constexpr int kClub = 17;

class TeamSeasonCorrectionsTest : public test::StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    store::Cursor().CurrentSide = kSide;
    store::Cursor().CurrentTeam = kClub;
    // The trailing spaces are deliberate: the rows below say "Harbourton" and still have to match.
    store::Teams(kClub).City = "Harbourton  ";
    store::Teams(kClub).Season = 1934;
    Name(12, "Quen", "Varrow");
    Name(14, "Bo", "Lark");
  }
  void Name(int slot, const char* first, const char* last) {
    PlayerRecord& p = store::Sides().SidePlayers(kSide, slot);
    p.FirstName = first;
    p.LastName = last;
  }
  // Returns a reference, so tests both write and read cells through it. The store's function takes
  // month and day first and the game last, unlike this one.
  std::uint8_t& Slot(int game, int spot, int month, int day) {
    return store::DailyLineupSlot(store::Managers(kClub), store::TeamLineups(kClub), month, day, spot, game);
  }
  std::uint8_t& Position(int game, int spot, int month, int day) {
    return store::DailyLineupMark(store::Managers(kClub), store::TeamLineups(kClub), month, day, spot, game);
  }
  // A lineup of spots 1..`spots` on a date, slot = spot, position = spot + 1.
  void Lineup(int game, int month, int day, int spots) {
    // Because position is spot + 1, no cell gets position 1, the pitcher's. A test that needs a
    // pitcher in the lineup sets that position itself.
    for (int spot = 1; spot <= spots; ++spot) {
      Slot(game, spot, month, day) = static_cast<std::uint8_t>(spot);
      Position(game, spot, month, day) = static_cast<std::uint8_t>(spot + 1);
    }
  }
  // Takes the row by value, so a test can change one field of its own copy and call again.
  void Correct(TeamSeasonRow row) {
    KeyedTables tables;
    tables.TeamSeasons = {std::move(row)};
    UseCorrectionTables({}, {}, std::move(tables));
    ApplyTeamSeasonCorrections();
  }
  static TeamSeasonRow Row(LineupFix kind) {
    TeamSeasonRow row;
    row.City = "Harbourton";
    row.TeamSeason = 1934;
    row.Kind = kind;
    return row;
  }
};

TEST_F(TeamSeasonCorrectionsTest, AOneCellRowGivesItsCellToTheNamedPlayers) {
  TeamSeasonRow row = Row(LineupFix::OneCell);
  row.Players = {"QuenVarrow", "BoLark"};
  // Cells are game, spot, month, day, and go with the players by index: the first name gets game
  // 1, the second game 2.
  row.Cells = {{1, 9, 6, 29}, {2, 9, 6, 29}};
  row.Position = 1;
  Name(40, "Bo", "Lark");  // the last slot holding the name wins
  Correct(row);
  EXPECT_EQ(Slot(1, 9, 6, 29), 12);
  EXPECT_EQ(Slot(2, 9, 6, 29), 40);
  EXPECT_EQ(Position(2, 9, 6, 29), 1);
}

TEST_F(TeamSeasonCorrectionsTest, RowsOfAnotherClubSeasonOrAMissingPlayerWriteNothing) {
  TeamSeasonRow row = Row(LineupFix::OneCell);
  row.Players = {"AdaQuill"};
  row.Cells = {{1, 8, 7, 4}};
  row.Position = 6;
  Correct(row);
  // From here one condition fails at a time: first the season, then a city that is just the
  // beginning of the club's. The three calls aim at one cell, so the two checks at the end cover
  // them together.
  row.Players = {"QuenVarrow"};
  row.TeamSeason = 1935;
  Correct(row);
  row.TeamSeason = 1934;
  row.City = "Harbour";
  Correct(row);
  EXPECT_EQ(Slot(1, 8, 7, 4), 0);
  EXPECT_EQ(Position(1, 8, 7, 4), 0);
}

TEST_F(TeamSeasonCorrectionsTest, AFillRowFillsOnlyEmptyCellsOfDatesWithALineup) {
  TeamSeasonRow row = Row(LineupFix::FillBatter);
  // Game 1, spot 1, 15 April. With that cell empty, the first Correct() writes on no date.
  row.TestDate = {1, 1, 4, 15};
  row.Slot = 22;
  row.Position = 9;
  Correct(row);
  EXPECT_EQ(Slot(1, 1, 4, 15), 0) << "a club without daily lineups: nothing written";
  EXPECT_EQ(Slot(1, 5, 5, 2), 0);

  Lineup(1, 4, 15, 7);
  // Spots 1 to 3 are filled and 6 is set by hand, which leaves a gap at 4 and 5. The fill has to
  // work cell by cell and not stop at the first player it meets.
  Lineup(1, 5, 2, 3);
  Slot(1, 6, 5, 2) = 30;
  Correct(row);
  EXPECT_EQ(Slot(1, 8, 4, 15), 22);
  EXPECT_EQ(Position(1, 8, 4, 15), 9);
  EXPECT_EQ(Slot(1, 7, 4, 15), 7) << "a filled cell stays";
  EXPECT_EQ(Slot(1, 4, 5, 2), 22);
  EXPECT_EQ(Slot(1, 6, 5, 2), 30);
  EXPECT_EQ(Slot(1, 9, 5, 2), 0) << "spots 1..8 only";
  EXPECT_EQ(Slot(1, 1, 5, 3), 0) << "a date without a lineup";
  EXPECT_EQ(Slot(2, 4, 5, 2), 0) << "game 1 only";
}

TEST_F(TeamSeasonCorrectionsTest, AMissingPitcherIsFilledWhereTheTestDateLacksOne) {
  TeamSeasonRow row = Row(LineupFix::FillPitcher);
  // Here the test cell is spot 9, and it must be empty for the row to act, the reverse of the
  // batter row's test.
  row.TestDate = {1, 9, 4, 15};
  row.Slot = 31;
  Lineup(1, 4, 15, 8);
  Lineup(1, 6, 1, 9);
  Lineup(1, 6, 2, 5);
  Correct(row);
  EXPECT_EQ(Slot(1, 9, 4, 15), 31);
  EXPECT_EQ(Position(1, 9, 4, 15), 1);
  EXPECT_EQ(Slot(1, 9, 6, 1), 9) << "a filled spot 9 stays";
  EXPECT_EQ(Slot(1, 9, 6, 2), 31);

  // Removes the 31 written above. Lineup() fills just spots 1 to 5 on 2 June, so the old value in
  // spot 9 would otherwise fail the check.
  store::Managers(kClub) = {};
  Lineup(1, 4, 15, 9);
  Lineup(1, 6, 2, 5);
  Correct(row);
  EXPECT_EQ(Slot(1, 9, 6, 2), 0) << "the test date has its pitcher";
}

TEST_F(TeamSeasonCorrectionsTest, ANamedPitcherTakesSpotNineWhereNoCellHasAPitcher) {
  TeamSeasonRow row = Row(LineupFix::PitcherWhereNone);
  row.Players = {"QuenVarrow"};
  Lineup(1, 7, 1, 8);
  // Spot 9 of game 2 already holds slot 9, but at position 10. It is replaced by 12, because this
  // kind looks for a cell with position 1 and not for an empty spot.
  Lineup(2, 7, 1, 9);
  Lineup(1, 7, 2, 8);
  Position(1, 3, 7, 2) = 1;
  Lineup(1, 7, 3, 1);
  Correct(row);
  EXPECT_EQ(Slot(1, 9, 7, 1), 12);
  EXPECT_EQ(Position(1, 9, 7, 1), 1);
  EXPECT_EQ(Slot(2, 9, 7, 1), 12) << "both games";
  EXPECT_EQ(Slot(1, 9, 7, 2), 0) << "a cell with position 1";
  EXPECT_EQ(Slot(1, 9, 7, 3), 0) << "spot 2 empty";
}

class HomeParkLookupTest : public test::StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    KeyedTables tables;
    // Columns are name, key, park, new last name and season. A row with a new last name acts only
    // on players of later seasons: 1986 is renamed, 1985 is not.
    tables.HomeParks = {{"Quen Varrow", 412, 23, "", 1985},
                        {"Quen Varrow", 300, 40, "", 1985},
                        {"Bo Larke", 0, 0, "Lark", 1985}};
    UseCorrectionTables({}, {}, std::move(tables));
    store::Cursor().CurrentSide = 1;
    store::Cursor().PlayerSlot = 5;
  }
};

TEST_F(HomeParkLookupTest, TheFirstRowOfTheNameGivesItsParkForItsKeyOnly) {
  EXPECT_EQ(CorrectPlayerHomePark("Quen Varrow", 412), 23);
  // The second row does hold 300, but the search ends at the first row of the name, whose key is
  // 412. The result 0 stands for no park.
  EXPECT_EQ(CorrectPlayerHomePark("Quen Varrow", 300), 0) << "only the first row of a name is tested";
  EXPECT_EQ(CorrectPlayerHomePark("QUEN VARROW", 412), 0);
  EXPECT_EQ(CorrectPlayerHomePark("Ada Quill", 412), 0);
}

TEST_F(HomeParkLookupTest, TheRespellingRowRenamesTheLaterPlayerAtTheCursors) {
  PlayerRecord& p = store::Sides().SidePlayers(1, 5);
  p.FirstName = "Bo";
  p.LastName = "Larke";
  p.Season = 1986;
  EXPECT_EQ(CorrectPlayerHomePark("Bo Larke", 0), 0);
  EXPECT_EQ(p.LastName.Str(), "Lark");
  p.LastName = "Larke";
  p.Season = 1985;
  CorrectPlayerHomePark("Bo Larke", 0);
  EXPECT_EQ(p.LastName.Str(), "Larke");
  // The name passed in still matches the row, but the record at the cursors is now Ida Larke. The
  // rename checks the record's own name, so a stale cursor does not change another player.
  p.FirstName = "Ida";
  p.Season = 1990;
  CorrectPlayerHomePark("Bo Larke", 0);
  EXPECT_EQ(p.LastName.Str(), "Larke") << "another player at the cursors";
}

}  // namespace
}  // namespace zephra::ratings
