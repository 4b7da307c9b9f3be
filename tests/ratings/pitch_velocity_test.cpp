/*
 * Builds one average 2010 starter, changes a few facts about him at a time and compares the
 * resulting pitch speed with a fixed number. The same speeds are then expected from the two
 * routines that write FastballSpeed into stored records; these take their input from shared state,
 * the cursor for one and the league table for the other. The last tests check the list of hard
 * throwers and its name lookup, on which the listed cases rest.
 */
#include "ratings/pitch_velocity.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "ratings/hard_throwers.h"
#include "ratings/ratings.h"
#include "store/league/league_players.h"
#include "store/state/state.h"
#include "support/fixtures/ratings_test.h"

namespace zephra::ratings {
namespace {

using store::PlayerRecord;

// A 2010 right-handed starter, 200 innings in 32 games, whose opponents
// struck out, walked and hit exactly at the league's rates (999 at-bats,
// so 1000 with the one the rule adds).
PlayerRecord Starter() {
  PlayerRecord p;
  p.LastName = "Ordinary";
  p.FirstName = "Sam";
  p.Season = 2010;
  p.League = 1;
  p.Age = 28;
  p.Throws = "R";
  p.SpecialtyPitch = 100;
  p.Pitching[1].G = 32;
  p.Pitching[1].GS = 32;
  p.Pitching[1].Outs = 600;
  // The two rows together give 999 at-bats and 257 strikeouts. Tests that need a strong pitcher
  // raise both rows, 100 to 200 and 157 to 314, so the total exactly doubles while the at-bats
  // stay the same.
  p.Against(1, 1) = {.AB = 400, .H = 100, .BB = 40, .K = 100};
  p.Against(1, 2) = {.AB = 599, .H = 152, .BB = 55, .K = 157};
  return p;
}

// A listed pitcher of the given speed.
PlayerRecord Listed(int speed) {
  PlayerRecord p = Starter();
  for (const HardThrower& h : HardThrowers()) {
    // The first entry of the wanted speed is enough, so the tests name no particular pitcher. If
    // the list had none of that speed, the record would keep the unlisted name from Starter().
    if (h.Speed != speed) continue;
    const std::string key(h.Key);
    // A key is the last name, a comma and the first name, while a record keeps the two apart.
    const std::size_t comma = key.find(',');
    p.LastName = key.substr(0, comma);
    p.FirstName = key.substr(comma + 1);
    break;
  }
  return p;
}

class PitchVelocityTest : public test::RatingsTest {};

TEST_F(PitchVelocityTest, SpeedFollowsEraStatisticsRoleHandSpecialtyListAndAge) {
  struct Case {
    const char* name;
    PlayerRecord player;
    void (*edit)(PlayerRecord&);
    int speed;
  };
  // The first row, 91, is the base for the rows built on Starter(): age 36 costs 4, the year 1955
  // costs 5, a knuckleball or change-up 3 and a curve 2. The league 4 row has doubled strikeouts
  // and still expects 91, which shows the adjustment switched off rather than limited.
  const Case cases[] = {
      {"league-average 2010 starter aged 28", Starter(), [](PlayerRecord&) {}, 91},
      {"the same aged 36", Starter(), [](PlayerRecord& p) { p.Age = 36; }, 87},
      {"no game pitched", Starter(), [](PlayerRecord& p) { p.Pitching[1].G = 0; }, 75},
      {"1955 starter", Starter(), [](PlayerRecord& p) { p.Season = 1955; }, 86},
      {"twice the strikeouts, capped", Starter(),
       [](PlayerRecord& p) { p.Against(1, 1).K = 200, p.Against(1, 2).K = 314; }, 98},
      {"one opponents' at-bat: no statistics adjustment", Starter(),
       [](PlayerRecord& p) { p.Against(1, 1) = {.AB = 1, .K = 1}, p.Against(1, 2) = {}; }, 91},
      {"league 4: no statistics adjustment", Starter(),
       [](PlayerRecord& p) { p.League = 4, p.Against(1, 1).K = 200, p.Against(1, 2).K = 314; }, 91},
      {"25 innings in 5 games", Starter(),
       [](PlayerRecord& p) {
         // These are the strikeouts that bring 98 over 600 outs and 32 games. With 75 outs in 5
         // games they bring 96, so the amount of work counts as well as the rate.
         p.Against(1, 1).K = 200, p.Against(1, 2).K = 314;
         p.Pitching[1].G = 5, p.Pitching[1].Outs = 75;
       },
       96},
      {"knuckleball", Starter(), [](PlayerRecord& p) { p.SpecialtyPitch = 103; }, 88},
      {"change-up", Starter(), [](PlayerRecord& p) { p.SpecialtyPitch = 101; }, 88},
      {"curve", Starter(), [](PlayerRecord& p) { p.SpecialtyPitch = 102; }, 89},
      {"left-handed reliever, 60 innings in 70 games", Starter(),
       [](PlayerRecord& p) { p.Throws = "L", p.Pitching[1].G = 70, p.Pitching[1].Outs = 180; }, 89},
      {"strong left-handed reliever: the relief cap", Starter(),
       [](PlayerRecord& p) {
         // The same reliever with average strikeouts gets 89 in the row before. The stronger
         // figures stop at 94, below the 98 a starter reaches with them.
         p.Throws = "L", p.Pitching[1].G = 70, p.Pitching[1].Outs = 180;
         p.Against(1, 1).K = 200, p.Against(1, 2).K = 314;
       },
       94},
      {"right-handed reliever gains 2 up to the cap", Starter(),
       [](PlayerRecord& p) { p.Pitching[1].G = 70, p.Pitching[1].Outs = 180; }, 93},
      {"listed 98, 1975, aged 40", Listed(98), [](PlayerRecord& p) { p.Season = 1975, p.Age = 40; }, 94},
      {"listed, 1915", Listed(98), [](PlayerRecord& p) { p.Season = 1915; }, 90},
      {"listed 100, 1980, aged 29", Listed(100), [](PlayerRecord& p) { p.Season = 1980, p.Age = 29; }, 100},
  };
  for (const Case& c : cases) {
    // The table is const and edit changes its argument, so each case works on a copy.
    PlayerRecord player = c.player;
    c.edit(player);
    EXPECT_EQ(PitchVelocity(player), c.speed) << c.name;
  }
}

TEST_F(PitchVelocityTest, AnEmptyEraRowGivesNoStatisticsAdjustment) {
  PlayerRecord strong = Starter();
  strong.Against(1, 1).K = 200;
  strong.Against(1, 2).K = 314;
  strong.League = 3;
  // The cleared row is the one for the pitcher's own league and season. In league 1 his strikeouts
  // are worth 98, so 91 means the adjustment was dropped.
  store::EraTable(3, 2010) = {};
  EXPECT_EQ(PitchVelocity(strong), 91);
}

TEST_F(PitchVelocityTest, TheRoutinesRateTheLoadedPlayerAndEveryLeagueRecord) {
  // SetPitchVelocity takes no argument: the cursor's side and slot choose the record, so both must
  // be set before the call.
  store::Cursor().CurrentSide = 2;
  store::Cursor().PlayerSlot = 4;
  store::Sides().SidePlayers(2, 4) = Starter();
  SetPitchVelocity();
  EXPECT_EQ(store::Sides().SidePlayers(2, 4).FastballSpeed, 91);

  store::LeaguePlayerTables& table = store::PlayerTables();
  table.Players.assign(3, Starter());
  table.Players[1].Pitching[1].G = 0;
  table.Players[2].Age = 36;
  // The count is a field of its own beside the vector, so it has to be set to match the three
  // records.
  table.LeaguePlayerCount = 3;
  DefaultPitchVelocity();
  EXPECT_EQ(table.Players[0].FastballSpeed, 91);
  EXPECT_EQ(table.Players[1].FastballSpeed, 75);
  EXPECT_EQ(table.Players[2].FastballSpeed, 87);
  EXPECT_EQ(store::Cursor().PlayerSlot, 4) << "one past the last record";
}

TEST(HardThrowersTest, TheListHas105KeysWithTheGivenSpeedCounts) {
  std::map<int, int> counts;
  std::set<std::string_view> keys;
  for (const HardThrower& h : HardThrowers()) {
    ++counts[h.Speed];
    keys.insert(h.Key);
    const std::size_t comma = h.Key.find(',');
    // This one is an assertion because the length checks below calculate with the comma's
    // position, which would be meaningless if there were none.
    ASSERT_NE(comma, std::string_view::npos) << h.Key;
    EXPECT_EQ(h.Key.find(' '), std::string_view::npos) << h.Key;
    EXPECT_LE(comma, 15u) << h.Key;
    EXPECT_LE(h.Key.size() - comma - 1, 15u) << h.Key;
  }
  // The set drops repeats, and the expected counts add up to 105 as well (8 + 11 + 37 + 19 + 15 +
  // 7 + 7 + 1). Together they show that no name is listed twice.
  EXPECT_EQ(keys.size(), 105u);
  const std::map<int, int> expected{{92, 8}, {93, 11}, {94, 37}, {95, 19}, {96, 15}, {97, 7}, {98, 7}, {100, 1}};
  EXPECT_EQ(counts, expected);
}

TEST(HardThrowersTest, NamesMatchTrimmedAndInAnyCase) {
  const HardThrower& first = HardThrowers().front();
  const std::string key(first.Key);
  const std::size_t comma = key.find(',');
  std::string last = key.substr(0, comma);
  std::string given = key.substr(comma + 1);
  for (std::size_t i = 1; i < last.size(); ++i) last[i] = static_cast<char>(std::tolower(last[i]));
  EXPECT_EQ(HardThrowerSpeed(last + "    ", "  " + given + " "), first.Speed);
  // Zero means not listed. The longer given name begins with the whole listed one, so a lookup
  // that compared only the beginning would fail here.
  EXPECT_EQ(HardThrowerSpeed(last, given + "X"), 0);
  EXPECT_EQ(HardThrowerSpeed("", ""), 0);
}

}  // namespace
}  // namespace zephra::ratings
