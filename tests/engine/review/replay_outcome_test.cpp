/*
 * Checks how the game state is rebuilt when a review overturns a call, and what an upheld call
 * costs. Most tests take a snapshot, make the changes the play on the field would have made,
 * partly by hand, and then call ApplyReplayOverturn. A home run ruled foul goes back to the state
 * before the pitch. Steals and ground outs are corrected more narrowly, so bases gained and runs
 * scored on them can stand. The snapshot must come before the changes, or there is no earlier
 * state to return to.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/bookkeeping/replay_snapshot.h"
#include "engine/hits/credit_hit.h"
#include "engine/review/replay_review.h"
#include "game/state.h"
#include "store/records/record_codec.h"
#include "support/fixtures/single_test.h"

namespace zephra::engine {
namespace {

// A review decided without the screen; the visitors' batter (slot 3) faces
// the home pitcher, the runner of the play on first (slot 4).
class ReplayOutcomeTest : public test::BallInPlayTest {
 protected:
  void SetUp() override {
    BallInPlayTest::SetUp();
    game::GameState& g = game::Game();
    g.PlayWithoutScreen = true;
    // The inning text and the catcher's name both end up in the stolen-base note.
    g.Step.InningOrdinal = "3rd";
    g.Counts.Inning = 3;
    g.Play.PitchLogCount = 1;
    g.Play.PitchLog[1].Description = "Slugger homers";
    g.Play.CatcherNameText = "Mask";
    // Set to a batter on purpose, so that the tests can see the overturn clear it to 0.
    g.Credits.LastCreditedBatter = kBatter;
  }

  // Joins the encoded bytes of the player's three records, so one comparison covers every field
  // that is encoded and not just the ones a test thinks of.
  static std::vector<std::uint8_t> Records(int side, int slot) {
    std::vector<std::uint8_t> bytes = store::EncodeRecord(Player(side, slot));
    for (std::uint8_t b : store::EncodeRecord(Player2(side, slot))) bytes.push_back(b);
    for (std::uint8_t b : store::EncodeRecord(Player3(side, slot))) bytes.push_back(b);
    return bytes;
  }
  static std::string LogText() { return std::string(game::TrimmedText(game::Game().Play.PitchLog[1].Description.Raw())); }
};

// The snapshot is taken before the pitch; the home run then scores the
// runner and the batter as the scoring would, and the review finds it foul.
TEST_F(ReplayOutcomeTest, AHomeRunDownTheLineBecomesAFoulBallWithTheGameAsBeforeThePitch) {
  // A foul adds a strike but never the third: 1 becomes 2, and 2 stays 2.
  for (int strikesBefore : {1, 2}) {
    SCOPED_TRACE(strikesBefore);
    FreshPlay(game::ResultCode::HomeRun, game::BaseState::First, 1);
    game::GameState& g = game::Game();
    game::GameCounts& c = g.Counts;
    // Written again on each pass, as the overturn adds its text to this entry.
    g.Play.PitchLog[1].Description = "Slugger homers";
    // The count belongs to the state before the pitch, so it is set ahead of the snapshot.
    c.Strikes = strikesBefore;
    c.Balls = 1;
    TakeReplaySnapshot();
    // Taken before any credit is given; these bytes are what the overturn has to bring back
    // exactly.
    const auto batterBefore = Records(1, kBatter);
    const auto pitcherBefore = Records(2, kPitcher);
    const auto runnerBefore = Records(1, 4);
    const int hitsBefore = c.TeamHits[1];

    CreditHit(HitKind::HomeRun);
    // The scoring is done by hand from here: two runs, the runner's and the batter's, go to the
    // team, the inning, the batter's RBI and the pitcher, in sets 2 and 3.
    c.RunnerOnBase[1] = 0;
    c.TeamRuns[1] += 2;
    c.InningRuns(1, 3) += 2;
    // The plate appearance is over after the home run, so the count is cleared. The overturn must
    // bring back the ball and the strikes.
    c.Balls = c.Strikes = 0;
    for (int set = 2; set <= 3; ++set) {
      Player(1, kBatter).Batting(set, 2).RBI += 2;
      ++Player(1, kBatter).BattingExtra[set].R;
      ++Player(1, 4).BattingExtra[set].R;
      PitcherLine(set).R += 2;
      PitcherLine(set).ER += 2;
    }
    // Stands for the home run's note, which has to disappear with the hit.
    g.Lists.HomeRunNoteCounts[1] = 1;
    g.Play.ReviewPlayCode = "FOUL-HR";
    g.Play.ReviewPlayerSlot = 2;

    ApplyReplayOverturn();
    EXPECT_EQ(g.Play.Result, game::ResultCode::Foul);
    EXPECT_EQ(c.Strikes, 2);
    EXPECT_EQ(c.Balls, 1);
    EXPECT_EQ(c.TeamRuns[1], 0);
    EXPECT_EQ(c.InningRuns(1, 3), 0);
    EXPECT_EQ(c.TeamHits[1], hitsBefore);
    EXPECT_EQ(c.InningHits(1, 3), 0);
    EXPECT_EQ(c.RunnerOnBase[1], 4);
    EXPECT_EQ(g.Lists.HomeRunNoteCounts[1], 0);
    EXPECT_EQ(g.Credits.LastCreditedBatter, 0);
    // Compared inside EXPECT_TRUE, so a mismatch does not print two long byte lists.
    EXPECT_TRUE(Records(1, kBatter) == batterBefore);
    EXPECT_TRUE(Records(2, kPitcher) == pitcherBefore);
    EXPECT_TRUE(Records(1, 4) == runnerBefore);
    EXPECT_TRUE(AnyLine("foul ball"));
    EXPECT_EQ(LogText(), "Slugger homers, overturned by replay, foul ball");
  }
}

// The runner on first was left there by the starter (slot 10) before the
// reliever came in; his run is the starter's, and the foul ball takes it
// back from him as well.
TEST_F(ReplayOutcomeTest, AHomeRunOverturnedToAFoulTakesBackTheRunOfAnEarlierPitcher) {
  constexpr int kStarter = 10;
  FreshPlay(game::ResultCode::HomeRun, game::BaseState::First, 1);
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  Player(2, kStarter) = AveragePlayer(kHome);
  g.PitchersUsedCount[2] = 2;
  // Lists both pitchers in the order they worked, the starter first.
  g.PitchersUsed(2, 1) = kStarter;
  g.PitchersUsed(2, 2) = kPitcher;
  // Both entries name the starter, so the run and the earned run go to him and not to the reliever
  // now pitching.
  c.RunnerChargedPitcher[1] = kStarter;
  c.RunnerResponsiblePitcher[1] = kStarter;
  for (int set = 2; set <= 3; ++set) {
    // Starting from 2 and 1 and not from zero shows that the earlier figures come back, and are
    // not merely cleared.
    Player(2, kStarter).Pitching[set].R = 2;
    Player(2, kStarter).Pitching[set].ER = 1;
  }
  TakeReplaySnapshot();

  CreditHit(HitKind::HomeRun);
  ScoreFrom(1);
  // Makes sure the run really reached the starter, 2 + 1 = 3. Without that, the checks after the
  // overturn would prove nothing.
  ASSERT_EQ(Player(2, kStarter).Pitching[3].R, 3);
  g.Play.ReviewPlayCode = "FOUL-HR";
  g.Play.ReviewPlayerSlot = 2;
  ApplyReplayOverturn();
  EXPECT_EQ(c.TeamRuns[1], 0);
  EXPECT_EQ(c.RunnerOnBase[1], 4);
  for (int set = 2; set <= 3; ++set) {
    EXPECT_EQ(Player(2, kStarter).Pitching[set].R, 2) << set;
    EXPECT_EQ(Player(2, kStarter).Pitching[set].ER, 1) << set;
  }
}

TEST_F(ReplayOutcomeTest, ACaughtStealingOverturnedPutsTheRunnerOnSecondWithTheStolenBaseNote) {
  FreshPlay(game::ResultCode::Steal, game::BaseState::First, 1);
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  // Two different pitchers, so the checks below show that each array moves to second base with its
  // own value.
  c.RunnerChargedPitcher[1] = 7;
  c.RunnerResponsiblePitcher[1] = 8;
  TakeReplaySnapshot();
  // The runner is no longer on any base after the call, so the overturn needs his slot from here.
  g.Scoring.RunnerPlayerSlots[1] = 4;
  // Called out at second on the field: one out, the runner gone.
  c.Outs = 1;
  c.RunnerOnBase[1] = 0;
  // The caught stealing is booked by hand in both sets, together with its note, so the overturn
  // has something to take back.
  for (int set = 2; set <= 3; ++set) Player(1, 4).BattingExtra[set].CS = 1;
  g.Lists.CaughtStealingNoteCounts[1] = 1;
  g.Play.ReviewPlayCode = "STEAL-OUT";
  g.Play.ReviewPlayerSlot = 1;
  ApplyReplayOverturn();
  EXPECT_EQ(c.Outs, 0);
  EXPECT_EQ(c.RunnerOnBase[2], 4);
  EXPECT_EQ(c.RunnerChargedPitcher[2], 7);
  EXPECT_EQ(c.RunnerResponsiblePitcher[2], 8);
  EXPECT_EQ(std::string(Cell()), "Rv*,SB2 ");
  EXPECT_EQ(Player(1, 4).BattingExtra[2].CS, 0);
  // One event is exchanged for the other: the caught stealing goes from 1 to 0 and the steal from
  // 0 to 1.
  EXPECT_EQ(Player(1, 4).BattingExtra[2].SB, 1);
  EXPECT_EQ(Player(1, 4).StealsOf2nd, 1);
  EXPECT_EQ(g.Lists.CaughtStealingNoteCounts[1], 0);
  ASSERT_EQ(g.Lists.StolenBaseNoteCounts[1], 1);
  // The note is put together from the runner, the pitcher, and the catcher's name and inning text
  // given in SetUp.
  EXPECT_EQ(std::string(g.Lists.StolenBaseNoteLines(1, 1).View()), "Oneman(1) off Hurler(1) / Mask(1), 3rd");
  EXPECT_EQ(g.Credits.LastCreditedBatter, 0);
}

TEST_F(ReplayOutcomeTest, AStealOverturnedToAnOutWithTwoOutsMakesTheThird) {
  FreshPlay(game::ResultCode::Steal, game::BaseState::First, 1);
  game::GameCounts& c = game::Game().Counts;
  TakeReplaySnapshot();
  game::Game().Scoring.RunnerPlayerSlots[1] = 4;
  // These outs are set after the snapshot, and the overturn adds the runner's to them: 2 + 1 = 3.
  c.Outs = 2;
  c.RunnerOnBase[1] = 0;
  // The call on the field left him on second, so the overturn has to take him off that base.
  PutRunner(2, 4);
  game::Game().Play.ReviewPlayCode = "STEAL-SAFE";
  game::Game().Play.ReviewPlayerSlot = 2;
  ApplyReplayOverturn();
  EXPECT_EQ(c.Outs, 3);
  EXPECT_EQ(c.RunnerOnBase[2], 0);
  EXPECT_EQ(std::string(Cell()), "Rv*,CS2 ");
  EXPECT_EQ(game::Game().Lists.CaughtStealingNoteCounts[1], 1);
}

// The runner from second went to third on the ground out; the review finds
// the batter safe.
TEST_F(ReplayOutcomeTest, AGroundOutOverturnedToAnInfieldSingle) {
  FreshPlay(game::ResultCode::GroundBall, game::BaseState::Second, 1);
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  TakeReplaySnapshot();
  CreditHit(HitKind::Single);  // the at-bat of the out stands for the single
  // Read after the credit above, so the overturn must add one hit of its own.
  const int hits = Player(1, kBatter).Batting(2, 2).H;
  c.Outs = 1;
  c.RunnerOnBase[2] = 0;
  PutRunner(3, 5);
  *game::CurrentBatterCell() = std::string_view("G63 ,23 ");
  g.Play.ReviewPlayCode = "BANGBANG-OUT";
  g.Play.ReviewPlayerSlot = 1;
  ApplyReplayOverturn();
  EXPECT_EQ(c.Outs, 0);
  EXPECT_EQ(c.RunnerOnBase[1], kBatter);
  // He keeps third base. Going back to the snapshot in full would have returned him to second.
  EXPECT_EQ(c.RunnerOnBase[3], 5);
  // The out's notation gives way to the review mark and the single, while the runner's advance
  // "23" is kept.
  EXPECT_EQ(std::string(Cell()), "  Rv* S,23 ");
  EXPECT_EQ(Player(1, kBatter).Batting(2, 2).H, hits + 1);
  EXPECT_TRUE(AnyLine("Slugger is safe at 1st"));
  EXPECT_EQ(g.Credits.LastCreditedBatter, 0);
}

// The runner from third scored on the ground out; the review finds the
// batter safe, and the run stays charged to the pitcher.
TEST_F(ReplayOutcomeTest, AGroundOutOverturnedKeepsTheRunScoredOnIt) {
  FreshPlay(game::ResultCode::GroundBall, game::BaseState::Third, 1);
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  TakeReplaySnapshot();
  ScoreFrom(3);
  c.Outs = 1;
  // Read before the out is booked in both sets, so the last check shows that the overturn takes
  // the out off the pitcher again.
  const int outs = PitcherLine(3).Outs;
  ++PitcherLine(2).Outs;
  ++PitcherLine(3).Outs;
  g.Play.ReviewPlayCode = "BANGBANG-OUT";
  g.Play.ReviewPlayerSlot = 1;
  ApplyReplayOverturn();
  EXPECT_EQ(c.Outs, 0);
  // Unlike the foul ball above, this overturn leaves the run on the board, and it stays earned in
  // both sets.
  EXPECT_EQ(c.TeamRuns[1], 1);
  for (int set = 2; set <= 3; ++set) {
    EXPECT_EQ(PitcherLine(set).R, 1) << set;
    EXPECT_EQ(PitcherLine(set).ER, 1) << set;
  }
  EXPECT_EQ(PitcherLine(3).Outs, outs);
}

TEST_F(ReplayOutcomeTest, APlayAtThePlateReadsSafeOrOutAtHome) {
  struct Case {
    const char* code;
    const char* runnerSafe;
    const char* log;
    const char* line;
  };
  // The code carries the call made on the field and the result is its opposite: an OUT code ends
  // with the runner safe, a SAFE code with him out.
  const Case cases[] = {{"BASEPLAY-OUT-4", "Y", "Slugger homers, overturned by replay, safe at home", "Twoman is safe at home"},
                        {"BASEPLAY-SAFE-4", "N", "Slugger homers, overturned by replay, out at home", "Twoman is out at home"}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.code);
    FreshPlay(game::ResultCode::Single, game::BaseState::Second, 1);
    game::GameState& g = game::Game();
    g.Play.PitchLog[1].Description = "Slugger homers";
    // Set again for each case, since the overturn before it cleared the credit.
    g.Credits.LastCreditedBatter = kBatter;
    g.Play.ReviewPlayCode = std::string_view(k.code);
    g.Play.ReviewBaseText = "home";
    // The told line takes the runner's name from this text.
    g.Play.RunnerNameText = "Twoman";
    ApplyReplayOverturn();
    EXPECT_EQ(std::string(g.Play.RunnerSafe.View()), k.runnerSafe);
    EXPECT_EQ(LogText(), k.log);
    EXPECT_TRUE(AnyLine(k.line));
    EXPECT_EQ(g.Credits.LastCreditedBatter, 0);
  }
}

// Only a manager's challenge that fails costs one.
TEST_F(ReplayOutcomeTest, ALostManagersChallengeCostsOne) {
  struct Case {
    const char* name;
    bool overturned;
    bool crewChief;
    bool booth;
    int before;
    int after;
  };
  // A count of 2 falls to 1 only for the manager's lost challenge. The crew chief's and the
  // booth's reviews leave it alone, and with none left it stays at 0 and does not go below.
  const Case cases[] = {{"won", true, false, false, 2, 2},        {"lost", false, false, false, 2, 1},
                        {"crew chief lost", false, true, false, 0, 0}, {"booth lost", false, false, true, 2, 2},
                        {"none left", false, false, false, 0, 0}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    FreshPlay(game::ResultCode::Single, game::BaseState::Second, 1);
    game::GameState& g = game::Game();
    g.Rules.ChallengesLeft[1] = k.before;
    g.Play.ReviewPlayCode = "BASEPLAY-OUT-3";
    g.Play.ReviewBaseText = "3rd";
    // Side 1 disputes the call, so its entry in ChallengesLeft is the one to watch.
    g.Play.ReviewPlayerSlot = 1;
    g.Play.CrewChiefReview = k.crewChief;
    g.Play.BoothReview = k.booth;
    if (k.overturned) {
      ApplyReplayOverturn();
    } else {
      ApplyReplayUpheld();
      EXPECT_TRUE(AnyLine("REPLAY: The ruling on the field stands."));
    }
    EXPECT_EQ(g.Rules.ChallengesLeft[1], k.after);
  }
}

}  // namespace
}  // namespace zephra::engine
