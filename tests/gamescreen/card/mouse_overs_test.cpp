/*
 * Checks what the mouse does on the game screen: opening, keeping and hiding the player card, the
 * half-inning panel, the lineup headers and the result tag. The tests place the anchor controls in
 * the screen table, call a handler and read back the table and the shared Cards state. That state
 * remembers the last player shown, so a repeated call draws nothing until the mouse has gone
 * elsewhere or the memory is cleared.
 */
#include <gtest/gtest.h>

#include "card_fixture.h"
#include "game/state.h"
#include "gamescreen/card/mouse_overs.h"
#include "gamescreen/field/drawing_state.h"
#include "gamescreen/screen_table.h"
#include "gamescreen/substitutions/substitution_state.h"
#include "store/setup/edition.h"
#include "support/recording/play_view_recorder.h"

namespace zephra::gamescreen {
namespace {

// The fixture holds one of these without handing it to anything, so constructing it is enough for
// the game's beeps to reach the counter.
class BeepCounter : public test::PlayViewRecorder {
 public:
  void Beep() override { ++beeps; }
  int beeps = 0;
};

class MouseOversTest : public test::CardFixture {
 protected:
  void SetUp() override {
    CardFixture::SetUp();
    // Marks the edition's tip as already seen; otherwise the first card of a test would add a
    // dialog of its own.
    store::Setup().MouseOverPictureEditionSeen = store::EditionYear;
    ScreenTable& t = GameScreen();
    t.SetRect("Dlab2(2)", {3000, 2000, 600, 250});
    t.SetRect("FielderImage(2)", {3100, 1500, 400, 400});
    t.SetRect("BatterLabel2(2)", {5000, 1000, 800, 250});
    t.SetRect("BatterLabel2(4)", {5000, 1300, 800, 250});
    t.SetVisible("CardPicture(0)", false);
    t.SetVisible("MouseOverLabelX", false);
  }
  static const ControlEntry& Card() { return GameScreen().Get("CardPicture(0)"); }
  static double CardWidth() { return 0.83 * 0.43 * Screen().WindowHeight; }

  BeepCounter view_;
};

TEST_F(MouseOversTest, TheCardOpensCentredUnderItsAnchor) {
  struct Case {
    CardAnchor anchor;
    double top;
  };
  // Both anchors are centred on 3300, from 3000 + 600 / 2 and 3100 + 400 / 2. The label's card
  // starts at its lower edge, 2000 + 250; the picture's starts 20 below its edge, 1500 + 400 + 20.
  for (const Case& c : {Case{CardAnchor::FielderLabel, 2250}, Case{CardAnchor::FielderPicture, 1920}}) {
    // Forgets the last player; without this the second anchor, which belongs to the same catcher,
    // would not be drawn afresh.
    Cards().MouseOverSlot = 0;
    MouseOverPlayer(c.anchor, 2, false);
    ASSERT_TRUE(Card().Visible);
    EXPECT_DOUBLE_EQ(Card().Rect.Left, 3300 - CardWidth() / 2);
    EXPECT_DOUBLE_EQ(Card().Rect.Top, c.top);
    EXPECT_EQ(Cards().SelectedFieldPosition, 2);
    EXPECT_EQ(Cards().CardSlot, kCatcher);
  }
}

TEST_F(MouseOversTest, TheSamePlayerAgainIsNotDrawnAgainButIsAfterTheBackground) {
  MouseOverPlayer(CardAnchor::FielderLabel, 2, false);
  // A planted caption that a redraw would overwrite, so its survival shows that the second call
  // drew nothing.
  GameScreen().SetCaption("CardPlayerLabel(0)", "drawn before");
  MouseOverPlayer(CardAnchor::FielderLabel, 2, false);
  EXPECT_EQ(GameScreen().Get("CardPlayerLabel(0)").Caption, "drawn before");
  MouseOverElsewhere(false, false);
  EXPECT_FALSE(Card().Visible);
  MouseOverPlayer(CardAnchor::FielderLabel, 2, false);
  EXPECT_EQ(GameScreen().Get("CardPlayerLabel(0)").Caption, "   Tom Ortiz");
}

TEST_F(MouseOversTest, OnDeckAfterTheNinthIsTheLeadoffBatter) {
  Player(kHome, 1, "Al", "Lead");
  game::GameCounts& c = game::Game().Counts;
  c.BattingOrder(kHome, 1) = 1;
  c.BattingOrderPosition(kHome, 1) = 8;
  // Spot 9 is at bat, so the next spot wraps round to 1 and the card is slot 1's.
  c.BattingSpot[kHome] = 9;
  MouseOverPlayer(CardAnchor::BatterLabel, kHome + 2, false);
  EXPECT_EQ(Cards().CardSlot, 1);
  EXPECT_EQ(GameScreen().Get("CardAbLabel(0)").Caption, "AB");
  EXPECT_EQ(GameScreen().Get("CardPositionLabel(0)").Caption, "OD");
}

TEST_F(MouseOversTest, NothingDuringAPlayOrWhilePinned) {
  MouseOverPlayer(CardAnchor::FielderLabel, 2, true);
  EXPECT_FALSE(Card().Visible);
  MouseOverPlayer(CardAnchor::FielderLabel, 2, false);
  GameScreen().SetVisible("MouseOverLabelX", true);
  GameScreen().SetVisible("BoxPicture", true);
  MouseOverElsewhere(false, false);
  EXPECT_TRUE(Card().Visible);
  EXPECT_TRUE(GameScreen().Get("BoxPicture").Visible);
  MouseOverElsewhere(false, true);  // the park picture hides the box panel all the same
  EXPECT_TRUE(Card().Visible);
  EXPECT_FALSE(GameScreen().Get("BoxPicture").Visible);
}

TEST_F(MouseOversTest, AHalfInningOfTwentyFivePlaysListsTheFirstTwenty) {
  game::CurrentPlay& play = game::Game().Play;
  for (int i = 1; i <= 27; ++i) {
    play.PitchLog[i].Inning = 4;
    play.PitchLog[i].BattingSide = i <= 25 ? kHome : kVisitors;
    play.PitchLog[i].Description = ("Play " + std::to_string(i)).c_str();
  }
  play.PitchLogCount = 27;
  ScreenTable& t = GameScreen();
  t.SetCaption("ScoreboardInningRunsLabel(4)", "4");
  t.SetRect("BatterDayHeader", {90, 100, 3000, 240});
  // 24 is the home half of inning 4. Of the 25 plays logged for it 20 are listed, and the panel's
  // height follows the list: the header's top of 100, 21 lines of 240 for the header and the
  // plays, and 200 more, 5340 in all.
  MouseOverInningRuns(24);
  EXPECT_TRUE(t.Get("BatterDayPicture").Visible);
  EXPECT_EQ(t.Get("BatterDayHeader").Caption, "Harbor City 4th Inning");
  EXPECT_EQ(t.Get("BatterDayLabel(1)").Caption, "Play 1");
  EXPECT_EQ(t.Get("BatterDayLabel(20)").Caption, "Play 20");
  EXPECT_DOUBLE_EQ(t.Get("BatterDayPicture").Rect.Height, 100 + 21 * 240 + 200);
  EXPECT_EQ(Cards().InningSummaryInning, 4);
  // With a blank caption for the inning the panel closes and the remembered inning goes back to 0.
  t.SetCaption("ScoreboardInningRunsLabel(5)", "");
  MouseOverInningRuns(25);
  EXPECT_FALSE(t.Get("BatterDayPicture").Visible);
  EXPECT_EQ(Cards().InningSummaryInning, 0);
}

TEST_F(MouseOversTest, LineupHeaderBeepsBeforeTheFirstPlayAndStopsOnAMissingFielder) {
  game::GameCounts& c = game::Game().Counts;
  c.Inning = 1;
  c.BattingSide = 1;
  c.FieldingSide = 2;
  LineupHeaderClicked(1, false);
  EXPECT_EQ(view_.beeps, 1);
  // An out means play has begun, so the click is no longer refused with a beep but goes on to
  // check the side in the field, which has no pitcher.
  c.Outs = 1;
  LineupHeaderClicked(3, false);
  EXPECT_EQ(view_.beeps, 1);
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_EQ(dialogs_.shown[0].text, "The team in the field is missing fielders!");
  EXPECT_EQ(dialogs_.shown[0].title, "Missing A Pitcher!");
  LineupHeaderClicked(2, true);
  EXPECT_EQ(view_.beeps, 2);
}

// The roster screen opened from a lineup header can cancel back to the
// lineups and the play log as they stood at the click.
TEST_F(MouseOversTest, LineupHeaderKeepsTheLineupsForTheRostersCancel) {
  game::GameCounts& c = game::Game().Counts;
  c.Outs = 1;
  game::Game().Play.PitchLogCount = 7;
  // Stale values, so that the expected ones have to come from the click.
  Substitutions().RosterVisitPitchLogCount = 2;
  Substitutions().Snapshot = {};
  // Static, so the lambda can use them without a capture. It copies the state at the moment the
  // roster opens, which shows that the snapshot was taken before that.
  static LineupSnapshot atRoster;
  static int pitchLogAtRoster = 0;
  ScreenServiceTable().ShowBBROSTER = [] {
    atRoster = Substitutions().Snapshot;
    pitchLogAtRoster = Substitutions().RosterVisitPitchLogCount;
  };
  LineupHeaderClicked(3, false);
  EXPECT_EQ(atRoster.Side, kVisitors);
  EXPECT_EQ(atRoster.BattingOrder[8], kCatcher);
  EXPECT_EQ(pitchLogAtRoster, 7);
}

// The result tag's tip is the play's description under the mouse; a click
// hides the tag and forgets its caption.
TEST_F(MouseOversTest, TheResultTagTellsThePlayAndACloseClickHidesIt) {
  ScreenTable& t = GameScreen();
  game::Game().Scoring.PlayDescription = "Smith singles to left";
  t.SetVisible("BallMarkerShape", true);
  t.SetVisible("BallMarkerLabel", true);
  Drawing().BallMarkerCaption = "H";
  MouseOverBallMarker();
  EXPECT_EQ(t.Get("BallMarkerLabel").ToolTip, " Smith singles to left ");
  BallMarkerClicked();
  EXPECT_FALSE(t.Get("BallMarkerShape").Visible);
  EXPECT_FALSE(t.Get("BallMarkerLabel").Visible);
  EXPECT_TRUE(Drawing().BallMarkerCaption.empty());
}

}  // namespace
}  // namespace zephra::gamescreen
