/*
 * Checks walks and intentional walks: which runners are forced along, what the scoresheet cell
 * says, who gets the credit and how the play is told. ForceRunnersOnWalk is tried alone first,
 * over each arrangement of the bases, and then ResolveWalk and ResolveIntentionalWalk are run as
 * whole plays. Runners are held by base in RunnerOnBase and summed up in BaseSituation, and the
 * two have to agree before a walk is resolved. Side 1 bats, except in the game-winning walk, where
 * the sides are swapped by hand.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/events/pitch_calls/pitch_resolvers.h"
#include "game/helpers/matchup_players.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "store/league/league_tables.h"
#include "support/fixtures/scoring_test.h"
#include "support/draws/scripted_draws.h"

namespace zephra::engine {
namespace {

class WalkTest : public test::ScoringTest {
 protected:
  static std::string Cell() { return std::string(game::Game().Sheet.ScoresheetCells(1, 1)[kBatter].View()); }
  // Works out the base situation from the runners already placed, so it has to come after the last
  // PutRunner or ClearRunners call.
  static void SetBases() { Counts().BaseSituation = game::BasesFromRunners(Counts()); }
};

TEST_F(WalkTest, TheForcedRunnersMoveUpByTheBasesOccupied) {
  struct Case {
    game::BaseState bases;
    const char* notation;
    // These are the occupants of each base after the walk, with 0 for an empty one, and the runs
    // it forces in.
    int first, second, third, runs;
  };
  // Runners are slots 4 (first), 5 (second) and 6 (third). The cell keeps
  // each notation after the last one's trailing blank is dropped.
  const Case cases[] = {
      {game::BaseState::Empty, "", kBatter, 0, 0, 0},       {game::BaseState::Third, "", kBatter, 0, 6, 0},
      {game::BaseState::SecondThird, "", kBatter, 5, 6, 0}, {game::BaseState::Second, "", kBatter, 5, 0, 0},
      {game::BaseState::First, ",12 ", kBatter, 4, 0, 0},   {game::BaseState::FirstThird, ",12 ", kBatter, 4, 6, 0},
      {game::BaseState::FirstSecond, ",23,12 ", kBatter, 4, 5, 0},
      {game::BaseState::Loaded, ",3H,23,12 ", kBatter, 4, 5, 1},
  };
  for (const Case& k : cases) {
    ClearRunners();
    Counts().TeamRuns = {};
    game::Game().Sheet.ScoresheetCells(1, 1)[kBatter].Clear();
    game::Game().Play.PlayLineCount = 0;
    // The leading 0 is padding, so that a base number from 1 to 3 can be used directly as the
    // index.
    constexpr int kSlots[4] = {0, 4, 5, 6};
    for (int base = 1; base <= 3; ++base) {
      if (game::Occupied(k.bases, base)) PutRunner(base, kSlots[base]);
    }
    SetBases();
    {
      test::ScriptedDraws draws(test::ScriptedDraws::Mode::Lenient);
      ForceRunnersOnWalk();
    }
    const std::string label(Text(k.bases));
    EXPECT_EQ(Cell(), k.notation) << label;
    EXPECT_EQ(Counts().RunnerOnBase[1], k.first) << label;
    EXPECT_EQ(Counts().RunnerOnBase[2], k.second) << label;
    EXPECT_EQ(Counts().RunnerOnBase[3], k.third) << label;
    EXPECT_EQ(Counts().TeamRuns[1], k.runs) << label;
    // The batter now on first is charged to the pitcher who walked him.
    EXPECT_EQ(Counts().RunnerResponsiblePitcher[1], kPitcher) << label;
  }

  // A walk entered with a wild pitch sends the runner from second to third.
  ClearRunners();
  game::Game().Sheet.ScoresheetCells(1, 1)[kBatter].Clear();
  PutRunner(2, 5);
  SetBases();
  // First base is empty, so the walk alone would leave this runner on second, as in the table
  // above; the flag is what moves him.
  game::Game().Play.WalkWithWildPitch = true;
  ForceRunnersOnWalk();
  EXPECT_EQ(Cell(), ",23 ");
  EXPECT_EQ(Counts().RunnerOnBase[3], 5);
}

TEST_F(WalkTest, AWalkIsNotedCreditedAndTold) {
  game::Game().Play.Result = game::ResultCode::Walk;
  game::Game().Play.PlayBatterName = "Average";
  Counts().Balls = 1;
  ResolveWalk();
  EXPECT_EQ(Cell(), "W ");
  // The count goes from 1 to 3 here, not to 4.
  EXPECT_EQ(Counts().Balls, 3);
  EXPECT_EQ(Counts().RunnerOnBase[1], kBatter);
  EXPECT_EQ(Counts().InningWalks(1, 1), 1);
  EXPECT_EQ(Player(1, kBatter).Batting(3, 2).BB, 1);
  EXPECT_EQ(Player(1, kBatter).Batting(2, 2).BB, 1);
  EXPECT_EQ(Player(2, kPitcher).Against(3, 2).BB, 1);
  // A walk is not an at-bat, so this stays 0 while the walk columns go up.
  EXPECT_EQ(Player(1, kBatter).Batting(3, 2).AB, 0);
  EXPECT_TRUE(game::Game().Scoring.PlayDescription.View().starts_with("Average walked"));
  EXPECT_GE(game::Game().Play.PlayLineCount, 2);
}

TEST_F(WalkTest, AWalkWithTheBasesLoadedInATiedNinthWinsTheGame) {
  game::GameCounts& c = Counts();
  c.BattingSide = 2;
  c.FieldingSide = 1;
  c.CurrentBatter = kBatter;
  c.CurrentPitcher = kPitcher;
  c.Inning = 9;
  c.TeamRuns[1] = c.TeamRuns[2] = 2;
  // Side 1 is in the field for this test, so its list of used pitchers gets its one entry by hand.
  game::Game().PitchersUsedCount[1] = 1;
  game::Game().PitchersUsed(1, 1) = kPitcher;
  game::Game().PlateAppearance.PlateAppearanceSide = 2;
  PutRunner(1, 4);
  PutRunner(2, 5);
  PutRunner(3, 6);
  SetBases();
  game::Game().Play.Result = game::ResultCode::Walk;
  ResolveWalk();
  // The runner forced in from third makes it 3-2 with the home side batting in the ninth, so the
  // game ends at once and the batter gets the winning RBI.
  EXPECT_EQ(c.TeamRuns[2], 3);
  EXPECT_EQ(game::Game().Record.GameWinningRbiSlot, kBatter);
  EXPECT_EQ(game::Game().Record.GameWinningRbiSide, 2);
  EXPECT_EQ(Player(2, kBatter).Batting(3, 2).RBI, 1);
  EXPECT_TRUE(game::Game().GameOver);
}

TEST_F(WalkTest, AWalkEnteredWithAWildPitchIsToldAsEntered) {
  game::Game().Manual.ManualEntryOn = true;
  game::Game().Manual.ManualEntryResult = "W+WP";
  game::Game().Manual.ManualRunnerFinalBase[2] = 3;
  PutRunner(2, 5);
  game::Game().Scoring.RunnerPlayerSlots[2] = 5;
  SetBases();
  game::Game().Play.Result = game::ResultCode::Walk;
  game::Game().Play.PlayBatterName = "Average";
  ResolveWalk();
  EXPECT_EQ(game::Game().Scoring.PlayDescription, std::string_view("Average walked, wild pitch"));
  ASSERT_EQ(game::Game().Play.PlayLineCount, 2);
  EXPECT_EQ(game::PlayLineText(1), "Average walked");
  // This line tells of the runner in slot 5, who went from second to third; the batter is the one
  // on first.
  EXPECT_EQ(game::PlayLineText(2), "Average to 3rd");
  EXPECT_EQ(Counts().RunnerOnBase[3], 5);
  EXPECT_EQ(Counts().RunnerOnBase[1], kBatter);
  EXPECT_EQ(Cell(), "W,23 ");
  EXPECT_EQ(PitcherLine(3).WP, 1);
}

class IntentionalWalkTest : public WalkTest {
 protected:
  static int Pitches() { return game::Game().PitchesThrown(2, kPitcher); }
  static int BallsThrown() { return game::Game().PitcherBallsThrown(2, kPitcher); }
  static void Walk(int balls) {
    // The bases are emptied and the situation is set to match, so repeated calls do not push
    // earlier batters around the bases.
    ClearRunners();
    Counts().Balls = balls;
    Counts().BaseSituation = game::BaseState::Empty;
    game::Game().Play.Result = game::ResultCode::IntentionalWalk;
    ResolveIntentionalWalk();
  }
};

TEST_F(IntentionalWalkTest, ThePitcherThrowsTheMissingBallsUnlessNoPitchIsThrown) {
  Walk(3);
  // The pitcher throws what is missing to four balls: one from a 3-0 count, then four more from
  // 0-0, for a total of 5. Under the no-pitch rule the total must stay at 5 through all fifty
  // walks.
  EXPECT_EQ(Pitches(), 1);
  EXPECT_EQ(BallsThrown(), 1);
  Walk(0);
  EXPECT_EQ(Pitches(), 5);
  EXPECT_EQ(BallsThrown(), 5);

  store::League().LeagueRules.NoPitchIBB = 1;
  for (int i = 0; i < 50; ++i) {
    game::Game().Play.PlayLineCount = 0;
    Walk(0);
    for (int line = 1; line <= game::Game().Play.PlayLineCount; ++line) {
      EXPECT_EQ(game::Game().Play.PlayLines[line].View().find("wide ones"), std::string_view::npos);
    }
  }
  EXPECT_EQ(Pitches(), 5);
  EXPECT_EQ(BallsThrown(), 5);
}

TEST_F(IntentionalWalkTest, TheWalkIsNotedCreditedAndPutsTheBatterOnFirst) {
  Player(2, kPitcher).LastName = "Hurler";
  // The Walk helper would clear this runner, so the test sets up the play and resolves it
  // directly.
  PutRunner(1, 4);
  Counts().BaseSituation = game::BaseState::First;
  game::Game().Play.Result = game::ResultCode::IntentionalWalk;
  ResolveIntentionalWalk();
  EXPECT_EQ(Cell(), "IBB,12 ");
  EXPECT_EQ(Counts().RunnerOnBase[1], kBatter);
  EXPECT_EQ(Counts().RunnerOnBase[2], 4);
  EXPECT_EQ(game::Game().Lists.IntentionalWalkNoteCounts[1], 1);
  EXPECT_EQ(game::Game().Lists.IntentionalWalkNoteLines(1, 1), std::string_view("Average off Hurler"));
  EXPECT_EQ(game::Game().Scoring.PlayDescription, std::string_view("Average intentionally walked"));
  EXPECT_EQ(Player(1, kBatter).Batting(3, 2).BB, 1);
  // An intentional walk counts twice for the batter, once among all his walks and once in the
  // column of its own.
  EXPECT_EQ(Player(1, kBatter).Batting(3, 2).IBB, 1);
  EXPECT_EQ(Player(2, kPitcher).Against(2, 2).IBB, 1);
  EXPECT_EQ(game::Game().Play.Cues.PlayMarkerCode[game::Game().Play.PlayLineCount], 2);
}

TEST_F(IntentionalWalkTest, TheFiftyFirstOfASideIsCreditedWithoutANote) {
  Player(2, kPitcher).LastName = "Hurler";
  // Starting from 49, the first walk fills note 50, and the second finds the list full.
  game::Game().Lists.IntentionalWalkNoteCounts[1] = 49;
  Walk(0);
  EXPECT_EQ(game::Game().Lists.IntentionalWalkNoteCounts[1], 50);
  EXPECT_EQ(game::Game().Lists.IntentionalWalkNoteLines(1, 50), std::string_view("Average off Hurler"));

  // With a new name, a second walk written over note 50 would show up as a changed text.
  Player(1, kBatter).LastName = "Later";
  Walk(0);
  EXPECT_EQ(game::Game().Lists.IntentionalWalkNoteCounts[1], 50);
  EXPECT_EQ(game::Game().Lists.IntentionalWalkNoteLines(1, 50), std::string_view("Average off Hurler"));
  EXPECT_EQ(Player(1, kBatter).Batting(3, 2).IBB, 2);
  EXPECT_EQ(Counts().RunnerOnBase[1], kBatter);
}

TEST_F(IntentionalWalkTest, AStealToldBeforeTheWalkStaysInFrontWhenNobodyManages) {
  // With the computer on both sides, the walk is added after the steal's text and a comma instead
  // of replacing it.
  game::Game().SideManagerType[1] = game::Game().SideManagerType[2] = game::ManagerType::Computer;
  game::Game().Scoring.PlayDescription = "Speedy stole 2nd";
  Walk(1);
  EXPECT_EQ(game::Game().Scoring.PlayDescription, std::string_view("Speedy stole 2nd, Average intentionally walked"));
}

}  // namespace
}  // namespace zephra::engine
