/*
 * Gives a path's text in comparable form, building a new string only when the path needs
 * normalizing.
 */
#include "store/path_key.h"

namespace zephra::store {

namespace {

// Whether a path holds "." or ".." components or doubled separators.
bool NeedsNormalizing(std::string_view path) {
  for (std::size_t i = 0; i < path.size(); ++i) {
    // A component can begin only at the start or after a slash.
    if (path[i] != '/' && i != 0) continue;
    const std::string_view rest = path.substr(path[i] == '/' ? i + 1 : i);
    if (rest.starts_with("/") || rest == "." || rest.starts_with("./") || rest == ".." || rest.starts_with("../")) {
      return true;
    }
  }
  return false;
}

}  // namespace

// The result points into path or buffer, so both must outlive it unchanged.
std::string_view PathKey(const std::filesystem::path& path, std::string& buffer) {
  std::string_view key = path.native();
  if (NeedsNormalizing(key)) {
    buffer = path.lexically_normal().generic_string();
    key = buffer;
  }
  while (key.size() > 1 && key.back() == '/') key.remove_suffix(1);
  return key;
}

}  // namespace zephra::store
