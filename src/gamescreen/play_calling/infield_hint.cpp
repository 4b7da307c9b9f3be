/*
 * Shows the hint about the infield key one time, guarded by a marker in the setup record.
 */
#include "gamescreen/play_calling/infield_hint.h"

#include "platform/dialogs.h"
#include "store/files/file_error.h"
#include "store/setup/setup_file.h"
#include "store/setup/setup_state.h"

namespace zephra::gamescreen {

namespace {

constexpr char kShown = '{';

}  // namespace

void ShowInfieldHintOnce() {
  store::SetupRecord& prefs = store::Setup();
  if (prefs.InfieldLabelMarker == kShown) return;
  prefs.InfieldLabelMarker = kShown;
  try {
    store::SaveSetupFile();
  } catch (const store::FileError& error) {
    platform::CurrentDialogs().ShowMessage(error.what(), "Game Preferences");
  }
  platform::CurrentDialogs().ShowMessage(kInfieldHintText, kInfieldHintText);
}

}  // namespace zephra::gamescreen
