#include "store/setup/small_files.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "platform/system_info.h"
#include "store/files/file_layer.h"
#include "store/files/file_names.h"
#include "store/state/state.h"

namespace zephra::store {

namespace fs = std::filesystem;

namespace {

// Deletes the file when it is shorter than minimum; true when it is at least that long.
bool KeepIfAtLeast(const fs::path& path, std::uint64_t minimum) {
  const std::optional<std::uint64_t> size = Files().FileSize(path);
  if (!size) return false;
  if (*size >= minimum) return true;
  Files().Remove(path);
  return false;
}

}  // namespace

void DeleteTinyPicture(const fs::path& folder, std::string_view name) {
  if (!IsPlainFileName(name) || name.size() < 4) return;
  std::string ending(name.substr(name.size() - 4));
  std::transform(ending.begin(), ending.end(), ending.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  if (ending != ".JPG" && ending != "JPEG" && ending != ".WMF" && ending != ".BMP") return;
  KeepIfAtLeast(ResolveFileName(folder, name), 50);
}

bool RemoveEmptyFile(const fs::path& folder, std::string_view name) {
  if (!IsPlainFileName(name)) return false;
  return KeepIfAtLeast(ResolveFileName(folder, name), 10);
}

std::string GetWindowsVersion() {
  // The system does not change while the program runs: it is asked once,
  // not with every game.
  static const std::string name = platform::SystemVersionName();
  DataTree().WindowsVersionName = name;
  return name;
}

}  // namespace zephra::store
