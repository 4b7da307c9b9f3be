/*
 * Checks what happens when the result of a play is put before the user: which handler carries on
 * an unfinished play, how the pitch sequence grows, how lines scroll, and which closing lines are
 * added. Each test fills in the shared state of a finished play, calls ShowPlayResult, and reads
 * the play lines or the recorded rows. The call changes that state, using up the continuation code
 * and adding lines, so loops reset those fields before each round.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/frame/hand_on.h"
#include "engine/runners/runner_advance.h"
#include "engine/turns/show_play_result.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "narration/play_commentary.h"
#include "narration/play_display/play_display.h"
#include "store/league/teams/league_teams.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"
#include "support/recording/play_view_recorder.h"
#include "support/fixtures/scoring_test.h"

namespace zephra::engine {
namespace {

using game::ContinuationCode;
using game::Game;

class ShowPlayResultTest : public test::ScoringTest {};

// Finds a code by comparing the text of each value in turn. StretchTriple has to stay the last
// value of the enum, or codes behind it would not be searched. An unknown text records a failure
// and yields None, whose handler is null, so the caller's comparison fails as well.
ContinuationCode CodeOf(std::string_view text) {
  for (int n = 0; n <= static_cast<int>(ContinuationCode::StretchTriple); ++n) {
    const auto code = static_cast<ContinuationCode>(n);
    if (game::Text(code) == text) return code;
  }
  ADD_FAILURE() << "no continuation code " << text;
  return ContinuationCode::None;
}

TEST_F(ShowPlayResultTest, EachContinuationCodeRunsItsOwnHandler) {
  const std::map<std::string, engine::ContinuationHandler> expected = {
      {"STEAL-13", &engine::ContinueFirstAndThirdSteal},
      {"CONTINUE-BALL-WP", &engine::ContinueWildPitchPassedBall},
      {"CONTINUE-BALL-PB", &engine::ContinueWildPitchPassedBall},
      {"GB-CONTINUE", &engine::ContinueGroundBall},
      {"FO-CONTINUE", &engine::ContinueFlyOut},
      {"S-CONTINUE", &engine::ContinueSingle},
      {"D-CONTINUE", &engine::ContinueDouble},
      {"STRETCH-S", &engine::StretchSingleToDouble},
      {"STRETCH-D", &engine::StretchDoubleToTriple},
      {"STRETCH-T", &engine::StretchTripleToHomeRun},
      {"OF-CHANCE-CONTINUE", &engine::ContinueOutfieldChance},
      {"IF-CHANCE-CONTINUE", &engine::ContinueInfieldChance},
  };
  for (const auto& [text, handler] : expected) EXPECT_EQ(engine::HandlerOf(CodeOf(text)), handler) << text;
  EXPECT_EQ(engine::HandlerOf(ContinuationCode::None), nullptr);
}

TEST_F(ShowPlayResultTest, NoHandlerRunsForNoCodeOnARemoteOrDuringAZoom) {
  struct Case {
    const char* name;
    ContinuationCode code;
    bool remote;
    const char* zoom;
    ContinuationCode reached;  // the phase the play reached, None for none
  };
  // The first row is the one in which the handler runs. Each other row changes one thing, the
  // code, the remote flag or the zoom target, and the play then reaches no phase.
  const Case cases[] = {
      {"a single shown here", ContinuationCode::SingleContinue, false, "N", ContinuationCode::SingleContinue},
      {"no code", ContinuationCode::None, false, "N", ContinuationCode::None},
      {"an internet remote", ContinuationCode::SingleContinue, true, "N", ContinuationCode::None},
      {"a quick zoom", ContinuationCode::SingleContinue, false, "3", ContinuationCode::None},
  };
  for (const Case& c : cases) {
    game::GameState& g = Game();
    g.IsInternetClient = c.remote;
    g.ZoomTarget = std::string_view(c.zoom);
    // This field shows whether a handler ran. It must be cleared each time, or the phase reached
    // in the first row would still be seen in the later ones.
    g.Play.ActiveContinuation = ContinuationCode::None;
    g.Play.Continuation = c.code;
    ShowPlayResult();
    EXPECT_EQ(g.Play.ActiveContinuation, c.reached) << c.name;
    // The code is used up even when no handler runs, so it cannot carry over to the next play.
    EXPECT_EQ(g.Play.Continuation, ContinuationCode::None) << c.name;
    EXPECT_FALSE(narration::PlayDisplay().PlayByPlayShowing) << c.name;
  }
}

TEST_F(ShowPlayResultTest, ShownPitchesMakeTheSequenceOfThePlateAppearance) {
  const game::ResultCode pitches[] = {game::ResultCode::Foul, game::ResultCode::Strike, game::ResultCode::Ball};
  for (game::ResultCode pitch : pitches) {
    Game().Play.Result = pitch;
    ShowPlayResult();
  }
  EXPECT_EQ(Game().Step.PitchSequenceText.View(), "F-S-B");
  Game().Play.Result = game::ResultCode::Strike;
  // A strike that was fouled off is written as F and not as S, so the flag overrides the letter of
  // the result.
  Game().Play.Foul.PitchFouled = true;
  ShowPlayResult();
  EXPECT_EQ(Game().Step.PitchSequenceText.View(), "F-S-B-F");
  Game().Play.Foul.PitchFouled = false;
  // A steal says nothing about the pitch itself, so the letter comes from the pitch type: a
  // knuckleball adds K.
  Game().Play.Result = game::ResultCode::Steal;
  Game().Step.PitchType = game::PitchKind::Knuckle;
  ShowPlayResult();
  EXPECT_EQ(Game().Step.PitchSequenceText.View(), "F-S-B-F-K");
}

TEST_F(ShowPlayResultTest, ALongPlayScrollsTheLabelsSoTheLastRowHoldsTheNewestLine) {
  test::PlayViewRecorder view;
  for (int n = 1; n <= 12; ++n) game::AddPlayLine({"line ", std::to_string(n)});
  ShowPlayResult();
  // Twelve lines meet ten rows, so row n holds line n + 2 and the first two lines scroll off. The
  // count of listed lines is still 12.
  EXPECT_EQ(view.rows[10], " line 12");
  EXPECT_EQ(view.rows[9], " line 11");
  EXPECT_EQ(view.rows[1], " line 3");
  EXPECT_EQ(view.listed, 12);
}

TEST_F(ShowPlayResultTest, AThirdOutMadeAfterThePlayGetsTheRecapAndTwoOutsDoNot) {
  store::Setup().InningRecapOn = 1;
  for (int outs : {2, 3}) {
    game::GameState& g = Game();
    g.Play.PlayLineCount = 0;
    // Both resets are needed for the second round: the line count so that only new lines are
    // counted, and the flag so that the comments after the play may be made again.
    g.Play.PostPlayCommentsDone = false;
    g.Counts.Outs = outs;
    game::AddPlayLine({"fly ball to left"});
    ShowPlayResult();
    // One line was added by hand, so more than one means that the recap was written.
    EXPECT_EQ(g.Play.PlayLineCount > 1, outs == 3) << outs << " outs";
  }
}

TEST_F(ShowPlayResultTest, APlayEnteredByHandIsSummedUpBelowItsLines) {
  game::GameState& g = Game();
  g.Manual.ManualEntryOn = true;
  // The credits are indexed by fielding position and belong to side 2, which is in the field. A
  // count of 2 is shown as "(2)", while a single error shows the name alone.
  g.Manual.ManualFielderCredits[6] = 2;
  g.Manual.ManualFielderCredits[7] = 1;
  Player(2, 6).LastName = "Shortstop";
  Player(2, 7).LastName = "Leftfield";
  store::Teams(store::Sides().SideTeam[1]).City = "Rivertown";
  store::Teams(store::Sides().SideTeam[2]).City = "Lakeview";
  g.Counts.TeamRuns[1] = g.Counts.TeamRuns[2] = 2;
  g.Counts.Outs = 3;
  // The cell is that of the current batter in side 1's present column. Its spaces are dropped when
  // it becomes the last line, "E6".
  g.Sheet.ScoresheetCells(1, g.Sheet.ScoresheetColumn[1])[g.Counts.CurrentBatter] = " E6 ";
  game::AddPlayLine({"ground ball to short"});
  ShowPlayResult();
  const std::string expected[] = {"ground ball to short", "", "Errors: Shortstop(2),Leftfield", "",
                                  "Rivertown 2 Lakeview 2", "", "E6"};
  // This stops the test before the loop reads lines that were never written.
  ASSERT_GE(g.Play.PlayLineCount, 7);
  for (int n = 1; n <= 7; ++n) EXPECT_EQ(game::PlayLineText(n), expected[n - 1]) << n;
}

TEST_F(ShowPlayResultTest, AManualPlayShowsTheScoreWhenEitherSidesRunsMovedSinceThePlayBegan) {
  // The score is 3 to 1 in every case. A start of 3-1 means nothing moved and no score is shown;
  // 2-1 means the visitors scored and 3-0 that the home side did. In the last case nothing moved,
  // but the third out brings the score out anyway.
  struct Case {
    int visitorsAtStart, homeAtStart, outs;
    bool scoreShown;
  };
  // Visitors bat; the home side's run (a score on a throw back, say) counts too.
  for (const Case c : {Case{3, 1, 1, false}, Case{2, 1, 1, true}, Case{3, 0, 1, true}, Case{3, 1, 3, true}}) {
    game::GameState& g = Game();
    g.Play.PlayLineCount = 0;
    // The comments after the play count as done already, so the score line looked for has to come
    // from the summing up of the manual play.
    g.Play.PostPlayCommentsDone = true;
    g.Manual.ManualEntryOn = true;
    store::Teams(store::Sides().SideTeam[1]).City = "Rivertown";
    store::Teams(store::Sides().SideTeam[2]).City = "Lakeview";
    g.Counts.TeamRuns[1] = 3;
    g.Counts.TeamRuns[2] = 1;
    g.PlateAppearance.RunsAtPlateAppearanceStart[1] = c.visitorsAtStart;
    g.PlateAppearance.RunsAtPlateAppearanceStart[2] = c.homeAtStart;
    g.Counts.Outs = c.outs;
    game::AddPlayLine({"fly ball to left"});
    ShowPlayResult();
    bool shown = false;
    // The whole list is searched, because only the presence of the score matters here and not its
    // row.
    for (int n = 1; n <= g.Play.PlayLineCount; ++n) shown |= game::PlayLineText(n) == "Rivertown 3 Lakeview 1";
    EXPECT_EQ(shown, c.scoreShown) << c.visitorsAtStart << "-" << c.homeAtStart << ", " << c.outs << " outs";
  }
}

}  // namespace
}  // namespace zephra::engine
