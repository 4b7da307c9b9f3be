#include "engine/pitch_count_model.h"

namespace zephra::engine {

void SetPitchCountData() {}  // pitches per batter faced, by batter's hand

}  // namespace zephra::engine
