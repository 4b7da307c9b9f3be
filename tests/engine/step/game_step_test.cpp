#include <gtest/gtest.h>

#include "engine/step/innings/game_end.h"
#include "engine/step/innings/next_batter.h"
#include "engine/step/play_next_pitch.h"
#include "game/parts/inning_ordinal.h"
#include "game/state.h"
#include "support/fixtures/scoring_test.h"
#include "support/draws/scripted_draws.h"

namespace zephra::engine {
namespace {

class GameStepTest : public test::ScoringTest {};

TEST_F(GameStepTest, WithoutAGameInProgressTheStepTouchesNothing) {
  game::GameState& g = game::Game();
  g.GameInProgress = false;
  g.Play.Continuation = game::ContinuationCode::SingleContinue;
  g.Play.Result = game::ResultCode::Double;
  const game::GameCounts counts = g.Counts;
  test::ScriptedDraws none;
  PlayNextPitch();
  EXPECT_EQ(g.Play.Continuation, game::ContinuationCode::SingleContinue);
  EXPECT_EQ(g.Play.Result, game::ResultCode::Double);
  EXPECT_EQ(g.Counts.BattingSpot[1], counts.BattingSpot[1]);
  EXPECT_EQ(g.Counts.ScheduledInnings, counts.ScheduledInnings);
}

TEST_F(GameStepTest, InningOrdinals) {
  const std::pair<int, std::string_view> cases[] = {{1, "1st"},   {2, "2nd"},   {3, "3rd"},   {4, "4th"},
                                                    {11, "11th"}, {12, "12th"}, {13, "13th"}, {21, "21st"},
                                                    {22, "22nd"}, {63, "63rd"}, {71, "71th"}};
  for (const auto& [inning, text] : cases) EXPECT_EQ(game::InningOrdinal(inning).View(), text) << inning;
}

TEST_F(GameStepTest, LeftOnBaseIsPlateAppearancesLessOutsAndRuns) {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  // The visitors' ninth batter of their fourth time through the order makes
  // the 27th out; they scored 3.
  g.Sheet.ScoresheetColumn[1] = 4;
  c.BattingSpot[1] = 9;
  c.TeamRuns[1] = 3;
  PitcherLine(3).Outs = 27;
  SetTeamLeftOnBase();
  EXPECT_EQ(g.Step.TeamLeftOnBase[1], 6);
}

// The game's end counts the runners of the side batting last: a batter
// whose turn an out on the bases ended has no plate appearance yet, and a
// winning run before the third out leaves the batter and the runners behind
// him on base.
TEST_F(GameStepTest, TheGamesEndLeavesOnBaseTheRunnersStillThere) {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  struct Case {
    const char* name;
    game::ResultCode result;
    int outs;
    int spot;  // of the batter at the plate, in the fourth time through the order
    int runs;
    int left;
  };
  const Case cases[] = {
      {"the batter makes the last out", game::ResultCode::Strikeout, 3, 9, 3, 6},
      {"the catcher picks off the last out", game::ResultCode::CatcherPickoff, 3, 9, 3, 5},
      {"a single wins it with one out", game::ResultCode::Single, 1, 9, 4, 7},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    g.Step.TeamLeftOnBase = {};
    g.Play.Result = k.result;
    g.Play.OutsBeforePlay = k.outs;
    c.Outs = k.outs;
    c.Balls = c.Strikes = 0;
    g.Sheet.ScoresheetColumn[1] = 4;
    c.BattingSpot[1] = k.spot;
    c.TeamRuns[1] = k.runs;
    PitcherLine(3).Outs = static_cast<std::int16_t>(24 + k.outs);
    SetLeftOnBaseAtGameEnd();
    EXPECT_EQ(g.Step.TeamLeftOnBase[1], k.left);
  }
}

TEST_F(GameStepTest, TheNextBatterComesUpOnlyWhenThePlateAppearanceIsOver) {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  struct Case {
    game::ResultCode code;
    int balls;
    bool over;
  };
  const Case cases[] = {{game::ResultCode::Ball, 2, false},     {game::ResultCode::Ball, 4, true},  {game::ResultCode::Foul, 0, false},
                        {game::ResultCode::WildPitch, 3, false}, {game::ResultCode::Single, 0, true}, {game::ResultCode::Strikeout, 0, true},
                        {game::ResultCode::Pitchout, 1, false}};
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(Text(k.code)));
    c.BattingSpot[1] = 9;
    g.Sheet.ScoresheetColumn[1] = 1;
    g.Play.Result = k.code;
    c.Balls = k.balls;
    // A dropped foul's error marks the at-bat it keeps alive, and no later one.
    g.PlateAppearance.DroppedFoulThisAtBat = true;
    AdvanceToNextBatter();
    EXPECT_EQ(c.BattingSpot[1], k.over ? 1 : 9);
    EXPECT_EQ(g.Sheet.ScoresheetColumn[1], k.over ? 2 : 1);
    EXPECT_EQ(g.PlateAppearance.DroppedFoulThisAtBat, !k.over);
    if (k.over) {
      EXPECT_EQ(c.Balls, 0);
    }
  }
}

// An out on the bases that ends the inning counts the runners still on
// base, though the batter stays up to lead off the next inning.
TEST_F(GameStepTest, AThirdOutOnTheBasesCountsTheRunnersLeftOn) {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  const game::ResultCode codes[] = {game::ResultCode::Steal, game::ResultCode::Pickoff, game::ResultCode::CatcherPickoff};
  for (const game::ResultCode code : codes) {
    SCOPED_TRACE(std::string(Text(code)));
    // The ninth batter of the fourth time through the order is at the plate
    // when the 27th out is made; the side scored 3 and had left 4 on before.
    g.Step.TeamLeftOnBase[1] = 4;
    g.Play.Result = code;
    c.Outs = 3;
    c.Balls = 1;
    c.Strikes = 0;
    g.Sheet.ScoresheetColumn[1] = 4;
    c.BattingSpot[1] = 9;
    c.TeamRuns[1] = 3;
    PitcherLine(3).Outs = 27;
    AdvanceToNextBatter();
    EXPECT_EQ(g.Step.TeamLeftOnBase[1], 5);
    EXPECT_EQ(c.BattingSpot[1], 9);
  }
}

TEST_F(GameStepTest, AGameEndedWithItsBatterOnFirstIsMarkedUntilAPlateAppearanceEnds) {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  c.CurrentBatter = kBatter;
  c.RunnerOnBase[1] = 5;
  NoteBatterLeftOnFirst();
  EXPECT_FALSE(g.BatterFoundOnFirst);
  c.RunnerOnBase[1] = kBatter;
  NoteBatterLeftOnFirst();
  EXPECT_TRUE(g.BatterFoundOnFirst);
  c.RunnerOnBase[1] = 0;
  struct Case {
    game::ResultCode code;
    bool marked;
  };
  const Case cases[] = {{game::ResultCode::Ball, true}, {game::ResultCode::Foul, true}, {game::ResultCode::Strikeout, false}};
  for (const Case& k : cases) {
    g.Play.Result = k.code;
    c.Balls = 0;
    AdvanceToNextBatter();
    EXPECT_EQ(g.BatterFoundOnFirst, k.marked) << Text(k.code);
  }
}

TEST_F(GameStepTest, AWalkOffNotesTheOuts) {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  c.Inning = 9;
  c.BattingSide = 2;
  c.FieldingSide = 1;
  c.Outs = 1;
  c.TeamRuns = {3, 4};
  CheckGameEnd();
  EXPECT_TRUE(g.GameOver);
  EXPECT_EQ(g.Runs.WalkOffOutsNote, std::string_view("1 out when winning run scored"));

  // A tie after the bottom of the ninth is no end.
  g.GameOver = false;
  c.Outs = 3;
  c.TeamRuns = {4, 4};
  CheckGameEnd();
  EXPECT_FALSE(g.GameOver);
}

TEST_F(GameStepTest, AnExhibitionStarterShortOfFifteenOutsGivesTheWinToHisBestReliever) {
  game::GameState& g = game::Game();
  g.GameType = game::GameKind::Exhibition;
  g.Counts.Inning = 9;
  g.PitchersUsedCount[2] = 4;
  const int pitchers[] = {1, 10, 11, 12};
  for (int i = 0; i < 4; ++i) g.PitchersUsed(2, i + 1) = pitchers[i];
  Player(2, 1).Pitching[3].Outs = 14;
  Player(2, 10).Pitching[3].Outs = 6;
  Player(2, 10).Pitching[3].ER = 2;
  Player(2, 11).Pitching[3].Outs = 4;
  Player(2, 12).Pitching[3].Outs = 3;
  g.Record.WinningPitcherSide = 2;
  g.Record.WinningPitcherSlot = 1;
  g.Counts.SavePitcherSlot = 12;
  ApplyExhibitionWinRule();
  // Scores 4, 4 and the save pitcher's left out: the tie goes to the later one.
  EXPECT_EQ(g.Record.WinningPitcherSlot, 11);
  EXPECT_EQ(g.Counts.SavePitcherSlot, 12);

  Player(2, 1).Pitching[3].Outs = 15;
  g.Record.WinningPitcherSlot = 1;
  ApplyExhibitionWinRule();
  EXPECT_EQ(g.Record.WinningPitcherSlot, 1);
}

}  // namespace
}  // namespace zephra::engine
