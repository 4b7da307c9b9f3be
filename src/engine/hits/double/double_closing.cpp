/*
 * Finishes a double once the batter's arrival has been told. It settles the cut-off man, may send
 * a runner home from third late, notes the cycle, may have the batter tagged off second, and last
 * looks at the pitcher. The order matters: a run that ends the game stops the rest, and the
 * pitcher check reads the outs after a possible tag.
 */
#include "engine/frame/play_runners.h"
#include "engine/frame/scorebook_notation.h"
#include "engine/hits/double/double_steps.h"
#include "engine/hits/hit_context.h"
#include "engine/outcome/pitcher_struggling.h"
#include "game/helpers/matchup_players.h"
#include "game/helpers/play_cue_marks.h"
#include "game/helpers/play_people.h"
#include "game/parts/lines/play_lines.h"
#include "game/parts/box_score/scoresheet.h"
#include "game/state.h"
#include "narration/phrases/phrase_draw.h"
#include "store/basics/random.h"

namespace zephra::engine {

namespace {

// The right side gives the second baseman (4) and unlisted locations the shortstop (6). For the
// middle ones the batter's hand decides: location 64 gives 4 when BatterHand is 1, otherwise 6.
int CutoffFor(int location) {
  constexpr int kRightSide[] = {89, 9, 90, 4, 3, 43, 30};
  constexpr int kMiddle[] = {64, 1, 8};
  if (game::OneOf(location, kRightSide)) return 4;
  if (game::OneOf(location, kMiddle)) return game::Game().Outcome.BatterHand == 1 ? 4 : 6;
  return 6;
}

void ChooseCutoff() {
  game::CurrentPlay& play = game::Game().Play;
  play.CutoffPosition = CutoffFor(play.HitLocation);
  // Only the fly off the wall keeps its cut-off man for a later throw home.
  if (play.Double != game::DoubleKind::Fly) play.CutoffPosition = 0;
}

// The ",13 " written when the runner went to third becomes ",1H ".
void RunnerFromFirstScoredInCell() {
  // Rewrites only the last ",13" in the batter's cell, so "D ,13 " becomes "D ,1H ". A missing
  // cell or one without that mark is left alone. The new text is built in a separate cell because
  // the old one is still being read.
  game::ScoresheetCell* cell = game::CurrentBatterCell();
  if (cell == nullptr) return;
  const std::string_view text = game::TrimmedText(cell->View());
  const std::size_t at = text.rfind(",13");
  if (at == std::string_view::npos) return;
  game::ScoresheetCell rewritten = text.substr(0, at);
  rewritten += ",1H ";
  rewritten += game::TrimmedText(text.substr(at + 3));
  *cell = rewritten.View();
}

// Returns false when the run ended the game.
bool LateRunFromThird(bool stoodUp) {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const game::CurrentPlay& play = g.Play;
  // A late run needs an inning before the last scheduled one, a runner on third, a batter who
  // slid, no pending continuation and no outfield error.
  if (c.Inning >= c.ScheduledInnings || c.RunnerOnBase[3] == 0 || stoodUp ||
      play.Continuation != game::ContinuationCode::None || play.OutfieldErrorFlag) {
    return true;
  }
  if (!(play.Calls.HitAndRunOn || play.Calls.RunAndHitOn || c.Outs == 2)) return true;
  const int a = store::RandomInt(20);
  const int b = store::RandomInt(100);
  // Speed raises the limit by 5 a point: with a = 10 and speed 5 it is 45 + 10 + 25 = 80, so b =
  // 80 scores and b = 81 holds.
  if (b > 45 + a + 5 * game::RunnerSpeed(3)) return true;
  // The name is looked up by base, so it has to be read before the runner leaves third.
  const std::string_view name = game::RunnerName(3);
  const bool ended = ScoreRunnerFrom(3);
  game::AddPlayLine({name, " ", narration::Phrase(400)});
  RunnerFromFirstScoredInCell();
  game::SetPathPoint(game::CurrentPlayLine(), 1, 4);
  game::SetMarkerCode(game::CurrentPlayLine(), game::marker::kStandard);
  return !ended;
}

// One double in 1000 with the bases empty, the batter stumbles off second
// and is tagged: an unassisted putout for the infielder.
void StumbleOffSecond() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  const game::GameCounts& c = g.Counts;
  // The batter must still be the man on second; one who went on to third on an outfield error is
  // not tagged here.
  if (play.BasesBeforePlay != game::BaseState::Empty || !game::OneIn(1000) || c.Outs >= 3 ||
      c.RunnerOnBase[2] != c.CurrentBatter) {
    return;
  }
  const int kept = play.FielderPosition;
  const int position = game::OneIn(2) ? 6 : 4;
  play.FielderPosition = position;
  play.FielderNameText = game::FielderName(position);
  RecordOutOnBase(2, position, 0);
  NoteUnassistedOut(position);
  if (store::RandomInt(10) <= 3) {
    game::AddPlayLine({game::BatterName(), " stumbled off second"});
    game::SetMarkerCode(game::CurrentPlayLine(), game::marker::kThrowToFirst + 1);
    game::AddPlayLine({"and ", play.FielderNameText.View(), " just tagged him"});
  } else {
    game::AddPlayLine({"but ", play.FielderNameText.View(), " just tagged ", game::BatterName()});
    game::SetMarkerCode(game::CurrentPlayLine(), game::marker::kThrowToFirst + 1);
  }
  game::AddPlayLine({"and he's out!"});
  // The infielder held the position only for the tag, so the fielder of the hit is put back for
  // later steps.
  play.FielderPosition = kept;
}

void MaybePitcherStruggling() {
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  // The tag at second may just have made the third out, in which case the pitcher is not looked
  // at.
  if (g.Play.Double != game::DoubleKind::LineDrive || c.Outs > 2) return;
  const store::PlayerRecord* pitcher = game::PlayerAt(c.FieldingSide, c.CurrentPitcher);
  if (pitcher != nullptr && pitcher->Pitching[3].ER >= 3) CheckPitcherStruggling();
}

}  // namespace

void CloseDouble(const DoubleArrival& arrival) {
  ChooseCutoff();
  if (!LateRunFromThird(arrival.StoodUp)) return;
  NoteCycle(arrival.Name.View());
  StumbleOffSecond();
  MaybePitcherStruggling();
}

}  // namespace zephra::engine
