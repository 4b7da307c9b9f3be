/*
 * Puts the batter on a base and makes the umpire's calls; each call adds its line first, because
 * the sound goes on the current line.
 */
#include "engine/hits/odd/odd_plays.h"
#include "game/helpers/crowd_reactions.h"
#include "game/helpers/play_cue_marks.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"

namespace zephra::engine {

namespace {

constexpr int kSafeCall = 40;
constexpr int kOutCall = 50;

}  // namespace

void PutBatterOn(int base) {
  game::GameCounts& c = game::Game().Counts;
  // All four records of the base are written together, so none keeps a value from an earlier
  // runner.
  c.RunnerOnBase[base] = c.CurrentBatter;
  c.RunnerResponsiblePitcher[base] = c.CurrentPitcher;
  c.RunnerChargedPitcher[base] = static_cast<std::uint8_t>(c.CurrentPitcher);
  c.RunnerMisplayBases[base] = 0;
}

void CallOut(std::string_view text) {
  game::AddPlayLine({text});
  game::SetCrowdReaction();
  game::SetExtraSound(game::CurrentPlayLine(), kOutCall);
}

void CallSafe() {
  game::AddPlayLine({"safe!"});
  game::SetCrowdReactionByTeam();
  game::SetExtraSound(game::CurrentPlayLine(), kSafeCall);
}

}  // namespace zephra::engine
