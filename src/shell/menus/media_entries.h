#pragma once

// The Install menu's reinstall entries and the developer tools gate.
namespace zephra::shell {

// Each asks first (the logos do not), unpacks the shipped package again and
// says how it went.
void ReinstallStadiumPhotos();
void ReinstallSoundFiles();
void ReinstallGenericTeamLogos();

// Whether the developer folder exists, which opens developer mode.
bool DeveloperModeAvailable();

}  // namespace zephra::shell
