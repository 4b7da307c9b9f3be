#include "gamescreen/crowd_reaction.h"
#include "gamescreen/sound_defaults.h"
#include "gamescreen/team_sounds.h"
#include "store/service_waits.h"
#include "store/state.h"

namespace zephra::gamescreen {

// Empties every slot; the built-in names per effect come with the sound window.
void DefaultSounds() { for (auto& slot : store::SoundSettings().SoundEffectFiles) slot.Set(std::string(40, '-')); }

// The default names of the built-in sound table.
void InitTeamSounds() { store::ReportPlaceholderService(); }

void SetCrowdReaction() {}  // the crowd's cheer or groan for the play

}  // namespace zephra::gamescreen
