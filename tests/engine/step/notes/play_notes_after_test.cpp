/*
 * Covers the work done once a play has been told: film page, hit-streak notes, bunt marker, replay
 * data, the buttons and labels of the game window, replay reviews and the scoresheet cell
 * exchanged with a peer. Most tests run table rows through the same path: SetUp for a new game
 * state, a few fields changed, one call, then a look at the state or at what a recorder was told.
 * Because SetUp replaces the game state, a reference from game::Game() has to be taken after it,
 * never kept across it.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/step/notes/peer_scoresheet_cell.h"
#include "engine/step/play_notes.h"
#include "game/state.h"
#include "store/league/league_tables.h"
#include "store/setup/setup_state.h"
#include "support/fixtures/outcome_test.h"
#include "support/recording/play_view_recorder.h"
#include "support/draws/scripted_draws.h"

namespace zephra::engine {
namespace {

// What the game window is told after a play.
class StepViewRecorder : public test::PlayViewRecorder {
 public:
  void EnableDeleteLastPlay(bool enabled) override { deleteEnabled = enabled; }
  void ShowAlignmentCaptions(std::string_view infield, std::string_view outfield) override {
    // The views are copied into strings because the tests read the captions after the call has
    // returned, when the text behind a view may be gone.
    infieldCaption = infield;
    outfieldCaption = outfield;
  }
  void ShowOutfieldAlignment(bool shown, bool clearExtraLabel) override {
    outfieldShown = shown;
    extraCleared = clearExtraLabel;
  }
  void ShowPitcherBatting(bool pitcherBats) override { pitcherBatting = pitcherBats; }

  // These start out false, so a test that finds false cannot tell a call with false from no call
  // at all. A recorder built anew for each row keeps an earlier true from leaking into the next
  // one.
  bool deleteEnabled = false;
  std::string infieldCaption;
  std::string outfieldCaption;
  bool outfieldShown = false;
  bool extraCleared = false;
  bool pitcherBatting = false;
};

class PlayNotesAfterTest : public test::OutcomeTest {
 protected:
  void SetUp() override {
    OutcomeTest::SetUp();
    BatterRecord().LastName = "Slugger";
    PitcherRecord().LastName = "Hurler";
  }

  // Runs WriteFurtherNotes with nothing scripted. The lenient mode is for tests that do not depend
  // on a draw and so do not list the ones made on the way.
  static void Further() {
    test::ScriptedDraws draws(test::ScriptedDraws::Mode::Lenient);
    WriteFurtherNotes();
  }
};

TEST_F(PlayNotesAfterTest, OnlyPlaysWorthWatchingAgainMakeAFilmPage) {
  struct Case {
    game::ResultCode result;
    bool runnerSafe;
    bool wildThrow;
    bool runnersGoing;
    bool paged;
  };
  // A pickoff makes a page when the runner is out or the throw is wild, so a safe runner with a
  // good throw makes none. A pitchout needs runners going. A catcher's pickoff makes no page even
  // with the runner not safe, unlike the pitcher's.
  const Case cases[] = {
      {game::ResultCode::Single, false, false, false, true},   {game::ResultCode::Ball, false, false, false, false},
      {game::ResultCode::Foul, false, false, false, false},    {game::ResultCode::CatcherDinged, false, false, false, false},
      {game::ResultCode::Pickoff, true, false, false, false},  {game::ResultCode::Pickoff, true, true, false, true},
      {game::ResultCode::Pickoff, false, false, false, true},  {game::ResultCode::Pitchout, false, false, false, false},
      {game::ResultCode::Pitchout, false, false, true, true},  {game::ResultCode::CatcherPickoff, false, false, false, false},
  };
  for (const Case& k : cases) {
    SetUp();
    game::GameState& g = game::Game();
    g.Play.Result = k.result;
    g.Play.RunnerSafe = k.runnerSafe ? "Y" : "N";
    g.Play.Steal.PickoffThrowWild = k.wildThrow;
    g.Play.Calls.RunnersGoing = k.runnersGoing;
    Further();
    EXPECT_EQ(g.Saves.FilmPageCount, k.paged ? 1 : 0) << static_cast<int>(k.result);
  }
  // The remote of an internet game keeps no film.
  SetUp();
  // The same single made a page in the first row above, so the client flag alone accounts for the
  // missing page.
  game::Game().IsInternetClient = true;
  game::Game().Play.Result = game::ResultCode::Single;
  Further();
  EXPECT_EQ(game::Game().Saves.FilmPageCount, 0);
}

TEST_F(PlayNotesAfterTest, ALongHittingStreakKeptAliveGoesIntoTheGameNotes) {
  struct Case {
    game::ResultCode result;
    int streak;
    int gameHits;
    const char* note;  // empty: none
  };
  // The stored streak does not yet include today's hit: 9 is told as 10, while 8 would become 9
  // and is too short for a note. With a second hit in the game the streak has already been
  // extended, so nothing is noted. The home run's note names no hit.
  const Case cases[] = {{game::ResultCode::Single, 9, 1, "singled, hit streak now 10"},
                        {game::ResultCode::Double, 20, 1, "doubled, hit streak now 21"},
                        {game::ResultCode::Triple, 9, 1, "tripled, hit streak now 10"},
                        {game::ResultCode::HomeRun, 9, 1, "hit streak now 10"},
                        {game::ResultCode::Single, 8, 1, ""},
                        {game::ResultCode::Single, 9, 2, ""},
                        {game::ResultCode::Walk, 9, 1, ""}};
  for (const Case& k : cases) {
    SetUp();
    game::GameState& g = game::Game();
    g.Play.Result = k.result;
    BatterRecord().BattingExtra[2].HitStreak = static_cast<std::uint8_t>(k.streak);
    BatterRecord().Batting(3, 1).H = static_cast<std::int16_t>(k.gameHits);
    Further();
    const bool noted = *k.note != '\0';
    ASSERT_EQ(g.Notes.GameNoteCount, noted ? 1 : 0) << k.note;
    if (noted) {
      EXPECT_EQ(std::string(g.Notes.GameNoteTexts[1].View()), k.note);
    }
  }
}

TEST_F(PlayNotesAfterTest, ASecondNoteOfTheSameTurnSaysTheStreakWasExtended) {
  game::GameState& g = game::Game();
  g.Play.Result = game::ResultCode::Single;
  BatterRecord().BattingExtra[2].HitStreak = 14;
  BatterRecord().Batting(3, 1).H = 1;
  // An earlier note for this batter in this inning has to exist before Further runs; it is what
  // switches the wording from "hit streak now" to "extended his hit streak". The stored 14 is told
  // as 15.
  game::AddGameNote(g.Counts.Inning, kBatter, 1);
  Further();
  ASSERT_EQ(g.Notes.GameNoteCount, 2);
  EXPECT_EQ(g.Notes.GameNoteTexts[2], std::string_view("extended his hit streak to 15"));
}

TEST_F(PlayNotesAfterTest, ABuntShowsItsMarkerWhenNoLineChoseOne) {
  game::GameState& g = game::Game();
  g.Play.Result = game::ResultCode::GoodBunt;
  g.Play.Calls.BuntOn = true;
  Further();
  EXPECT_EQ(g.Play.Cues.PlayMarkerCode[1], 1);
  SetUp();
  // The set-up makes a new game state: the one held above is gone.
  game::CurrentPlay& play = game::Game().Play;
  play.Calls.BuntOn = true;
  play.Cues.PlayMarkerCode[3] = 1;
  play.Cues.PlayMarkerCode[1] = 13;
  Further();
  EXPECT_EQ(play.Cues.PlayMarkerCode[1], 13);
}

TEST_F(PlayNotesAfterTest, TheVideoReplayKnowsWhoBattedAndPitched) {
  game::GameState& g = game::Game();
  g.Play.Result = game::ResultCode::Single;
  g.Counts.Inning = 6;
  g.Records.GameRainedOut = true;
  Further();
  EXPECT_EQ(g.Records.VideoBatterSlot, kBatter);
  EXPECT_EQ(g.Records.VideoPitcherSlot, kPitcher);
  EXPECT_EQ(g.Records.VideoBattingSide, 1);
  EXPECT_EQ(g.Records.VideoFieldingSide, 2);
  EXPECT_EQ(g.Records.VideoInning, 6);
  EXPECT_EQ(g.Records.VideoBatterName, std::string_view("Slugger"));
  EXPECT_EQ(g.Records.VideoPitcherName, std::string_view("Hurler"));
  EXPECT_EQ(g.Play.PitcherNameText, std::string_view("Hurler"));
  EXPECT_EQ(g.Lists.GameDelayNote, std::string_view("Rained Out"));
}

TEST_F(PlayNotesAfterTest, DeleteLastPlayIsOfferedToAPersonAfterADescribedPlay) {
  struct Case {
    bool human;
    bool restoring;
    bool client;
    bool described;
    int option;
    bool enabled;
  };
  // The first row meets every condition and is the one that enables the button. Each later row
  // breaks exactly one of them: no human manager, a game being restored, an internet client, no
  // description, the option off.
  const Case cases[] = {{true, false, false, true, 1, true},  {false, false, false, true, 1, false},
                        {true, true, false, true, 1, false},  {true, false, true, true, 1, false},
                        {true, false, false, false, 1, false}, {true, false, false, true, 0, false}};
  for (const Case& k : cases) {
    SetUp();
    // The recorder is never handed to the code under test: being alive during the call is enough
    // for it to be told. It has to be built before Further runs.
    StepViewRecorder view;
    game::GameState& g = game::Game();
    g.SideManagerType[1] = game::ManagerType::Computer;
    // The person manages side 2 while side 1 is left to the computer, so one human side is enough
    // for the offer.
    g.SideManagerType[2] = k.human ? game::ManagerType::Human : game::ManagerType::Computer;
    g.RestoringGame = k.restoring;
    g.IsInternetClient = k.client;
    // Both flags start out true to show that they are cleared in every row, also where the button
    // stays disabled.
    g.LastPlayDeleted = true;
    g.DeletingLastPlay = true;
    g.Play.PitchLogCount = 1;
    g.Play.PitchLog[1].Description = k.described ? "Slugger singles" : "";
    store::League().LeagueRules.DeleteLastPlayOption = static_cast<std::uint8_t>(k.option);
    g.Play.Result = game::ResultCode::Single;
    Further();
    EXPECT_EQ(view.deleteEnabled, k.enabled) << k.human << k.restoring << k.client << k.described << k.option;
    EXPECT_FALSE(g.LastPlayDeleted);
    EXPECT_FALSE(g.DeletingLastPlay);
  }
}

TEST_F(PlayNotesAfterTest, TheAlignmentButtonsAreCaptionedForTheDiamondSize) {
  struct Case {
    int diamond;
    game::InfieldAlignment infield;
    game::OutfieldAlignment outfield;
    int inning;
    const char* infieldCaption;
    const char* outfieldCaption;
    bool shown;
    bool cleared;
  };
  // Diamond size 1 gets the short captions, where the infield keeps its "IF:" prefix just for
  // NORMAL; size 0 gets the long ones. With size 1 the outfield is shown in innings 8 and 9 but
  // not in 3. The extra label is cleared in the rows with a normal outfield.
  const Case cases[] = {
      {1, game::InfieldAlignment::Normal, game::OutfieldAlignment::Normal, 8, "IF: NORMAL", "OF: Norm", true, true},
      {1, game::InfieldAlignment::In, game::OutfieldAlignment::NoDoubles, 9, "IN", "OF: ND", true, false},
      {1, game::InfieldAlignment::Corners, game::OutfieldAlignment::In, 3, "CORNERS", "OF: IN", false, false},
      {0, game::InfieldAlignment::In, game::OutfieldAlignment::Normal, 7, "Infield: IN", "Outfield: NORMAL", false, true},
  };
  for (const Case& k : cases) {
    SetUp();
    StepViewRecorder view;
    store::Setup().DiamondSize = static_cast<std::uint8_t>(k.diamond);
    game::Game().Play.Calls.Infield = k.infield;
    game::Game().Play.Calls.Outfield = k.outfield;
    game::Game().Counts.Inning = k.inning;
    CaptionAlignmentButtons();
    EXPECT_EQ(view.infieldCaption, k.infieldCaption);
    EXPECT_EQ(view.outfieldCaption, k.outfieldCaption);
    EXPECT_EQ(view.outfieldShown, k.shown) << k.inning;
    EXPECT_EQ(view.extraCleared, k.cleared);
  }
}

TEST_F(PlayNotesAfterTest, ThePitcherBattingLabelShowsForThePitchersSpot) {
  StepViewRecorder view;
  game::Game().Counts.BattingSpot[1] = 1;  // slot 1 plays position 1
  ShowPitcherBattingLabel();
  EXPECT_TRUE(view.pitcherBatting);
  // The same recorder still holds true from the first call, so the false below proves that the
  // label is actively taken down.
  game::Game().Counts.BattingSpot[1] = 4;
  ShowPitcherBattingLabel();
  EXPECT_FALSE(view.pitcherBatting);
}

TEST_F(PlayNotesAfterTest, AnExtraBaseHitDownALineMayBeReviewedAsFoul) {
  struct Case {
    game::ResultCode result;
    int location;
    const char* code;  // empty: not reviewable
  };
  // The hit location decides as much as the result: a double to 30 can be reviewed, to 29 or 35 it
  // cannot, and a home run qualifies at 70 but not at 80. The code's ending follows the kind of
  // hit.
  const Case cases[] = {{game::ResultCode::Double, 30, "FOUL-D"},   {game::ResultCode::Triple, 90, "FOUL-T"},
                        {game::ResultCode::HomeRun, 70, "FOUL-HR"}, {game::ResultCode::HomeRun, 80, ""},
                        {game::ResultCode::Double, 29, ""},         {game::ResultCode::Double, 35, ""}};
  for (const Case& k : cases) {
    SetUp();
    game::GameState& g = game::Game();
    store::League().LeagueRules.AllowReplayReviews = 1;
    g.Counts.Inning = 3;
    g.Play.Result = k.result;
    g.Play.HitLocation = k.location;
    test::ScriptedDraws draws(test::ScriptedDraws::Mode::Lenient);
    // 21 is the lowest draw of 1..100 shown to leave a call open; the test of closed calls uses
    // 20, which shuts it.
    draws.Int(5, 2).Int(50, 1).Int(100, 21);
    PrepareReplayReview();
    EXPECT_EQ(std::string(g.Play.ReviewPlayCode.View()), k.code) << k.location;
    if (*k.code != '\0') {
      EXPECT_EQ(g.Play.ReviewPlayerSlot, 2);
    }
  }
}

TEST_F(PlayNotesAfterTest, AStealCallIsDisputedByTheSideItWentAgainst) {
  struct Case {
    const char* code;
    int side;
  };
  // Side 1 bats and side 2 fields. A runner called safe is disputed by the fielders, a runner
  // called out by his own side.
  for (const Case& k : {Case{"STEAL-SAFE", 2}, Case{"STEAL-OUT", 1}}) {
    SetUp();
    game::GameState& g = game::Game();
    g.Play.ReviewPlayCode = std::string_view(k.code);
    test::ScriptedDraws draws(test::ScriptedDraws::Mode::Lenient);
    draws.Int(5, 1).Int(50, 2).Int(100, 50);
    PrepareReplayReview();
    EXPECT_EQ(g.Play.ReviewPlayerSlot, k.side);
    EXPECT_EQ(std::string(g.Play.ReviewPlayCode.View()), k.code);
  }
}

TEST_F(PlayNotesAfterTest, ACallIsClosedToReviewInTheseSituations) {
  struct Case {
    int draw100;
    int inning;
    int leaderAtStart;
    bool internet;
    const char* zoom;
  };
  // Each row closes the call for its own reason: a draw of 20, a lead held by side 1 at the start
  // of the play and gone in the ninth, an internet game, or a zoom target other than "N". The draw
  // of 50 in the last three rows would not close it by itself.
  const Case cases[] = {{20, 3, 0, false, "N"}, {50, 9, 1, false, "N"}, {50, 3, 0, true, "N"}, {50, 3, 0, false, "7"}};
  for (const Case& k : cases) {
    SetUp();
    game::GameState& g = game::Game();
    g.Counts.Inning = k.inning;
    g.Step.LeadingSideAtPlayStart = k.leaderAtStart;  // the score is tied now
    g.IsInternetHost = k.internet;
    g.ZoomTarget = std::string_view(k.zoom);
    // A code and a disputing side are already in place, so the empty code afterwards shows that
    // PrepareReplayReview withdrew the review, not that there was nothing to look at.
    g.Play.ReviewPlayCode = "STEAL-OUT";
    g.Play.ReviewPlayerSlot = 1;
    test::ScriptedDraws draws(test::ScriptedDraws::Mode::Lenient);
    if (!k.internet) draws.Int(5, 2);
    draws.Int(50, 2).Int(100, k.draw100);
    PrepareReplayReview();
    EXPECT_TRUE(g.Play.ReviewPlayCode.Empty()) << k.draw100 << " " << k.inning << " " << k.zoom;
    EXPECT_FALSE(g.Play.ReviewOffered);
  }
}

TEST_F(PlayNotesAfterTest, TheCellOfThePlayIsKeptForThePeer) {
  game::GameState& g = game::Game();
  g.Sheet.ScoresheetColumn[1] = 2;
  // The cell is found by batting side, that side's current column and the batter; the same three
  // values have to travel with the text so that the peer can place it.
  g.Sheet.ScoresheetCells(1, 2)[kBatter] = "1B 3>";
  KeepScoresheetCellForPeer();
  EXPECT_EQ(g.Sheet.LastCellSide, 1);
  EXPECT_EQ(g.Sheet.LastCellBatter, kBatter);
  EXPECT_EQ(g.Sheet.LastCellColumn, 2);
  EXPECT_EQ(g.Sheet.LastCellText, std::string_view("1B 3>"));
}

// The column, side and batter come from the other machine.
TEST_F(PlayNotesAfterTest, APeersCellOutsideTheScoresheetIsDropped) {
  struct Case {
    int column, side, batter;
    bool written;
  };
  // Columns run from 1 to 14, sides from 1 to 2 and batters from 1 to 100. The first two rows are
  // the lowest and highest corners, which are accepted; the next six step just outside one limit
  // at a time, and the last is negative throughout.
  const Case cases[] = {{1, 1, 1, true},  {14, 2, 100, true}, {0, 1, 1, false},   {15, 1, 1, false},
                        {1, 0, 1, false}, {1, 3, 1, false},   {1, 1, 0, false},   {1, 1, 101, false},
                        {-5, -1, -9, false}};
  for (const Case& k : cases) {
    SetUp();
    // The column comes before the side here, while ScoresheetCells takes the side first; both are
    // plain integers, so a swap would compile.
    EXPECT_EQ(WritePeerScoresheetCell(k.column, k.side, k.batter, "HR"), k.written)
        << k.column << " " << k.side << " " << k.batter;
    // The cell is read back for accepted rows alone, since the refused indexes lie outside the
    // scoresheet and must not be used to look anything up.
    if (k.written) {
      EXPECT_EQ(game::Game().Sheet.ScoresheetCells(k.side, k.column)[k.batter], std::string_view("HR"));
    }
  }
}

}  // namespace
}  // namespace zephra::engine
