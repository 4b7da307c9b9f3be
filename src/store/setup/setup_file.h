#pragma once

#include <string>

// The program setup file and the sound settings file in the data tree.
namespace zephra::store {

// "BaseballSounds" + the edition year + ".dat": each edition starts with
// fresh sound defaults while one setup file serves every edition.
std::string SoundSettingsFileName(int editionYear);

// Sets up the data tree and the active league, reads both files into
// `Setup()` and `SoundSettings()`, brings them up to date and saves them
// (writing only what changed). A file that is there but cannot be read is
// reported to the user; the records in memory and every saved choice are
// then left as they were.
void LoadSetupFile();

// Writes both records, each only when it differs from what its file holds.
// Throws FileError when a file cannot be written.
void SaveSetupFile();

// Writes the sound settings record alone, when it differs from its file.
// Throws FileError when the file cannot be written.
void SaveSoundSettings();

}  // namespace zephra::store
