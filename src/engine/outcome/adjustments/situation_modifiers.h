#pragma once

namespace zephra::engine {

// Adjusts the chance table for the moment: the calls of both managers, the
// pitcher's role and fatigue, era and league, the defence, the platoon
// matchup, clutch, bunting and running, a tied game late, the home side and
// the alignments. Runs right after the chance table is built.
void ApplySituationModifiers();

// The defence's call for the pitch: pitching around the batter or going after him.
void ApplyPitchStrategy();

}  // namespace zephra::engine
