#pragma once

#include <filesystem>
#include <string>

// One data root is played by one running program. A second one on it would
// write the same league files and take the first one's unfinished save for
// one left by a stopped program. The program holds the lock of the root's
// in-use file for its whole run.
namespace zephra::shell {

inline constexpr char kDataInUseFile[] = "Baseball-In-Use.lock";

// Takes the lock of `root`, made when missing, for the rest of the run; a
// root already held stays held, and the one held before is let go. False
// when another running program holds it: nothing changes then. A root
// whose lock cannot be taken here (a read-only folder) is used without it.
bool HoldDataRoot(const std::filesystem::path& root);

// Lets the held root go, for a new run.
void ReleaseDataRoot();

// What a start on a root another program holds tells the user.
std::string DataInUseMessage(const std::filesystem::path& root);

}  // namespace zephra::shell
