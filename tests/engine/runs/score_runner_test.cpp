/*
 * Brings runners home and checks everything a single run touches: team and inning totals, the game
 * note, the end of the game, the pitchers of record and the players' lines. ScoreFrom takes a
 * runner from his base, while a batter or a runner already at home is scored by setting
 * CurrentRunnerBase and calling ScoreRunner. Runs of one play build on each other through the
 * shared state, since later ones rewrite the same note and a finished game blocks them. The order
 * of the calls therefore matters, with the lead runner first and the batter last.
 */
#include "engine/runs/score_runner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/runs/runner_positions.h"
#include "store/setup/folders_state.h"
#include "support/fixtures/scoring_test.h"

namespace zephra::engine {
namespace {

class ScoreRunnerTest : public test::ScoringTest {
 protected:
  // Notes are numbered from 1, so the first note of a game is NoteText(1) and the count is also
  // the number of the latest note.
  static std::string NoteText(int n) { return std::string(game::Game().Notes.GameNoteTexts[n].View()); }
  // Puts the home side at bat and the visitors in the field. The score at the start of the plate
  // appearance is set to the same values as the current score, so that no run looks as if it had
  // already come in during this appearance.
  static void BottomOfLastInning(int visitorRuns, int homeRuns) {
    game::GameCounts& c = Counts();
    c.Inning = 9;
    c.BattingSide = 2;
    c.FieldingSide = 1;
    c.TeamRuns[1] = visitorRuns;
    c.TeamRuns[2] = homeRuns;
    c.CurrentBatter = kBatter;
    c.CurrentPitcher = kPitcher;
    game::Game().PlateAppearance.RunsAtPlateAppearanceStart[1] = visitorRuns;
    game::Game().PlateAppearance.RunsAtPlateAppearanceStart[2] = homeRuns;
  }
};

TEST_F(ScoreRunnerTest, ThreeRunsOfOneDoubleShareOneNote) {
  game::Game().Play.Result = game::ResultCode::Double;
  Counts().TeamRuns[2] = 3;
  // Set together with the home total, so those 3 runs belong to the time before the double. The
  // visitors go from 0-3 to 3-3, and the note text ends with the count of all three runs.
  game::Game().PlateAppearance.RunsAtPlateAppearanceStart[2] = 3;
  PutRunner(3, 6);
  PutRunner(2, 5);
  PutRunner(1, 4);
  ScoreFrom(3);
  ScoreFrom(2);
  ScoreFrom(1);
  const game::GameNotes& notes = game::Game().Notes;
  EXPECT_EQ(notes.GameNoteCount, 1);
  EXPECT_EQ(NoteText(1), "doubled scoring 3");
  EXPECT_EQ(notes.GameNoteSlots[1], kBatter);
  EXPECT_EQ(notes.GameNoteScores(1, 1), 3);
  EXPECT_EQ(notes.GameNoteScores(2, 1), 3);
  EXPECT_EQ(notes.GameNoteLeadChange[1], 1) << "the last run tied the game";
  EXPECT_EQ(Counts().TeamRuns[1], 3);
  EXPECT_EQ(Counts().InningRuns(1, 1), 3);
}

// A short name is written out after a hit, but the 14 letters of Christopherson give way to the
// number of runs; the walk text keeps the name. A run on a wild pitch, passed ball, balk or
// catcher interference is filed under the runner's slot instead of the batter's. A pitchout has no
// text, yet its slot is still filled with the batter.
TEST_F(ScoreRunnerTest, NoteTextsByResult) {
  struct Case {
    game::ResultCode result;
    const char* runnerName;
    const char* text;
    int noteSlot;
  };
  constexpr int kRunner = 6;
  for (const Case& k : {
           Case{game::ResultCode::Single, "Ott", "singled scoring Ott", kBatter},
           Case{game::ResultCode::Single, "Christopherson", "singled scoring 1", kBatter},
           Case{game::ResultCode::Double, "Christopherson", "doubled  scoring 1", kBatter},
           Case{game::ResultCode::Walk, "Christopherson", "walked scoring Christopherson", kBatter},
           Case{game::ResultCode::WildPitch, "Ott", "scored on a WP by Hurler", kRunner},
           Case{game::ResultCode::PassedBall, "Ott", "scored on a PB by Average", kRunner},
           Case{game::ResultCode::Balk, "Ott", "scored on a balk by Hurler", kRunner},
           Case{game::ResultCode::CatcherInterference, "Ott", "scored on a catcher int", kRunner},
           Case{game::ResultCode::Pitchout, "Ott", "", kBatter},
       }) {
    SetUp();
    game::Game().Play.Result = k.result;
    Player(1, kRunner).LastName = k.runnerName;
    PutRunner(3, kRunner);
    ScoreFrom(3);
    EXPECT_EQ(NoteText(1), k.text) << Text(k.result) << " " << k.runnerName;
    EXPECT_EQ(game::Game().Notes.GameNoteSlots[1], k.noteSlot) << Text(k.result);
  }
}

// The result itself says strikeout, so RunnersGoing is what marks the run as a steal. The note
// goes to the runner's slot, 6, not to the batter who struck out.
TEST_F(ScoreRunnerTest, AStrikeoutWhileTheRunnersGoIsAStolenBase) {
  game::Game().Play.Result = game::ResultCode::Strikeout;
  game::Game().Play.Calls.RunnersGoing = true;
  PutRunner(3, 6);
  ScoreFrom(3);
  EXPECT_EQ(NoteText(1), "scored on a stolen base");
  EXPECT_EQ(game::Game().Notes.GameNoteSlots[1], 6);
}

TEST_F(ScoreRunnerTest, AnErrorOnThePlayEndsTheNote) {
  game::Game().Play.Result = game::ResultCode::Single;
  // Holds just the fielder's number; the note puts the comma and the E in front of it.
  game::Game().Scoring.ErrorNotationText = "6";
  Player(1, 6).LastName = "Ott";
  PutRunner(3, 6);
  ScoreFrom(3);
  EXPECT_EQ(NoteText(1), "singled scoring Ott, E6");
}

TEST_F(ScoreRunnerTest, HomeRunTextsShowTheDistanceFrom400Feet) {
  struct Case {
    int distance;
    bool insidePark;
    game::BaseState bases;
    const char* text;
  };
  // The distance appears at 412 and 450 feet but not at 399. The number of runs follows the bases
  // plus the batter: two on gives 3 run, none gives solo, and loaded gives Grand Slam.
  for (const Case& k : {Case{412, false, game::BaseState::FirstSecond, "hit a 412 foot 3 run HR(21)"},
                        Case{399, false, game::BaseState::FirstSecond, "hit a 3 run HR(21)"},
                        Case{380, false, game::BaseState::Empty, "hit a solo HR(21)"},
                        Case{450, false, game::BaseState::Loaded, "hit a 450 foot Grand Slam(21)"},
                        Case{300, true, game::BaseState::Third, "inside the park 2 run HR(22)"}}) {
    SetUp();
    // The number in brackets adds both batting entries, 9 + 12 = 21. The inside-the-park text
    // shows 22, one more, with the same starting totals.
    Player(1, kBatter).Batting(2, 1).HR = 9;
    Player(1, kBatter).Batting(2, 2).HR = 12;
    game::Game().Play.Result = game::ResultCode::HomeRun;
    game::Game().Scoring.HitDistance = k.distance;
    game::Game().Scoring.InsideParkHomeRun = k.insidePark;
    // The text takes its run count from this value; the batter is the only runner actually placed,
    // so no other run is scored in these cases.
    Counts().BaseSituation = k.bases;
    PutRunner(0, kBatter);
    Counts().CurrentRunnerBase = 0;
    ScoreRunner();
    EXPECT_EQ(NoteText(1), k.text) << k.distance;
  }
}

// Every run of an inside-the-park home run rewrites the note, but the home
// run itself counts once.
TEST_F(ScoreRunnerTest, AnInsideTheParkHomeRunCountsOnce) {
  game::Game().Play.Result = game::ResultCode::HomeRun;
  game::Game().Scoring.InsideParkHomeRun = true;
  Counts().BaseSituation = game::BaseState::SecondThird;
  PutRunner(3, 6);
  PutRunner(2, 5);
  PutRunner(0, kBatter);
  ScoreFrom(3);
  ScoreFrom(2);
  Counts().CurrentRunnerBase = 0;
  ScoreRunner();
  EXPECT_EQ(Counts().TeamRuns[1], 3);
  EXPECT_EQ(Player2(1, kBatter).InsideParkHR[2], 1);
  EXPECT_EQ(Player2(1, kBatter).InsideParkHR[3], 1);
}

// From 2-2 the runner from third makes it 3-2 and the game ends there. The runner from second then
// adds neither a team run nor a run to his own line, although he was on base for the same hit.
TEST_F(ScoreRunnerTest, AWalkOffSingleEndsTheGameAtTheFirstRun) {
  BottomOfLastInning(2, 2);
  // This number reappears in the walk-off note as "1 out".
  Counts().Outs = 1;
  game::Game().Play.Result = game::ResultCode::Single;
  PutRunner(3, 6);
  PutRunner(2, 5);
  PutRunner(1, 4);
  ScoreFrom(3);
  EXPECT_TRUE(game::Game().GameOver);
  EXPECT_EQ(game::Game().Runs.WalkOffOutsNote, std::string_view("1 out when winning run scored"));
  EXPECT_EQ(game::Game().ZoomTarget, std::string_view("N"));
  EXPECT_TRUE(game::Game().Scoring.WalkOffFlag);
  ScoreFrom(2);
  EXPECT_EQ(Counts().TeamRuns[2], 3) << "later runs of the play change nothing";
  EXPECT_EQ(Player(2, 5).BattingExtra[2].R, 0);
}

// Unlike a single, a home run lets everyone score. From 2-3 the first run ties it and the second
// already leads 4-3, but GameOver stays false until the batter himself makes it 5-3.
TEST_F(ScoreRunnerTest, AWalkOffHomeRunEndsWithTheBattersOwnRun) {
  BottomOfLastInning(3, 2);
  game::Game().Play.Result = game::ResultCode::HomeRun;
  Counts().BaseSituation = game::BaseState::FirstSecond;
  PutRunner(2, 5);
  PutRunner(1, 4);
  PutRunner(0, kBatter);
  ScoreFrom(2);
  ScoreFrom(1);
  EXPECT_FALSE(game::Game().GameOver);
  const std::filesystem::path highlights = store::Folders().LeagueFolder / "Highlights";
  EXPECT_FALSE(std::filesystem::exists(highlights)) << "the runs before the batter's save no highlight";
  Counts().CurrentRunnerBase = 0;
  ScoreRunner();
  EXPECT_TRUE(game::Game().GameOver);
  EXPECT_EQ(Counts().TeamRuns[2], 5);
  ASSERT_TRUE(std::filesystem::exists(highlights));
  // The size limit stands in for a count of entries: a highlight saved for each of the three runs
  // would make the file larger.
  EXPECT_LE(std::filesystem::file_size(highlights), 1700u) << "one highlight";
}

TEST_F(ScoreRunnerTest, APlayerScoresOncePerPitchAndAFinishedGameScoresNothing) {
  game::Game().Play.Result = game::ResultCode::Single;
  PutRunner(4, 6);
  Counts().CurrentRunnerBase = 4;
  ScoreRunner();
  // Placed again because scoring takes a runner without misplays off home. The second call is
  // still ignored, since slot 6 has already scored on this pitch.
  PutRunner(4, 6);
  ScoreRunner();
  EXPECT_EQ(Counts().TeamRuns[1], 1);
  game::Game().GameOver = true;
  // A different player, so that the once-per-pitch rule cannot be what stops the run; GameOver has
  // to do it.
  PutRunner(4, 7);
  ScoreRunner();
  EXPECT_EQ(Counts().TeamRuns[1], 1);
}

TEST_F(ScoreRunnerTest, PitchersOfRecordFollowTheLead) {
  game::GameState& g = game::Game();
  // The visitors' list of pitchers used has to name someone, because the win goes to a pitcher of
  // the side that takes the lead.
  g.PitchersUsedCount[1] = 1;
  g.PitchersUsed(1, 1) = kPitcher;
  game::Game().Play.Result = game::ResultCode::Single;
  // The visitors lead 1-0: their pitcher is in line for the win.
  PutRunner(4, 6);
  Counts().CurrentRunnerBase = 4;
  ScoreRunner();
  EXPECT_EQ(g.Record.WinningPitcherSide, 1);
  EXPECT_EQ(g.Record.WinningPitcherSlot, kPitcher);
  EXPECT_EQ(g.Record.LosingPitcherSide, 2);
  EXPECT_EQ(g.Record.LosingPitcherSlot, kPitcher);
  EXPECT_EQ(g.Record.GameWinningRbiSlot, kBatter);
  // The home side ties it in the sixth: the visitors' closer had a save chance.
  Counts().Inning = 6;
  Counts().BattingSide = 2;
  Counts().FieldingSide = 1;
  Counts().SavePitcherSlot = 8;
  // Starts a new pitch. Slot 6 is used again for the home side, and the mark left by the visitors'
  // run could otherwise block it.
  g.Runs.ScoredThisPitch = {};
  PutRunner(4, 6);
  ScoreRunner();
  // At 1-1 nobody is in line for a decision, so the winner, the loser and the game-winning RBI all
  // go back to 0. The pitcher in slot 8 is charged with a save opportunity in both sets, and
  // SavePitcherSlot is emptied.
  EXPECT_EQ(g.Record.WinningPitcherSide, 0);
  EXPECT_EQ(g.Record.LosingPitcherSide, 0);
  EXPECT_EQ(g.Record.WinningPitcherSlot, 0);
  EXPECT_EQ(g.Record.GameWinningRbiSlot, 0);
  EXPECT_EQ(Counts().SavePitcherSlot, 0);
  EXPECT_EQ(Player(1, 8).Pitching[2].SvOpp, 1);
  EXPECT_EQ(Player(1, 8).Pitching[3].SvOpp, 1);
}

// The table is full from the start, so the count must not pass the capacity and the last entry
// must stay empty. The run is counted all the same.
TEST_F(ScoreRunnerTest, AFullNoteTableDropsTheNoteButNotTheRun) {
  game::Game().Notes.GameNoteCount = game::kGameNoteCapacity;
  game::Game().Play.Result = game::ResultCode::Single;
  PutRunner(4, 6);
  Counts().CurrentRunnerBase = 4;
  ScoreRunner();
  EXPECT_EQ(game::Game().Notes.GameNoteCount, game::kGameNoteCapacity);
  EXPECT_EQ(game::Game().Notes.GameNoteTexts[game::kGameNoteCapacity], std::string_view(""));
  EXPECT_EQ(Counts().TeamRuns[1], 1);
}

TEST_F(ScoreRunnerTest, ARunCreditsRunnerPitcherAndBatter) {
  game::Game().Play.Result = game::ResultCode::Single;
  game::Game().Scoring.PlayDescription = "Slugger singled";
  // The pitch log needs a current entry, because the text about the runner is added there as well
  // as to the play description.
  game::Game().Play.PitchLogCount = 1;
  Player(1, 6).LastName = "Ott";
  PutRunner(3, 6);
  ScoreFrom(3);
  for (int set = 2; set <= 3; ++set) {
    EXPECT_EQ(Player(1, 6).BattingExtra[set].R, 1) << set;
    EXPECT_EQ(PitcherLine(set).R, 1) << set;
    EXPECT_EQ(PitcherLine(set).ER, 1) << set;
    EXPECT_EQ(Player(1, kBatter).Batting(set, 2).RBI, 1) << set;
    EXPECT_EQ(Player(2, kPitcher).Against(set, 2).RBI, 1) << set;
  }
  // These tables are indexed by the opponent: the visiting runner and batter use kHome, the home
  // pitcher uses kVisitors.
  EXPECT_EQ(Player3(1, 6).OppR[kHome], 1);
  EXPECT_EQ(Player3(2, kPitcher).OppRAllowed[kVisitors], 1);
  EXPECT_EQ(Player3(2, kPitcher).OppER[kVisitors], 1);
  EXPECT_EQ(Player3(1, kBatter).OppRBI[kHome], 1);
  // Run support goes to the batting side's own player in slot 1, not to the pitcher who gave up
  // the run.
  EXPECT_EQ(Player2(1, 1).RunSupportRuns[3], 1);
  EXPECT_EQ(game::Game().BoxTables.RunScoredInInning(1, 1)[6], 1);
  EXPECT_EQ(game::Game().BoxTables.RbiInInning(1, 1)[kBatter], 1);
  EXPECT_EQ(game::Game().Scoring.PlayDescription, std::string_view("Slugger singled, Ott scored"));
  EXPECT_EQ(game::Game().Play.PitchLog[1].Description.Str(), "Slugger singled, Ott scored");
  EXPECT_EQ(Counts().RunnerOnBase[4], 0) << "a runner without misplays leaves home";
}

// In a playoff game the run goes to the single playoff line of each player in place of the two
// regular sets, which stay at 0. The table of RBI by opponent is left alone too.
TEST_F(ScoreRunnerTest, APlayoffRunGoesToThePlayoffLinesOnce) {
  game::Game().PlayoffGame = true;
  game::Game().Play.Result = game::ResultCode::Single;
  PutRunner(3, 6);
  ScoreFrom(3);
  EXPECT_EQ(Playoffs(1, 6).PlayoffBattingExtra.R, 1);
  EXPECT_EQ(Playoffs(2, kPitcher).PlayoffPitching.R, 1);
  EXPECT_EQ(Playoffs(2, kPitcher).PlayoffPitching.ER, 1);
  EXPECT_EQ(Playoffs(1, kBatter).PlayoffBatting[2].RBI, 1);
  EXPECT_EQ(Playoffs(2, kPitcher).PlayoffAgainst[2].RBI, 1);
  EXPECT_EQ(Player(1, 6).BattingExtra[2].R, 0);
  EXPECT_EQ(PitcherLine(2).R, 0);
  EXPECT_EQ(Player3(1, kBatter).OppRBI[kHome], 0);
}

}  // namespace
}  // namespace zephra::engine
