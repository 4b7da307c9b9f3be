#include "engine/frame/play_cues.h"
#include "engine/frame/play_people.h"
#include "engine/frame/play_runners.h"
#include "engine/frame/scorebook_notation.h"
#include "engine/game/play_lines.h"
#include "engine/game/scoresheet.h"
#include "engine/hits/double/double_steps.h"
#include "engine/hits/hit_context.h"
#include "engine/outcome/matchup_players.h"
#include "engine/outcome/pitcher_struggling.h"
#include "engine/state.h"
#include "store/random.h"

namespace zephra::engine {

namespace {

int CutoffFor(int location) {
  constexpr int kRightSide[] = {89, 9, 90, 4, 3, 43, 30};
  constexpr int kMiddle[] = {64, 1, 8};
  if (OneOf(location, kRightSide)) return 4;
  if (OneOf(location, kMiddle)) return Game().Outcome.BatterHand == 1 ? 4 : 6;
  return 6;
}

void ChooseCutoff() {
  CurrentPlay& play = Game().Play;
  play.CutoffPosition = CutoffFor(play.HitLocation);
  // Only the fly off the wall keeps its cut-off man for a later throw home.
  if (play.Double != DoubleKind::Fly) play.CutoffPosition = 0;
}

// The ",13 " written when the runner went to third becomes ",1H ".
void RunnerFromFirstScoredInCell() {
  ScoresheetCell* cell = CurrentBatterCell();
  if (cell == nullptr) return;
  const std::string_view text = TrimmedText(cell->View());
  const std::size_t at = text.rfind(",13");
  if (at == std::string_view::npos) return;
  ScoresheetCell rewritten = text.substr(0, at);
  rewritten += ",1H ";
  rewritten += TrimmedText(text.substr(at + 3));
  *cell = rewritten.View();
}

// Returns false when the run ended the game.
bool LateRunFromThird(bool stoodUp) {
  GameState& g = Game();
  const GameCounts& c = g.Counts;
  const CurrentPlay& play = g.Play;
  if (c.Inning >= c.ScheduledInnings || c.RunnerOnBase[3] == 0 || stoodUp ||
      play.Continuation != ContinuationCode::None || play.OutfieldErrorFlag) {
    return true;
  }
  if (!(play.Calls.HitAndRunOn || play.Calls.RunAndHitOn || c.Outs == 2)) return true;
  const int a = store::RandomInt(20);
  const int b = store::RandomInt(100);
  if (b > 45 + a + 5 * RunnerSpeed(3)) return true;
  const std::string_view name = RunnerName(3);
  const bool ended = ScoreRunnerFrom(3);
  AddPlayLine({name, " ", Phrase(400)});
  RunnerFromFirstScoredInCell();
  SetPathPoint(CurrentPlayLine(), 1, 4);
  SetMarkerCode(CurrentPlayLine(), marker::kStandard);
  return !ended;
}

// One double in 1000 with the bases empty, the batter stumbles off second
// and is tagged: an unassisted putout for the infielder.
void StumbleOffSecond() {
  GameState& g = Game();
  CurrentPlay& play = g.Play;
  const GameCounts& c = g.Counts;
  if (play.BasesBeforePlay != BaseState::Empty || !OneIn(1000) || c.Outs >= 3 ||
      c.RunnerOnBase[2] != c.CurrentBatter) {
    return;
  }
  const int kept = play.FielderPosition;
  const int position = OneIn(2) ? 6 : 4;
  play.FielderPosition = position;
  play.FielderNameText = FielderName(position);
  RecordOutOnBase(2, position, 0);
  NoteUnassistedOut(position);
  if (store::RandomInt(10) <= 3) {
    AddPlayLine({BatterName(), " stumbled off second"});
    SetMarkerCode(CurrentPlayLine(), marker::kThrowToFirst + 1);
    AddPlayLine({"and ", play.FielderNameText.View(), " just tagged him"});
  } else {
    AddPlayLine({"but ", play.FielderNameText.View(), " just tagged ", BatterName()});
    SetMarkerCode(CurrentPlayLine(), marker::kThrowToFirst + 1);
  }
  AddPlayLine({"and he's out!"});
  play.FielderPosition = kept;
}

void MaybePitcherStruggling() {
  const GameState& g = Game();
  const GameCounts& c = g.Counts;
  if (g.Play.Double != DoubleKind::LineDrive || c.Outs > 2) return;
  const store::PlayerRecord* pitcher = PlayerAt(c.FieldingSide, c.CurrentPitcher);
  if (pitcher != nullptr && pitcher->Pitching[3].ER >= 3) CheckPitcherStruggling();
}

}  // namespace

void CloseDouble(bool stoodUp) {
  ChooseCutoff();
  if (!LateRunFromThird(stoodUp)) return;
  NoteCycle();
  StumbleOffSecond();
  MaybePitcherStruggling();
}

}  // namespace zephra::engine
