/*
 * Checks how legacy play changes players between seasons: blending toward a later season, who gets
 * aged or varied, the limits of the random variation, and the naming of fictional rookies. Exact
 * results use FixedDraws, while the limits are tested over many seeds because they must hold for
 * whatever the generator rolls. The tests start from the same Pitcher() record and override the
 * few fields their rule depends on. FixedDraws and the seed act on global state, so they have to
 * be in place before the call under test.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>

#include "generator/demo_league.h"
#include "generator/legacy_history.h"
#include "store/eras_parks/era_tables.h"
#include "store/league/teams/team_numbers.h"
#include "store/basics/random.h"
#include "store/setup/folders_state.h"
#include "support/fixtures/store_test.h"
#include "teams/legacy/legacy_aging.h"
#include "teams/legacy/legacy_rookies.h"
#include "teams/legacy/legacy_snip.h"
#include "teams/legacy/legacy_variety.h"
#include "teams/legacy/rookie_table.h"

namespace zephra::teams {
namespace {

// Every uniform draw answers `u`; RandomInt(n) answers a fixed value per n,
// else the generator's draw.
class FixedDraws : public store::DrawSource {
 public:
  // Holds the global draw source for its lifetime and leaves it null afterwards, so it should be
  // created after any setup that is meant to use the generator's own draws.
  FixedDraws(float u, std::map<int, int> ints) : u_(u), ints_(std::move(ints)) { store::SetDrawSource(this); }
  ~FixedDraws() override { store::SetDrawSource(nullptr); }
  std::optional<int> OfferRandomInt(int n) override {
    const auto it = ints_.find(n);
    // An n missing from the map yields no answer, which leaves the draw to the generator. A test
    // that needs an exact result therefore has to list each n that can affect it.
    return it == ints_.end() ? std::nullopt : std::optional<int>(it->second);
  }
  std::optional<float> OfferNextRandom() override { return u_; }
  std::optional<int> OfferPhraseVariant() override { return std::nullopt; }

 private:
  float u_;
  std::map<int, int> ints_;
};

class LegacyVariationTest : public test::StoreTest {
 protected:
  void SetUp() override {
    test::StoreTest::SetUp();
    store::EraTable(1, 2019).SeasonGames = 162;
  }
  // A full-time starter: 540 outs are 180 innings, and 80 earned runs make an ERA of 4.00. He
  // belongs to team 1 and has no tag, so he passes for both aging and variation until a test
  // changes him.
  static store::PlayerRecord Pitcher() {
    store::PlayerRecord p;
    p.Season = 2019;
    p.Team = 1;
    p.Fielding(1, 1).G = 30;
    p.Pitching[1].G = 30;
    p.Pitching[1].GS = 30;
    p.Pitching[1].Outs = 540;
    p.Pitching[1].W = 12;
    p.Pitching[1].L = 10;
    p.Pitching[1].ER = 80;
    p.Pitching[1].R = 90;
    p.SeasonAgainst.AB = 700;
    p.SeasonAgainst.H = 180;
    p.SeasonAgainst.BB = 50;
    p.SeasonAgainst.K = 150;
    p.HoldRunners = 5;
    return p;
  }
};

TEST_F(LegacyVariationTest, BlendingMovesHisLinesByTheWeightOfHisLaterSeason) {
  store::PlayerRecord later = Pitcher();
  later.Pitching[1].W = 20;
  later.SeasonAgainst.H = 150;
  later.Fielding(1, 1).PO = 40;
  struct Case {
    double w;
    int wins, hits, putouts;
  };
  // The weight is the later season's share: at 0.5 the wins are (12 + 20) / 2 = 16, the hits (180
  // + 150) / 2 = 165 and the putouts (0 + 40) / 2 = 20. The weights 1 and 0 must give exactly one
  // season or the other.
  const Case cases[] = {{1.0, 20, 150, 40}, {0.0, 12, 180, 0}, {0.5, 16, 165, 20}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.w);
    const FixedDraws draws(0.0f, {});
    store::PlayerRecord p = Pitcher();
    BlendTowardLaterSeason(p, later, c.w);
    EXPECT_EQ(p.Pitching[1].W, c.wins);
    EXPECT_EQ(p.SeasonAgainst.H, c.hits);
    EXPECT_EQ(p.Fielding(1, 1).PO, c.putouts);
    EXPECT_LE(p.Pitching[1].GS, p.Pitching[1].G);
  }
}

// The two questions are independent. A free agent without a tag is aged but not varied, a player
// of team 1 without games is varied but not aged, and team 0 gets neither.
TEST_F(LegacyVariationTest, WhoIsAgedAndWhoIsVaried) {
  struct Case {
    int team;
    const char* tag;
    bool games;
    bool aged;
    bool varied;
  };
  const Case cases[] = {
      {1, "", true, true, true},          {store::kFreeAgentTeam, "", true, true, false},
      {store::kFreeAgentTeam, "R", true, false, false}, {1, "R-R", true, true, false},
      {0, "", true, false, false},        {1, "", false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.team) + c.tag);
    store::PlayerRecord p = Pitcher();
    p.Team = static_cast<std::int16_t>(c.team);
    p.OriginalTeam.Set(c.tag);
    // Both game counts have to go, since a player with either pitching or batting games could
    // still pass as having played.
    if (!c.games) {
      p.Pitching[1].G = 0;
      p.BattingExtra[1].G = 0;
    }
    EXPECT_EQ(AgedByLegacy(p), c.aged);
    EXPECT_EQ(VariedByLegacy(p), c.varied);
  }
}

TEST_F(LegacyVariationTest, APositionPlayerWhoBarelyPitchedLosesHisPitchingLine) {
  store::SeedRandom(3);
  store::PlayerRecord p = Pitcher();
  p.Fielding(1, 1).G = 0;
  p.Fielding(6, 1).G = 140;
  p.BattingExtra[1].G = 140;
  // One game and six outs against 140 games at shortstop. The 80 earned runs left over from
  // Pitcher() show that the whole line is cleared and not just scaled down.
  p.Pitching[1].G = 1;
  p.Pitching[1].Outs = 6;
  p.SeasonAgainst.H = 2;
  VaryLegacyPlayer(p);
  EXPECT_EQ(p.Pitching[1].G, 0);
  EXPECT_EQ(p.Pitching[1].Outs, 0);
  EXPECT_EQ(p.Pitching[1].ER, 0);
  EXPECT_EQ(p.SeasonAgainst.H, 0);
}

TEST_F(LegacyVariationTest, AVariedPitcherAllowsAtLeastHisEarnedRunsAndStartsNoMoreThanHeAppears) {
  // His runs and earned runs before the roll: the usual share, none unearned,
  // many unearned, and a damaged line with fewer runs than earned runs.
  const struct {
    int runs, earned;
  } lines[] = {{90, 80}, {80, 80}, {130, 80}, {60, 80}, {12, 10}};
  for (const auto& line : lines) {
    // Five lines times twenty seeds make 100 rolls. The trace names line and seed, so a failing
    // roll can be repeated by itself.
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
      store::SeedRandom(seed);
      store::PlayerRecord p = Pitcher();
      p.Pitching[1].R = static_cast<std::int16_t>(line.runs);
      p.Pitching[1].ER = static_cast<std::int16_t>(line.earned);
      VaryLegacyPlayer(p);
      SCOPED_TRACE(testing::Message() << line.runs << "/" << line.earned << " seed " << seed);
      EXPECT_GT(p.Pitching[1].ER, 0);
      EXPECT_GE(p.Pitching[1].R, p.Pitching[1].ER);
      // The limit uses the rolled earned runs, not the ones he came with. If 80 remain, 80 / 0.9 +
      // 1 = 89.9 allows at most 89 runs, so the line of 130 runs has to shrink.
      EXPECT_LE(p.Pitching[1].R, p.Pitching[1].ER / 0.9 + 1) << "earned runs stay at least 0.9 of his runs";
      EXPECT_LE(p.Pitching[1].GS, p.Pitching[1].G);
      EXPECT_GE(p.HoldRunners, 1);
      EXPECT_LE(p.HoldRunners, 10);
    }
  }
}

TEST_F(LegacyVariationTest, AVariedPitchersHoldRatingMovesUpToTwoEitherWayAndOtherRatingsUpToOne) {
  std::set<int> holds;
  std::set<int> runs;
  // Comparing whole sets checks two things at once: no roll leaves the range, and each value in it
  // turns up. The second needs plenty of seeds, so lowering the count can make the test fail
  // without any change in the rule.
  for (std::uint64_t seed = 1; seed <= 200; ++seed) {
    store::SeedRandom(seed);
    store::PlayerRecord p = Pitcher();
    p.BaseRun = 5;
    VaryLegacyPlayer(p);
    holds.insert(p.HoldRunners);
    runs.insert(p.BaseRun);
  }
  EXPECT_EQ(holds, (std::set<int>{3, 4, 5, 6, 7}));
  EXPECT_EQ(runs, (std::set<int>{4, 5, 6}));
}

TEST_F(LegacyVariationTest, RatingsAtTheEdgeOfTheirScaleMoveInwardOrStay) {
  std::set<int> arms;
  std::set<int> jumps;
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    store::SeedRandom(seed);
    store::PlayerRecord p = Pitcher();
    // Each rating sits at an end of its scale: arm 10 and jump 110 may not rise, catcher arm 1 and
    // bunt 100 may not fall. The step of one outward has to be dropped, while the step inward
    // remains possible.
    p.OutfieldArm = 10;
    p.CatcherArm = 1;
    p.SBJump = 110;
    p.BuntHit = 100;
    VaryLegacyPlayer(p);
    arms.insert(p.OutfieldArm);
    jumps.insert(p.SBJump);
    EXPECT_TRUE(p.CatcherArm == 1 || p.CatcherArm == 2);
    EXPECT_TRUE(p.BuntHit == 100 || p.BuntHit == 101);
  }
  EXPECT_EQ(arms, (std::set<int>{9, 10}));
  EXPECT_EQ(jumps, (std::set<int>{109, 110}));
}

TEST_F(LegacyVariationTest, AFictionalRookiesNameDrawNeverTakesRecordZero) {
  // The program folder has to point to the temporary folder before the rookie file's path is asked
  // for and the file is written there.
  store::Folders().ProgramFolder = folder_.Path();
  generator::WriteLegacyHistory(LegacyRookieFilePath(), generator::ModernEraRow());
  const store::PlayerRecord first = LegacyHistoricalRecord(1);
  store::PlayerRecord rookie = Pitcher();
  // A uniform draw of 0 is the lowest there is and would be the one to land on record 0; the names
  // must come from record 1 instead. The draws are fixed after the history is written, so they do
  // not shape the file.
  const FixedDraws draws(0.0f, {{4, 1}, {3, 2}, {10, 9}});
  MakeFictionalRookie(rookie, 1, LegacyRookieFileRecords());
  EXPECT_EQ(rookie.LastName, first.LastName);
  EXPECT_EQ(rookie.ShortName, first.LastName);
  EXPECT_EQ(rookie.FirstName, first.FirstName);
  EXPECT_EQ(rookie.Age, 22);  // 22 + 1 - 1
}

}  // namespace
}  // namespace zephra::teams
