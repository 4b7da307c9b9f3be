#pragma once

namespace zephra::engine {

// For each pinch runner in the batting side's order, the box score's note
// "<runner> ran for <player> in the <inning>", once per runner.
void RecordPinchRunnerNotes();

}  // namespace zephra::engine
