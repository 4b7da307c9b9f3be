#include "engine/services.h"

namespace zephra::engine {

void UpdateGameWeather() {}  // the weather changes between half innings
void CheckWeatherDelay() {}  // rain delays and rain-outs
void RecordPitchLog() {}  // the pitch-log entry of the coming pitch
void AdvancePitchLog() {}  // closes the pitch-log entry of the plate appearance
void SimulateCountForResult() {}  // the count behind an at-bat-mode result

}  // namespace zephra::engine
