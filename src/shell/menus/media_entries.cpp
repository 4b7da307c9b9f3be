/*
 * Unpacks shipped media packages again from menu entries and tells the user how it went. Each
 * entry hands its unzip result and wording to one shared reporter. The photo and sound entries go
 * through a yes/no question first, while the logo entry unpacks at once. A folder check decides
 * whether developer mode is available.
 */
#include "shell/menus/media_entries.h"

#include <string>
#include <string_view>

#include "platform/dialogs.h"
#include "platform/files/folders.h"
#include "store/files/file_layer.h"
#include "store/setup/media_packages.h"

namespace zephra::shell {

namespace {

// "done" when the package unpacked; otherwise what went wrong, so a failure
// is never reported as success.
void Report(const platform::UnzipReport& report, std::string_view package, std::string_view done,
            std::string_view title) {
  platform::Dialogs& dialogs = platform::CurrentDialogs();
  if (!report.Opened) {
    dialogs.ShowMessage("Unable to open " + std::string(package) + " in the program folder.", title);
    return;
  }
  if (!report.Refused.empty()) {
    dialogs.ShowMessage(std::string(done) + " " + std::to_string(report.Refused.size()) +
                            " file(s) of the package were refused: their names point outside its folder.",
                        title);
    return;
  }
  dialogs.ShowMessage(done, title);
}

// A No returns before unzip is called, so nothing is unpacked and no box follows. The question
// also serves as the title of the box that reports the result.
template <class Unzip>
void ReinstallAsked(std::string_view question, std::string_view package, Unzip unzip) {
  if (!platform::CurrentDialogs().AskYesNo(question, question)) return;
  Report(unzip(), package, "Complete!", question);
}

}  // namespace

void ReinstallStadiumPhotos() {
  ReinstallAsked("Reinstall Default Stadium Photos?", store::kStadiumPackage, store::UnzipStadiumPackage);
}

void ReinstallSoundFiles() {
  ReinstallAsked("Reinstall Default Game Sounds?", store::kSoundPackage, store::UnzipSoundPackage);
}

void ReinstallGenericTeamLogos() {
  Report(store::UnzipLogoPackage(), store::kLogoPackage, "Generic Logos Installed!", "Generic Logos Installed!");
}

bool DeveloperModeAvailable() { return store::Files().IsFolder(platform::DeveloperRoot()); }

}  // namespace zephra::shell
