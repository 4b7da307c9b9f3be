#include "store/files/path_key.h"

namespace zephra::store {

namespace {

// Whether a component starting here is "." or "..".
bool DotComponent(std::string_view rest) {
  return rest == "." || rest.starts_with("./") || rest == ".." || rest.starts_with("../");
}

// Whether a path holds "." or ".." components or doubled separators. Only
// a separator followed by a dot can start such a component, so an ordinary
// path is passed over by two searches.
bool NeedsNormalizing(std::string_view path) {
  if (DotComponent(path) || path.find("//") != std::string_view::npos) return true;
  for (std::size_t at = path.find("/."); at != std::string_view::npos; at = path.find("/.", at + 1)) {
    if (DotComponent(path.substr(at + 1))) return true;
  }
  return false;
}

}  // namespace

std::string_view PathKey(const std::filesystem::path& path, std::string& buffer) {
  std::string_view key = path.native();
  if (NeedsNormalizing(key)) {
    buffer = path.lexically_normal().generic_string();
    key = buffer;
  }
  while (key.size() > 1 && key.back() == '/') key.remove_suffix(1);
  return key;
}

bool SamePath(const std::filesystem::path& a, const std::filesystem::path& b) {
  std::string bufferA;
  std::string bufferB;
  return PathKey(a, bufferA) == PathKey(b, bufferB);
}

}  // namespace zephra::store
