#include "engine/frame/play_cues.h"
#include "engine/frame/play_people.h"
#include "engine/frame/play_runners.h"
#include "engine/frame/scorebook_notation.h"
#include "engine/game/play_lines.h"
#include "engine/hits/hit_context.h"
#include "engine/hits/runner_caught_off.h"
#include "engine/hits/single_aftermath.h"
#include "engine/hits/single_steps.h"
#include "engine/outcome/matchup_players.h"
#include "engine/outcome/pitcher_struggling.h"
#include "engine/state.h"
#include "gamescreen/crowd_reactions.h"
#include "narration/phrase_builders.h"
#include "store/random.h"

namespace zephra::engine {

namespace {

bool BatterOnFirst() {
  const GameCounts& c = Game().Counts;
  return c.RunnerOnBase[1] != 0 && c.RunnerOnBase[1] == c.CurrentBatter;
}

// Returns false when the run ended the game.
bool ScoreOffTheWall() {
  GameState& g = Game();
  const GameCounts& c = g.Counts;
  if (g.Play.BattedBallType != BattedBall::OffWall || c.RunnerOnBase[3] == 0) return true;
  if (!(OneIn(2) || c.Outs == 2)) return true;
  ReplacePlayLine({RunnerName(3), " ", Phrase(400)});
  g.Play.Cues.PlayRunScoredFlags[CurrentPlayLine()] = 1;
  NoteRunnerMove('3', 'H');
  return !ScoreRunnerFrom(3);
}

void LookAtSecond() {
  const GameState& g = Game();
  const CurrentPlay& play = g.Play;
  const BattedBall kind = play.BattedBallType;
  if (kind == BattedBall::Pop || kind == BattedBall::OffWall || kind == BattedBall::GrounderThrowRare ||
      kind == BattedBall::HighHop || play.Continuation != ContinuationCode::None || play.Single.ThrowBackInTold) {
    return;
  }
  if (OneIn(10) && play.HitLocation > 10 && g.Counts.RunnerOnBase[2] == 0 &&
      BatterSpeed() >= store::RandomInt(5) + 5) {
    narration::DescribeLookAtSecond();
  }
}

// One single in 10000 the batter rounds first too far and is tagged out.
bool CaughtRoundingFirst() {
  GameState& g = Game();
  CurrentPlay& play = g.Play;
  const GameCounts& c = g.Counts;
  const BattedBall kind = play.BattedBallType;
  if (c.BaseSituation != BaseState::First || !OneIn(10000) || c.Outs >= 3) return false;
  if (kind == BattedBall::OffWall || kind == BattedBall::Pop || kind == BattedBall::HighHop) return false;
  play.Single.ThrowInDescribed = true;
  play.FielderPosition = 3;
  const int relay = play.RelayPosition;
  RecordOutOnBase(1, 3, relay != 3 ? relay : 0);
  NoteUnassistedOut(3);
  AddPlayLine({"but ", FielderName(3), " just tagged ", BatterName()});
  AddPlayLine({"and he's out!"});
  if (!g.PlayWithoutScreen) gamescreen::SetCrowdReaction();
  if (relay != 3 && relay != 0) AddPlayLine({"heads up throw by ", FielderName(relay), "!"});
  return true;
}

void MaybePitcherStruggling() {
  const GameState& g = Game();
  const GameCounts& c = g.Counts;
  if (g.Play.BattedBallType != BattedBall::Liner || c.Outs >= 3) return;
  const store::PlayerRecord* pitcher = PlayerAt(c.FieldingSide, c.CurrentPitcher);
  if (pitcher != nullptr && pitcher->Pitching[3].ER >= 3) CheckPitcherStruggling();
}

}  // namespace

void CloseSingle() {
  GameState& g = Game();
  CurrentPlay& play = g.Play;
  if (!ScoreOffTheWall()) return;
  DescribeSingleAftermath();
  if (play.Single.RelayThrowPosition == 0 && !play.OutfieldErrorFlag && BatterOnFirst()) DescribeThrowBackIn();
  const BattedBall kind = play.BattedBallType;
  const bool plainKind = kind == BattedBall::Liner || kind == BattedBall::Grounder || kind == BattedBall::Bloop;
  if (plainKind && play.Single.RelayThrowPosition > 0 && !play.Single.RunnersExtraBase && !play.OutfieldErrorFlag &&
      play.Continuation == ContinuationCode::None && BatterOnFirst()) {
    ResolveRunnerCaughtOff();
    if (play.Single.RunnerMishapEnded) return;
  }
  LookAtSecond();
  NoteCycle();
  SettleBases();
  if (!CaughtRoundingFirst()) MaybePitcherStruggling();
}

}  // namespace zephra::engine
