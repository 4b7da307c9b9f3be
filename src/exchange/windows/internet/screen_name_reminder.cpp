/*
 * Asks the player, at most once per setup record, to replace the default screen name, and opens
 * the setup window on a yes.
 */
#include "exchange/windows/internet/screen_name_reminder.h"

#include "gamescreen/windows/game_setup/openers.h"
#include "platform/dialogs.h"
#include "platform/upper_case.h"
#include "store/files/file_error.h"
#include "store/files/file_error_report.h"
#include "store/setup/setup_file.h"
#include "store/setup/setup_state.h"

namespace zephra::exchange {

namespace {

constexpr int kReminderShown = 144;

}  // namespace

void RemindOfScreenName(std::string_view title) {
  store::SetupRecord& setup = store::Setup();
  // The comparison ignores case, so "myname" and "MyName" both count as the default.
  if (setup.ScreenNameReminderShown == kReminderShown || platform::UpperCase(setup.ScreenName.Str()) != "MYNAME") {
    return;
  }
  // Marked and saved before asking, so the answer does not matter; after a failed save the mark
  // still holds in memory.
  setup.ScreenNameReminderShown = kReminderShown;
  try {
    store::SaveSetupFile();
  } catch (const store::FileError& error) {
    store::ShowFileError(error, title);
  }
  if (platform::Ask("To change your screen name (MyName) go to the setup sceen.", "Change Your Screen Name?")) {
    gamescreen::OpenBBGAMESETUP(gamescreen::kScreenNameTab);
  }
}

}  // namespace zephra::exchange
