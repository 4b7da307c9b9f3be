#pragma once

namespace zephra::narration {

// After a play entered by hand, its summary below the play, each line set
// apart by a blank line: the errors charged, a pitcher's or batter's big
// day, the score when it moved or the half inning ended, and the batter's
// scorebook notation.
void AddManualEntrySummary();

}  // namespace zephra::narration
