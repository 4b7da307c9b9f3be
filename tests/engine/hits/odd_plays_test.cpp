/*
 * Runs the odd plays and the wacky plays with the bases empty, and checks that the score cell, the
 * description, the told lines, the out counts and the fielders' credits all agree on the same
 * play. A pass clears the shared game state with Fresh, calls one resolver and reads the results
 * back from that same state. Many of the tests sweep seeds and count how often a rare ending came
 * up, so that a sweep that never reaches it fails instead of passing silently. Where one exact
 * branch is wanted, the draws are scripted in the order the resolver takes them.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/hits/hit_resolvers.h"
#include "engine/hits/odd/odd_plays.h"
#include "game/parts/lines/animation_marks.h"
#include "game/parts/lines/play_lines.h"
#include "narration/state.h"
#include "store/formulas/side_fielding_tables.h"
#include "support/draws/scripted_draws.h"
#include "support/fixtures/single_test.h"

namespace zephra::engine {
namespace {

// The odd plays with the bases empty, the visitors batting.
class OddPlaysTest : public test::BallInPlayTest {
 protected:
  // The base SetUp goes first so that it cannot overwrite the values set here. The surnames are
  // spelled after the positions, so a told line such as "Firstbase throws to second" shows which
  // fielder was meant.
  void SetUp() override {
    BallInPlayTest::SetUp();
    SetWalls({330, 375, 400, 375, 330});
    Player(1, kBatter).Batting(1, 1) = {.AB = 500, .HR = 10, .Triples = 3, .Doubles = 25};
    Player(2, 3).LastName = "Firstbase";
    Player(2, 5).LastName = "Thirdbase";
    Player(2, 6).LastName = "Shortstop";
  }

  // Clears sets 2 and 3 of each fielder's line, so a credit of 1 after the play can only come from
  // that play. Set 1 is left alone, and WackyPlayTest relies on that for its errors. Team runs,
  // the batter's line and the home run notes are not cleared either; a test that checks them
  // within a sweep has to reset them itself.
  void Fresh(game::ResultCode code, std::uint64_t seed) {
    FreshPlay(code, game::BaseState::Empty, seed);
    // Starting from one out, a play with an out ends at 2 and a play without ends at 1, and
    // neither reaches a third out.
    Counts().Outs = 1;
    Counts().OutsAfterPlay = 1;
    for (int pos = 1; pos <= 9; ++pos) {
      for (int set = 2; set <= 3; ++set) Player(2, pos).Fielding(pos, set) = {};
    }
    for (int set = 2; set <= 3; ++set) PitcherLine(set).Outs = 0;
    Counts().TeamErrors = {};
    Counts().TeamHits = {};
  }

  // The fielders' game putouts and assists by position.
  static std::array<int, 10> GamePutouts() {
    // The index is the position number, so entry 0 is unused and stays 0.
    std::array<int, 10> counts{};
    for (int pos = 1; pos <= 9; ++pos) counts[static_cast<std::size_t>(pos)] = Player(2, pos).Fielding(pos, 3).PO;
    return counts;
  }
  static std::array<int, 10> GameAssists() {
    std::array<int, 10> counts{};
    for (int pos = 1; pos <= 9; ++pos) counts[static_cast<std::size_t>(pos)] = Player(2, pos).Fielding(pos, 3).A;
    return counts;
  }

  // Looks at bases 1 to 3 only; entries of RunnerOnBase past third are not examined.
  static bool BasesEmpty() {
    return Counts().RunnerOnBase[1] == 0 && Counts().RunnerOnBase[2] == 0 && Counts().RunnerOnBase[3] == 0;
  }

  // The cell's last fragment "/ap" names the assist and the putout credited.
  static void ExpectCreditsMatchCell(std::uint64_t seed) {
    // For a cell "S/36" the last slash is at index 1 and the size is 4, so the assist is 3 and the
    // putout is 6. Taking the last slash lets earlier fragments of the cell contain slashes of
    // their own.
    const std::string_view cell = game::TrimmedText(Cell());
    const std::size_t slash = cell.rfind('/');
    ASSERT_NE(slash, std::string_view::npos) << seed << " " << cell;
    // Exactly two characters must follow the slash, which also keeps the two reads below inside
    // the cell. A failed ASSERT here leaves only this helper; the calling test goes on with its
    // next seed.
    ASSERT_EQ(cell.size(), slash + 3) << seed << " " << cell;
    const int assist = cell[slash + 1] - '0';
    const int putout = cell[slash + 2] - '0';
    for (int pos = 1; pos <= 9; ++pos) {
      // All nine positions are compared, so a credit given to a second fielder fails just as a
      // missing one does.
      EXPECT_EQ(Player(2, pos).Fielding(pos, 3).A, pos == assist ? 1 : 0) << seed << " " << cell << " " << pos;
      EXPECT_EQ(Player(2, pos).Fielding(pos, 3).PO, pos == putout ? 1 : 0) << seed << " " << cell << " " << pos;
    }
    EXPECT_EQ(PitcherLine(3).Outs, 1) << seed;
  }
};

// The batter has his hit in both endings: being put out afterwards does not take it away.
TEST_F(OddPlaysTest, TheOddHitLeavesTheBatterOnBaseOrPutsHimOutOnce) {
  int safe = 0;
  int out = 0;
  for (std::uint64_t seed = 1; seed <= 300; ++seed) {
    Fresh(game::ResultCode::OddBasesEmptyHit, seed);
    ResolveOddHitBasesEmpty();
    EXPECT_EQ(Counts().TeamHits[1], 1) << seed;
    EXPECT_TRUE(game::TrimmedText(Cell()).starts_with("S")) << seed;
    // Only first and second count as reaching base. A batter who ended anywhere else falls through
    // to the out branch, where the out count of 2 would fail.
    const bool onBase = Counts().RunnerOnBase[1] == kBatter || Counts().RunnerOnBase[2] == kBatter;
    if (onBase) {
      ++safe;
      EXPECT_EQ(Counts().Outs, 1) << seed;
      EXPECT_EQ(Counts().OutsAfterPlay, 1) << seed;
      continue;
    }
    ++out;
    EXPECT_EQ(Counts().Outs, 2) << seed;
    EXPECT_EQ(Counts().OutsAfterPlay, 2) << seed;
    EXPECT_TRUE(BasesEmpty()) << seed;
    ExpectCreditsMatchCell(seed);
  }
  // These floors make sure that both branches were really exercised over the 300 seeds.
  EXPECT_GT(safe, 100);
  EXPECT_GT(out, 20);
}

TEST_F(OddPlaysTest, AfterTheRundownTheFirstBasemanWhoThrewHasTheAssistAndTheShortstopWhoTaggedThePutout) {
  int seen = 0;
  // Stops after three plays of this kind; the check after the loop fails if 3000 seeds do not
  // yield them.
  for (std::uint64_t seed = 1; seed <= 3000 && seen < 3; ++seed) {
    Fresh(game::ResultCode::OddBasesEmptyHit, seed);
    ResolveOddHitBasesEmpty();
    if (!game::Game().Scoring.PlayDescription.View().ends_with(", out trying for 2nd")) continue;
    ++seen;
    // The first baseman's 3 is the assist and the shortstop's 6 the putout, the same two men the
    // told lines name.
    EXPECT_TRUE(game::TrimmedText(Cell()).ends_with("/36")) << seed;
    EXPECT_TRUE(AnyLine("Firstbase throws to second")) << seed;
    EXPECT_TRUE(AnyLine("Shortstop makes the tag")) << seed;
    ExpectCreditsMatchCell(seed);
  }
  EXPECT_EQ(seen, 3);
}

TEST_F(OddPlaysTest, TheOddOutMakesExactlyOneOutAndPlacesNobody) {
  for (std::uint64_t seed = 1; seed <= 200; ++seed) {
    Fresh(game::ResultCode::OddBasesEmptyOut, seed);
    ResolveOddOutBasesEmpty();
    EXPECT_EQ(Counts().Outs, 2) << seed;
    EXPECT_EQ(Counts().OutsAfterPlay, 2) << seed;
    EXPECT_TRUE(BasesEmpty()) << seed;
    // Fresh cleared the outs in both of the pitcher's sets, so one out must show as 1 in each.
    EXPECT_EQ(PitcherLine(2).Outs, 1) << seed;
    EXPECT_EQ(PitcherLine(3).Outs, 1) << seed;
    // The first baseman has the putout whichever fielder handled the ball.
    EXPECT_EQ(GamePutouts()[3], 1) << seed;
    EXPECT_TRUE(game::TrimmedText(Cell()).starts_with("G")) << seed;
    EXPECT_TRUE(game::Game().Scoring.PlayDescription.View().starts_with("Slugger ")) << seed;
  }
}

TEST_F(OddPlaysTest, ALinerOffTheMoundToTheThirdBasemanIsGradedOnTheOutCall) {
  Fresh(game::ResultCode::OddBasesEmptyOut, 1);
  {
    test::ScriptedDraws draws(test::ScriptedDraws::Mode::Lenient);
    // A 6 from the draw of 10 and a 2 from the draw of 3 lead to the liner off the mound that the
    // third baseman plays.
    draws.Int(10, 6).Int(3, 2);
    ResolveOddOutBasesEmpty();
  }
  // The out call is found by its text because its line number is not fixed. Lines count from 1, so
  // 0 means it was never told.
  int outLine = 0;
  for (int line = 1; line <= game::Game().Play.PlayLineCount; ++line) {
    if (game::PlayLineText(line) == "out!") outLine = line;
  }
  ASSERT_GT(outLine, 0);
  // Grades are kept by line number, so the grade must stand on the very line of the out call.
  EXPECT_EQ(game::Game().Play.Cues.PlayFieldingGrade[outLine], 5);
  // The untrimmed cell keeps its closing blank, so the expected text needs it too.
  EXPECT_TRUE(Cell().ends_with("G53 ")) << Cell();
  EXPECT_EQ(game::Game().Scoring.PlayDescription.View(), "Slugger ground to third");
  EXPECT_EQ(GameAssists()[5], 1);
  EXPECT_EQ(Player(2, 5).Fielding(5, 3).Great, 1);
}

TEST_F(OddPlaysTest, TheShortstopsDivingStopIsAGreatPlayUnlessNeitherMiddleInfielderCanMakeIt) {
  // The shortstop gets the high fielding value before the play, so that the scripted draws can end
  // in the diving stop.
  store::FieldingTables().FieldingValues(2, 6)[6] = 10;
  Fresh(game::ResultCode::OddBasesEmptyOut, 1);
  {
    test::ScriptedDraws draws(test::ScriptedDraws::Mode::Lenient);
    draws.Int(10, 8).Int(10, 10);
    ResolveOddOutBasesEmpty();
  }
  const int last = game::Game().Play.PlayLineCount;
  EXPECT_EQ(game::PlayLineText(last), "what a play!");
  EXPECT_EQ(game::Game().Play.Cues.PlayFieldingGrade[last], 106);
  EXPECT_EQ(Player(2, 6).Fielding(6, 3).Great, 1);
  // The cell reads shortstop to second baseman to first baseman, so 6 and 4 each have an assist,
  // as checked below.
  EXPECT_TRUE(Cell().ends_with("G643 ")) << Cell();
  EXPECT_EQ(GameAssists()[6], 1);
  EXPECT_EQ(GameAssists()[4], 1);

  // Both values go to 0 because one able middle infielder would be enough for the diving stop. The
  // draws are then left to 200 seeds, so no lucky draw may bring it back.
  store::FieldingTables().FieldingValues(2, 6)[6] = 0;
  store::FieldingTables().FieldingValues(2, 4)[4] = 0;
  for (std::uint64_t seed = 1; seed <= 200; ++seed) {
    Fresh(game::ResultCode::OddBasesEmptyOut, seed);
    ResolveOddOutBasesEmpty();
    EXPECT_FALSE(AnyLine("diving stop")) << seed;
  }
}

TEST_F(OddPlaysTest, AnOddTripleThatBecomesAnInsideTheParkHomeRunHasOneBoxEntry) {
  bool found = false;
  for (std::uint64_t seed = 1; seed <= 20000 && !found; ++seed) {
    Fresh(game::ResultCode::OddBasesEmptyExtra, seed);
    // Earlier seeds may have scored or added a home run note, and Fresh leaves these totals
    // standing, so they are reset to let the checks expect exactly 1.
    game::Game().Lists.HomeRunNoteCounts = {};
    Counts().TeamRuns[1] = 0;
    Player(1, kBatter).Batting(2, 2) = {};
    ResolveOddExtraBaseHit();
    // The run's own note follows the description.
    if (game::Game().Scoring.PlayDescription.View().find(" on throw") == std::string_view::npos) continue;
    // A double can also end in a run on the throw; only a play whose cell opens as a triple is
    // wanted.
    if (!game::TrimmedText(Cell()).starts_with("T")) continue;
    found = true;
    // The cell keeps the triple and adds the home run, but the batting line must hold the home run
    // alone, or the hit would count twice.
    EXPECT_EQ(game::TrimmedText(Cell()), "T HR");
    EXPECT_EQ(game::Game().Lists.HomeRunNoteCounts[1], 1);
    EXPECT_EQ(Counts().TeamRuns[1], 1);
    EXPECT_TRUE(BasesEmpty());
    EXPECT_EQ(Player(1, kBatter).Batting(2, 2).HR, 1);
    EXPECT_EQ(Player(1, kBatter).Batting(2, 2).Triples, 0);
    EXPECT_EQ(Counts().Outs, 1);
  }
  EXPECT_TRUE(found);
}

TEST_F(OddPlaysTest, AnOddExtraBaseOutIsCreditedToTheFieldersTheLinesName) {
  int outs = 0;
  std::array<int, 10> relays{};
  for (std::uint64_t seed = 1; seed <= 3000; ++seed) {
    Fresh(game::ResultCode::OddBasesEmptyExtra, seed);
    ResolveOddExtraBaseHit();
    const std::string_view description = game::Game().Scoring.PlayDescription.View();
    const bool out = Counts().Outs == 2;
    // The two out counts must move together, in both endings.
    EXPECT_EQ(Counts().OutsAfterPlay, out ? 2 : 1) << seed;
    if (!out) {
      // A batter who is not out is either on a base or has come all the way round on the throw; an
      // empty field without that wording would mean he was lost.
      EXPECT_TRUE(!BasesEmpty() || description.find(" on throw") != std::string_view::npos) << seed;
      continue;
    }
    ++outs;
    EXPECT_TRUE(BasesEmpty()) << seed;
    ExpectCreditsMatchCell(seed);
    const std::string_view cell = game::TrimmedText(Cell());
    const char putout = cell.back();
    // Off third the third baseman makes the putout, at home the catcher.
    if (description.ends_with(", out off 3rd") || description.ends_with(", out at home")) {
      EXPECT_EQ(putout, description.ends_with("home") ? '2' : '5') << seed << " " << cell;
      // For a cell ending in "/65" the character before the last is 6, so relays[6] goes up.
      // Throws home are not tallied.
      if (cell.ends_with("/45") || cell.ends_with("/65")) ++relays[static_cast<std::size_t>(cell[cell.size() - 2] - '0')];
    } else {
      // Out at second: tagged by the second baseman, or by the third
      // baseman after the rundown towards third.
      EXPECT_TRUE(putout == '4' || cell.ends_with("/35")) << seed << " " << cell;
    }
  }
  EXPECT_GT(outs, 100);
  // Both middle infielders must turn up as the relay man to third, or one of the two paths was
  // never tried.
  EXPECT_GT(relays[4], 0);
  EXPECT_GT(relays[6], 0);
}

TEST_F(OddPlaysTest, AnOddDoubleAgainstATeamPast80CountsInThePerOpponentTablesOf120) {
  // Team 205 is the opponent entry 85, past the older tables' 80 entries.
  store::Sides().SideTeam[2] = 205;
  int doubles = 0;
  for (std::uint64_t seed = 1; seed <= 30; ++seed) {
    Fresh(game::ResultCode::OddBasesEmptyExtra, seed);
    ResolveOddExtraBaseHit();
    if (game::TrimmedText(Cell()).starts_with("D")) ++doubles;
  }
  EXPECT_GT(doubles, 20);
  // Nothing in the loop clears these totals, so they hold all 30 plays: one hit for each play, and
  // one double for each cell that began with D.
  EXPECT_EQ(Player3(1, kBatter).OppDoubles[85], doubles);
  EXPECT_EQ(Player3(1, kBatter).OppH[85], 30);
  for (int team = 1; team <= 80; ++team) EXPECT_EQ(Player2(1, kBatter).OpponentTablesOld.OppDoubles[team], 0) << team;
}

TEST_F(OddPlaysTest, TheWackyThrowsAreSafeOutOrAwayInTheirShares) {
  struct Case {
    int base, safe, out, away;
  };
  // The shares of a row add up to 100, as in 50 + 42 + 8 for second base. At home no throw gets
  // away.
  const Case cases[] = {{2, 50, 42, 8}, {3, 55, 42, 3}, {4, 45, 55, 0}};
  for (const Case& c : cases) {
    std::array<int, 3> counts{};
    // Using each draw from 1 to 100 once gives the shares exactly, with no chance involved.
    for (int draw = 1; draw <= 100; ++draw) ++counts[static_cast<std::size_t>(WackyThrowResult(c.base, draw))];
    EXPECT_EQ(counts[static_cast<std::size_t>(WackyThrow::Safe)], c.safe) << c.base;
    EXPECT_EQ(counts[static_cast<std::size_t>(WackyThrow::Out)], c.out) << c.base;
    EXPECT_EQ(counts[static_cast<std::size_t>(WackyThrow::Away)], c.away) << c.base;
    // Safe comes first, then out, then away.
    EXPECT_EQ(WackyThrowResult(c.base, c.safe), WackyThrow::Safe) << c.base;
    // For second base, draw 50 is the last safe one and 51 the first out.
    EXPECT_EQ(WackyThrowResult(c.base, c.safe + 1), WackyThrow::Out) << c.base;
  }
}

// Every fielder has made an error in his real season, so none is sure-handed.
class WackyPlayTest : public OddPlaysTest {
 protected:
  void SetUp() override {
    OddPlaysTest::SetUp();
    // Written to set 1, which Fresh does not clear, so the errors still stand at every seed of a
    // sweep.
    for (int pos = 1; pos <= 9; ++pos) Player(2, pos).Fielding(pos, 1) = {.G = 150, .E = 3};
    game::Game().Outcome.Chances.HitChance = 500;
  }

  // Sums the set that Fresh clears, so the result is the errors of the latest play alone.
  static int FieldingErrors() {
    int errors = 0;
    for (int pos = 1; pos <= 9; ++pos) errors += Player(2, pos).Fielding(pos, 3).E;
    return errors;
  }
};

TEST_F(WackyPlayTest, ASingleOutAtSecondKeepsTheHitAndNotesTheThrow) {
  int seen = 0;
  for (std::uint64_t seed = 1; seed <= 2000 && seen < 5; ++seed) {
    Fresh(game::ResultCode::WackyEmptySingleOrGroundBall, seed);
    ResolveWackyPlay();
    EXPECT_LE(Counts().Outs, 2) << seed;
    // This code can end as a single or as a ground ball; only a single is of interest here.
    if (game::Game().Play.Result != game::ResultCode::Single) continue;
    if (!game::Game().Scoring.PlayDescription.View().ends_with(", out at 2nd")) continue;
    ++seen;
    const std::string_view cell = game::TrimmedText(Cell());
    // The cell has to be "S/", one assist digit and the second baseman's 4, four characters in
    // all.
    ASSERT_EQ(cell.size(), 4U) << seed << " " << cell;
    EXPECT_EQ(cell.substr(0, 2), "S/") << seed;
    EXPECT_EQ(cell.back(), '4') << seed;
    EXPECT_EQ(Counts().TeamHits[1], 1) << seed;
    EXPECT_EQ(FieldingErrors(), 0) << seed;
    ExpectCreditsMatchCell(seed);
  }
  EXPECT_EQ(seen, 5);
}

// The animation keeps the fielder and spot the ball first went to, which
// the chase after it moves on.
TEST_F(WackyPlayTest, TheFirstFielderAndSpotAreKeptForTheAnimation) {
  int moved = 0;
  for (std::uint64_t seed = 1; seed <= 300; ++seed) {
    Fresh(game::ResultCode::WackyEmptySingleOrGroundBall, seed);
    ResolveWackyPlay();
    const game::AnimationMarks& marks = game::PlayAnimationMarks();
    if (game::Game().Play.Result == game::ResultCode::Single) {
      // A single goes first to an outfielder. A ground ball goes to the pitcher or to an infielder
      // other than the first baseman, and its spot carries the same number as the fielder.
      EXPECT_GE(marks.WackyFielderPosition, 7) << seed;
    } else {
      EXPECT_TRUE(marks.WackyFielderPosition == 1 || (marks.WackyFielderPosition >= 4 && marks.WackyFielderPosition <= 6))
          << seed;
      EXPECT_EQ(marks.WackyHitLocation, marks.WackyFielderPosition) << seed;
    }
    EXPECT_GE(marks.WackyHitLocation, 1) << seed;
    // Counts the plays where the chase ended with another fielder. Without at least one, the marks
    // could simply mirror FielderPosition and the test would not notice.
    if (game::Game().Play.FielderPosition != marks.WackyFielderPosition) ++moved;
  }
  EXPECT_GT(moved, 0);
}

TEST_F(WackyPlayTest, EachMisplayIsOneErrorAndAScoringBatterMakesNoOut) {
  struct Seen {
    int safeAtSecond = 0, safeAtThird = 0, scored = 0;
  } seen;
  for (std::uint64_t seed = 1; seed <= 6000; ++seed) {
    Fresh(game::ResultCode::WackyEmptySingleOrGroundBall, seed);
    // Fresh does not clear the runs, so without this an earlier seed's run would break the check
    // for exactly 1.
    Counts().TeamRuns[1] = 0;
    ResolveWackyPlay();
    // The team's errors and the sum over the fielders must be equal, so no misplay is charged to
    // one without the other.
    const int errors = Counts().TeamErrors[2];
    EXPECT_EQ(FieldingErrors(), errors) << seed;
    EXPECT_LE(Counts().Outs, 2) << seed;
    const std::string_view cell = game::TrimmedText(Cell());
    // The end of the cell tells how far the batter came: second goes with one error, third with
    // two, home with three.
    if (cell.ends_with(",B2")) {
      ++seen.safeAtSecond;
      EXPECT_EQ(errors, 1) << seed << " " << cell;
    } else if (cell.ends_with(",B3")) {
      ++seen.safeAtThird;
      // The misplay and the throw to second that got away; beating the
      // throw to third adds none.
      EXPECT_EQ(errors, 2) << seed << " " << cell;
      EXPECT_EQ(Counts().RunnerOnBase[3], kBatter) << seed;
    } else if (cell.ends_with(",BH")) {
      ++seen.scored;
      EXPECT_EQ(errors, 3) << seed << " " << cell;
      EXPECT_EQ(Counts().TeamRuns[1], 1) << seed;
      EXPECT_EQ(Counts().OutsAfterPlay, 1) << seed;
      // The batter who scored must not be counted as out, so the count stays at the 1 that Fresh
      // set.
      EXPECT_EQ(Counts().Outs, 1) << seed;
    }
  }
  EXPECT_GT(seen.safeAtSecond, 0);
  EXPECT_GT(seen.safeAtThird, 0);
  EXPECT_GT(seen.scored, 0);
}

}  // namespace
}  // namespace zephra::engine
