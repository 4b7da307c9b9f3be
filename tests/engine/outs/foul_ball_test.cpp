/*
 * Runs ResolveFoulBall and ResolveDroppedFoul on a prepared global game and checks the play lines,
 * the batter's cell, the outs and the statistics they leave. Foul and Dropped build a fresh play
 * with one out and must run before the resolver. ScriptedDraws then fixes the random results the
 * resolver asks for, in the order it asks, so that a chosen branch is taken. StatsSnapshot
 * compares the players' records and team totals before and after a foul that should cost nobody
 * anything.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "../grounders/grounder_test.h"
#include "engine/outs/out_resolvers.h"
#include "store/league/league_tables.h"
#include "store/setup/setup_state.h"
#include "support/draws/scripted_draws.h"

namespace zephra::engine {
namespace {

// Every player's statistics of both sides, byte for byte.
class StatsSnapshot {
 public:
  // The first copy is taken on construction, so create the object after the play is set up and
  // before the resolver runs.
  StatsSnapshot() { bytes_ = Take(); }
  bool Unchanged() const { return bytes_ == Take(); }

 private:
  // Copies the object's raw bytes, padding included. A record that held a pointer would be
  // compared by the address, not by what it points to.
  template <class Record>
  static void Append(std::vector<unsigned char>& out, const Record& r) {
    const auto* p = reinterpret_cast<const unsigned char*>(&r);
    out.insert(out.end(), p, p + sizeof r);
  }
  static std::vector<unsigned char> Take() {
    std::vector<unsigned char> out;
    store::LoadedSides& s = store::Sides();
    // Sides and slots count from 1. Both copies walk them in the same order, so equal vectors mean
    // that no byte of these records changed.
    for (int side = 1; side <= 2; ++side) {
      for (int slot = 1; slot <= 12; ++slot) {
        Append(out, s.SidePlayers(side, slot));
        Append(out, s.SidePlayers2(side, slot));
        Append(out, s.SidePlayers3(side, slot));
        Append(out, s.SidePlayoffStats(side, slot));
      }
    }
    // Team totals sit in the game's counts and not in the player records. Outs and runners are not
    // part of the copy, so the test checks them separately.
    const game::GameCounts& c = game::Game().Counts;
    Append(out, c.TeamErrors);
    Append(out, c.TeamHits);
    Append(out, c.TeamRuns);
    return out;
  }
  std::vector<unsigned char> bytes_;
};

// Foul sets up a play for ResolveFoulBall. Side 2 is in the field, and its slot 2 gets a name of
// its own so that the lines about the catcher can be matched.
class FoulBallTest : public test::GrounderTest {
 protected:
  void SetUp() override {
    GrounderTest::SetUp();
    Player(2, 2).LastName = "Backstop";
  }

  void Foul(game::BaseState bases, std::uint64_t seed) {
    FreshPlay(game::ResultCode::Foul, bases, seed);
    // One out, not zero, so that both a reset and an added out would show up in the checks.
    Counts().Outs = Counts().OutsAfterPlay = 1;
    game::Game().Play.PlayLines = {};
    // One line stands before the foul is resolved, so a line count of 1 afterwards proves nothing
    // about the resolver.
    game::AddPlayLine({"the pitch"});
  }
};

TEST_F(FoulBallTest, EveryKindOfFoulLeavesOutsRunnersAndStatisticsAlone) {
  // The four numbers are the results of the opening draws, in the order in which they are queued
  // below.
  struct Case {
    game::FoulKind kind;
    int first, back, tip, odd;
  };
  // The first draw picks the ordinary kind: 1 gives a pop-up, 4 a liner, 6 a fly and 9 a grounder.
  // A 1 on a later draw overrides it. In the last row back, tip and odd are all 1 and the result
  // is Odd, so the odd foul wins over the other two.
  const Case cases[] = {{game::FoulKind::PopUp, 1, 2, 2, 2}, {game::FoulKind::Liner, 4, 2, 2, 2}, {game::FoulKind::Fly, 6, 2, 2, 2},
                        {game::FoulKind::Grounder, 9, 2, 2, 2}, {game::FoulKind::Back, 1, 1, 2, 2}, {game::FoulKind::Tip, 6, 2, 1, 2},
                        {game::FoulKind::Odd, 4, 1, 1, 1}};
  // Both settings open branches that the table needs: Back comes only in pitch-by-pitch mode, and
  // Odd only while the chalkboard is off.
  game::Game().PitchByPitchMode = 1;
  store::Setup().DisplayVideoChalkboard = 0;
  for (const Case& k : cases) {
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
      SCOPED_TRACE(std::string(Text(k.kind)) + " seed " + std::to_string(seed));
      Foul(game::BaseState::FirstThird, seed);
      // Taken after Foul, since the writes of the setup itself would otherwise count as changes.
      const StatsSnapshot stats;
      test::ScriptedDraws draws(test::ScriptedDraws::Mode::Lenient);
      draws.Int(10, k.first).Int(3, k.back).Int(10, k.tip).Int(20000, k.odd);
      ResolveFoulBall();
      EXPECT_EQ(game::Game().Play.Foul.Kind, k.kind);
      EXPECT_TRUE(game::Game().Play.Foul.PitchFouled);
      // The flag is 1 for every kind in the table although no error is charged, so it does not
      // tell that a fielder erred.
      EXPECT_EQ(game::Game().Play.FoulErrorFlag, 1);
      EXPECT_EQ(Counts().Outs, 1);
      EXPECT_EQ(Counts().OutsAfterPlay, 1);
      // A runner who started on a base is stored as the base plus 3, so 4 is the runner from first
      // and 6 the one from third. Zero means an empty base.
      EXPECT_EQ(Counts().RunnerOnBase[1], 4);
      EXPECT_EQ(Counts().RunnerOnBase[2], 0);
      EXPECT_EQ(Counts().RunnerOnBase[3], 6);
      EXPECT_TRUE(stats.Unchanged());
      // The batter's cell stays empty because a foul does not end his turn.
      EXPECT_EQ(Cell(), "");
      EXPECT_GT(game::Game().Play.PlayLineCount, 1);
    }
  }
}

TEST_F(FoulBallTest, AFoulBackToTheScreenComesOnlyInPitchByPitchMode) {
  for (int mode : {0, 1}) {
    game::Game().PitchByPitchMode = mode;
    Foul(game::BaseState::Empty, 1);
    test::ScriptedDraws draws(test::ScriptedDraws::Mode::Lenient);
    // The same script serves both modes. The 1 on the second draw asks for a foul back; in mode 0
    // it has no effect and the 1 on the first draw makes the pop-up.
    draws.Int(10, 1).Int(3, 1).Int(10, 2).Int(20000, 2);
    ResolveFoulBall();
    EXPECT_EQ(game::Game().Play.Foul.Kind, mode == 1 ? game::FoulKind::Back : game::FoulKind::PopUp) << mode;
  }
}

TEST_F(FoulBallTest, NoOddFoulWhileTheChalkboardIsShown) {
  store::Setup().DisplayVideoChalkboard = 1;
  Foul(game::BaseState::Empty, 1);
  test::ScriptedDraws draws(test::ScriptedDraws::Mode::Lenient);
  // The final 1 would give an odd foul with the chalkboard off. With it on, the 4 of the first
  // draw stands and the foul is a liner.
  draws.Int(10, 4).Int(3, 2).Int(10, 2).Int(20000, 1);
  ResolveFoulBall();
  EXPECT_EQ(game::Game().Play.Foul.Kind, game::FoulKind::Liner);
}

// A pop the fielder chases that is simply a foul ends at once: no fan,
// no closing cue, no bat check.
TEST_F(FoulBallTest, AChasedPopThatIsJustFoulEndsTheFoul) {
  Foul(game::BaseState::Empty, 1);
  game::Game().Outcome.BatterHand = 1;
  test::ScriptedDraws draws;
  draws.Int(10, 1).Int(3, 2).Int(10, 2).Int(20000, 2);
  // These draws follow the resolver step by step through the chase. Adding, removing or reordering
  // a draw there means changing this list too.
  draws.Int(4, 3).Phrase(1).Int(10, 8).Int(2, 2).Int(3, 1).Phrase(1).Int(10, 5).Phrase(1);
  ResolveFoulBall();
  // A result left over would mean that the play ended earlier than scripted, even if the lines
  // happened to match.
  draws.ExpectAllUsed();
  EXPECT_EQ(Lines(), "popped up\nbehind home plate\nBackstop giving chase\nfoul ball\n");
  EXPECT_EQ(game::Game().Play.FielderPosition, 2);
  EXPECT_TRUE(game::Game().Play.Foul.ChasePhrase);
}

TEST_F(FoulBallTest, AFouledBuntIsTippedOrRollsFoulWithoutFansOrBatCheck) {
  Foul(game::BaseState::First, 1);
  game::Game().Play.Calls.BuntOn = true;
  test::ScriptedDraws draws;
  draws.Int(10, 1).Int(3, 2).Int(10, 2).Int(20000, 2);
  // The four opening draws are the same as for the chased pop, yet the bunt ends as a grounder, so
  // it is these further draws that settle how a bunt goes foul.
  draws.Int(100, 20).Int(2, 1).Int(10, 1).Int(2, 2).Int(2, 1).Int(10, 1).Int(10, 6).Int(10, 3).Int(3, 1);
  ResolveFoulBall();
  draws.ExpectAllUsed();
  EXPECT_EQ(Lines(), "he lays it down\nfirst base line\nFirstbase lets it roll\nthat's a foul ball\n"
                     "Slugger almost had himself a hit\n");
  EXPECT_EQ(game::Game().Play.Foul.BuntKind, game::FoulKind::Grounder);
  EXPECT_FALSE(game::Game().Play.Foul.BuntTowardThird);
  EXPECT_EQ(Counts().Outs, 1);
}

// Adds a setup for fouls a fielder drops. The caller chooses the fielder and the location, so the
// tests do not depend on a seed for them.
class DroppedFoulTest : public FoulBallTest {
 protected:
  void Dropped(int position, int location, std::uint64_t seed) {
    FreshPlay(game::ResultCode::FoulError, game::BaseState::First, seed);
    Counts().Outs = Counts().OutsAfterPlay = 1;
    game::Game().Play.PlayLines = {};
    game::Game().Play.FielderPosition = position;
    game::Game().Play.HitLocation = location;
  }
  // Adds both entries of the batter's line, so an at-bat charged to either one is noticed.
  static int AtBats() { return Player(1, kBatter).Batting(3, 1).AB + Player(1, kBatter).Batting(3, 2).AB; }
};

TEST_F(DroppedFoulTest, TheFielderIsChargedAnErrorAndTheAtBatGoesOn) {
  struct Case {
    int position;
    int location;
    std::string_view abbreviation;
  };
  for (const Case& k : {Case{3, 30, "1B"}, Case{2, 2, "C"}, Case{6, 56, "SS"}}) {
    SCOPED_TRACE(k.abbreviation);
    Dropped(k.position, k.location, 5);
    // Both error counts are read before the call and compared as differences, so errors from
    // earlier cases do not matter.
    const int teamErrors = Counts().TeamErrors[2];
    const int errors = Player(2, k.position).Fielding(k.position, 3).E;
    ResolveDroppedFoul();
    EXPECT_EQ(Description(), "Foul ball dropped by " + std::string(k.abbreviation));
    // The cell ends in a space and the error code does not: for position 3 they are "E3 " and
    // "E3".
    EXPECT_EQ(Cell(), "E" + std::to_string(k.position) + " ");
    EXPECT_EQ(Counts().Outs, 1);
    // The two counters part here: from one out each, Outs stays 1 while OutsAfterPlay goes to 2.
    // Code that reads one for the other would go wrong after a dropped foul.
    EXPECT_EQ(Counts().OutsAfterPlay, 2);
    EXPECT_EQ(Counts().RunnerOnBase[1], 4);
    EXPECT_EQ(AtBats(), 0);
    EXPECT_EQ(Counts().TeamErrors[2], teamErrors + 1);
    EXPECT_EQ(Player(2, k.position).Fielding(k.position, 3).E, errors + 1);
    EXPECT_EQ(game::Game().Step.ErrorCodeText.View(), "E" + std::to_string(k.position));
    EXPECT_TRUE(game::Game().PlateAppearance.DroppedFoulThisAtBat);
    // The wording varies with the draws, so either line will do.
    EXPECT_TRUE(AnyLine("he dropped it!") || AnyLine("and then he dropped it!"));
  }
}

// Entered by hand the error is not charged here; with only the results
// entered the full description is still written.
TEST_F(DroppedFoulTest, EnteredByHandTheErrorIsNamedButNotCharged) {
  for (int resultsOnly : {0, 1}) {
    Dropped(5, 50, 3);
    game::Game().Manual.ManualEntryOn = true;
    store::League().LeagueRules.ManualEntryResultsOnly = static_cast<std::uint8_t>(resultsOnly);
    const int teamErrors = Counts().TeamErrors[2];
    ResolveDroppedFoul();
    EXPECT_EQ(Counts().TeamErrors[2], teamErrors) << resultsOnly;
    EXPECT_EQ(game::Game().Step.ErrorCodeText.View(), "E5") << resultsOnly;
    EXPECT_EQ(game::Game().Play.ErrorFielderSlot, 5) << resultsOnly;
    if (resultsOnly == 0) {
      EXPECT_EQ(Description(), "Hotcorner dropped a foul ball");
      // With full entry the description is the only play line. With results only, the play is told
      // as usual, which takes more than two lines.
      EXPECT_EQ(game::Game().Play.PlayLineCount, 1);
      EXPECT_EQ(game::PlayLineText(1), "Hotcorner dropped a foul ball");
    } else {
      EXPECT_EQ(Description(), "Foul ball dropped by 3B");
      EXPECT_GT(game::Game().Play.PlayLineCount, 2);
    }
  }
}

TEST_F(DroppedFoulTest, TheWindCarriesAnInfieldPopOnlyBlowingInAt22MilesOrMore) {
  struct Case {
    game::WindDirection wind;
    int speed;
    int location;
    int drift;
    int gust;
    bool blown;
  };
  // The first two pairs sit on either side of the limit, and they fit a speed of at least 21 plus
  // the gust draw: gust 1 needs 22 and gust 20 needs 41. The last three rows each break one other
  // condition: a wind blowing out, a drift draw of 2, and a pop at location 2.
  const Case cases[] = {
      {game::WindDirection::InFromCenter, 22, 30, 1, 1, true},   {game::WindDirection::InFromCenter, 21, 30, 1, 1, false},
      {game::WindDirection::InFromLeft, 41, 64, 1, 20, true},    {game::WindDirection::InFromLeft, 40, 64, 1, 20, false},
      {game::WindDirection::OutToCenter, 40, 30, 1, 1, false},   {game::WindDirection::InFromCenter, 40, 30, 2, 1, false},
      {game::WindDirection::InFromCenter, 40, 2, 1, 1, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::to_string(k.speed) + " at " + std::to_string(k.location));
    Dropped(k.location == 2 ? 2 : 3, k.location, 1);
    game::Game().Weather.Wind = k.wind;
    game::Game().Weather.WindSpeed = k.speed;
    test::ScriptedDraws draws(test::ScriptedDraws::Mode::Lenient);
    // Some locations use draws of their own before the wind is looked at, so these must be queued
    // ahead of drift and gust.
    if (k.location == 30) draws.Int(3, 2).Phrase(1);
    if (k.location == 64) draws.Phrase(1);
    draws.Int(5, k.drift).Int(20, k.gust);
    ResolveDroppedFoul();
    EXPECT_EQ(AnyLine("the wind is holding it up"), k.blown);
    if (k.blown && k.location == 64) {
      EXPECT_EQ(game::PlayLineText(1), "shallow fly ball to center");
    }
    if (k.blown && k.location == 30) {
      EXPECT_EQ(game::PlayLineText(1), "shallow fly ball down the right field line");
    }
  }
}

}  // namespace
}  // namespace zephra::engine
