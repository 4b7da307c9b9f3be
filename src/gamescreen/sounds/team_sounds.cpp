#include "gamescreen/sounds/team_sounds.h"

#include <array>

#include "store/state/cursors.h"
#include "store/league/teams/league_teams.h"
#include "store/setup/setup_state.h"

namespace zephra::gamescreen {

namespace {

// Team slot -> the custom effect it starts from: the stretch songs, the
// rally sounds, the organ and the vendors.
constexpr std::array<int, 11> kTeamSlotEffects = {10, 11, 12, 7, 8, 9, 13, 14, 15, 16, 17};

}  // namespace

void InitTeamSounds() {
  const int team = store::Cursor().CurrentTeam;
  if (team < 1 || team > store::kMaxTeamNumber) return;
  store::TeamSoundsRecord& sounds = store::TeamSounds(team);
  const auto& custom = store::SoundSettings().SoundEffectFiles;
  for (int teamSlot = 0; teamSlot < static_cast<int>(kTeamSlotEffects.size()); ++teamSlot) {
    for (int variant = 0; variant < store::kSoundVariants; ++variant) {
      sounds.Sounds(teamSlot, variant).Set(custom(kTeamSlotEffects[static_cast<std::size_t>(teamSlot)], variant).Raw());
    }
  }
}

}  // namespace zephra::gamescreen
