/*
 * Decides by random draws whether the current play hurts someone, and lets players who are playing
 * hurt recover at the third out. CheckInjuriesOnPlay first asks whether the game situation permits
 * a check, then may try one general candidate, the pitcher before a fielder or the batter, and
 * unless it returns early it goes on to RunInjuryEventChecks. The candidate is handed over through
 * fields of Game().Play. InjuryThisStep, set there on an injury, keeps the event checks that
 * follow from firing in the same step.
 */
#include "engine/step/injuries/in_game_injuries.h"

#include <algorithm>
#include <array>

#include "engine/injuries/in_game_injury.h"
#include "engine/injuries/injured_player.h"
#include "engine/step/injuries/injury_event_checks.h"
#include "engine/step/injuries/injury_step_rules.h"
#include "game/helpers/play_people.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "store/basics/random.h"
#include "store/state/sides.h"

namespace zephra::engine {

namespace {

using store::RandomInt;

constexpr int kPitcher = 1;
constexpr int kDesignatedHitter = 10;

template <std::size_t N>
bool ResultIn(const std::array<game::ResultCode, N>& codes) {
  return std::ranges::find(codes, game::Game().Play.Result) != codes.end();
}

bool PitchByPitch() { return game::Game().PitchByPitchMode == 1; }
bool InternetGame() { return game::Game().LocalInternetSide > 0; }

// In the first inning nothing is checked while there are no outs. A playoff game passes only on a
// draw of 9 or 10, 2 times in 10.
bool ChecksRun() {
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  constexpr std::array<game::ResultCode, 3> kPitches = {game::ResultCode::Ball, game::ResultCode::Strike, game::ResultCode::Foul};
  if (PitchByPitch() && ResultIn(kPitches)) return false;
  if (g.Manual.ManualEntryOn || (c.Inning == 1 && c.Outs == 0)) return false;
  if (g.Lists.GameInjuryCount >= 3) return false;
  return !g.PlayoffGame || RandomInt(10) > 8;
}

// Most plays end the phase before the general check, more so late in the
// game.
bool PhaseEndsEarly() {
  const int inning = game::Game().Counts.Inning;
  if (RandomInt(10) <= 4) return true;
  // The threshold lies between 4 and 9. In the sixth inning three of its six values (4, 5, 6) are
  // met, and the 3 in 10 draw then makes 15 in 100. Before the fourth inning this line can't end
  // the phase.
  if (inning >= RandomInt(6) + 3 && RandomInt(10) <= 3) return true;
  // Here the threshold is 7 to 9, so this extra chance starts in the seventh inning and reaches
  // its full 3 in 10 from the ninth.
  return inning >= RandomInt(3) + 6 && RandomInt(10) <= 3;
}

bool GeneralCheckSkipped() {
  const game::GameState& g = game::Game();
  // The month must reach 9 or 10, by draw: month 9 skips 1 time in 10, month 10 skips 1 time in 5,
  // and earlier months don't skip here.
  if (RandomInt(5) == 1 && g.CurrentMonth >= RandomInt(2) + 8) return true;
  if (g.PlayoffGame && RandomInt(10) <= 8) return true;
  // A playoff game with an internet side skips the general check whatever the draw above gave.
  return g.PlayoffGame && InternetGame();
}

bool LineupIncomplete() {
  const game::GameCounts& c = game::Game().Counts;
  for (int side = 1; side <= 2; ++side) {
    // The same counter serves as batting spot and, for Fielders, as field position, since both run
    // from 1 to 9. A lineup position of 10, the designated hitter, counts as filled.
    for (int spot = 1; spot <= 9; ++spot) {
      const int position = c.BattingOrderPosition(side, spot);
      if (c.BattingOrder(side, spot) == 0 || position == 0 || position > kDesignatedHitter) return true;
      if (c.Fielders(side, spot) == 0) return true;
    }
  }
  return false;
}

bool GeneralCheckAllowed() {
  constexpr std::array<game::ResultCode, 20> kNoInjury = {
      game::ResultCode::Ball,     game::ResultCode::Strike,         game::ResultCode::Foul,      game::ResultCode::HomeRun,
      game::ResultCode::Walk,     game::ResultCode::WildPitch,      game::ResultCode::Balk,      game::ResultCode::PassedBall,
      game::ResultCode::Steal,    game::ResultCode::Pickoff,        game::ResultCode::IntentionalWalk, game::ResultCode::Time,
      game::ResultCode::Pitchout, game::ResultCode::MiscDelay,      game::ResultCode::Hidden,    game::ResultCode::HiddenFailed,
      game::ResultCode::RainDelay, game::ResultCode::CatcherPickoff, game::ResultCode::RainedOut, game::ResultCode::CatcherDinged};
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  return MultiGameInjuries() && c.Inning > 1 && c.Inning < 9 && c.Outs < 3 &&
         g.Play.Continuation == game::ContinuationCode::None && !g.Records.HitBatsmanFlag && !ResultIn(kNoInjury);
}

// The candidate goes to the injury check; an injury uses up the step's check.
void CheckCandidate(int side, int slot, int position, std::string_view kind) {
  game::GameState& g = game::Game();
  g.Play.InjuryCandidateSide = side;
  g.Play.InjuryCandidateSlot = slot;
  g.Play.InjuryPosition = position;
  g.Play.InjuryKind = kind;
  // CheckInGameInjury takes no arguments, so the candidate fields above have to be filled before
  // the call.
  if (!CheckInGameInjury()) return;
  g.Play.InjuryThisStep = true;
  g.Step.InjuryOccurredFlag = true;
}

// True means that the pitcher was put to the injury check, not that he was hurt; GeneralCheck then
// stops without trying a fielder or the batter. He needs more than two relievers behind him and at
// most six pitchers used by his side.
bool PitcherCheck() {
  game::GameState& g = game::Game();
  const int side = g.Counts.FieldingSide;
  const int pitcher = g.Counts.Fielders(side, kPitcher);
  if (RandomInt(2) != 1 || InjuryExempt(side, pitcher) || RelieversLeft(side) <= 2 || g.PitchersUsedCount[side] > 6 ||
      !InjuryEligible(side, pitcher)) {
    return false;
  }
  g.Records.ForcedPitchingChange = 1;
  CheckCandidate(side, pitcher, kPitcher, "Pitching");
  return true;
}

// The fielder of the play: after a collision on a single, the one who
// played the ball; a diver when the dive was told.
void FielderCheck() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  const int side = g.Counts.FieldingSide;
  const int p = play.FielderPosition;
  // Leaves out plays without a fielder position, and the pitcher, who has his own check.
  if (p < 2) return;
  int position = p;
  if (play.Result == game::ResultCode::Single && play.CollisionFlag) {
    position = play.HandlingFielderPosition;
    // Written back to the play, so the event checks run later in the step see the same fielder.
    play.FielderPosition = position;
  }
  const int slot = play.HitPhraseFlag == 1 && play.DivingFielderSlot != 0 ? play.DivingFielderSlot : game::FielderSlot(position);
  if (slot == 0 || BenchCountAt(p) <= 1 || !InjuryEligible(side, slot) || InjuryExempt(side, slot)) return;
  // Each later test overrides the one before: a collision that is also a wall crash is recorded as
  // "Wall Crash".
  std::string_view kind = "Fielding";
  if (play.CollisionFlag) kind = "Collision";
  if (play.HitPhraseFlag == 1) kind = "Dive";
  if (play.WallCatchChance == 1) kind = "Wall Crash";
  CheckCandidate(side, slot, position, kind);
}

// Unlike the batter's event check, this one accepts a designated hitter, except in an internet
// game.
void BatterCheck() {
  game::GameState& g = game::Game();
  const int side = g.Counts.BattingSide;
  const int batter = g.Counts.CurrentBatter;
  const int position = BatterLineupPosition();
  if (RandomInt(2) != 1 || (InternetGame() && position == kDesignatedHitter)) return;
  if (InjuryExempt(side, batter) || !InjuryEligible(side, batter) || RelieversLeft(side) <= 2) return;
  if (position < 1 || position > kDesignatedHitter) return;
  CheckCandidate(side, batter, position, "Batting");
  g.Lineup.PinchRunnerSpot = g.Counts.BattingSpot[side];
}

void GeneralCheck() {
  if (!GeneralCheckAllowed() || PitcherCheck()) return;
  const game::CurrentPlay& play = game::Game().Play;
  // A collision is enough by itself; a dive phrase needs a 1 in 5 draw and any other fielder past
  // the pitcher 1 in 50. If FielderCheck then turns its man down, the batter isn't tried instead.
  const bool fielderAtRisk =
      play.CollisionFlag || (play.HitPhraseFlag == 1 && RandomInt(5) == 1) || (play.FielderPosition > 1 && RandomInt(50) == 1);
  if (fielderAtRisk) {
    FielderCheck();
  } else {
    BatterCheck();
  }
}

}  // namespace

void CheckInjuriesOnPlay() {
  if (!ChecksRun()) return;
  if (RandomInt(10) > 4) {
    // Six steps in ten come in here, and a return at this point drops the event checks too. The
    // other four go straight to them.
    if (PhaseEndsEarly() || !QuietPlay() || game::Game().Step.ContinuationPhaseRan) return;
    // Skipping the general check still leads to the event checks, while an incomplete lineup or a
    // result with no ball in play ends both.
    if (!GeneralCheckSkipped()) {
      constexpr std::array<game::ResultCode, 9> kNotInPlay = {
          game::ResultCode::Ball,  game::ResultCode::Strike, game::ResultCode::Foul,       game::ResultCode::Steal,         game::ResultCode::Pickoff,
          game::ResultCode::WildPitch, game::ResultCode::Balk, game::ResultCode::PassedBall, game::ResultCode::CatcherPickoff};
      if (LineupIncomplete() || ResultIn(kNotInPlay)) return;
      GeneralCheck();
    }
  }
  RunInjuryEventChecks();
}

void RecoverHurtPlayers() {
  game::GameState& g = game::Game();
  if (g.Counts.Outs < 3 || g.Play.Continuation != game::ContinuationCode::None) return;
  for (int side = 1; side <= 2; ++side) {
    for (int position = 1; position <= kDesignatedHitter; ++position) {
      const int slot = g.Counts.Fielders(side, position);
      // The slot's range is tested first because it indexes PlayingHurt. Only players now standing
      // at a position, the designated hitter included, can recover.
      if (slot < 1 || slot > store::kRosterSlots || g.Players.PlayingHurt(side, slot) != 1) continue;
      if (RandomInt(4) != 1) continue;
      g.Players.PlayingHurt(side, slot) = 0;
      const store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
      game::AddPlayLine({game::TrimmedText(p.FirstName.Raw()), " ", game::TrimmedText(p.LastName.Raw()), " has recovered from injury"});
    }
  }
}

}  // namespace zephra::engine
