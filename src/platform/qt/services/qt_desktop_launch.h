#pragma once

#include <chrono>

class QUrl;

namespace zephra::platform {

// How long the desktop's opener is given to say that it has no program for
// the target; one still running by then is showing it.
inline constexpr std::chrono::milliseconds kDesktopSettle{3000};

// Hands a local file or a web address to the desktop's opener (xdg-open, or
// the toolkit's own search where there is none) and says whether the
// desktop took it: false when no opener is found, or the opener ends in
// failure within `settle` (no program for the kind, a missing file).
bool LaunchOnDesktop(const QUrl& target, std::chrono::milliseconds settle);

}  // namespace zephra::platform
