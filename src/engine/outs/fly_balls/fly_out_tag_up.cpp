/*
 * Lets runners move up a base right after a very deep fly is caught. One draw opens the chance,
 * then a score per runner is held against 100, and a runner who passes is moved, told and, from
 * third, scored with the sacrifice credit. When that run ends the game, false travels from TagUp
 * through QuickTagUp to the caller, which has to stop the play there.
 */
#include "engine/frame/play_runners.h"
#include "engine/frame/scorebook_notation.h"
#include "engine/outs/fly_balls/fly_out_steps.h"
#include "engine/runners/runner_advance.h"
#include "engine/runs/runner_positions.h"
#include "engine/runs/score_runner.h"
#include "game/helpers/matchup_players.h"
#include "game/helpers/play_cue_marks.h"
#include "game/helpers/play_people.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "narration/phrases/phrase_draw.h"
#include "store/basics/random.h"

namespace zephra::engine {

namespace {

bool QuickTagUpPossible(int draw) {
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  // One draw in fifteen, and not in the last scheduled inning or later. A lone runner on first
  // does not open the chance, though he may follow once it is open.
  return draw == 1 && c.Outs < 3 && c.Inning < c.ScheduledInnings && IsVeryDeep(g.Play.HitDepthDetail) &&
         (c.RunnerOnBase[2] != 0 || c.RunnerOnBase[3] != 0);
}

// The runner's chance to beat the throw, 100 or more to go. The catching
// outfielder's arm is added, as the scorers' formula has it.
double TagUpScore(int base) {
  const game::CurrentPlay& play = game::Game().Play;
  // The start is 81 to 110. From third, with speed 6 and arm 6 both adding 0, a draw of 20 or more
  // reaches 100, so 11 draws in 30 send him.
  double score = store::RandomInt(30) + 80;
  // From first or second the start falls to 77 at most, and catches by position 8 or 7 cut it by
  // one or two further random factors.
  if (base < 3) {
    score *= 0.7;
    if (play.FielderPosition <= 8) score *= store::NextRandom();
    if (play.FielderPosition <= 7) score *= store::NextRandom();
  }
  if (play.FlyDescribedFlag == 1 || play.WallPhraseFlag == 1 || play.TrackPhraseFlag == 1) score += 20;
  score += game::RunnerSpeed(base) * 4 - 24;
  const store::PlayerRecord* fielder = game::FielderAt(play.FielderPosition);
  score += (fielder != nullptr ? fielder->OutfieldArm : 0) * 4 - 24;
  return score;
}

// Moves the runner up one base and tells it; false when his run ended the game.
bool TagUp(int base) {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  play.TagUpAdvanceFlag = true;
  play.Advance.AutoTagUpDone = true;
  play.RunnerNameText = game::RunnerName(base);
  const game::PlayerNameText name = play.RunnerNameText.View();
  AdvanceRunnerFrom(base);
  // Indexed by base, so entry 0 only fills the place before first.
  constexpr int kGoesPhrase[] = {0, 398, 399, 400};
  NoteRunnerMove(static_cast<char>('0' + base), base == 3 ? 'H' : static_cast<char>('1' + base));
  game::AddPlayLine({name.View(), " ", narration::Phrase(kGoesPhrase[base])});
  const int line = game::CurrentPlayLine();
  game::SetPathPoint(line, base, base + 1);
  game::SetMarkerCode(line, game::marker::kStandard);
  if (base < 3) return true;
  if (!play.SacrificeFlyCredited) g.Scoring.PlayDescription += ", sacrifice";
  g.Counts.CurrentRunnerBase = 4;
  ScoreRunner();
  // Read straight after the run, so a run that ends the game skips the sacrifice credit.
  if (g.GameOver) return false;
  CreditSacrificeFlyOnce();
  return true;
}

}  // namespace

bool QuickTagUp() {
  const game::GameCounts& c = game::Game().Counts;
  if (!QuickTagUpPossible(store::RandomInt(15))) return true;
  for (int base = 3; base >= 1; --base) {
    // The bases are read anew on each turn, so a runner is held while the place ahead is taken.
    // For third that place is index 4.
    if (c.RunnerOnBase[base] == 0 || c.RunnerOnBase[base + 1] != 0) continue;
    if (TagUpScore(base) >= 100 && !TagUp(base)) return false;
  }
  return true;
}

}  // namespace zephra::engine
