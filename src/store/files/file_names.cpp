/*
 * Matches, cleans and tests file and folder names, and looks paths up through the installed file
 * layer. The two resolvers try the given spelling first and search the folder only when that finds
 * neither a file nor a folder. The name tests work on the text alone and never touch the disk.
 */
#include "store/files/file_names.h"

#include <cctype>
#include <cstdint>
#include <span>

#include "store/files/file_layer.h"

namespace zephra::store {

namespace fs = std::filesystem;

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // The cast matters: tolower is undefined for the negative values a plain char can hold.
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

fs::path ResolveFileName(const fs::path& folder, std::string_view name) {
  fs::path exact = folder / fs::path(std::string(name));
  FileLayer& files = Files();
  if (files.FileSize(exact) || files.IsFolder(exact)) return exact;
  // The search covers regular files only, so a folder is found just under its exact spelling.
  if (const std::optional<std::string> found = files.FindIgnoringCase(folder, name)) return folder / *found;
  return exact;
}

fs::path ResolveFilePath(fs::path path) {
  FileLayer& files = Files();
  if (files.FileSize(path) || files.IsFolder(path)) return path;
  const fs::path folder = path.parent_path();
  if (const std::optional<std::string> found = files.FindIgnoringCase(folder, path.filename().string())) {
    return folder / *found;
  }
  return path;
}

std::string CleanFileName(std::string_view name) {
  std::string cleaned;
  cleaned.reserve(name.size());
  for (char c : name) {
    const bool forbidden = c == '/' || c == '\\' || c == ':' || c == '*' || c == '?' ||
                           c == '"' || c == '<' || c == '>' || c == '|' ||
                           static_cast<unsigned char>(c) < 32;
    // Each forbidden character becomes one blank, so the length stays the same: "a/b:c" gives "a b
    // c".
    cleaned.push_back(forbidden ? ' ' : c);
  }
  // These two name the folder itself and its parent, so they cannot serve as file names.
  if (cleaned == "." || cleaned == "..") return std::string();
  return cleaned;
}

bool IsPlainFileName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  return name.find('/') == std::string_view::npos && name.find('\\') == std::string_view::npos;
}

void WriteFileAtomically(const fs::path& path, std::string_view bytes) {
  Files().Replace(path, std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

bool IsProjectionFolder(std::string_view folder) {
  // Just one trailing separator is dropped: "x/Projection/" is tested as "x/Projection", and its
  // last 10 characters match.
  if (folder.ends_with('/') || folder.ends_with('\\')) folder.remove_suffix(1);
  constexpr std::string_view kTail = "PROJECTION";
  if (folder.size() < kTail.size()) return false;
  const std::string_view tail = folder.substr(folder.size() - kTail.size());
  for (std::size_t i = 0; i < kTail.size(); ++i) {
    // Only the folder's side is raised to upper case, so kTail has to stay in capitals.
    if (std::toupper(static_cast<unsigned char>(tail[i])) != kTail[i]) return false;
  }
  return true;
}

bool IsProjectionLeague(std::string_view folder) {
  constexpr std::string_view kWord = "PROJECTION";
  // "A/PROJECTION" has exactly 12 characters and is refused; "AB/PROJECTION" has 13 and goes on to
  // the search.
  if (folder.size() <= 12) return false;
  // The word may start at any position, so unlike IsProjectionFolder this also accepts
  // "PROJECTION" in the middle of the path.
  for (std::size_t at = 0; at + kWord.size() <= folder.size(); ++at) {
    std::size_t i = 0;
    while (i < kWord.size() && std::toupper(static_cast<unsigned char>(folder[at + i])) == kWord[i]) ++i;
    if (i == kWord.size()) return true;
  }
  return false;
}

}  // namespace zephra::store
