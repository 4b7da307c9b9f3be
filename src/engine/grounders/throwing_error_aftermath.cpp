#include "engine/grounders/throwing_error_aftermath.h"

#include <string_view>

#include "engine/credits/fielding_credits.h"
#include "engine/frame/play_runners.h"
#include "engine/frame/scorebook_notation.h"
#include "engine/grounders/field_positions.h"
#include "engine/grounders/grounder_steps.h"
#include "engine/outs/throws/throw_errors.h"
#include "game/helpers/play_cue_marks.h"
#include "game/helpers/play_people.h"
#include "game/parts/lines/play_lines.h"
#include "game/parts/box_score/scoresheet.h"
#include "game/state.h"
#include "store/basics/random.h"

namespace zephra::engine {

namespace {

constexpr int kHome = 4;

bool Bunt() { return game::Game().Play.Calls.BuntOn; }

// An infield drawn in or shaded concedes nothing to the runner on third.
bool InfieldPlaysUp() {
  const game::InfieldAlignment a = game::Game().Play.Calls.Infield;
  return a != game::InfieldAlignment::Normal && a != game::InfieldAlignment::Halfway;
}

// The bases the batter takes on the bad throw: 1, or 2 on a wild one.
int BasesForBatter() {
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  int bases = store::RandomInt(3) == 1 ? 2 : 1;
  if (g.Play.FielderPosition == kCatcher) bases = 2;
  if (c.RunnerOnBase[1] != 0 || c.RunnerOnBase[2] != 0) bases = 1;
  if (c.RunnerOnBase[3] == 0 && c.RunnerOnBase[1] == 0 && c.RunnerOnBase[2] == 0) {
    const int x = store::RandomInt(2);
    const int y = store::RandomInt(7);
    const int z = store::RandomInt(2);
    if (x == 1 && (z == 1 || game::BatterSpeed() >= y)) bases = 2;
  }
  return bases;
}

// On a force or double-play try the batter taking first would have been
// safe anyway.
void SettleTheTry() {
  game::GameState& g = game::Game();
  game::ThrowPlay& t = g.Play.Throw;
  game::GroundBallPlay& gb = g.Play.GroundBall;
  if (t.DoublePlayTried) {
    gb.BatterReachedByChoice = t.ErrorBaseCount == 1;
    if (t.ErrorBaseCount == 1) t.SafeOnBadThrowFlag = false;
  }
  if (g.Counts.RunnerOnBase[3] != 0 || t.ErrorBaseCount == 2) t.ErrorGainedBase = 1;
  if (g.Counts.Outs < 2 && t.SafeOnBadThrowFlag) t.ErrorBaseCount = 1;
}

// The runners already on gain the batter's bases on the error, for the
// earned runs.
void AddErrorBases() {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  if (g.Play.GroundBall.BatterReachedByChoice) return;
  for (int position = 1; position <= game::kLastRunnerPosition; ++position) {
    if (c.RunnerOnBase[position] == 0 || c.RunnerResponsiblePitcher[position] <= 0) continue;
    const bool gains = position <= 2   ? !Bunt()
                       : position == 3 ? InfieldPlaysUp()
                                       : c.RunnerMisplayBases[position] > 0;
    if (gains) c.RunnerMisplayBases[position] += g.Play.Throw.ErrorBaseCount;
  }
}

// The error charged; when the receiver was only pulled off the bag on a
// double-play try it is taken back, leaving the counts and the cell as
// they were. Only an error the charge made is taken back.
void ChargeOrTakeBack() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const game::ThrowPlay& t = g.Play.Throw;
  game::ScoresheetCell* cell = game::CurrentBatterCell();
  const game::ScoresheetCell before = cell != nullptr ? *cell : game::ScoresheetCell();
  const int errors = c.TeamErrors[c.FieldingSide];
  ChargeThrowingError();
  const bool pulledOff = t.SafeOnBadThrowFlag && (t.DoublePlayTried || (g.Scoring.DoublePlayRecorded &&
                                                                        g.Play.GroundBall.BatterReachedByChoice));
  if (!pulledOff || c.TeamErrors[c.FieldingSide] <= errors) return;
  TakeBackError(t.ErrorTestPosition);
  if (cell != nullptr) *cell = before;
}

// The runner on third scores on the error; on a wild throw's extra base
// even when held. False when his run ended the game.
bool ScoreRunnerOnThird(bool extraBase) {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  game::CurrentPlay& play = g.Play;
  if (play.Throw.RunnerGoesOnGrounder == std::string_view("N")) c.RunnerResponsiblePitcher[3] = 0;
  if ((extraBase || InfieldPlaysUp()) && c.RunnerResponsiblePitcher[3] > 0) ++c.RunnerMisplayBases[3];
  if (c.RunnerOnBase[3] == g.Scoring.RunnerPlayerSlots[2]) c.RunnerResponsiblePitcher[3] = 0;
  const std::string_view name = game::RunnerName(3);
  play.RunnerNameText = name;
  if (!extraBase && game::PlayLineText(game::CurrentPlayLine()).starts_with(name)) {
    game::ReplacePlayLine({name, " scores"});
  } else {
    game::AddPlayLine({name, " scores"});
  }
  if (Bunt() && !g.Scoring.DoublePlayRecorded) g.Scoring.SacrificePending = true;
  const int line = game::CurrentPlayLine();
  game::SetPathPoint(line, 3, kHome);
  MarkNoThrow(line);
  NoteRunnerMove('3', 'H');
  return !ScoreRunnerFrom(3);
}

// A runner moving up on the error gains the base on it, for the earned runs.
void MoveUpOnError(int base) {
  game::GameCounts& c = game::Game().Counts;
  if (c.RunnerResponsiblePitcher[base] > 0 && !Bunt()) ++c.RunnerMisplayBases[base];
  AdvanceRunnerFrom(base);
}

void PutBatterOnFirst() {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  c.RunnerOnBase[1] = c.CurrentBatter;
  c.RunnerChargedPitcher[1] = static_cast<std::uint8_t>(c.CurrentPitcher);
  c.RunnerResponsiblePitcher[1] = c.CurrentPitcher;
  g.Scoring.DoublePlayRecorded = false;
  game::ThrowPlay& t = g.Play.Throw;
  game::GroundBallPlay& gb = g.Play.GroundBall;
  if (t.ErrorBaseCount == 1 && t.DoublePlayTried) --c.OutsAfterPlay;
  if (t.DoublePlayTried) gb.UnearnedRunnerBase = 2;
  if (!gb.BatterReachedByChoice) c.RunnerResponsiblePitcher[gb.UnearnedRunnerBase] = 0;
  if (t.SafeOnBadThrowFlag) t.ErrorBaseCount = 1;
}

std::string_view WhereTheBallWent() {
  const bool high = game::Game().Play.Throw.Quality == game::ThrowArrival::High;
  const int k = store::RandomInt(10);
  if (Bunt()) return "and it's out of play";
  if (!high) return k <= 5 ? "and it's out of play" : "and it's into the dugout";
  if (k <= 2) return "and it's out of play";
  if (k == 3) return "and it's into the dugout";
  if (k == 4) return "and it's down the first base line";
  return k == 5 ? "and it's in the seats" : "and it's in the stands";
}

// The wild throw gives everybody one more base. False when a run ended
// the game.
bool EveryoneUpOneMore() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  NoteRunnerMove('B', '2');
  if (!g.Play.Throw.LeftBagFlag) game::AddPlayLine({WhereTheBallWent()});
  if (c.RunnerOnBase[3] != 0 && !ScoreRunnerOnThird(true)) return false;
  if (c.RunnerOnBase[2] != 0) MoveUpOnError(2);
  AdvanceRunnerFrom(1);
  return true;
}

void TellWhereTheyStand() {
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  constexpr std::string_view kWords[] = {"", "", "second", "third"};
  for (int base = 3; base >= 2; --base) {
    if (c.RunnerOnBase[base] == 0 || c.RunnerOnBase[base] == g.Scoring.RunnerPlayerSlots[base]) continue;
    const std::string_view word = kWords[base];
    if (game::PlayLineText(game::CurrentPlayLine()).ends_with(word)) continue;
    const std::string_view name = game::RunnerName(base);
    if (store::RandomInt(10) <= 2) {
      game::AddPlayLine({name, " to ", word});
    } else {
      game::AddPlayLine({name, " ends up at ", word});
    }
  }
  if (c.RunnerOnBase[1] != 0) game::AddPlayLine({game::RunnerName(1), " is safe at first"});
}

}  // namespace

bool PutBatterOnAfterThrowingError() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  game::ThrowPlay& t = g.Play.Throw;
  // A throw after the third out changes nothing on the bases.
  if (c.Outs >= 3) {
    ChargeThrowingError();
    return true;
  }
  t.ErrorBaseCount = BasesForBatter();
  SettleTheTry();
  AddErrorBases();
  ChargeOrTakeBack();
  const bool goes = t.RunnerGoesOnGrounder == std::string_view("Y");
  if (!g.Play.GroundBall.AroundTheHornFlag && c.RunnerOnBase[3] != 0 && (goes || !t.SafeOnBadThrowFlag) &&
      !ScoreRunnerOnThird(false)) {
    return false;
  }
  if (c.RunnerOnBase[3] == 0 && c.RunnerOnBase[2] != 0 && (c.Outs == 2 || !t.SafeOnBadThrowFlag)) MoveUpOnError(2);
  if (c.RunnerOnBase[2] == 0 && c.RunnerOnBase[1] != 0 && c.RunnerOnBase[1] != c.CurrentBatter) MoveUpOnError(1);
  PutBatterOnFirst();
  if (t.ErrorBaseCount == 2 && !EveryoneUpOneMore()) return false;
  TellWhereTheyStand();
  return true;
}

}  // namespace zephra::engine
