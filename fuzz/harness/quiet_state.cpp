#include "fuzz/harness/quiet_state.h"

#include "engine/state.h"
#include "game/state.h"
#include "narration/state.h"
#include "platform/dialogs.h"
#include "shell/service_install.h"
#include "store/basics/random.h"
#include "store/state/state.h"

namespace zephra::fuzz {

namespace {

// Messages are part of what a reader does with a bad file, but nobody reads
// them here.
class SilentDialogs : public platform::Dialogs {
 public:
  void ShowMessage(std::string_view, std::string_view) override {}
  bool AskYesNo(std::string_view, std::string_view) override { return false; }
  std::optional<std::string> AskText(std::string_view, std::string_view, std::string_view) override {
    return std::nullopt;
  }
};

}  // namespace

void ResetState() {
  static SilentDialogs dialogs;
  platform::InstallDialogs(&dialogs);
  shell::InstallServices();
  store::ResetStoreState();
  engine::ResetEngineState();
  narration::ResetNarrationState();
  store::SeedRandom(kSeed);
}

}  // namespace zephra::fuzz
