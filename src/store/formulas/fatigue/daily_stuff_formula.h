#pragma once

namespace zephra::store {

// What the day's stuff roll reads of one pitcher: his estimated pitch count
// and his real (G, GS, CG, Sv) and replay (G2, GS2) pitching lines.
struct DailyStuffInputs {
  int EstimatedPitchCount = 0;
  int G = 0;
  int GS = 0;
  int CG = 0;
  int Sv = 0;
  int G2 = 0;
  int GS2 = 0;
  int PermanentEPC = 0;
};

struct DailyStuff {
  int Stuff = 0;  // -2 bad day .. +2 great day
  int PitchLimitToday = 0;
  int EstimatedPitchCount = 0;
};

// Draws a pitcher's stuff for the day and varies his pitch count by it into
// today's limit, which stays within 25 pitches and 35 % of the count.
DailyStuff RollDailyStuff(const DailyStuffInputs& in);

}  // namespace zephra::store
