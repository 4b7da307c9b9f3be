#include "store/state.h"

#include <memory>

namespace zephra::store {

Cursors& Cursor() {
  static Cursors cursors;
  return cursors;
}

LeagueFolders& Folders() {
  static LeagueFolders folders;
  return folders;
}

DataTreeState& DataTree() {
  static DataTreeState dataTree;
  return dataTree;
}

namespace {

std::unique_ptr<SetupState>& SetupStorage() {
  static std::unique_ptr<SetupState> setup = std::make_unique<SetupState>();
  return setup;
}

}  // namespace

SetupState& SetupFiles() { return *SetupStorage(); }
SetupRecord& Setup() { return SetupStorage()->Record; }
SoundSettingsRecord& SoundSettings() { return SetupStorage()->Sounds; }

void ResetStoreState() {
  Cursor() = Cursors{};
  Folders() = LeagueFolders{};
  DataTree() = DataTreeState{};
  SetupStorage() = std::make_unique<SetupState>();
}

}  // namespace zephra::store
