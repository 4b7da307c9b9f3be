/*
 * Runs the bulk player-file jobs behind a menu: each handler asks first, does the work under a
 * shared guard for file errors and reports success only when the work finished. The jobs
 * themselves live in the photo and clean-up functions, and restoring photos also refreshes the
 * news.
 */
#include "shell/folder_utils/folder_menu.h"

#include <string>
#include <string_view>

#include "platform/dialogs.h"
#include "shell/folder_utils/photo_assignments.h"
#include "shell/folder_utils/player_file_cleanup.h"
#include "shell/main_window.h"
#include "store/files/file_error.h"
#include "store/setup/folders_state.h"

namespace zephra::shell {

namespace {

bool Asked(std::string_view question, std::string_view title) {
  return platform::CurrentDialogs().AskYesNo(question, title);
}

using platform::Tell;

// Runs the work, telling the user when a write failed instead of going on
// as if it had worked. True when it finished.
template <class Work>
bool Guarded(Work work) {
  // Catches file errors alone; other exceptions pass on to the caller. The result tells the
  // handler whether its closing message may be shown, since a failure has already been told here.
  try {
    work();
    return true;
  } catch (const store::FileError& error) {
    Tell(error.what(), "League");
    return false;
  }
}

}  // namespace

void SavePlayerPhotoAssignmentsMenuClick() {
  constexpr std::string_view question = "Save player photo assignments?";
  if (!Asked(question, question)) return;
  if (!Guarded(SavePhotoAssignments)) return;
  Tell("Player photo assignments saved!", "Player photo assignments saved!");
}

void RestorePlayerPhotoAssignmentsMenuClick() {
  // Checked before the question, so the user is not asked to confirm a restore that has no file to
  // read.
  if (!PhotoAssignmentsFound()) {
    Tell("Photo-Assignments file not found in " + store::Folders().LeagueFolder.string() + "!",
        "Photo-Assignments file not found!");
    return;
  }
  constexpr std::string_view question = "Restore player photo assignments?";
  if (!Asked(question, question)) return;
  if (!Guarded(RestorePhotoAssignments)) return;
  Tell("Player photo assignments restored!", "Player photo assignments restored!");
  SetNews();
  PaintNews();
}

void CleanFolderClick() {
  constexpr std::string_view question = "Clean folder by removing duplicate or damaged player data?";
  if (!Asked(question, question)) return;
  // The work returns how many records it blanked, but the guard drops that number and the closing
  // message does not give it.
  if (!Guarded(CleanLeagueFolder)) return;
  Tell("Clean Complete!", "Clean Complete!");
}

void ClearPreviousTeamReferencesClick() {
  if (!Asked("Clear Player Form References To Previous Team And Draft Round?", "Clear Previous Team References?")) {
    return;
  }
  // The result is not needed, because this entry shows no closing message; a failure is still told
  // by the guard.
  Guarded(ClearPreviousTeamReferences);
}

void ClearPlayerOriginalTeamAbbreviationsClick() {
  constexpr std::string_view question = "Clear Original Team Abbreviations?";
  if (!Asked(question, question)) return;
  if (!Guarded(ClearOriginalTeamAbbreviations)) return;
  Tell("Done!", "Done!");
}

}  // namespace zephra::shell
