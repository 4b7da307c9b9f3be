#include "store/league/injury_history.h"

#include <cstdio>

#include "store/file_error.h"
#include "store/file_names.h"
#include "store/setup/folders_state.h"

namespace zephra::store {

void AppendInjuryHistoryLine(std::string_view line) {
  const std::filesystem::path path = ResolveFileName(Folders().LeagueFolder, kInjuryHistoryFile);
  std::FILE* file = std::fopen(path.c_str(), "ab");
  if (file == nullptr) throw FileError(path, "The injury history could not be opened");
  const bool written = std::fwrite(line.data(), 1, line.size(), file) == line.size() && std::fputs("\r\n", file) >= 0;
  if (std::fclose(file) != 0 || !written) throw FileError(path, "The injury history could not be written");
}

}  // namespace zephra::store
