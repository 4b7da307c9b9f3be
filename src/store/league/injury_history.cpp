#include "store/league/injury_history.h"

#include <cstdint>
#include <span>
#include <string>

#include "store/files/file_layer.h"
#include "store/files/file_names.h"
#include "store/setup/folders_state.h"

namespace zephra::store {

// Appended through the file layer, so a league image kept over the disk
// sees the line too.
void AppendInjuryHistoryLine(std::string_view line) { AppendInjuryHistoryLine(Folders().LeagueFolder, line); }

void AppendInjuryHistoryLine(const std::filesystem::path& folder, std::string_view line) {
  const std::filesystem::path path = ResolveFileName(folder, kInjuryHistoryFile);
  FileLayer& files = Files();
  const std::uint64_t end = files.FileSize(path).value_or(0);
  std::string text(line);
  text += "\r\n";
  files.OpenForWriting(path)->WriteAt(end, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

}  // namespace zephra::store
