#include <algorithm>
#include <iterator>

#include "engine/credits/at_bat_credits.h"
#include "engine/credits/fielding_credits.h"
#include "engine/events/field_interruption.h"
#include "engine/events/pitch_resolvers.h"
#include "engine/grounders/grounder_resolvers.h"
#include "engine/hits/hitting_streak.h"
#include "engine/outs/out_resolvers.h"
#include "engine/runners/runner_advance.h"
#include "engine/services.h"
#include "engine/state.h"
#include "engine/step/in_game_injuries.h"
#include "engine/step/play_notes.h"
#include "engine/turns/play_box_contents.h"
#include "narration/play_commentary.h"

namespace zephra::engine {

namespace {

// A runner-advance phase still to come notes that the play reached it and
// leaves no further phase; nobody takes an extra base.
void ReachContinuation(ContinuationCode code) {
  CurrentPlay& play = Game().Play;
  play.ActiveContinuation = code;
  play.Continuation = ContinuationCode::None;
}

}  // namespace


void ContinueFirstAndThirdSteal() { ReachContinuation(ContinuationCode::Steal13); }
void ContinueWildPitchPassedBall() { ReachContinuation(Game().Play.Continuation); }

void BuildFilmPageHeading() {}  // the situation heading of the film page
void WriteBatterAndPitcherNotes() {}  // the lead-off mark and the pitchers' entry notes
// A hit that left no continuation earns its streak lines; the no-hitter
// note is still to come; the rare field interruption is told; a half inning
// or game that ended gets the announcer's recap.
void WriteNotesAfterPlay() {
  const GameState& g = Game();
  const CurrentPlay& play = g.Play;
  constexpr ResultCode kHits[] = {ResultCode::Single, ResultCode::Double, ResultCode::Triple, ResultCode::HomeRun};
  if (play.Continuation == ContinuationCode::None && std::ranges::find(kHits, play.Result) != std::end(kHits)) {
    DescribeHittingStreak();
  }
  CheckFieldInterruption();
  if (g.Counts.Outs == 3 || g.GameOver) narration::ColorPostPlayComments();
}
// The film page, the last-out and tie lines and the streak notes are still
// to come; the players playing hurt may recover at the third out.
void WriteFurtherNotes() { RecoverHurtPlayers(); }
void PrepareReplayReview() {}  // the reviewable call and the challenge offer
void CompletePlayRecord() {}  // sacrifice, charged pitchers, pitch-log text, highlight
void KeepScoresheetCellForPeer() {}  // the cell of the play for the game update
void SendPlayToPeer() {}  // the host's game update to the remote side
void CaptionAlignmentButtons() {}  // the infield and outfield alignment captions
void ShowPitcherBattingLabel() {}  // " * Pitcher Batting * " for the coming batter
void UpdateLivePlayList() {}  // the scheduled-games window's live play list

void FillPlayBox() {}  // the calls allowed now, the narration and sounds of the moment
void FillManualResultList() {}  // the results a manual entry may choose now

}  // namespace zephra::engine
