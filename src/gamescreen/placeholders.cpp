#include "engine/saves/save_names.h"
#include "gamescreen/resume_list.h"
#include "gamescreen/sound_defaults.h"
#include "gamescreen/team_sounds.h"
#include "store/service_waits.h"
#include "store/state.h"

namespace zephra::gamescreen {

// Empties every slot; the built-in names per effect come with the sound window.
void DefaultSounds() { for (auto& slot : store::SoundSettings().SoundEffectFiles) slot.Set(std::string(40, '-')); }

// The default names of the built-in sound table.
void InitTeamSounds() { store::ReportPlaceholderService(); }

// The saves the game itself wrote, and only those.
void DeleteCurrentGameHalFiles() { engine::DeleteWrittenSaves(); }

}  // namespace zephra::gamescreen
