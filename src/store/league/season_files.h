#pragma once

#include <string_view>

namespace zephra::store {

// Files of the league folder that the season writes beside its record files.
inline constexpr char kWinLossFile[] = "BBWL";
inline constexpr char kHighlightsFile[] = "Highlights";
inline constexpr char kTempLeadersFile[] = "TEMPLEAD";

// A played game's box score is the file of its base name plus this extension.
inline constexpr char kBoxScoreExtension[] = ".BOX";

// Box-score base names the program gives its games: "BOX" and digits. Only
// such names are ever joined to the league folder for deletion.
constexpr bool IsBoxScoreBaseName(std::string_view name) {
  if (name.size() <= 3 || name.substr(0, 3) != "BOX") return false;
  for (char c : name.substr(3)) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

}  // namespace zephra::store
