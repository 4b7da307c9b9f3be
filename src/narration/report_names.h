#pragma once

namespace zephra::narration {

// Fills the report title table and gives the setup record's player-database
// report layouts and custom leader reports their built-in defaults.
void LoadReportNames();

}  // namespace zephra::narration
