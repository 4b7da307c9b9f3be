/*
 * Lists a folder's regular files whose names match one of several wildcard patterns. FolderFiles
 * puts each name through MatchesPattern, which splits the pattern at ";" and tries the parts in
 * turn, then sorts the matches.
 */
#include "platform/files/folder_files.h"

#include <algorithm>
#include <system_error>

namespace zephra::platform {

namespace fs = std::filesystem;

namespace {

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool Matches(std::string_view name, std::string_view pattern) {
  // Backtracks to the last "*" on a mismatch: linear in practice.
  std::size_t n = 0;
  std::size_t p = 0;
  std::size_t star = std::string_view::npos;
  std::size_t resume = 0;
  while (n < name.size()) {
    if (p < pattern.size() && pattern[p] == '*') {
      // The star first stands for no characters. On a later mismatch it takes one more and
      // matching restarts behind it: "aab" against "*ab" fails at the second "a", then matches
      // with the star covering the first.
      star = p++;
      resume = n;
    } else if (p < pattern.size() && (pattern[p] == '?' || Lower(pattern[p]) == Lower(name[n]))) {
      ++p;
      ++n;
    } else if (star != std::string_view::npos) {
      p = star + 1;
      n = ++resume;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  // The name is used up here, so anything but trailing stars left in the pattern means no match.
  return p == pattern.size();
}

bool LessIgnoringCase(const std::string& a, const std::string& b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                      [](char x, char y) { return Lower(x) < Lower(y); });
}

}  // namespace

bool MatchesPattern(std::string_view name, std::string_view pattern) {
  while (true) {
    const std::size_t end = pattern.find(';');
    // For the last part end is npos, and substr then takes all that remains.
    if (Matches(name, pattern.substr(0, end))) return true;
    if (end == std::string_view::npos) return false;
    pattern.remove_prefix(end + 1);
  }
}

std::vector<std::string> FolderFiles(const fs::path& folder, std::string_view pattern) {
  std::vector<std::string> names;
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    // A separate error code lets an entry of unknown kind be skipped without ending the loop,
    // which stops on `error`.
    std::error_code kindError;
    if (!it->is_regular_file(kindError)) continue;
    std::string name = it->path().filename().string();
    if (MatchesPattern(name, pattern)) names.push_back(std::move(name));
  }
  std::sort(names.begin(), names.end(), LessIgnoringCase);
  return names;
}

}  // namespace zephra::platform
