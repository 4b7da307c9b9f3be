#pragma once

#include <string>
#include <vector>

namespace zephra::reports {

// The CSV save window `BBCsv` until report saving exists: asks a file name
// (a bare name goes to the league folder), asks before replacing a file,
// and writes the rows as comma-separated lines ending CR LF. False when
// nothing was written.
bool BBCsv(const std::vector<std::vector<std::string>>& rows);

}  // namespace zephra::reports
