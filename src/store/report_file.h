#pragma once

namespace zephra::store {

// The report text every report writer replaces in the league folder and the
// report viewer shows: plain text, one report line per line.
inline constexpr char kReportFile[] = "ZVQ.txt";

}  // namespace zephra::store
