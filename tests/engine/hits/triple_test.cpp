/*
 * Plays triples through ResolveTriple and checks the bases, the score, the scorecard cell and the
 * play lines they leave. The fixture sets the walls, the batter's record and the phrases; a test
 * then sets the situation, plays the hit and reads the outcome from the shared game state. That
 * state outlives a single play, so the loops put back the runs, the game-over flag or the entry
 * mode themselves. DrawTripleKind, which picks the kind of hit, is tested alone on scripted draws.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/hits/hit_resolvers.h"
#include "engine/hits/triple/triple_steps.h"
#include "game/parts/lines/play_lines.h"
#include "narration/state.h"
#include "store/league/league_tables.h"
#include "support/draws/scripted_draws.h"
#include "support/fixtures/single_test.h"

namespace zephra::engine {
namespace {

class TripleTest : public test::BallInPlayTest {
 protected:
  void SetUp() override {
    BallInPlayTest::SetUp();
    SetWalls({330, 375, 400, 375, 330});
    Player(1, kBatter).Batting(1, 1) = {.AB = 500, .HR = 10, .Triples = 3, .Doubles = 25};
    constexpr std::pair<int, std::string_view> kPhrases[] = {
        {219, "rounds second"}, {227, "slides"}, {272, "with a stand-up triple"}, {400, "scores"}};
    for (const auto& [id, text] : kPhrases) {
      // The same text goes in under variants 1 to 10, so a line reads the same whichever of them a
      // play picks.
      for (int variant = 1; variant <= 10; ++variant) narration::Phrases().Table.Set(id, variant, text);
    }
  }

  void PlayTriple(std::uint64_t seed, game::BaseState bases) {
    FreshPlay(game::ResultCode::Triple, bases, seed);
    ResolveTriple();
  }
};

// At 3-3 in the ninth the runner on third brings in the home side's fourth run and ends the game.
// The runner from first, number 4, therefore stays in RunnerOnBase[1], third is empty because the
// batter is not moved there, and the cell notes one advance, "3H".
TEST_F(TripleTest, TheRunThatEndsTheGameLeavesTheRunnerFromFirstAndTheBatterWhereTheyAre) {
  HomeBats();
  Player(2, kBatter).Batting(1, 1) = {.AB = 500, .HR = 10, .Triples = 3, .Doubles = 25};
  for (std::uint64_t seed = 1; seed <= 30; ++seed) {
    // The seed before ended the game at 4-3, so the tie, the outs and the flag are set again.
    Counts().Inning = 9;
    Counts().Outs = 1;
    Counts().TeamRuns[1] = Counts().TeamRuns[2] = 3;
    game::Game().GameOver = false;
    PlayTriple(seed, game::BaseState::FirstThird);
    EXPECT_TRUE(game::Game().GameOver) << seed;
    EXPECT_EQ(Counts().TeamRuns[2], 4) << seed;
    EXPECT_EQ(Counts().RunnerOnBase[1], 4) << seed;
    EXPECT_EQ(Counts().RunnerOnBase[3], 0) << seed;
    EXPECT_EQ(game::TrimmedText(Cell()), "T,3H") << seed;
  }
}

TEST_F(TripleTest, EveryRunnerScoresAndTheBatterStandsOnThird) {
  int close = 0;
  for (std::uint64_t seed = 1; seed <= 60; ++seed) {
    Counts().TeamRuns[1] = 0;
    PlayTriple(seed, game::BaseState::Loaded);
    EXPECT_EQ(Counts().TeamRuns[1], 3) << seed;
    EXPECT_EQ(game::TrimmedText(Cell()), "T,3H,2H,1H") << seed;
    EXPECT_EQ(Counts().RunnerOnBase[3], kBatter) << seed;
    EXPECT_EQ(Counts().RunnerOnBase[1] + Counts().RunnerOnBase[2], 0) << seed;
    EXPECT_EQ(Counts().BaseSituation, game::BaseState::Third) << seed;
    if (AnyLine("with a stand-up triple")) continue;
    // The close triple: the batter slides in ahead of the relay to third.
    ++close;
    const int last = game::Game().Play.PlayLineCount;
    EXPECT_EQ(game::PlayLineText(last), "triple") << seed;
    EXPECT_EQ(game::PlayLineText(last - 1), "safe!") << seed;
    EXPECT_EQ(game::Game().Play.PlayExtraSounds[last - 1], 40) << seed;
    EXPECT_EQ(game::Game().Play.RelayPosition, 5) << seed;
    EXPECT_TRUE(AnyLine("Slugger slides")) << seed;
  }
  // Guards the checks on the close triple: if the seeds gave nothing but stand-up triples, the
  // loop would skip those checks and still pass.
  EXPECT_GT(close, 10);
}

TEST_F(TripleTest, AHomeRunTheOutcomeModelTurnedIntoATripleIsAStandUpTripleWithATryForHome) {
  struct Case {
    game::BaseState bases;
    bool withoutScreen;
    bool simulatedEntry;  // manual entry of results only: no try for home
  };
  const Case cases[] = {
      {game::BaseState::Empty, false, false},
      {game::BaseState::FirstSecond, false, false},
      {game::BaseState::Empty, true, false},
      {game::BaseState::Empty, false, true},
  };
  for (const Case& k : cases) {
    for (std::uint64_t seed = 1; seed <= 10; ++seed) {
      FreshPlay(game::ResultCode::Triple, k.bases, seed);
      game::Game().Scoring.InsideParkHomeRun = true;
      game::Game().PlayWithoutScreen = k.withoutScreen;
      game::Game().Manual.ManualEntryOn = k.simulatedEntry;
      // The results-only rule is on in all four cases, yet the try for home drops out just where
      // manual entry is on too.
      store::League().LeagueRules.ManualEntryResultsOnly = 1;
      // Cleared so that a StretchTriple found after the call comes from this play and not from an
      // earlier seed.
      game::Game().Play.ActiveContinuation = game::ContinuationCode::None;
      ResolveTriple();
      if (k.withoutScreen) {
        // The try for home has run inside the resolver: the batter scored
        // or was thrown out at the plate.
        EXPECT_EQ(Counts().RunnerOnBase[3], 0) << seed;
        EXPECT_TRUE(game::Game().Play.ContinuationPending) << seed;
        EXPECT_EQ(game::Game().Play.ActiveContinuation, game::ContinuationCode::StretchTriple) << seed;
        continue;
      }
      EXPECT_FALSE(AnyLine("safe!")) << seed;
      EXPECT_EQ(Counts().RunnerOnBase[3], kBatter) << seed;
      const int last = game::Game().Play.PlayLineCount;
      if (k.simulatedEntry) {
        EXPECT_EQ(game::PlayLineText(last), "Slugger with a stand-up triple") << seed;
        EXPECT_EQ(game::Game().Play.Continuation, game::ContinuationCode::None) << seed;
        continue;
      }
      // With a screen the try for home is still to come: the batter stands on third and
      // StretchTriple waits in Continuation.
      EXPECT_EQ(game::PlayLineText(last), "he's around third!") << seed;
      EXPECT_EQ(game::Game().Play.Cues.PlayMarkerCode[last], 13) << seed;
      EXPECT_TRUE(game::Game().Play.ContinuationPending) << seed;
      EXPECT_EQ(game::Game().Play.Continuation, game::ContinuationCode::StretchTriple) << seed;
    }
  }
  game::Game().Manual.ManualEntryOn = false;
}

TEST_F(TripleTest, AnOutfieldPlayingNoDoublesTurnsTriplesIntoFlyBalls) {
  game::Game().Play.Calls.Outfield = game::OutfieldAlignment::NoDoubles;
  struct Case {
    int speed;
    int alignmentDraw;
    game::DoubleKind expected;
  };
  // A fast batter's ground triple nine times in ten, a line drive seven in ten.
  const Case cases[] = {
      {10, 9, game::DoubleKind::Fly}, {10, 10, game::DoubleKind::Ground}, {5, 7, game::DoubleKind::Fly}, {5, 8, game::DoubleKind::LineDrive}};
  // The draws lie on both sides of the limit: at speed 10 a 9 gives the fly and a 10 keeps the
  // ground ball; at speed 5 a 7 gives the fly and an 8 keeps the line drive.
  for (const Case& k : cases) {
    Player(1, kBatter).BaseRun = k.speed;
    test::ScriptedDraws draws;
    // These eight draws are the same for both speeds, so BaseRun alone decides between ground ball
    // and line drive before the alignment draw.
    draws.Int(5, 2).Int(3, 1).Int(5, 5).Int(3, 2).Int(3, 3).Int(3, 3).Uniform(0.5F).Int(2, 2);
    draws.Int(10, k.alignmentDraw);
    EXPECT_EQ(DrawTripleKind(), k.expected) << k.speed << " " << k.alignmentDraw;
  }
}

TEST_F(TripleTest, AnEnteredTripleNotesTheBatterScoringWithTheDigitZero) {
  game::Game().Manual.ManualEntryOn = true;
  store::League().LeagueRules.ManualEntryResultsOnly = 0;
  game::Game().Manual.ManualErrorTotal = 1;
  game::Game().Manual.ManualFielderCredits = {};
  game::Game().Manual.ManualFielderCredits[8] = 1;
  // Base 4 is home; index 0 is the batter and index 2 the runner from second. The cell shows them
  // as "0H" and "2H" and the error of fielder 8 as "+e8", and both men score.
  game::Game().Manual.ManualRunnerFinalBase[0] = 4;
  game::Game().Manual.ManualRunnerFinalBase[2] = 4;
  Counts().TeamRuns[1] = 0;
  PlayTriple(1, game::BaseState::Second);
  game::Game().Manual.ManualEntryOn = false;
  EXPECT_EQ(game::PlayLineText(1), "Slugger tripled");
  EXPECT_EQ(game::TrimmedText(Cell()), "T,2H,0H+e8");
  EXPECT_EQ(Counts().TeamRuns[1], 2);
}

}  // namespace
}  // namespace zephra::engine
