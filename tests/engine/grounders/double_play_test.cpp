/*
 * Resolves ground balls into double plays and checks what they leave behind: the scoring cell, the
 * told lines, outs, bases, fielding credits, game notes and the ejection of a sliding runner. A
 * test stages the play with Grounder, then seeds or scripts the random draws, calls
 * ResolveDoublePlay and reads the result from the shared game state. Side 1 bats, side 2 fields,
 * and the runner on first is player 4 of side 1. Outcomes left to chance are looked for over many
 * seeds, and a count or assertion afterwards proves that they came up.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/grounders/grounder_resolvers.h"
#include "engine/step/result/result_draw.h"
#include "game/parts/lines/animation_marks.h"
#include "grounder_test.h"
#include "store/league/league_tables.h"
#include "support/draws/scripted_draws.h"

namespace zephra::engine {
namespace {

class DoublePlayTest : public test::GrounderTest {
 protected:
  // Notes are numbered from 1: the first note added to an empty list is Note(1).
  static std::string_view Note(int n) { return game::Game().Notes.GameNoteTexts[n].View(); }
};

TEST_F(DoublePlayTest, ASixFourThreeDoublePlay) {
  // The seed may change the wording of the call, but the cell, the description and every credit
  // must come out the same for all 40.
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    Grounder(game::BaseState::First, 0, 6, 6);
    // These are copies, not references, taken after the setup and before the play, so the checks
    // below measure what this one play added.
    const store::PlayerRecord shortstop = Player(2, 6);
    const store::PlayerRecord second = Player(2, 4);
    const store::PlayerRecord first = Player(2, 3);
    const int doublePlays = Counts().TeamDoublePlays[2];
    const int grounded = Player(1, kBatter).BattingExtra[2].GIDP;
    const int induced = PitcherLine(2).GIDPInduced;
    store::SeedRandom(seed);
    ResolveDoublePlay();
    EXPECT_EQ(Cell(), "G643/dp ") << seed;
    EXPECT_EQ(Description(), "Slugger grounded to short, second to first double play");
    EXPECT_EQ(Counts().Outs, 2);
    EXPECT_EQ(Counts().RunnerOnBase[1], 0);
    EXPECT_EQ(Counts().TeamDoublePlays[2], doublePlays + 1);
    EXPECT_EQ(Player(1, kBatter).BattingExtra[2].GIDP, grounded + 1);
    EXPECT_EQ(PitcherLine(2).GIDPInduced, induced + 1);
    EXPECT_EQ(Player(2, 6).Fielding(6, 2).A, shortstop.Fielding(6, 2).A + 1);
    EXPECT_EQ(Player(2, 6).Fielding(6, 2).DP, shortstop.Fielding(6, 2).DP + 1);
    // The man in the middle earns two credits: a putout for the runner at second and an assist for
    // his throw to first. The shortstop gets just an assist, the first baseman just a putout, and
    // all three share in the double play.
    EXPECT_EQ(Player(2, 4).Fielding(4, 2).PO, second.Fielding(4, 2).PO + 1);
    EXPECT_EQ(Player(2, 4).Fielding(4, 2).A, second.Fielding(4, 2).A + 1);
    EXPECT_EQ(Player(2, 4).Fielding(4, 2).DP, second.Fielding(4, 2).DP + 1);
    EXPECT_EQ(Player(2, 3).Fielding(3, 2).PO, first.Fielding(3, 2).PO + 1);
    EXPECT_EQ(Player(2, 3).Fielding(3, 2).DP, first.Fielding(3, 2).DP + 1);
    // An absolute zero, not a difference: the third baseman has no part in a 6-4-3, so none of the
    // seeds may credit him.
    EXPECT_EQ(Player(2, 5).Fielding(5, 2).DP, 0);
    EXPECT_TRUE(game::Game().Play.GroundBall.DoublePlayMade);
    EXPECT_EQ(game::Game().Notes.BatterPlayNote(1, 1)[kBatter], game::BatterPlay::GroundedIntoDoublePlay);
    // The closing call has two wordings and the draw picks one, so either is accepted.
    const bool told = Lines().find("double play!\n") != std::string::npos ||
                      Lines().find("two for the price of one!\n") != std::string::npos;
    EXPECT_TRUE(told) << Lines();
  }
  EXPECT_EQ(Text(game::BatterPlay::GroundedIntoDoublePlay), "grounded into a double play");
}

// The first baseman down the line, deep: he steps on first himself and
// throws to second, where the runner is tagged.
TEST_F(DoublePlayTest, TheFirstBasemanStepsOnFirstAndThrowsToSecond) {
  Grounder(game::BaseState::First, 0, 3, 30, game::BallDepth::Long);
  test::ScriptedDraws draws;
  // Each pair is the range asked for and the number handed back, in the order the resolver draws
  // them. A draw added, dropped or moved in the resolver needs the same change here, and
  // ExpectAllUsed fails if any are left over.
  draws.Int(3, 2).Int(2, 2).Int(100, 50).Int(3, 2).Int(2, 1).Int(5, 2).Int(10, 5);
  draws.Int(5, 2).Phrase(1).Int(500, 2).Int(3, 1);
  ResolveDoublePlay();
  draws.ExpectAllUsed();
  EXPECT_EQ(Lines(), "steps on 1st for one\nthrows to second\nKeystone with the tag\ndouble play!\n");
  EXPECT_EQ(Description(), "Slugger grounded to first, first to second double play");
  // The u follows the fielder who makes his out without a throw: the 3 steps on first, then the 4
  // takes the throw and tags the runner.
  EXPECT_EQ(Cell(), "G3u4/dp ");
  EXPECT_EQ(Counts().Outs, 2);
  EXPECT_EQ(Counts().RunnerOnBase[1], 0);
}

// A hard grounder down the third-base line with runners on first and
// second: when the third baseman steps on his bag himself the animation is
// told; a tag or a throw to second leaves no mark.
TEST_F(DoublePlayTest, TheThirdBasemanSteppingOnHisBagIsMarkedForTheAnimation) {
  int marked = 0;
  for (const game::BallDepth depth : {game::BallDepth::Long, game::BallDepth::Medium}) {
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
      Grounder(game::BaseState::FirstSecond, 0, 5, 50, depth);
      store::SeedRandom(seed);
      ResolveDoublePlay();
      const bool stepped = Lines().find("steps on 3rd for one") != std::string::npos;
      // Compared in both directions, so a mark set on a tag or a throw to second, or one left over
      // from the play before, fails as well as a missing one.
      EXPECT_EQ(game::PlayAnimationMarks().GrounderAtThirdBag, stepped) << seed << "\n" << Lines();
      marked += stepped ? 1 : 0;
    }
  }
  // Without this the loop could pass with no play on which he stepped on the bag.
  EXPECT_GT(marked, 0);
}

TEST_F(DoublePlayTest, ADoublePlayEndingAThreatIsAGameNote) {
  struct Case {
    game::BaseState bases;
    int inning;
    int fieldingRuns;
    std::string_view note;
  };
  // With two on, the seventh inning and one run for the fielding side give a note, while the fifth
  // inning or no run at all gives none. Loaded bases in the third with seven runs give none
  // either.
  const Case cases[] = {{game::BaseState::Loaded, 8, 0, "DP with bases loaded, end 8th"},
                        {game::BaseState::FirstSecond, 7, 1, "DP with 2 on, end 7th"},
                        {game::BaseState::FirstSecond, 5, 1, ""},
                        {game::BaseState::FirstSecond, 7, 0, ""},
                        {game::BaseState::Loaded, 3, 7, ""}};
  for (const Case& c : cases) {
    // The count is checked as 0 or 1 and the text is read from the first place, so each case has
    // to start with empty notes.
    game::Game().Notes = game::GameNotes{};
    // One man is already out, so the double play makes the third out and ends the threat.
    Grounder(c.bases, 1, 6, 6);
    Counts().Inning = c.inning;
    Counts().TeamRuns[2] = c.fieldingRuns;
    store::SeedRandom(5);
    ResolveDoublePlay();
    EXPECT_EQ(game::Game().Notes.GameNoteCount, c.note.empty() ? 0 : 1) << c.note;
    EXPECT_EQ(Note(1), c.note);
  }
}

TEST_F(DoublePlayTest, NoEjectionWhenTheLeaguePlaysWithout) {
  store::League().LeagueRules.Ejections = 0;
  int slides = 0;
  for (std::uint64_t seed = 1; seed <= 3000; ++seed) {
    Grounder(game::BaseState::First, 0, 6, 6);
    store::SeedRandom(seed);
    ResolveDoublePlay();
    slides += game::Game().Play.GroundBall.HardSlideFlag;
    EXPECT_FALSE(game::Game().Play.EjectionOnPlay);
  }
  // Hard slides did happen, so the absence of ejections comes from the league rule and not from a
  // lack of chances.
  EXPECT_GT(slides, 100);
  EXPECT_EQ(Counts().BattingOrder(1, 4), 4);
}

// The ejected runner leaves his spot and position empty; when his spot
// comes up it is filled from the bench, never by him and never left to
// nobody.
TEST_F(DoublePlayTest, ARunnerEjectedForHisSlideIsReplacedBeforeHisSpotBats) {
  store::League().LeagueRules.Ejections = 1;
  Player(1, 4).ShortName = "A. Oneman";
  // The substitute is a full copy of player 9 under another name, put in place 10 behind the nine
  // starters.
  store::PlayerRecord bench = Player(1, 9);
  bench.LastName = "Benchman";
  Player(1, 10) = bench;
  std::uint64_t seed = 1;
  // The flag is tested before the next setup, so the loop stops with the ejecting play still in
  // the game state for the checks that follow.
  for (; seed <= 20000 && !game::Game().Play.EjectionOnPlay; ++seed) {
    Grounder(game::BaseState::First, 0, 6, 6);
    store::SeedRandom(seed);
    ResolveDoublePlay();
  }
  ASSERT_TRUE(game::Game().Play.EjectionOnPlay);
  EXPECT_TRUE(game::Game().Play.SlideEjection) << "his marker walks off after the play";
  EXPECT_EQ(game::Game().BoxTables.EjectedFlags(1, 4), 1);
  EXPECT_EQ(store::Sides().UsedInGame(1, 4), 1);
  // His batting spot, his order position and his fielding position are all set to 0, which means
  // nobody. The two flags above record that he was ejected and has been used.
  EXPECT_EQ(Counts().BattingOrder(1, 4), 0);
  EXPECT_EQ(Counts().BattingOrderPosition(1, 4), 0);
  EXPECT_EQ(Counts().Fielders(1, 4), 0);
  EXPECT_TRUE(Description().ends_with(", Oneman ejected")) << Description();
  EXPECT_NE(Lines().find("A. Oneman has been ejected for an illegal slide!"), std::string::npos) << Lines();
  EXPECT_EQ(game::Game().Lists.InjuryEjectionNotes, " A. Oneman, ");

  // His empty spot is now due up. The vacancy has to be filled within DrawOrSetResult: the entry
  // goes from 0 to 10, the bench player, who is also the current batter.
  Counts().BattingSpot[1] = 4;
  game::Game().Play.Calls.IntentionalWalkOn = true;
  DrawOrSetResult();
  EXPECT_EQ(Counts().BattingOrder(1, 4), 10);
  EXPECT_EQ(Counts().CurrentBatter, 10);
}

// The illegal slide's ejection is told in the play, the description and
// the injury-and-ejection notes; it adds no note of the game.
TEST_F(DoublePlayTest, ARunnerEjectedForHisSlideAddsNoGameNote) {
  store::League().LeagueRules.Ejections = 1;
  int notes = 0;
  for (std::uint64_t seed = 1; seed <= 20000 && !game::Game().Play.EjectionOnPlay; ++seed) {
    Grounder(game::BaseState::First, 0, 6, 6);
    // Read again on each pass, after the setup, so the final comparison covers the ejecting play
    // alone.
    notes = game::Game().Notes.GameNoteCount;
    store::SeedRandom(seed);
    ResolveDoublePlay();
  }
  ASSERT_TRUE(game::Game().Play.EjectionOnPlay);
  EXPECT_EQ(game::Game().Notes.GameNoteCount, notes);
}

}  // namespace
}  // namespace zephra::engine
