/*
 * Replaces a one-word status file and shows a message on the first failure only, with a flag that
 * lasts until it is reset.
 */
#include "shell/run_state_marker.h"

#include <fstream>
#include <string>

#include "platform/dialogs.h"
#include "platform/files/folders.h"

namespace zephra::shell {

namespace {
bool told = false;
}  // namespace

std::filesystem::path RunStateMarkerPath() { return platform::DefaultDrive() / "Baseball-Status"; }

void WriteRunStateMarker(std::string_view word) {
  const std::filesystem::path path = RunStateMarkerPath();
  // A folder that cannot be made needs no message of its own, because opening the file then fails.
  std::error_code ignored;
  std::filesystem::create_directories(path.parent_path(), ignored);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (out) out << '"' << word << "\"\r\n";
  // Flushing here brings a failed write to light before the stream closes unseen.
  if (out && out.flush()) return;
  if (told) return;
  told = true;
  platform::CurrentDialogs().ShowMessage("The file " + path.string() + " cannot be written.", "Baseball-Status");
}

void ResetRunStateMarkerNotice() { told = false; }

}  // namespace zephra::shell
