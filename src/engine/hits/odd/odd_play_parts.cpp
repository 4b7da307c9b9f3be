#include "engine/frame/play_cues.h"
#include "engine/game/play_lines.h"
#include "engine/hits/odd/odd_plays.h"
#include "engine/state.h"
#include "gamescreen/crowd_reactions.h"

namespace zephra::engine {

namespace {

constexpr int kSafeCall = 40;
constexpr int kOutCall = 50;

}  // namespace

void PutBatterOn(int base) {
  GameCounts& c = Game().Counts;
  c.RunnerOnBase[base] = c.CurrentBatter;
  c.RunnerResponsiblePitcher[base] = c.CurrentPitcher;
  c.RunnerChargedPitcher[base] = static_cast<std::uint8_t>(c.CurrentPitcher);
  c.RunnerMisplayBases[base] = 0;
}

void CallOut(std::string_view text) {
  AddPlayLine({text});
  gamescreen::SetCrowdReaction();
  SetExtraSound(CurrentPlayLine(), kOutCall);
}

void CallSafe() {
  AddPlayLine({"safe!"});
  gamescreen::SetCrowdReactionByTeam();
  SetExtraSound(CurrentPlayLine(), kSafeCall);
}

}  // namespace zephra::engine
