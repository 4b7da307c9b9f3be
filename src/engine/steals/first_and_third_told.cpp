/*
 * Narrates two throws on a steal, one to second base and one to home. The outcome is read through
 * RunnerSafe, so it must be settled before either function runs; the draws here pick wording and
 * pacing, not the result. Say adds a line and shows it at once, while markers and sounds are
 * attached afterwards to the line last added, which makes the order of the calls matter.
 */
#include <string_view>

#include "engine/runners/advance_frame.h"
#include "engine/steals/first_and_third.h"
#include "engine/steals/steal_steps.h"
#include "game/helpers/play_cue_marks.h"
#include "game/helpers/play_people.h"
#include "game/parts/box_score/game_notes.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "narration/phrase_builders.h"
#include "narration/phrases/phrase_draw.h"
#include "store/basics/random.h"

namespace zephra::engine {

namespace {

int Draw(int n) { return store::RandomInt(n); }

void Say(std::initializer_list<std::string_view> parts) {
  game::AddPlayLine(parts);
  ShowPhaseLines();
}

void TellCall() { Say({RunnerSafe() ? "safe!" : "out!"}); }

// The catcher's throw on a close play: low and dug out, or high and
// pulled down; the fielder's answer follows on the throw's own line.
void TellBadThrow() {
  if (Draw(10) <= 3) {
    Say({narration::Phrase(172)});
    if (Draw(5) == 1) {
      // Say has already shown the line, so the added words need a second ShowPhaseLines.
      game::ExtendPlayLine({" ", narration::Phrase(168)});
      ShowPhaseLines();
    }
    return;
  }
  Say({narration::Phrase(171)});
  if (Draw(5) != 1) return;
  game::ExtendPlayLine({" ", narration::Phrase(64), ".."});
  ShowPhaseLines();
  Say({narration::Phrase(170)});
}

}  // namespace

void DescribeThrowToSecondPlay() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  const int chance = g.Records.BasePercent[1];
  Say({".."});
  MarkThrow(game::marker::kThrowToFirst + 1, g.Step.ThrowTargetBase + 1, play.RelayPosition, 1);
  // The bar is drawn from 41 to 90, so a chance of 40 or less is always close and one of 90 or
  // more never is.
  const bool close = chance < 40 + Draw(50);
  if (close) {
    if (Draw(2) == 1) Say({narration::Phrase(114)});
    play.RunnerNameText = game::RunnerName(1);
    if (Draw(2) == 1) Say({play.RunnerNameText.View(), " ", narration::Phrase(Draw(2) == 1 ? 227 : 322)});
    if (Draw(30) == 1) TellBadThrow();
    game::SetEffectSound(game::CurrentPlayLine(), 3);
  }
  const int easy = Draw(20);
  const int lucky = Draw(4);
  const int sure = Draw(15);
  // With chance 92, easy 10 and sure 5, 92 beats 85 but misses 95, so the throw is clean only when
  // lucky is 1. A close play is never clean, so it always gets the tag below.
  const bool clean = !close && chance > 75 + easy && (chance >= 90 + sure || lucky == 1);
  play.FielderNameText = game::FielderName(play.RelayPosition);
  if (!clean && (Draw(5) == 1 || close)) narration::DescribeTag();
  const int pause = Draw(3);
  const int hush = Draw(10);
  if ((close && pause == 1) || (!clean && hush == 1)) Say({"he is.."});
  TellCall();
}

void DescribePlayAtHomeOnSteal() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  if (play.Steal.CutThrowDecision) {
    Say({game::FielderName(play.Steal.CoveringPosition), " cuts the throw"});
    game::SetMarkerCode(game::CurrentPlayLine(), game::marker::kThrowToFirst + 1);
    Say({Draw(10) <= 3 ? "fires home" : "throws home"});
  }
  game::SetMarkerCode(game::CurrentPlayLine(), game::marker::kThrowToFirst + 3);
  RunnerAtSpot(3, 4);
  if (Draw(10) <= 7) {
    play.FielderNameText = game::CatcherName();
    narration::DescribeTag();
  }
  TellCall();
  const game::GameCounts& c = g.Counts;
  // Third base must still hold the runner here, since the note is filed under him. A result of 0
  // is taken as no entry, and no text is written.
  const int note = game::AddGameNote(c.Inning, c.RunnerOnBase[3], c.BattingSide);
  if (note != 0) g.Notes.GameNoteTexts[note] = RunnerSafe() ? std::string_view("stole home") : "out stealing home";
}

}  // namespace zephra::engine
