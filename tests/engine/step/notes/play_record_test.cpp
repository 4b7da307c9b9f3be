/*
 * Checks what CompletePlayRecord adds to the records once a play is over. The fixture names the
 * teams and two visiting players and opens entry 1 of the pitch log blank; a test then sets who
 * began on which base, who stands where now, the outs, the runs and the result, and makes the
 * call. The outcome is read back from the log entry, the batter's statistics or the pitchers
 * charged with the runners. RunnerPlayerSlots holds the bases as the play began and RunnerOnBase
 * as it ended, so a test about movement has to set both.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/step/play_notes.h"
#include "game/state.h"
#include "store/league/teams/league_teams.h"
#include "support/fixtures/scoring_test.h"

namespace zephra::engine {
namespace {

constexpr int kRunner = 5;

// The visitors' batter (slot 3) against the home pitcher, nobody out, 0-0,
// with the play's pitch-log entry opened at that situation.
class PlayRecordTest : public test::ScoringTest {
 protected:
  void SetUp() override {
    ScoringTest::SetUp();
    store::Teams(kVisitors).City = "Rivertown";
    store::Teams(kHome).City = "Lakeview";
    store::Sides().SidePlayers(1, kRunner).LastName = "Swift";
    store::Sides().SidePlayers(1, kBatter).LastName = "Slugger";
    game::GameState& g = game::Game();
    // The count has to point at entry 1, since that is the entry Logged reads back.
    g.Play.PitchLogCount = 1;
    g.Play.PitchLog[1] = game::PitchLogEntry{};
    g.Play.Result = game::ResultCode::GroundBall;
  }

  static void Describe(std::string_view text) { game::Game().Scoring.PlayDescription = text; }
  static std::string Logged() { return std::string(game::TrimmedText(game::Game().Play.PitchLog[1].Description.Raw())); }
};

// Additions follow a fixed order: runner moved up, outs, score. A runner who scored is told
// through the score alone, as in the triple row, where Swift is on no base and the text ends in
// "Rivertown 1 Lakeview 0". Outs already in the description are not repeated, and a plain strike
// leaves a blank entry blank even with an out and a run on the board.
TEST_F(PlayRecordTest, ThePitchLogTellsTheRunnersMovedUpTheOutsAndTheScore) {
  struct Case {
    game::ResultCode result;
    const char* description;
    int outs;
    int visitorRuns;
    int batterOn;  // the base the batter reached, 0 none
    int runnerOn;  // the base the runner from first reached, 0 none
    const char* logged;
  };
  const Case cases[] = {
      {game::ResultCode::Single, "Slugger singles", 0, 0, 1, 3, "Slugger singles, Swift to 3rd"},
      {game::ResultCode::Double, "Slugger doubles", 0, 0, 2, 3, "Slugger doubles, Swift to 3rd"},
      {game::ResultCode::Triple, "Slugger triples", 0, 1, 3, 0, "Slugger triples, Rivertown 1 Lakeview 0"},
      {game::ResultCode::Walk, "Slugger walks", 0, 0, 1, 2, "Slugger walks, Swift to 2nd"},
      {game::ResultCode::GroundBall, "Slugger grounds out", 1, 0, 0, 2, "Slugger grounds out, Swift to 2nd, 1 out"},
      {game::ResultCode::FlyOut, "Slugger flies out, 1 out", 1, 0, 0, 0, "Slugger flies out, 1 out"},
      {game::ResultCode::FlyOut, "Slugger flies out, 1 out", 1, 1, 0, 0, "Slugger flies out, 1 out, Rivertown 1 Lakeview 0"},
      {game::ResultCode::Strikeout, "K", 3, 1, 0, 0, "K"},  // too short for the outs and the score
      {game::ResultCode::Strike, "Strike", 1, 1, 0, 0, ""},
  };
  for (const Case& k : cases) {
    // Blanks the log entry between rows; otherwise the last row, which expects an empty entry,
    // would find the "K" of the row before.
    SetUp();
    game::GameState& g = game::Game();
    game::GameCounts& c = g.Counts;
    ClearRunners();
    // Swift begins on first in each row. In the walk row he ends on second, and the difference
    // between the two tables gives "Swift to 2nd".
    g.Scoring.RunnerPlayerSlots[1] = kRunner;
    if (k.runnerOn != 0) c.RunnerOnBase[k.runnerOn] = kRunner;
    if (k.batterOn != 0) c.RunnerOnBase[k.batterOn] = kBatter;
    c.Outs = k.outs;
    c.TeamRuns[1] = k.visitorRuns;
    g.Play.Result = k.result;
    Describe(k.description);
    CompletePlayRecord();
    EXPECT_EQ(Logged(), k.logged) << k.description;
  }
}

// The runner goes from first to second just as in the walk row above, which logs "Swift to 2nd".
// Here the steal mark on second keeps that text out.
TEST_F(PlayRecordTest, AStolenBaseIsNotToldAsARunnerMovedUp) {
  game::GameState& g = game::Game();
  g.Scoring.RunnerPlayerSlots[1] = kRunner;
  g.Counts.RunnerOnBase[2] = kRunner;
  g.Play.Result = game::ResultCode::WildPitch;
  g.Play.Steal.StoleSecondMark = true;
  Describe("Wild pitch");
  CompletePlayRecord();
  EXPECT_EQ(Logged(), "Wild pitch");
}

// The sacrifice is told after the runner's move and before the outs, and the batter is credited
// with one SH.
TEST_F(PlayRecordTest, ABuntThatMovedARunnerUpIsASacrifice) {
  game::GameState& g = game::Game();
  g.Play.Calls.BuntOn = true;
  g.Play.BasesBeforePlay = game::BaseState::First;
  g.Play.Result = game::ResultCode::GoodBunt;
  g.Scoring.RunnerPlayerSlots[1] = kRunner;
  // First must be empty and second filled, so that the runner of RunnerPlayerSlots[1] counts as
  // moved up.
  g.Counts.RunnerOnBase[1] = 0;
  g.Counts.RunnerOnBase[2] = kRunner;
  g.Counts.Outs = 1;
  g.Scoring.SacrificePending = true;
  Describe("Slugger bunts, out at first");
  CompletePlayRecord();
  EXPECT_EQ(Logged(), "Slugger bunts, out at first, Swift to 2nd, sacrifice, 1 out");
  EXPECT_EQ(BatterRecord().Batting(3, 2).SH, 1);
}

// Covers both ways of moving nobody: bases empty, and a runner on second who stays there. The
// pending sacrifice is dropped instead of credited.
TEST_F(PlayRecordTest, ABuntThatMovedNobodyIsNoSacrifice) {
  for (const game::BaseState before : {game::BaseState::Empty, game::BaseState::Second}) {
    SetUp();
    game::GameState& g = game::Game();
    g.Play.Calls.BuntOn = true;
    g.Play.BasesBeforePlay = before;
    g.Counts.RunnerOnBase[2] = before == game::BaseState::Second ? kRunner : 0;
    // The same slot before and after means no movement; with the bases empty both are 0.
    g.Scoring.RunnerPlayerSlots[2] = g.Counts.RunnerOnBase[2];
    g.Counts.Outs = 1;
    g.Scoring.SacrificePending = true;
    // Starts at 1 to show that the at-bat stays on the batter's line when no sacrifice is given.
    BatterRecord().Batting(3, 2).AB = 1;
    Describe("Slugger bunts, out at first");
    CompletePlayRecord();
    EXPECT_FALSE(g.Scoring.SacrificePending);
    EXPECT_EQ(BatterRecord().Batting(3, 2).SH, 0);
    EXPECT_EQ(BatterRecord().Batting(3, 2).AB, 1);
  }
}

// A strike leaves a blank entry blank, but an entry reading "n/a" is replaced by the play's
// description with the outs added.
TEST_F(PlayRecordTest, AnEntryLeftNotApplicableTakesThePlayWithItsOuts) {
  game::GameState& g = game::Game();
  g.Play.PitchLog[1].Description = "n/a";
  g.Play.Result = game::ResultCode::Strike;
  g.Counts.Outs = 1;
  Describe("Picked off");
  CompletePlayRecord();
  EXPECT_EQ(Logged(), "Picked off, 1 out");
}

// The foul adds no outs or score here, yet the injury note still follows the description.
TEST_F(PlayRecordTest, AnInjuryIsNotedOnEveryResult) {
  game::GameState& g = game::Game();
  g.Play.Result = game::ResultCode::Foul;
  g.Play.InjuryBoxNote = "Hurler(LAK) injured";
  Describe("Foul ball");
  CompletePlayRecord();
  EXPECT_EQ(Logged(), "Foul ball, Hurler(LAK) injured");
}

TEST_F(PlayRecordTest, RunnersNobodyWasChargedWithBelongToThePitcherInRegulation) {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  ClearRunners();
  // Written straight into the table, with no pitcher named for the runner, so the call has to fill
  // in the current one.
  c.RunnerOnBase[1] = kBatter;
  PutRunner(2, kRunner);
  // A pitcher already charged, here slot 7, must not be overwritten by the current pitcher.
  c.RunnerChargedPitcher[2] = 7;
  c.RunnerResponsiblePitcher[2] = 7;
  CompletePlayRecord();
  EXPECT_EQ(c.RunnerChargedPitcher[1], kPitcher);
  EXPECT_EQ(c.RunnerResponsiblePitcher[1], kPitcher);
  EXPECT_EQ(c.RunnerChargedPitcher[2], 7);
  // The extra-inning runner on second is charged to nobody.
  ClearRunners();
  // From the tenth inning an uncharged runner on second keeps 0, where the earlier call gave the
  // runner on first to kPitcher.
  c.Inning = 10;
  c.RunnerOnBase[2] = kRunner;
  CompletePlayRecord();
  EXPECT_EQ(c.RunnerChargedPitcher[2], 0);
}

// The batter reached after a foul the fielders dropped: he and the runner
// ahead of him in an unbroken line are nobody's earned run; the line stops
// at the first empty base.
TEST_F(PlayRecordTest, ADroppedFoulClearsTheResponsiblePitcherAtTheEndOfTheBattersLine) {
  struct Case {
    bool onSecond;
    bool onThird;
    // The last base of the unbroken line that starts at first: 3 with the bases full, 2 with first
    // and second, and 1 with first and third, because second is empty.
    int cleared;
  };
  for (const Case& k : {Case{true, true, 3}, Case{true, false, 2}, Case{false, true, 1}}) {
    SetUp();
    game::GameCounts& c = game::Game().Counts;
    ClearRunners();
    game::Game().PlateAppearance.DroppedFoulThisAtBat = true;
    PutRunner(1, kBatter);
    if (k.onSecond) PutRunner(2, kRunner);
    if (k.onThird) PutRunner(3, 6);
    CompletePlayRecord();
    for (int base = 1; base <= 3; ++base) {
      const bool occupied = c.RunnerOnBase[base] != 0;
      // One base loses its responsible pitcher and the other runners keep theirs. With first and
      // second taken, base 2 reads 0 and base 1 still reads kPitcher. Empty bases read 0 as well.
      EXPECT_EQ(c.RunnerResponsiblePitcher[base], occupied && base != k.cleared ? kPitcher : 0) << base;
    }
  }
}

}  // namespace
}  // namespace zephra::engine
