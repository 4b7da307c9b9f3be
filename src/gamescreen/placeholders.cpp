#include "gamescreen/sound_defaults.h"
#include "store/state.h"

namespace zephra::gamescreen {

// Empties every slot; the built-in names per effect come with the sound window.
void DefaultSounds() { for (auto& slot : store::SoundSettings().SoundEffectFiles) slot.Set(std::string(40, '-')); }

}  // namespace zephra::gamescreen
