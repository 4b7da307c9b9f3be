/*
 * Checks what happens when the computer's chosen pinch hitter goes in for the man at bat. The
 * fixture puts a named player in slot 20 and marks him as chosen, a test sets the spot that is up,
 * and MakePinchHitter changes the batting order, the field, the log and the pending codes in the
 * shared game state. With the screen on, the same call first asks the person and then announces
 * the change. Dialogs are recorded and answered in advance, and random draws are replaced, so the
 * results repeat.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "manager/pinch_hit/pinch_hitter.h"
#include "manager/state.h"
#include "support/fixtures/pinch_hit_test.h"
#include "support/recording/recording_dialogs.h"
#include "support/draws/scripted_draws.h"

namespace zephra::manager {
namespace {

// Hal Hitter (slot 20) goes in for the batter of the spot up.
class MakePinchHitterTest : public test::PinchHitTest {
 protected:
  void SetUp() override {
    PinchHitTest::SetUp();
    store::PlayerRecord& hal = store::Sides().SidePlayers(kSide, 20);
    hal.FirstName = "Hal";
    hal.LastName = "Hitter";
    store::Teams(kTeam).City = "Boston";
    // MakePinchHitter takes no argument, so the man is named through shared state, here and in the
    // cursor.
    PinchHit().ChosenPinchHitter = 20;
    store::Cursor().PlayerSlot = 20;
  }

  // The question needs the screen, the message settings and a person on the other side, who is
  // asked about the computer's change.
  void OnTheScreen() {
    game::Game().PlayWithoutScreen = false;
    store::Setup().PinchHitter = 1;
    store::Setup().LineupChangeMessages = 1;
    game::Game().SideManagerType[kOther] = game::ManagerType::Human;
  }

  // Play lines are numbered from 1. Each text is copied into a string of its own, so the list can
  // be compared as a whole.
  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    for (int line = 1; line <= game::Game().Play.PlayLineCount; ++line) lines.emplace_back(game::PlayLineText(line));
    return lines;
  }

  // What the change leaves in the game, with the screen or without.
  struct Change {
    int inSpot = 0;
    int spotPosition = 0;
    int pitcher = 0;
    int spotPlayers = 0;
    int entryCode = 0;
    std::string substitute;
    int gamesToday = 0;
    int logCount = 0;
    int logInning = 0;
    std::string log;
    bool pinchHitterIn = false;
    // The default comparison covers every field, so a field added to the struct also takes part in
    // comparing the run on the screen with the one without.
    bool operator==(const Change&) const = default;
  };
  Change Made(int spot) const {
    const game::GameState& g = game::Game();
    Change m;
    m.inSpot = g.Counts.BattingOrder(kSide, spot);
    m.spotPosition = g.Counts.BattingOrderPosition(kSide, spot);
    m.pitcher = g.Counts.Fielders(kSide, 1);
    m.spotPlayers = g.Lineup.SpotPlayerCount(kSide, spot);
    m.entryCode = g.Players.GameEntryCodes(kSide, 20);
    m.substitute = std::string(g.Lineup.SubstituteCodes(kSide, 20).View());
    m.gamesToday = store::Sides().SidePlayers(kSide, 20).BattingExtra[3].G;
    m.logCount = g.Play.PitchLogCount;
    // Log entries are numbered from 1, so with a count of 1 this is the entry the change wrote.
    m.logInning = g.Play.PitchLog[1].Inning;
    m.log = std::string(game::TrimmedText(g.Play.PitchLog[1].Description.Raw()));
    m.pinchHitterIn = g.PlateAppearance.PinchHitterIn;
    return m;
  }
};

TEST_F(MakePinchHitterTest, BattingForThePitcherLeavesTheMoundEmpty) {
  game::GameState& g = game::Game();
  // The balls and pitches are left over from the man taken out. The zeros expected below show that
  // the new batter starts with a fresh count.
  g.Counts.Balls = 2;
  g.Counts.PlateAppearancePitches = 3;
  Up(9);
  test::FixedDraws draws;
  MakePinchHitter();
  const Change m = Made(9);
  EXPECT_EQ(m.inSpot, 20);
  // Position 11 is that of a pinch hitter who has no place in the field yet. He batted for the
  // pitcher, so position 1 is empty as well.
  EXPECT_EQ(m.spotPosition, 11);
  EXPECT_EQ(m.pitcher, 0);
  EXPECT_EQ(m.spotPlayers, 2);
  EXPECT_EQ(m.entryCode, 9 * 20 + 2);
  EXPECT_EQ(m.substitute, "PH");
  EXPECT_EQ(m.gamesToday, 1);
  EXPECT_EQ(m.logCount, 1);
  EXPECT_EQ(m.logInning, 199);
  EXPECT_EQ(m.log, ">Hitter batting");
  EXPECT_TRUE(m.pinchHitterIn);
  EXPECT_EQ(g.Counts.Balls, 0);
  EXPECT_EQ(g.Counts.PlateAppearancePitches, 0);
  EXPECT_EQ(g.Step.InningOrdinal, std::string_view("6th"));
  EXPECT_EQ(store::Cursor().PlayerSlot, 20);
}

// A mode switched from the menu lasts only until the computer sends up a
// new batter; a change the person refuses leaves it standing.
TEST_F(MakePinchHitterTest, TheNewBatterHasThePlayModeChosenAgain) {
  struct Case {
    const char* name;
    bool refused;
    bool decidedAfter;
  };
  for (const Case& k : {Case{"made", false, false}, Case{"refused", true, true}}) {
    // The setup runs again for each case, so that the refused change does not begin with slot 20
    // already in the spot.
    SetUp();
    OnTheScreen();
    game::Game().Turns.PlayModeDecided = true;
    Up(5);
    test::RecordingDialogs dialogs;
    // There is one answer for one question: yes in the first case, no in the second.
    dialogs.yesNoAnswers = {!k.refused};
    test::FixedDraws draws;
    MakePinchHitter();
    EXPECT_EQ(InSpot(5) == 20, !k.refused) << k.name;
    EXPECT_EQ(game::Game().Turns.PlayModeDecided, k.decidedAfter) << k.name;
  }
}

TEST_F(MakePinchHitterTest, BattingForTheDesignatedHitterKeepsHisPosition) {
  game::GameCounts& c = game::Game().Counts;
  // Slot 6, who bats fifth and plays position 6, is turned into the designated hitter. The order
  // and both fielder entries are changed together so that they agree, and the new man then takes
  // over position 10 instead of 11.
  c.BattingOrderPosition(kSide, 5) = 10;
  c.Fielders(kSide, 10) = 6;
  c.Fielders(kSide, 6) = 0;
  Up(5);
  test::FixedDraws draws;
  MakePinchHitter();
  EXPECT_EQ(InSpot(5), 20);
  EXPECT_EQ(c.BattingOrderPosition(kSide, 5), 10);
  EXPECT_EQ(c.Fielders(kSide, 1), 1);
}

// A person's side whose offence the computer runs may put the hitter at
// the position he batted for; a computer side never does.
TEST_F(MakePinchHitterTest, APersonsSideMayPutHimInTheFieldAtOnce) {
  for (game::ManagerType type : {game::ManagerType::Human, game::ManagerType::Computer}) {
    SetUp();
    game::Game().SideManagerType[kSide] = type;
    game::Game().Counts.Inning = 5;
    Up(5);
    test::FixedDraws draws;
    MakePinchHitter();
    const bool human = type == game::ManagerType::Human;
    // On the person's side slot 20 takes over position 6 at once, in the order and in the field.
    // On the computer's side he stays at 11 and position 6 is left empty.
    EXPECT_EQ(game::Game().Counts.BattingOrderPosition(kSide, 5), human ? 6 : 11);
    EXPECT_EQ(At(6), human ? 20 : 0);
  }
}

TEST_F(MakePinchHitterTest, OnTheScreenThePersonIsAskedAndToldAndWithoutItTheChangeIsTheSame) {
  Up(5);
  {
    test::FixedDraws draws;
    MakePinchHitter();
  }
  // The run without the screen is kept as the measure for the second run. It shows no play lines
  // and leaves no pending code, which is why those two are checked apart from the shared result.
  const Change headless = Made(5);
  EXPECT_EQ(game::Game().Play.PlayLineCount, 0);
  EXPECT_EQ(game::Game().Records.PendingEntryCode, 0);

  SetUp();
  OnTheScreen();
  // The flag is set beforehand so that the check at the end shows the change clearing it.
  game::Game().Turns.DefenceRecalledForPinchHitter = true;
  Up(5);
  test::RecordingDialogs dialogs;
  dialogs.yesNoAnswers = {true};
  {
    test::FixedDraws draws;
    MakePinchHitter();
  }
  EXPECT_EQ(Made(5), headless);
  // The announcement comes after an empty line, so two play lines are expected.
  const std::vector<std::string> lines = {"", "Hal Hitter is now batting for Boston"};
  EXPECT_EQ(Lines(), lines);
  // The lines below index both dialogs, so the test has to stop here if there are fewer.
  ASSERT_EQ(dialogs.shown.size(), 2u);
  EXPECT_EQ(dialogs.shown[0].kind, "yesno");
  EXPECT_EQ(dialogs.shown[0].text, "Allow Hal Hitter to pinch hit?");
  EXPECT_EQ(dialogs.shown[0].title, "Allow Computer Manager Lineup Change?");
  EXPECT_EQ(dialogs.shown[1].kind, "message");
  EXPECT_EQ(dialogs.shown[1].text, "Hal Hitter is now batting for Boston");
  EXPECT_EQ(dialogs.shown[1].title, "Pinch Hitter");
  EXPECT_EQ(game::Game().Records.PendingEntryCode, 100);
  EXPECT_FALSE(game::Game().Records.SubstitutionPending);
  EXPECT_FALSE(game::Game().Turns.DefenceRecalledForPinchHitter);
}

// A refusal changes nothing but the fresh count; a second computer pinch
// hitter in the same plate appearance is dropped without a word.
TEST_F(MakePinchHitterTest, ARefusalStandsForThePlateAppearance) {
  OnTheScreen();
  Up(5);
  test::RecordingDialogs dialogs;
  // The second answer is a yes on purpose. If the second call asked again, slot 20 would go in;
  // one dialog shown and slot 6 still in spot 5 prove that it ended before the question.
  dialogs.yesNoAnswers = {false, true};
  // The script is empty, as neither call is expected to draw a number.
  test::ScriptedDraws none;
  MakePinchHitter();
  MakePinchHitter();
  EXPECT_EQ(InSpot(5), 6);
  EXPECT_EQ(At(6), 6);
  EXPECT_EQ(game::Game().Play.PitchLogCount, 0);
  EXPECT_EQ(game::Game().Play.PlayLineCount, 0);
  EXPECT_FALSE(game::Game().PlateAppearance.PinchHitterIn);
  EXPECT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(game::Game().Records.PendingEntryCode, 0);
}

}  // namespace
}  // namespace zephra::manager
