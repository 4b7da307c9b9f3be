#include <array>

#include "engine/frame/play_cues.h"
#include "engine/game/play_lines.h"
#include "engine/hits/odd/odd_plays.h"
#include "engine/state.h"
#include "gamescreen/crowd_reactions.h"

namespace zephra::engine {

namespace {

constexpr int kSafeCall = 40;
constexpr int kOutCall = 50;

struct LocationText {
  int Location;
  std::string_view Text;
};

constexpr std::array<LocationText, 15> kSingleLocations = {{
    {1, "up the middle"},
    {3, "over first"},
    {4, "over second"},
    {5, "over third"},
    {6, "over short"},
    {7, "to left"},
    {8, "to center"},
    {9, "to right"},
    {30, "down the first base line"},
    {43, "between first and second"},
    {50, "down the third base line"},
    {56, "between third and short"},
    {64, "up the middle"},
    {78, "to left center"},
    {89, "to right center"},
}};

}  // namespace

std::string_view OddSingleLocationText(int location) {
  for (const LocationText& entry : kSingleLocations) {
    if (entry.Location == location) return entry.Text;
  }
  return {};
}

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
