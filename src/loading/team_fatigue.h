#pragma once

#include "store/formulas/fatigue/pitcher_fatigue.h"

namespace zephra::loading {

// The run's, the game screen's and the engine's facts the fatigue reads.
store::FatigueFacts CurrentFatigueFacts();

// Each pitcher's estimated pitch count and today's limit on side `side`
// (store::UpdateTeamFatigue) with the current facts.
void UpdateTeamFatigue(int side);

}  // namespace zephra::loading
