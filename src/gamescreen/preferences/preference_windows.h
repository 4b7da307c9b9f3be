#pragma once

#include <string>
#include <vector>

// What the game preferences open and read besides the settings.
namespace zephra::gamescreen {

// `BBBatterPitcherDisplay`, the batter and pitcher box settings, shown modally.
void ShowBBBatterPitcherDisplay();
// `BbSoundCustom`, the custom sound effects, shown modally.
void ShowBbSoundCustom();
// The narrator's installed voices, in the order the voice list shows them.
std::vector<std::string> ListSpeechVoices();

}  // namespace zephra::gamescreen
