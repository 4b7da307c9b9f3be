/*
 * Finishes a single once its runners have moved. CloseSingle first scores a runner from third on a
 * ball off the wall, then tells the aftermath, may tell the throw back in or resolve a runner
 * caught off, settles the bases, and last tries a very rare out at first. The helpers pass nothing
 * to each other directly: they read and write the shared counts and current play, so each step
 * sees what the earlier ones left there. A run that ends the game, or a runner mishap that ends
 * the play, stops the sequence early.
 */
#include "engine/frame/play_runners.h"
#include "engine/frame/scorebook_notation.h"
#include "engine/hits/hit_context.h"
#include "engine/hits/runner_caught_off.h"
#include "engine/hits/single_aftermath.h"
#include "engine/hits/single_steps.h"
#include "engine/outcome/pitcher_struggling.h"
#include "game/helpers/crowd_reactions.h"
#include "game/helpers/matchup_players.h"
#include "game/helpers/play_cue_marks.h"
#include "game/helpers/play_people.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "narration/phrase_builders.h"
#include "narration/phrases/phrase_draw.h"
#include "store/basics/random.h"

namespace zephra::engine {

namespace {

bool BatterOnFirst() {
  const game::GameCounts& c = game::Game().Counts;
  // An empty base holds 0, so the first test keeps an empty first base from matching.
  return c.RunnerOnBase[1] != 0 && c.RunnerOnBase[1] == c.CurrentBatter;
}

// Returns false when the run ended the game.
bool ScoreOffTheWall() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  // True here only means the game goes on, so it is also the answer when there is no run to score.
  if (g.Play.BattedBallType != game::BattedBall::OffWall || c.RunnerOnBase[3] == 0) return true;
  // With two outs the runner always scores; with fewer it is an even draw.
  if (!(game::OneIn(2) || c.Outs == 2)) return true;
  game::ReplacePlayLine({game::RunnerName(3), " ", narration::Phrase(400)});
  g.Play.Cues.PlayRunScoredFlags[game::CurrentPlayLine()] = 1;
  NoteRunnerMove('3', 'H');
  return !ScoreRunnerFrom(3);
}

void LookAtSecond() {
  const game::GameState& g = game::Game();
  const game::CurrentPlay& play = g.Play;
  const game::BattedBall kind = play.BattedBallType;
  if (kind == game::BattedBall::Pop || kind == game::BattedBall::OffWall || kind == game::BattedBall::GrounderThrowRare ||
      kind == game::BattedBall::HighHop || play.Continuation != game::ContinuationCode::None || play.Single.ThrowBackInTold) {
    return;
  }
  // The bar runs from 6 to 10, so a batter rated 7 clears it on two draws of five and one rated 5
  // never does.
  if (game::OneIn(10) && play.HitLocation > 10 && g.Counts.RunnerOnBase[2] == 0 &&
      game::BatterSpeed() >= store::RandomInt(5) + 5) {
    narration::DescribeLookAtSecond();
  }
}

// One single in 10000 the batter rounds first too far and is tagged out.
bool CaughtRoundingFirst() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  const game::GameCounts& c = g.Counts;
  const game::BattedBall kind = play.BattedBallType;
  if (c.BaseSituation != game::BaseState::First || !game::OneIn(10000) || c.Outs >= 3) return false;
  if (kind == game::BattedBall::OffWall || kind == game::BattedBall::Pop || kind == game::BattedBall::HighHop) return false;
  play.Single.ThrowInDescribed = true;
  play.FielderPosition = 3;
  const int relay = play.RelayPosition;
  // When the first baseman is himself the relay man, 0 is passed instead, so position 3 is not
  // named twice for one out. The same case skips the heads up line below.
  RecordOutOnBase(1, 3, relay != 3 ? relay : 0);
  NoteUnassistedOut(3);
  game::AddPlayLine({"but ", game::FielderName(3), " just tagged ", game::BatterName()});
  game::AddPlayLine({"and he's out!"});
  if (!g.PlayWithoutScreen) game::SetCrowdReaction();
  if (relay != 3 && relay != 0) game::AddPlayLine({"heads up throw by ", game::FielderName(relay), "!"});
  return true;
}

void MaybePitcherStruggling() {
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  if (g.Play.BattedBallType != game::BattedBall::Liner || c.Outs >= 3) return;
  // PlayerAt's result is checked for null before its record is read.
  const store::PlayerRecord* pitcher = game::PlayerAt(c.FieldingSide, c.CurrentPitcher);
  if (pitcher != nullptr && pitcher->Pitching[3].ER >= 3) CheckPitcherStruggling();
}

}  // namespace

void CloseSingle() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  if (!ScoreOffTheWall()) return;
  DescribeSingleAftermath();
  if (play.Single.RelayThrowPosition == 0 && !play.OutfieldErrorFlag && BatterOnFirst()) DescribeThrowBackIn();
  const game::BattedBall kind = play.BattedBallType;
  const bool plainKind = kind == game::BattedBall::Liner || kind == game::BattedBall::Grounder || kind == game::BattedBall::Bloop;
  // This comes after the throw back in, where the relay man is chosen, and reads
  // RelayThrowPosition afresh.
  if (plainKind && play.Single.RelayThrowPosition > 0 && !play.Single.RunnersExtraBase && !play.OutfieldErrorFlag &&
      play.Continuation == game::ContinuationCode::None && BatterOnFirst()) {
    ResolveRunnerCaughtOff();
    if (play.Single.RunnerMishapEnded) return;
  }
  LookAtSecond();
  NoteCycle();
  // The bases are settled before CaughtRoundingFirst, which reads BaseSituation and the outs.
  SettleBases();
  if (!CaughtRoundingFirst()) MaybePitcherStruggling();
}

}  // namespace zephra::engine
