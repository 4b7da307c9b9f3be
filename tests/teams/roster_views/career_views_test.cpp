/*
 * Checks the career batting and pitching tabs of the roster grid. The fixture builds a career
 * table in the shared store with one batter and one pitcher, and the tests fill the grid for a tab
 * and read back the listed slots or one player's row. A career may or may not already hold the
 * season being replayed, and that decides whether the replay numbers are added on top. Expected
 * cells are therefore worked out from the hand-set counts, once with the season held and once
 * without.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "store/state/cursors.h"
#include "store/league/league_tables.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"
#include "store/stats/careers/career_records.h"
#include "teams/roster/roster_screen_test.h"
#include "teams/roster_views/roster_grid.h"

namespace zephra::teams {
namespace {

constexpr int kCareerBattingTab = 14;
constexpr int kCareerPitchingTab = 15;

// A batter and a pitcher of the demo team with careers in the encyclopedia;
// every other player of the team has none.
class CareerViewsTest : public RosterScreenTest {
 protected:
  // The base set-up runs first, since the settings and the team's slots below belong to the store
  // it prepares.
  void SetUp() override {
    RosterScreenTest::SetUp();
    store::Setup().RosterDisplayOption = 1;
    store::League().LeagueRules.HideRealStats = 0;
    store::League().LeagueRules.DisplayCareerStats = 1;
    const std::vector<int> slots = TeamSlots(2);
    batter_ = slots[0];
    pitcher_ = slots[1];
    int highest = 0;
    for (int slot : slots) highest = std::max(highest, static_cast<int>(Player(slot).PlayerId));
    // Careers are looked up by PlayerId, so the table must reach the highest id of the team; one
    // element more makes that id a valid index. The references taken below stay valid only while
    // the table is not resized.
    store::CareerTotals().assign(static_cast<std::size_t>(highest) + 1, store::CareerRecord{});
    store::CareerRecord& bat = Career(batter_);
    bat.Games = 500;
    bat.AtBats = 1800;
    bat.Hits = 540;
    bat.Doubles = 90;
    bat.Triples = 12;
    bat.HomeRuns = 60;
    bat.Runs = 250;
    bat.RunsBattedIn = 270;
    bat.Walks = 150;
    bat.Strikeouts = 300;
    bat.HitByPitch = 10;
    bat.SacrificeHits = 5;
    bat.SacrificeFlies = 15;
    bat.ReachedOnInterference = 2;
    bat.StolenBases = 30;
    bat.CaughtStealing = 10;
    bat.GroundedIntoDoublePlays = 40;
    bat.FieldingGames[8] = 400;
    store::CareerRecord& pitch = Career(pitcher_);
    pitch.PitchingGames = 120;
    pitch.GamesStarted = 100;
    pitch.CompleteGames = 20;
    pitch.Shutouts = 5;
    pitch.Saves = 3;
    pitch.Wins = 50;
    pitch.Losses = 40;
    pitch.Outs = 2100;
    pitch.HitsAllowed = 650;
    pitch.AtBatsAgainst = 2600;
    pitch.RunsAllowed = 300;
    pitch.EarnedRuns = 280;
    pitch.HomeRunsAllowed = 70;
    pitch.WalksAllowed = 200;
    pitch.StrikeoutsPitching = 500;
    pitch.HitBatsmen = 25;
    pitch.WildPitches = 30;
  }
  // The career table is shared by the whole process, so it is emptied here to keep these careers
  // out of later tests.
  void TearDown() override {
    store::CareerTotals().clear();
    RosterScreenTest::TearDown();
  }

  static store::PlayerRecord& Player(int slot) { return store::Sides().SidePlayers(1, slot); }
  static store::CareerRecord& Career(int slot) {
    return store::CareerTotals()[static_cast<std::size_t>(Player(slot).PlayerId)];
  }
  // The season held in the career, so the view shows the career alone.
  static void HoldSeason(int slot) { Career(slot).Seasons[Player(slot).Season] = 1; }

  // Selects the tab before filling, because the fill reads CurrentTab, and returns a copy that a
  // later fill cannot change.
  static std::vector<int> ListedSlots(int tab) {
    RosterScreen().CurrentTab = tab;
    FillRosterGrid();
    return RosterScreen().ListSlotMap;
  }
  // Rows and ListSlotMap run in parallel, so the slot's place in the map is its row index. For a
  // slot that is not listed the index equals the map's size, and at() throws instead of reading
  // past the rows. The returned reference is good only until the next fill.
  static const std::vector<std::string>& RowOf(int slot) {
    const auto& map = RosterScreen().ListSlotMap;
    const auto at = std::find(map.begin(), map.end(), slot) - map.begin();
    return RosterScreen().Grid.Rows.at(static_cast<std::size_t>(at));
  }

  int batter_ = 0;
  int pitcher_ = 0;
};

TEST_F(CareerViewsTest, OnlyPlayersWithCareerGamesOfTheViewAreListed) {
  EXPECT_EQ(ListedSlots(kCareerBattingTab), std::vector<int>{batter_});
  EXPECT_EQ(ListedSlots(kCareerPitchingTab), std::vector<int>{pitcher_});
  // With career display switched off, even the batter with 500 career games is no longer listed.
  store::League().LeagueRules.DisplayCareerStats = 0;
  EXPECT_TRUE(ListedSlots(kCareerBattingTab).empty());
}

TEST_F(CareerViewsTest, CareerBattingShowsEveryCountOfTheCareer) {
  HoldSeason(batter_);
  // Without real-season games in center field, the CF in column 3 has to come from the 400 career
  // games there.
  Player(batter_).Fielding(8, 1).G = 0;
  ListedSlots(kCareerBattingTab);
  const auto& row = RowOf(batter_);
  // Column 5 is plate appearances: 1800 + 150 + 10 + 5 + 15 + 2 = 1982. Column 18 is the steal
  // rate, 30 of 40, and column 20 is 540 / 1800.
  const std::vector<std::pair<int, std::string>> expected{
      {3, "CF"},    {4, "500"},  {5, "1982"}, {6, "1800"}, {7, "540"},  {8, "90"},   {9, "12"},
      {10, "60"},   {11, "250"}, {12, "270"}, {13, "150"}, {14, "300"}, {15, "10"},  {16, "30"},
      {17, "10"},   {18, "75.0"}, {19, "40"}, {20, ".300"},
  };
  for (const auto& [column, text] : expected) EXPECT_EQ(row[static_cast<std::size_t>(column)], text) << column;
}

TEST_F(CareerViewsTest, CareerBattingAddsTheReplaySeasonTheCareerLacks) {
  store::PlayerRecord& p = Player(batter_);
  // Removes the demo player's own batting lines for both hands, so that only the numbers set below
  // can be added.
  for (int set = 1; set <= 3; ++set) {
    for (int hand = 1; hand <= 2; ++hand) p.Batting(set, hand) = {};
  }
  // The replay line is split over both hands to show that they are summed: 100 at bats, 8 walks
  // and 1 interference make the 109 extra plate appearances. Steals become 40 of 50, or 80.0.
  p.Batting(2, 1).AB = 100;
  p.Batting(2, 1).H = 30;
  p.Batting(2, 2).BB = 8;
  p.ReachedOnInterference = 1;
  p.BattingExtra[2] = {};
  p.BattingExtra[2].G = 25;
  p.BattingExtra[2].SB = 10;
  ListedSlots(kCareerBattingTab);
  const auto& row = RowOf(batter_);
  EXPECT_EQ(row[4], "525");
  EXPECT_EQ(row[5], std::to_string(1982 + 109));
  EXPECT_EQ(row[6], "1900");
  EXPECT_EQ(row[7], "570");
  EXPECT_EQ(row[13], "158");
  EXPECT_EQ(row[18], "80.0");
  // Once the career holds the season, the same replay numbers are left out and at bats fall back
  // from 1900 to 1800.
  HoldSeason(batter_);
  ListedSlots(kCareerBattingTab);
  EXPECT_EQ(RowOf(batter_)[6], "1800");
}

TEST_F(CareerViewsTest, CareerPitchingShowsEveryCountOfTheCareer) {
  HoldSeason(pitcher_);
  ListedSlots(kCareerPitchingTab);
  const auto& row = RowOf(pitcher_);
  // The derived cells are the earned run average, 280 * 27 / 2100 = 3.60, the innings, 2100 / 3 =
  // 700.0, and the average against, 650 / 2600 = .250.
  const std::vector<std::pair<int, std::string>> expected{
      {4, "50"},    {5, "40"},   {6, "3.60"}, {7, "120"}, {8, "100"}, {9, "20"},  {10, "5"},
      {11, "3"},    {12, "700.0"}, {13, "650"}, {14, "300"}, {15, "280"}, {16, "70"}, {17, "200"},
      {18, "500"},  {19, "25"},  {20, "30"},  {21, ".250"},
  };
  for (const auto& [column, text] : expected) EXPECT_EQ(row[static_cast<std::size_t>(column)], text) << column;
}

}  // namespace
}  // namespace zephra::teams
