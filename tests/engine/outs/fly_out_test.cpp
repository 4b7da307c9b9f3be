/*
 * Drives the handling of a caught fly ball step by step and as a whole: where a deep fly comes
 * down, how the catch is noted and worded, who tags up, and what is credited. Some tests call a
 * single step with scripted draws, so each outcome follows from known numbers; others run
 * ResolveFlyOut over seeds and check what must hold for each of them. All of them work on the
 * shared game state, so a test that plays several flies clears the play, its lines and the
 * batter's cell before each one. The catch comes first, and the tag-up follows as a continuation
 * that runs at once or waits, depending on the screen setting.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>

#include "engine/outs/fly_balls/fly_out_steps.h"
#include "engine/outs/out_calls.h"
#include "engine/outs/out_resolvers.h"
#include "engine/runners/runner_advance.h"
#include "game/parts/lines/play_lines.h"
#include "narration/ball_in_play/play_marks.h"
#include "narration/phrases/phrase_defaults.h"
#include "narration/state.h"
#include "store/eras_parks/park_tables.h"
#include "support/draws/scripted_draws.h"
#include "support/fixtures/single_test.h"

namespace zephra::engine {
namespace {

// Sets up a known park and a fly out as the result. Fly only places the ball, for tests that call
// one step; PlayFlyOut also rebuilds the situation and runs the whole resolver, so it can be
// called repeatedly within one test.
class FlyOutTest : public test::BallInPlayTest {
 protected:
  void SetUp() override {
    BallInPlayTest::SetUp();
    store::Ballparks().CurrentPark = 1;
    // The shortest distance is 330 and the longest 400. The placing tests pick their home run
    // distances against these numbers, so changing a wall here can change which wall a fly
    // reaches.
    store::Parks(1).WallDistances = {330, 375, 400, 375, 330};
    store::Parks(1).WallHeights = {8, 8, 8, 8, 8};
    game::Game().Play.Result = game::ResultCode::FlyOut;
    game::Game().PlayWithoutScreen = true;
  }

  // Sets the three placing values and nothing else; lines, marks and notation from an earlier fly
  // stay until the caller clears them.
  static void Fly(int position, int location, game::BallDepth depth) {
    game::CurrentPlay& play = game::Game().Play;
    play.FielderPosition = position;
    play.HitLocation = location;
    play.HitDepthDetail = depth;
  }

  // A fly out in a fresh play from the given situation, its draws seeded.
  void PlayFlyOut(std::uint64_t seed, game::BaseState bases, int outs) {
    PutRunners(bases);
    Counts().Outs = outs;
    Counts().OutsAfterPlay = outs;
    // Assigning through the base reference resets only the PlayValues part of the play. The
    // continuations, the line count and the lines are therefore cleared by name as well, or a
    // second call could see those of the first.
    static_cast<game::PlayValues&>(game::Game().Play) = game::PlayValues{};
    game::Game().Play.Continuation = game::ContinuationCode::None;
    game::Game().Play.ActiveContinuation = game::ContinuationCode::None;
    game::Game().Play.PlayLineCount = 0;
    game::Game().Scoring = game::PlayScoring{};
    game::Game().Credits.LastCreditedBatter = 0;
    game::Game().Play.PlayLines = {};
    game::AddPlayLine({"Slugger hits a fly ball to center"});
    *game::CurrentBatterCell() = std::string_view();
    Fly(8, 8, game::BallDepth::Medium);
    // Seeding comes after all the preparation, so the draws of the resolver depend on the seed
    // alone.
    store::SeedRandom(seed);
    ResolveFlyOut();
  }
};

TEST_F(FlyOutTest, TheCatchIsNotedWithItsDepthMark) {
  struct Case {
    game::BallDepth depth;
    std::string_view letter;
    std::string_view cell;
  };
  // Short adds "s", Long adds "d", and both of the longest depths share "vd"; Medium has no mark.
  // The mark stands between the letter and the fielder's number, so an error on a short fly to 8
  // reads "Es8 ", with the closing blank included.
  const Case cases[] = {{game::BallDepth::Short, "F", "Fs8 "},      {game::BallDepth::Medium, "F", "F8 "},
                        {game::BallDepth::Long, "F", "Fd8 "},       {game::BallDepth::LongPlus, "F", "Fvd8 "},
                        {game::BallDepth::LongPlusPlus, "F", "Fvd8 "}, {game::BallDepth::Short, "E", "Es8 "},
                        {game::BallDepth::LongPlus, "E", "Evd8 "}};
  for (const Case& c : cases) {
    *game::CurrentBatterCell() = std::string_view();
    Fly(8, 8, c.depth);
    NoteFlyBall(c.letter);
    EXPECT_EQ(Cell(), c.cell);
  }
}

TEST_F(FlyOutTest, AVeryDeepFlyShortOfEveryWallIsCaughtOnThePullSide) {
  // 250 is below even the 330 of the shortest wall, so no wall is reached and the batter's side
  // decides the field.
  game::Game().Step.HomeRunDistance = 250;
  struct Case {
    char bats;
    int leftLineDraw;  // 1 moves a catch in left to the line
    int rightLineDraw;  // 1 moves a catch in right to the line
    int location;
    int fielder;
  };
  // Both line draws are scripted for either batter, but only the one for his own pull side counts:
  // the right-handed batter with draws 2 and 1 stays at 7, although the draw for right field came
  // up 1.
  const Case cases[] = {{'R', 2, 1, 7, 7}, {'R', 1, 1, 70, 7}, {'L', 1, 2, 9, 9}, {'L', 1, 1, 90, 9}};
  for (const Case& c : cases) {
    Player(1, kBatter).Bats = std::string(1, c.bats);
    // The ball starts in centre, so a result of 7 or 9 can only come from PlaceDeepFly.
    Fly(8, 8, game::BallDepth::LongPlus);
    test::ScriptedDraws draws;
    draws.Int(2, c.leftLineDraw).Int(2, c.rightLineDraw);
    PlaceDeepFly();
    EXPECT_EQ(game::Game().Play.HitLocation, c.location) << c.bats << c.leftLineDraw << c.rightLineDraw;
    EXPECT_EQ(game::Game().Play.FielderPosition, c.fielder);
  }
}

TEST_F(FlyOutTest, AFlyThatReachesTheCentreWallStaysInCentre) {
  // Exactly the 400 of the deepest wall: a distance equal to the wall's already counts as reaching
  // it. Both line draws are 1, yet neither moves the ball out of centre.
  game::Game().Step.HomeRunDistance = 400;
  Fly(8, 8, game::BallDepth::LongPlusPlus);
  test::ScriptedDraws draws;
  draws.Int(2, 1).Int(2, 1);
  PlaceDeepFly();
  EXPECT_EQ(game::Game().Play.HitLocation, 8);
  EXPECT_EQ(game::Game().Play.FielderPosition, 8);
}

TEST_F(FlyOutTest, OnAQuickTagUpTheRunnerOnSecondGoesOnlyAfterTheRunnerOnThird) {
  PutRunners(game::BaseState::SecondThird);
  Fly(8, 8, game::BallDepth::LongPlus);
  // Player 5 is the runner on second and player 6 the runner on third.
  Player(1, 5).BaseRun = 10;
  Player(1, 6).BaseRun = 10;
  Player(2, 8).OutfieldArm = 10;
  {
    // The runner on third stays: the runner on second has nowhere to go.
    Player(1, 6).BaseRun = 1;
    test::ScriptedDraws draws;
    draws.Int(15, 1).Int(30, 1);
    // The result is true although nobody moved, so it can't be read as a sign that a runner
    // advanced.
    EXPECT_TRUE(QuickTagUp());
    EXPECT_EQ(Counts().RunnerOnBase[3], 6);
    EXPECT_EQ(Counts().RunnerOnBase[2], 5);
  }
  // The runners are not put back on base: this half relies on the first one having left both where
  // they were.
  Player(1, 6).BaseRun = 10;
  test::ScriptedDraws draws(test::ScriptedDraws::Mode::Lenient);
  draws.Int(15, 1).Int(30, 30).Phrase(1).Int(30, 30).Uniform(0.99F);
  EXPECT_TRUE(QuickTagUp());
  EXPECT_EQ(Counts().TeamRuns[1], 1);
  EXPECT_EQ(Counts().RunnerOnBase[3], 5);
  EXPECT_EQ(Counts().RunnerOnBase[2], 0);
  // The run is noted before the move from second to third. Only the two ends of the cell are
  // checked, so notation between them is left open.
  EXPECT_TRUE(Cell().starts_with(",3H")) << Cell();
  EXPECT_TRUE(Cell().ends_with(",23 ")) << Cell();
  EXPECT_TRUE(game::Game().Play.TagUpAdvanceFlag);
}

TEST_F(FlyOutTest, TheSacrificeFlyIsCreditedOncePerPlay) {
  PutRunners(game::BaseState::Third);
  Counts().CurrentRunnerBase = 4;
  CreditSacrificeFlyOnce();
  // The second call must change nothing, since several steps of one play may ask for the same
  // credit.
  CreditSacrificeFlyOnce();
  EXPECT_EQ(Player(1, kBatter).Batting(2, 2).SF, 1);
}

TEST_F(FlyOutTest, WithTheBasesEmptyTheCatchLeavesNoContinuation) {
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    // Putouts add up over the seeds because PlayFlyOut does not reset fielding lines, so the check
    // compares with the count just before the play.
    const int putouts = Player(2, 8).Fielding(8, 2).PO;
    PlayFlyOut(seed, game::BaseState::Empty, 0);
    EXPECT_EQ(game::Game().Play.Continuation, game::ContinuationCode::None);
    EXPECT_FALSE(game::Game().Play.ContinuationPending);
    EXPECT_EQ(Counts().Outs, 1);
    EXPECT_EQ(Player(2, 8).Fielding(8, 2).PO, putouts + 1);
    EXPECT_EQ(Cell(), "F8 ");
  }
}

TEST_F(FlyOutTest, WithRunnersOnTheTagUpPhaseRunsAtOnceOffTheScreen) {
  PlayFlyOut(3, game::BaseState::First, 1);
  // The active continuation shows that the tag-up phase was entered inside the resolver. With this
  // seed the runner on first then stays where he was.
  EXPECT_EQ(game::Game().Play.ActiveContinuation, game::ContinuationCode::FlyOutContinue);
  EXPECT_EQ(Counts().RunnerOnBase[1], 4);
}

TEST_F(FlyOutTest, AHomeRunIsTakenAwayOnlyOnTheTrackAtALowWall) {
  struct Case {
    int wallHeight;
    int trackPhrase;
    bool robbed;
  };
  // A wall of 10 is the highest that still allows the robbery and 11 is already too high; the
  // third case has the low wall but no track line.
  const Case cases[] = {{10, 1, true}, {11, 1, false}, {10, 0, false}};
  for (const Case& k : cases) {
    static_cast<game::PlayValues&>(game::Game().Play) = game::PlayValues{};
    narration::ResetPlayMarks();
    game::Game().Play.PlayLines = {};
    game::Game().Play.PlayLineCount = 0;
    game::AddPlayLine({"Slugger swings.."});
    Fly(8, 8, game::BallDepth::LongPlus);
    game::Game().Play.CatchPhraseFlag = 1;
    game::Game().Play.TrackPhraseFlag = k.trackPhrase;
    store::Parks(1).WallHeights[3] = k.wallHeight;
    // The fielder's total carries over from case to case, so each case is measured against its own
    // starting value.
    const int robbedBefore = Player2(2, 8).HomeRunsRobbed(8, 2);
    test::ScriptedDraws draws;
    // The fly's opening: an ordinary deep fly on its own line, no remark,
    // no wind; the leap stays, he goes back; no track or wall line, so the
    // track is as the case has it; he leaps.
    draws.Phrase(1).Int(5, 2).Phrase(1).Int(10, 2).Int(3, 2).Int(20, 1).Int(10, 8).Int(25, 5);
    draws.Int(3, 2).Int(50, 2).Int(25, 1).Int(5, 2).Int(2, 2).Int(2, 2).Int(300, 2).Int(40, 1).Int(20, 1);
    draws.Int(3, 2).Int(10, 1).Int(10, 1).Int(10, 1).Int(3, 2).Int(3, 2).Int(3, 2).Int(3, 2).Int(3, 2);
    draws.Int(2, 2).Int(10, 4).Phrase(1).Int(3, 2).Int(4, 2).Int(5, 2);
    // The leaping catch, held cleanly; no unsteady fielder and no bobble;
    // the robbing draws; a great play.
    draws.Int(50, 2).Int(10, 3).Phrase(1).Int(30, 2).Int(5, 2).Int(10, 2);
    draws.Int(3, 2).Int(1200, 2).Int(500, 2).Int(100, 2).Int(2, 1).Int(3, 3).Int(7, 1);
    // A robbery takes one more phrase draw for its own line. Scripting it in the other cases would
    // put a phrase where the next number is due.
    if (k.robbed) draws.Phrase(1);
    draws.Int(10, 10).Int(7, 2);
    DescribeFlyOutCatch();
    EXPECT_EQ(game::Game().Play.HomeRunRobbedFlag, k.robbed) << k.wallHeight << " " << k.trackPhrase;
    EXPECT_EQ(Player2(2, 8).HomeRunsRobbed(8, 2), robbedBefore + (k.robbed ? 1 : 0));
    EXPECT_EQ(game::PlayLineText(game::Game().Play.PlayLineCount).ends_with("Slugger!"), k.robbed);
  }
  // A medium fly and the longest drive are never robbed, whatever their lines.
  store::Parks(1).WallHeights[3] = 8;
  // With the wall at 8 and both flags set, everything else allows a robbery, so the depth alone
  // has to rule it out.
  for (game::BallDepth depth : {game::BallDepth::Medium, game::BallDepth::LongPlusPlus}) {
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
      static_cast<game::PlayValues&>(game::Game().Play) = game::PlayValues{};
      narration::ResetPlayMarks();
      game::Game().Play.PlayLines = {};
      game::Game().Play.PlayLineCount = 0;
      game::AddPlayLine({"Slugger swings.."});
      Fly(8, 8, depth);
      game::Game().Play.CatchPhraseFlag = 1;
      game::Game().Play.TrackPhraseFlag = 1;
      store::SeedRandom(seed);
      DescribeFlyOutCatch();
      EXPECT_FALSE(game::Game().Play.HomeRunRobbedFlag) << static_cast<int>(depth) << " " << seed;
    }
  }
}

TEST_F(FlyOutTest, OnTheScreenTheTagUpWaitsForTheLines) {
  game::Game().PlayWithoutScreen = false;
  game::Game().ZoomTarget = std::string_view("N");
  PlayFlyOut(3, game::BaseState::First, 1);
  // The same seed and situation as off the screen, but here the phase is only left pending: it is
  // named as the next continuation and has not become the active one.
  EXPECT_EQ(game::Game().Play.Continuation, game::ContinuationCode::FlyOutContinue);
  EXPECT_EQ(game::Game().Play.ActiveContinuation, game::ContinuationCode::None);
  EXPECT_EQ(Counts().RunnerOnBase[1], 4);
}

TEST_F(FlyOutTest, AnEnteredFlyOutCreditsTheSacrificeUnlessTheFlyWasDropped) {
  struct Case {
    std::string_view result;
    int sacrificeFlies;
    std::string_view cell;
  };
  // In the cell "Fd8" is the deep catch, "3H" the run from third and "83" the putout of the runner
  // from first. The sacrifice mark closes the cell, and a dropped fly loses both the mark and the
  // credit while the run still counts.
  const Case cases[] = {{"FO", 1, "Fd8,3H,83/SF "}, {"FO+E", 0, "Fd8,3H,83 "}};
  for (const Case& k : cases) {
    PutRunners(game::BaseState::FirstThird);
    Counts().Outs = 0;
    Counts().OutsAfterPlay = 0;
    static_cast<game::PlayValues&>(game::Game().Play) = game::PlayValues{};
    game::Game().Scoring = game::PlayScoring{};
    game::Game().Credits.LastCreditedBatter = 0;
    Counts().TeamRuns[1] = 0;
    game::Game().Runs.ScoredThisPitch = {};
    Counts().TeamDoublePlays[2] = 0;
    Player(1, kBatter).Batting(2, 2).SF = 0;
    *game::CurrentBatterCell() = std::string_view();
    game::Game().Manual = game::ManualEntryState{};
    game::Game().Manual.ManualEntryOn = true;
    game::Game().Manual.ManualEntryResult = k.result;
    // A final base of -1 enters the runner from first as out, and 4 brings the runner from third
    // home.
    game::Game().Manual.ManualRunnerFinalBase[1] = -1;
    game::Game().Manual.ManualRunnerFinalBase[3] = 4;
    game::Game().Manual.MePutoutList[1] = std::string_view("83");
    // Two outs are entered, the batter's and that of the runner from first, which is why the play
    // also counts as a double play.
    game::Game().Manual.ManualOutCount = 2;
    game::Game().Play.BatterNameText = "Slugger";
    narration::Names().OrdinalTexts[1] = "1st";
    Fly(8, 8, game::BallDepth::Long);
    store::SeedRandom(5);
    ResolveFlyOut();
    EXPECT_TRUE(game::Game().Scoring.PlayDescription.View().starts_with("Slugger flied out to center, Oneman out at 1st"))
        << game::Game().Scoring.PlayDescription.View();
    EXPECT_EQ(Cell(), k.cell) << k.result;
    EXPECT_EQ(Counts().Outs, 2);
    EXPECT_EQ(Counts().TeamRuns[1], 1);
    EXPECT_EQ(Counts().TeamDoublePlays[2], 1);
    EXPECT_EQ(Player(1, kBatter).Batting(2, 2).SF, k.sacrificeFlies) << k.result;
    EXPECT_EQ(game::Game().Play.Continuation, game::ContinuationCode::None);
    EXPECT_EQ(game::PlayLineText(1), "Slugger flied out to center");
    EXPECT_EQ(game::PlayLineText(2), "Threeman scored");
    EXPECT_EQ(game::PlayLineText(3), "Oneman out at 1st");
  }
}

TEST_F(FlyOutTest, TheThirdOutIsCalledToRetireTheSide) {
  // The fly's opening and catch lines are worded as built in, so that no
  // line of the play is left blank.
  for (int id = 1; id <= narration::kPhraseIdsInUse; ++id) {
    // Every variant of a phrase gets the same text, so the wording does not depend on which
    // variant is drawn. Ids start at 1 while the built-in array starts at 0.
    for (int variant = 1; variant <= 10; ++variant) {
      narration::Phrases().Table.Set(id, variant, narration::kBuiltInPhrases[static_cast<std::size_t>(id - 1)]);
    }
  }
  // This has to follow the general fill, which would otherwise overwrite these two phrases.
  for (int variant = 1; variant <= 10; ++variant) {
    narration::Phrases().Table.Set(305, variant, "three out");
    narration::Phrases().Table.Set(107, variant, "to retire the side");
  }
  int merged = 0;
  for (std::uint64_t seed = 1; seed <= 60; ++seed) {
    PlayFlyOut(seed, game::BaseState::FirstSecond, 2);
    EXPECT_EQ(Counts().Outs, 3);
    EXPECT_EQ(game::Game().Play.Continuation, game::ContinuationCode::None);
    // Plays whose out call was not merged are skipped; the count after the loop makes sure that
    // the wording was checked at least once.
    if (!game::Game().Play.OutCallMerged) continue;
    ++merged;
    // The out is called on the catch's line, or by the out count's own line
    // for a third out.
    const std::string_view last = game::PlayLineText(game::Game().Play.PlayLineCount);
    const bool onTheCatch = last.ends_with(" to retire the side") || last.ends_with(" for out #3") ||
                            last.ends_with(" to finally retire the side") || last.ends_with(" for the out");
    constexpr std::string_view kCountLines[] = {"three out",         "three away",         "three down",
                                                "to end the inning", "to retire the side", "to finally end the inning",
                                                "and Slugger is retired", "to retire Slugger", "and Slugger is out"};
    EXPECT_TRUE(onTheCatch || std::ranges::find(kCountLines, last) != std::end(kCountLines)) << last;
  }
  EXPECT_GT(merged, 0);
}

TEST_F(FlyOutTest, TheOutCallOfACatchDrawsEveryWordingInTurn) {
  // With one out: " for out #2" wins over " for the out"; the first-out
  // and retire wordings draw but do not apply with runners on.
  PutRunners(game::BaseState::First);
  test::ScriptedDraws draws;
  draws.Int(5, 1).Int(10, 1).Int(2, 1);
  // The 2 is the number of the out and supplies the "#2" in the text.
  EXPECT_EQ(MergedOutCall("he makes the catch", 2, OutCallDraws::Always).View(), "he makes the catch for out #2");
}

}  // namespace
}  // namespace zephra::engine
