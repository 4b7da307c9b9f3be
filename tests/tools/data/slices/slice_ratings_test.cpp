/*
 * Checks how a slice gets its ratings: pitcher roles from games, starts and saves, fielding
 * ratings from the catalog records of the picked seasons, double plays from base running, and the
 * removal of positions hardly played. The catalog tests add records, index them and then rate a
 * slice through one fixture. The last test runs RateSlice as a whole and makes sure that the
 * shared league tables and cursor come out as they went in.
 */
#include <gtest/gtest.h>

#include "store/league/league_players.h"
#include "store/state/cursors.h"
#include "tools/data/seasons/season_tool_test.h"
#include "tools/data/slices/slice_ratings.h"

namespace zephra::tools::data {
namespace {

// Roles are graded from 0 to 2. Ten starts in 40 games give a partial starter who is also a full
// reliever, two starts in 50 give no starter role, and one save makes no closer. A pitcher without
// games gets no role.
TEST(SliceRatingsTest, PitcherRolesFromGamesStartsAndSaves) {
  struct Case {
    int G, GS, SV;
    int Starter, Reliever, Closer;
  };
  const Case cases[] = {{30, 30, 0, 2, 0, 0}, {60, 0, 30, 0, 2, 2}, {40, 10, 1, 1, 2, 0}, {0, 0, 0, 0, 0, 0},
                        {50, 2, 0, 0, 2, 0}};
  for (const Case& c : cases) {
    const PitcherRoles r = RolesFor(c.G, c.GS, c.SV);
    EXPECT_EQ(r.Starter, c.Starter) << c.G << "/" << c.GS << "/" << c.SV;
    EXPECT_EQ(r.Reliever, c.Reliever) << c.G << "/" << c.GS << "/" << c.SV;
    EXPECT_EQ(r.Closer, c.Closer) << c.G << "/" << c.GS << "/" << c.SV;
  }
}

// The two counts lie on either side of the limit: in a season of 200 games, 5 at a position are
// dropped and 6 are kept.
TEST(SliceRatingsTest, RarelyPlayedPositionsLoseLineAndRating) {
  for (const int games : {5, 6}) {
    store::PlayerRecord r;
    r.BattingExtra[1].G = 200;
    r.Fielding(5, 1).G = static_cast<std::uint8_t>(games);
    r.Fielding(5, 1).PO = 4;
    r.Range[5] = 7;
    DropOddPositions(r);
    EXPECT_EQ(r.Fielding(5, 1).G, games == 5 ? 0 : 6);
    EXPECT_EQ(r.Fielding(5, 1).PO, games == 5 ? 0 : 4);
    EXPECT_EQ(r.Range[5], games == 5 ? 0 : 7);
  }
}

class SliceCatalogRatingsTest : public ::testing::Test {
 protected:
  void Pick(int s, double w) {
    peak_.Picked[s] = true;
    peak_.Weight[s] = w;
  }

  // The reference points into the vector and may dangle once another record is added, so a record
  // has to be filled before the next call.
  store::PlayerRecord& Catalog(int s, const char* first, const char* last) {
    store::PlayerRecord r;
    r.Season = static_cast<std::int16_t>(s);
    r.FirstName.Set(first);
    r.LastName.Set(last);
    inputs_.Catalog.push_back(r);
    return inputs_.Catalog.back();
  }

  void Rate(store::PlayerRecord& slice) {
    IndexCatalog(inputs_);
    CatalogFieldingRatings(inputs_, peak_, "Ike", "Short", slice);
  }

  CareerInputs inputs_;
  SlicePeak peak_;
};

// Weighted by games the range is (12 * 9 + 150 * 4) / 162, about 4.4, which is lifted to 9 - 3 =
// 6. "I. SHORT" counts as his because initial and last name agree. Al's 10 must stay out, or the
// floor would be 7.
TEST_F(SliceCatalogRatingsTest, ShortstopAverageRaisedToThreeBelowTheBest) {
  Pick(1960, 1);
  Pick(1961, 1);
  Catalog(1960, "Ike", "Short").Fielding(6, 1).G = 12;
  inputs_.Catalog.back().Range[6] = 9;
  Catalog(1961, "I.", "SHORT").Fielding(6, 1).G = 150;
  inputs_.Catalog.back().Range[6] = 4;
  Catalog(1961, "Al", "Short").Range[6] = 10;  // another initial
  store::PlayerRecord slice;
  slice.Fielding(6, 1).G = 162;
  Rate(slice);
  EXPECT_EQ(slice.Range[6], 6);
}

// Only 1970 has weight, so its arm of 8 comes through whole and replaces the slice's 2. With 100
// games against 20 the catcher's position is the main one, and its 5 caps the 9 at position 7.
TEST_F(SliceCatalogRatingsTest, ArmsAveragedAndNoPositionAboveTheMainOne) {
  Pick(1970, 0.5);
  Pick(1971, 0);  // a season of no weight counts nothing
  store::PlayerRecord& a = Catalog(1970, "Ike", "Short");
  a.CatcherArm = 8, a.PBRate = 3, a.OutfieldArm = 12;
  a.Fielding(2, 1).G = 100, a.Range[2] = 5;
  a.Fielding(7, 1).G = 20, a.Range[7] = 9;
  store::PlayerRecord& b = Catalog(1971, "Ike", "Short");
  b.CatcherArm = 1;
  store::PlayerRecord slice;
  slice.Fielding(2, 1).G = 100;
  slice.Fielding(7, 1).G = 20;
  slice.CatcherArm = 2;
  Rate(slice);
  EXPECT_EQ(slice.CatcherArm, 8);
  EXPECT_EQ(slice.PBRate, 3);
  EXPECT_EQ(slice.OutfieldArm, 10);  // at most 10
  EXPECT_EQ(slice.Range[2], 5);
  EXPECT_EQ(slice.Range[7], 5);  // lowered to the catcher's
}

TEST(SliceRatingsTest, DoublePlaysFromTheBaseRunning) {
  store::PlayerRecord r;
  r.SeasonBatting.AB = 500;
  r.SeasonBatting.H = 140;
  r.BaseRun = 5;
  EstimateSliceDoublePlays(r);
  EXPECT_EQ(r.BattingExtra[1].GIDP, 11);
  // An estimate is made only where the count is still zero; a known 4 is not replaced by 11.
  r.BattingExtra[1].GIDP = 4;
  EstimateSliceDoublePlays(r);
  EXPECT_EQ(r.BattingExtra[1].GIDP, 4);
}

class SliceRatingTest : public SeasonToolTest {};

// Three players and slot 17 are put in the shared state first, so that a table or cursor left
// changed by the rating would show.
TEST_F(SliceRatingTest, SliceIsRatedAloneAndTheLeagueTablesAreKept) {
  store::LeaguePlayerTables& tables = store::PlayerTables();
  tables.Players.assign(3, store::PlayerRecord{});
  tables.LeaguePlayerCount = 3;
  store::Cursor().PlayerSlot = 17;
  CareerInputs inputs;
  PersonLine person;
  person.First = "Slow";
  person.Last = "Runner";
  SlicePeak peak;
  peak.Speed = 8;
  store::PlayerRecord& r = peak.Slice;
  r.Season = 1975;
  r.League = 1;
  r.Bats.Set("R");
  r.Throws.Set("R");
  r.BattingExtra[1].G = 150;
  r.SeasonBatting.AB = 550;
  r.SeasonBatting.H = 150;
  r.Batting(1, 1).AB = 250;  // the completed slice's lines against each hand
  r.Batting(1, 2).AB = 300;
  r.Fielding(3, 1).G = 150;
  RateSlice(inputs, person, peak);
  // The peak's speed of 8 acts as a floor for the base running.
  EXPECT_GE(r.BaseRun, 8);
  EXPECT_EQ(r.TargetAtBats, 550);
  EXPECT_GT(r.BattingExtra[1].GIDP, 0);
  EXPECT_EQ(tables.LeaguePlayerCount, 3);
  EXPECT_EQ(tables.Players.size(), 3u);
  EXPECT_EQ(store::Cursor().PlayerSlot, 17);
}

}  // namespace
}  // namespace zephra::tools::data
