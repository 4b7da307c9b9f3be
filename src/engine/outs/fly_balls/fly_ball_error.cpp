/*
 * Plays out a fly ball that the fielder drops, from the error to the last runner's new base.
 * ResolveFlyBallError writes the notation, the error code and the narration first, then either
 * hands over to the hand-entered version or lets PlayDroppedFly draw the result. There the lead
 * runner moves first and the batter last, so a base is vacated before the next man needs it. All
 * of this works on the shared game state, and a run that ends the game stops the play on the spot.
 */
#include <string_view>

#include "engine/credits/at_bat_credits.h"
#include "engine/credits/fielding_credits.h"
#include "engine/credits/sacrifice_credits.h"
#include "engine/frame/play_runners.h"
#include "engine/frame/scorebook_notation.h"
#include "engine/outs/fly_balls/fly_out_steps.h"
#include "engine/outs/out_resolvers.h"
#include "game/helpers/crowd_reactions.h"
#include "game/helpers/game_flags.h"
#include "game/helpers/play_cue_marks.h"
#include "game/helpers/play_people.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "store/league/league_tables.h"
#include "store/basics/numbers.h"
#include "store/basics/random.h"

namespace zephra::engine {

namespace {

int R(int n) { return store::RandomInt(n); }

constexpr int kSafeCall = 40;

bool StartedOn(game::BaseState before, int base) { return game::Occupied(before, base); }

bool EnteredByHand() {
  return game::PlayEnteredInFull();
}

// The runner's line, its path to the base he reached and the standard
// animation.
void TellRunner(int from, std::string_view name, std::string_view text, int reached) {
  game::AddPlayLine({name, text});
  const int line = game::CurrentPlayLine();
  game::SetPathPoint(line, from, reached);
  game::MarkStandardPlay(line);
}

// One base for every runner, two with two out. Returns false when a run
// ended the game.
bool MoveRunners(int bases) {
  const game::GameCounts& c = game::Game().Counts;
  if (c.RunnerOnBase[3] != 0) {
    TellRunner(3, game::RunnerName(3), " scores", 4);
    NoteRunnerMove('3', 'H');
    if (ScoreAndKeepRunnerFrom(3)) return false;
    // The caller passes one base just when there are fewer than two outs, so the two tests agree.
    // With two out a run from third brings no sacrifice fly.
    if (bases == 1 && c.Outs <= 1) {
      game::Game().Counts.CurrentRunnerBase = 4;
      CreditSacrificeFly();
    }
  }
  if (c.RunnerOnBase[2] != 0) {
    if (bases == 2) {
      // The path is spread over two lines: 2 to 3 goes on the line already there, 2 to 4 on the
      // new one. The index must be taken before TellRunner adds its line.
      const int before = game::CurrentPlayLine();
      TellRunner(2, game::RunnerName(2), " scores", 4);
      game::SetPathPoint(before, 2, 3);
      NoteRunnerMove('2', 'H');
      if (ScoreAndKeepRunnerFrom(2)) return false;
    } else {
      TellRunner(2, game::RunnerName(2), " to third", 3);
      NoteRunnerMove('2', '3');
      AdvanceRunnerFrom(2);
    }
  }
  if (c.RunnerOnBase[1] != 0) {
    TellRunner(1, game::RunnerName(1), bases == 2 ? " to third" : " to 2nd", 1 + bases);
    NoteRunnerMove('1', static_cast<char>('1' + bases));
    // One call per base, so two bases are a step from 1 and then a step from 2. The runner from
    // second has already gone by now.
    for (int at = 1; at <= bases; ++at) AdvanceRunnerFrom(at);
  }
  return true;
}

}  // namespace

// PlayDroppedFly calls this before the batter takes first, or he would be given the runners' bases
// too. Slots above 3 gain only if they already hold misplay bases.
void AddFlyErrorBases(int bases) {
  game::GameCounts& c = game::Game().Counts;
  for (int position = 1; position <= game::kLastRunnerPosition; ++position) {
    if (c.RunnerOnBase[position] == 0) continue;
    if (position > 3 && c.RunnerMisplayBases[position] <= 0) continue;
    c.RunnerMisplayBases[position] += bases;
  }
}

namespace {

// How far the batter gets: as far as the runners with first base taken,
// further with first open, now and then to third with the bases empty.
int BatterBases(game::BaseState before) {
  const game::GameState& g = game::Game();
  int bases = g.Counts.Outs == 2 ? 2 : 1;
  const int speed = game::BatterSpeed();
  const bool empty = before == game::BaseState::Empty;
  // A runner from first ends one base ahead of the batter, so with first taken the default of 1 or
  // 2 has to hold. Only with first open may the batter outdo it.
  if (!StartedOn(before, 1)) {
    if (speed >= R(7)) bases = 2;
    if (game::IsLong(g.Play.HitDepthDetail)) bases = 2;
    if (R(3) == 1) bases = 2;
    if (R(2) == 1 && empty) bases = 2;
  }
  // Both tries for third draw their numbers even when runners are on, so the random sequence
  // advances alike either way. With tenth at 1 and third at 2 the batter needs a speed of 9.
  const int tenth = R(10);
  const int third = R(3);
  if (empty && tenth == 1 && speed >= third + 7) bases = 3;
  const int thirtieth = R(30);
  const int third2 = R(3);
  if (empty && thirtieth == 1 && speed >= third2 + 7) bases = 3;
  return bases;
}

// Continues the sentence DescribeFlyLocation began, so that must have run first. With runners on,
// the batter's name is repeated before "safe".
void DescribeBatterSafe(game::BaseState before, std::string_view at) {
  game::GameState& g = game::Game();
  game::FixedLine<120>& d = g.Scoring.PlayDescription;
  d += ", ";
  if (before != game::BaseState::Empty) {
    d += g.Play.PlayBatterName.View();
    d += " ";
  }
  d += "safe at ";
  d += at;
  d += " on an error";
}

// The batter reaches with no pitcher answerable for his run; the bases
// beyond first he owes to the error go with him.
void BatterReaches(int bases, game::BaseState before) {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  game::CurrentPlay& play = g.Play;
  const std::string_view name = game::BatterName();
  BatterReachesFirst();
  // Both slots are set while the batter stands on first, before the advances move him on. For
  // three bases he gets 2 misplay bases, then advances from 1 and from 2.
  c.RunnerResponsiblePitcher[1] = 0;
  c.RunnerMisplayBases[1] = bases - 1;
  for (int at = 1; at < bases; ++at) AdvanceRunnerFrom(at);
  if (bases == 1) {
    game::AddPlayLine({name, " is safe at first"});
    NoteRunnerMove('B', '1');
    DescribeBatterSafe(before, "1st");
    return;
  }
  if (bases == 2) {
    game::AddPlayLine({name, " is safe at 2nd"});
    NoteRunnerMove('B', '2');
    DescribeBatterSafe(before, "2nd");
    const int line = game::CurrentPlayLine();
    game::SetBallEnd(line, 2);
    constexpr int kRightSide[] = {9, 89, 90};
    game::SetThrowTarget(line, game::OneOf(play.HitLocation, kRightSide) ? 6 : 4, 2);
    game::SetMarkerCode(line, game::marker::kThrowToFirst + 1);
    return;
  }
  game::AddPlayLine({name, " is rounding second"});
  game::SetBallEnd(game::CurrentPlayLine(), 2);
  game::SetMarkerCode(game::CurrentPlayLine(), game::marker::kStandard);
  game::AddPlayLine({"he's heading for third"});
  game::AddPlayLine({"safe!"});
  const int line = game::CurrentPlayLine();
  game::SetBallEnd(line, 3);
  game::SetThrowTarget(line, 5, 3);
  game::SetMarkerCode(line, game::marker::kThrowToFirst + 2);
  game::SetCrowdReactionByTeam();
  game::SetExtraSound(line, kSafeCall);
  NoteRunnerMove('B', '3');
  DescribeBatterSafe(before, "3rd");
}

void PlayDroppedFly() {
  game::GameState& g = game::Game();
  // Kept because MoveRunners changes the bases, while the batter's advance and his description
  // depend on how they stood before the play.
  const game::BaseState before = g.Counts.BaseSituation;
  CreditError(g.Play.FielderPosition);
  CreditAtBat();
  const int bases = g.Counts.Outs == 2 ? 2 : 1;
  // When a run ends the game the batter is not placed and the bases are not settled, but the error
  // and the at-bat are already on record.
  if (!MoveRunners(bases)) return;
  AddFlyErrorBases(bases);
  BatterReaches(BatterBases(before), before);
  SettleBases();
}

}  // namespace

void ResolveFlyBallError() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  game::GameCounts& c = g.Counts;
  const int position = play.FielderPosition;
  if (position > 0 && game::FieldingValue(position) <= R(9)) {
    play.BallHangTime = static_cast<int>(store::RoundHalfEven(play.BallHangTime * store::NextRandom()));
  }
  NoteFlyBall("E");
  const char code[] = {'E', static_cast<char>('0' + position)};
  g.Step.ErrorCodeText = std::string_view(code, sizeof code);
  if (play.HitDepthDetail != game::BallDepth::Short && c.Outs <= 1) g.Scoring.RbiOnErrorFlag = true;
  DescribeFlyBallError();
  DescribeFlyLocation(true);
  // Outs stays as it is. OutsAfterPlay alone counts the out a catch would have made, where
  // ResolveFlyOut raises both.
  ++c.OutsAfterPlay;
  if (EnteredByHand()) {
    ResolveEnteredFlyBallError();
    return;
  }
  PlayDroppedFly();
}

}  // namespace zephra::engine
