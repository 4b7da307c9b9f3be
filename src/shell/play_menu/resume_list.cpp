/*
 * Lists, picks and deletes the saved games in the open league's folder. The listing and "clear
 * all" share one name filter by extension, and the deletions go through one helper that ignores
 * names that are not plain file names. The pick is handed on through `BoxFileName` in the box
 * score state: it holds a name after a successful pick and is empty after a refusal or on leaving.
 * Deletions ask first and touch nothing unless the answer is Yes.
 */
#include "shell/play_menu/resume_list.h"

#include <algorithm>
#include <cctype>

#include "game/state.h"
#include "platform/dialogs.h"
#include "platform/upper_case.h"
#include "postgame/state.h"
#include "store/files/file_layer.h"
#include "store/files/file_names.h"
#include "store/setup/folders_state.h"

namespace zephra::shell {

namespace {

// The extension, after the last dot, begins with `kind` ("HAL" or "HA2").
bool HasExtension(std::string_view name, std::string_view kind) {
  // A name without a dot never matches. Only the start of the extension counts, so "May 3.hal" and
  // "May 3.halx" both pass for "HAL", while "May.hal.txt" does not.
  const std::size_t dot = name.rfind('.');
  return dot != std::string_view::npos && platform::UpperCase(name.substr(dot + 1)).starts_with(kind);
}

std::vector<std::string> NamesOf(std::string_view kind) {
  std::vector<std::string> names;
  for (const std::string& name : store::Files().FileNames(store::Folders().LeagueFolder)) {
    if (HasExtension(name, kind)) names.push_back(name);
  }
  std::sort(names.begin(), names.end(),
            [](const std::string& a, const std::string& b) { return platform::UpperCase(a) < platform::UpperCase(b); });
  return names;
}

// Only a plain name of the league folder is ever deleted.
void Delete(std::string_view name) {
  if (!store::IsPlainFileName(name)) return;
  store::Files().Remove(store::Folders().LeagueFolder / std::string(name));
}

}  // namespace

std::vector<std::string> SavedGameNames() { return NamesOf("HAL"); }

void RemoveStraySave() {
  const std::filesystem::path stray = store::Folders().LeagueFolder / "Previous Play.hal";
  if (store::Files().FileSize(stray)) store::Files().Remove(stray);
}

bool PickSavedGame(std::string_view name) {
  postgame::BoxScoreState& box = postgame::Box();
  // Set before the file is checked, so the refusal below has to clear it again.
  box.BoxFileName = name;
  std::optional<std::uint64_t> size;
  // A name that is not plain leaves `size` empty and ends in the same refusal as a missing file. A
  // file of 999 bytes is refused, one of 1000 is accepted.
  if (store::IsPlainFileName(name)) size = store::Files().FileSize(store::Folders().LeagueFolder / std::string(name));
  if (size && *size >= kUsableSaveBytes) return true;
  platform::CurrentDialogs().ShowMessage("Game unavailable!", "Game unavailable!");
  game::Game().GameInProgress = false;
  box.BoxFileName.clear();
  return false;
}

bool DeleteSavedGame(std::string_view name) {
  const std::string question = "Delete " + std::string(name);
  if (!platform::CurrentDialogs().AskYesNo(question, question)) return false;
  Delete(name);
  return true;
}

bool DeleteSelectedGames(const std::vector<std::string>& names) {
  constexpr std::string_view kQuestion = "Delete Selected Saved Games?";
  if (!platform::CurrentDialogs().AskYesNo(kQuestion, kQuestion)) return false;
  for (const std::string& name : names) Delete(name);
  return true;
}

bool ClearAllSavedGames() {
  constexpr std::string_view kQuestion = "Clear All Saved Games?";
  if (!platform::CurrentDialogs().AskYesNo(kQuestion, kQuestion)) return false;
  for (std::string_view kind : {"HAL", "HA2"}) {
    // `NamesOf` returns a finished list of copies, so deleting files does not disturb the loop.
    for (const std::string& name : NamesOf(kind)) Delete(name);
  }
  game::Game().GameInProgress = false;
  return true;
}

void LeaveResumeList() {
  game::Game().GameInProgress = false;
  postgame::Box().BoxFileName.clear();
}

}  // namespace zephra::shell
