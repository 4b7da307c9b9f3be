#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "platform/talk.h"

// A copy of the active league's folder that becomes the active league: a
// plain backup ("COPY") or a league of the current playoff bracket alone
// with its replay statistics reset ("PLAYOFF").
namespace zephra::exchange::files {

inline constexpr std::string_view kPlainCopyMode = "COPY";
inline constexpr std::string_view kPlayoffCopyMode = "PLAYOFF";

// The folder first proposed for a copy of `league`: its path without the
// final separator, then "Backup" and a separator (".../BB1927/" proposes
// ".../BB1927Backup/").
std::string ProposedCopyFolder(const std::filesystem::path& league);

struct CopyOutcome {
  // The target as completed (a separator added), for the window to show;
  // empty when the text was refused before it was completed.
  std::string Target;
  // The copy was made and is now the active league.
  bool Made = false;
};

// Copies the files of the league folder `league`, the active league's (not
// its folders; in "PLAYOFF" mode not
// its box-score files) into the folder `targetText` names, after the
// checks and questions of the copy, and makes the copy the active league,
// first in the recent leagues. A target inside the league folder, or a copy
// that fails, is told and leaves the active league as it was. In "PLAYOFF"
// mode the copy's replay season is reset the way a synchronisation resets
// it (the brackets kept) and only the clubs of the current bracket stay in
// its league. `copying` runs once the questions are answered, as the long
// work starts.
CopyOutcome CopyCurrentDatabase(const std::filesystem::path& league, platform::Talk& talk, std::string_view targetText, std::string_view mode,
                                const std::function<void()>& copying = {});

}  // namespace zephra::exchange::files
