/*
 * Checks the bunting step, which stores two ratings, each with 100 added: BuntSac from sacrifices
 * per chance against the league, and BuntHit from singles per at-bat and base running. SetUp gives
 * league 1 its rates for 2000, and Bunter and Slapper build the two model players that the rows
 * then alter. BaseRun is an input here, so it has to be set before the step runs. The last test
 * rates a single player through the shared cursor.
 */
#include <gtest/gtest.h>

#include "ratings/defaults/default_rating_steps.h"
#include "support/fixtures/rating_step_test.h"

namespace zephra::ratings {
namespace {

class BuntingStepsTest : public test::RatingStepTest {
 protected:
  void SetUp() override {
    // The base runs first so that nothing it prepares can overwrite the rates below.
    RatingStepTest::SetUp();
    store::EraRecord& era = Era(1, 2000);
    era.HitsRate = 250;
    era.DoublesRate = 45;
    era.TriplesRate = 5;
    era.HomeRunRate = 25;  // 175 singles per 1000 at-bats
    era.WalkRate = 80;
    era.HitByPitchRate = 5;
    // Plate appearances add walks, hit batters and both kinds of sacrifice to the at-bats: 1000 +
    // 80 + 5 + 10 + 5 = 1100, of which 10 are sacrifices.
    era.SacrificeHitRate = 10;
    era.SacrificeFlyRate = 5;  // a sacrifice in 110 plate appearances
  }

  // A regular with 10 sacrifices in 506 chances: ((10 / 506) x 110) ^ 0.8 = 1.862.
  static store::PlayerRecord Bunter() {
    store::PlayerRecord p = Player();
    // The 506 chances are 450 at-bats + 40 walks + 10 + 5 sacrifices, plus one. The split lines
    // supply this rate, while SeasonBatting.SH drives the caps for few sacrifices.
    p.Batting(1, 1) = {.AB = 100, .BB = 10, .SH = 3};
    p.Batting(1, 2) = {.AB = 350, .BB = 30, .SH = 7, .SF = 5};
    p.SeasonBatting = {.AB = 450, .H = 120, .BB = 40, .SH = 10, .SF = 5};
    p.Fielding(6, 1).G = 140;
    p.BaseRun = 5;
    return p;
  }

  // 125 singles in 500 at-bats: 5 x 0.25 / 0.175 = 7.14 before his speed.
  static store::PlayerRecord Slapper(int baseRunning) {
    store::PlayerRecord p = Player();
    // Singles are 150 - 20 - 5 = 125, and 499 at-bats count as 500.
    p.SeasonBatting = {.AB = 499, .Triples = 5, .Doubles = 20, .H = 150, .SH = 10};
    p.Fielding(8, 1).G = 150;
    p.BaseRun = static_cast<std::uint8_t>(baseRunning);
    return p;
  }

  static store::PlayerRecord Bunted(const store::PlayerRecord& p) { return Rated(p, DefaultBuntingRatings); }
};

TEST_F(BuntingStepsTest, SacrificeBuntingFromSacrificesPerChanceAgainstTheLeague) {
  struct Case {
    const char* name;
    store::PlayerRecord player;
    int stored;
  };
  auto with = [](auto change) {
    store::PlayerRecord p = Bunter();
    change(p);
    return p;
  };
  // In the rows with 1, 2 or 3 season sacrifices the split lines still hold 10, so the rate is
  // unchanged and the lower result comes from the cap alone. Moving the games from shortstop to
  // pitcher makes pitching his main position, and 3.5 x 1.862 = 6.5 gives 7.
  const Case cases[] = {
      {"5 x 1.862 rounds up to 9", Bunter(), 109},
      {"a pitcher counts 3.5 x 1.862", with([](store::PlayerRecord& p) {
         p.Fielding(6, 1).G = 0;
         p.Fielding(1, 1).G = 30;
       }), 107},
      {"11 games pitched halve it", with([](store::PlayerRecord& p) { p.Pitching[1].G = 11; }), 104},
      {"one season sacrifice caps at 3", with([](store::PlayerRecord& p) { p.SeasonBatting.SH = 1; }), 103},
      {"two at 4", with([](store::PlayerRecord& p) { p.SeasonBatting.SH = 2; }), 104},
      {"three at 5", with([](store::PlayerRecord& p) { p.SeasonBatting.SH = 3; }), 105},
      {"no season sacrifices give 0", with([](store::PlayerRecord& p) { p.SeasonBatting.SH = 0; }), 100},
      {"51 sacrifices in a split line are bad data", with([](store::PlayerRecord& p) { p.Batting(1, 2).SH = 51; }),
       100},
      {"a free agent is rated", with([](store::PlayerRecord& p) { p.Team = 99; }), 109},
      {"a player of no team is not", with([](store::PlayerRecord& p) { p.Team = 0; }), 100},
      {"nor a former player", with([](store::PlayerRecord& p) { p.Team = 101; }), 100},
      {"a modern pitcher of a later team who barely batted gets 5", with([](store::PlayerRecord& p) {
         p.Team = 41;
         p.Fielding(6, 1).G = 0;
         p.Fielding(1, 1).G = 30;
         p.Batting(1, 1) = {.AB = 8};
         p.Batting(1, 2) = {};
         p.SeasonBatting = {.AB = 8};
       }), 105},
  };
  for (const Case& c : cases) EXPECT_EQ(Bunted(c.player).BuntSac, c.stored) << c.name;
}

TEST_F(BuntingStepsTest, SacrificeBuntingWithoutLeagueSacrificesFollowsSpeedAndPositions) {
  // With no league sacrifices to divide by, the rating starts from Bunter's base running of 5. His
  // 11 outs and the 4 games at each of four positions then add or take one each.
  Era(1, 2000).SacrificeHitRate = 0;
  store::PlayerRecord p = Bunter();
  p.Pitching[1].Outs = 11;
  for (int position : {2, 3, 4, 6}) p.Fielding(position, 1).G = 4;
  EXPECT_EQ(Bunted(p).BuntSac, 106) << "5 + 1 - 1 - 1 + 1 + 1";
}

TEST_F(BuntingStepsTest, SacrificeBuntingClearsImpossibleSplitAtBats) {
  store::PlayerRecord p = Bunter();
  p.Batting(1, 1).AB = 1001;
  EXPECT_EQ(Bunted(p).Batting(1, 1).AB, 0);
}

TEST_F(BuntingStepsTest, BuntForHitFromSinglesAndSpeed) {
  struct Case {
    const char* name;
    store::PlayerRecord player;
    int stored;
  };
  auto with = [](int baseRunning, auto change) {
    store::PlayerRecord p = Slapper(baseRunning);
    change(p);
    return p;
  };
  auto same = [](store::PlayerRecord&) {};
  // Base running caps what singles and speed earn: 10 allows 10, 6 allows 4 and 5 allows 3. With
  // 200 games pitched against 150 in centre field he counts as a pitcher, and 10 - 3 = 7.
  const Case cases[] = {
      {"a fast slap hitter reaches 10", Slapper(10), 110},
      {"never above his base running, and below 6 at most 3", Slapper(5), 103},
      {"a catcher with base running 3 gets at most 1", with(3, [](store::PlayerRecord& p) {
         p.Fielding(8, 1).G = 0;
         p.Fielding(2, 1).G = 120;
       }), 101},
      {"no sacrifices: no rating, as the main window's player pass leaves him",
       with(10, [](store::PlayerRecord& p) { p.SeasonBatting.SH = 0; }), 100},
      {"very few sacrifices: 0.7 times", with(7, [](store::PlayerRecord& p) { p.SeasonBatting.SH = 2; }), 107},
      {"with base running 6 at most 4", with(6, same), 104},
      {"a pitcher loses 3", with(10, [](store::PlayerRecord& p) { p.Fielding(1, 1).G = 200; }), 107},
      {"fewer than 10 hits hold him to 3", with(10, [](store::PlayerRecord& p) {
         p.SeasonBatting = {.AB = 20, .H = 9, .SH = 1};
       }), 103},
      {"hits above 400 are no data", with(10, [](store::PlayerRecord& p) { p.SeasonBatting.H = 401; }), 100},
  };
  for (const Case& c : cases) EXPECT_EQ(Bunted(c.player).BuntHit, c.stored) << c.name;
}

TEST_F(BuntingStepsTest, BuntForHitWithoutLeagueSinglesKeepsHisRating) {
  // With no league singles to divide by, the step leaves BuntHit as it was, whereas hits out of
  // range in the player's own line store 100.
  Era(1, 2000) = store::EraRecord{};
  store::PlayerRecord p = Slapper(10);
  p.SeasonBatting.AB = -5;
  p.BuntHit = 106;
  const store::PlayerRecord rated = Bunted(p);
  EXPECT_EQ(rated.BuntHit, 106);
  EXPECT_EQ(rated.SeasonBatting.AB, 0) << "negative at-bats are cleared on the way";
}

TEST_F(BuntingStepsTest, OnePlayerByTheCursor) {
  SetPlayers({Slapper(10), Bunter()});
  // PlayerSlot counts from 1 and picks who is rated. The first player's plain 0 shows he was
  // skipped, since a rated player holds at least 100.
  store::Cursor().PlayerSlot = 2;
  DefaultBuntingRating();
  EXPECT_EQ(store::PlayerTables().LeaguePlayers(1).BuntSac, 0);
  EXPECT_EQ(store::PlayerTables().LeaguePlayers(2).BuntSac, 109);
  EXPECT_EQ(store::Cursor().PlayerSlot, 2);
}

}  // namespace
}  // namespace zephra::ratings
