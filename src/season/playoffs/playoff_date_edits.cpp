/*
 * Writes single month, day and night choices into a bracket record, after checking series, game
 * and value. Month and day go through ForSeriesOf, which spreads them over the round when asked;
 * the night flag goes to one series alone.
 */
#include "season/playoffs/playoff_date_edits.h"

#include "season/playoffs/playoff_bracket.h"

namespace zephra::season {

namespace {

constexpr int kSeries = 15;
constexpr int kGames = 9;

int RoundOf(int series) {
  for (int round = 1; round <= 4; ++round) {
    if (series <= LastSeriesOfRound(round)) return round;
  }
  return 4;
}

bool ValidGame(int series, int game) { return series >= 1 && series <= kSeries && game >= 1 && game <= kGames; }

// Games lie 16 entries apart, one for each series number from 0 to 15: series 3, game 2 is entry
// 35.
int Index(int series, int game) { return series + 16 * game; }

template <class Set>
void ForSeriesOf(int series, bool wholeRound, Set set) {
  const int round = RoundOf(series);
  if (!wholeRound || round == 4) {
    set(series);
    return;
  }
  for (int s = FirstSeriesOfRound(round); s <= LastSeriesOfRound(round); ++s) set(s);
}

}  // namespace

void SetPlayoffGameMonth(store::PlayoffsRecord& b, int series, int game, int month, bool wholeRound) {
  if (!ValidGame(series, game) || month < 1 || month > 12) return;
  ForSeriesOf(series, wholeRound, [&](int s) { b.GameMonth[Index(s, game)] = static_cast<std::uint8_t>(month); });
}

void SetPlayoffGameDay(store::PlayoffsRecord& b, int series, int game, int day, bool wholeRound) {
  // The day is not checked against the month here, so 31 passes for any month; VerifyPlayoffDate
  // compares the two before a game.
  if (!ValidGame(series, game) || day < 1 || day > 31) return;
  ForSeriesOf(series, wholeRound, [&](int s) { b.GameDay[Index(s, game)] = static_cast<std::uint8_t>(day); });
}

void SetPlayoffGameNight(store::PlayoffsRecord& b, int series, int game, bool night) {
  if (!ValidGame(series, game)) return;
  b.NightGame[Index(series, game)] = night ? 1 : 0;
}

}  // namespace zephra::season
