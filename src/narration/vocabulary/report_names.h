#pragma once

namespace zephra::narration {

// Fills the ordinal texts; prepares the report settings of a setup record
// that never held them; writes the built-in report layouts and leader
// reports into the setup record; clears the names of unusable user layouts.
void LoadReportNames();

}  // namespace zephra::narration
