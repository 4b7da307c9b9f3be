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

void SendPlayToPeer() {}  // the host's game update to the remote side
void UpdateLivePlayList() {}  // the scheduled-games window's live play list

void FillPlayBox() {}  // the calls allowed now, the narration and sounds of the moment
void FillManualResultList() {}  // the results a manual entry may choose now

}  // namespace zephra::engine
