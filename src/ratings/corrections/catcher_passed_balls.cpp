/*
 * Rates a catcher by how rarely he lets a ball pass, and stores the rating for the player at the
 * cursors. A 1979 correction row, if his key has one, is applied first, so that the rating reads
 * the corrected count; without a row the rating is still worked out anew.
 */
#include "ratings/corrections/catcher_passed_balls.h"

#include <algorithm>

#include "ratings/corrections/correction_tables.h"
#include "ratings/corrections/player_keys.h"
#include "ratings/stat_corrections.h"
#include "store/basics/numbers.h"
#include "store/records/players/player_record.h"
#include "store/state/sides.h"
#include "store/state/state.h"

namespace zephra::ratings {

namespace {

constexpr double kRatingWithoutGames = 5;

// Games caught without a passed ball from `From` up give the rating (first
// match from the top).
struct CleanBand {
  int From;
  int Rating;
};
// From 1 is the last band, so any positive number of games finds one. 60 clean games give 8.
constexpr CleanBand kCleanBands[] = {{121, 10}, {101, 9}, {51, 8}, {31, 7}, {11, 6}, {1, 5}};

}  // namespace

int PassedBallRatingFor(int games, int passedBalls) {
  double rating = kRatingWithoutGames;
  if (games > 0 && passedBalls == 0) {
    for (const CleanBand& band : kCleanBands) {
      if (games >= band.From) {
        rating = band.Rating;
        break;
      }
    }
  } else if (games > 0) {
    // The cast keeps the division from dropping its fraction. 120 games with 10 passed balls give
    // 3; 100 games with 1 give 25, which the clamp below cuts to 10.
    rating = 0.05 / (static_cast<double>(passedBalls) / games) * 5;
  }
  return static_cast<int>(store::RoundHalfEven(std::clamp(rating, 0.0, 10.0)));
}

void CorrectCatcherPassedBalls1979() {
  const store::Cursors& at = store::Cursor();
  store::PlayerRecord& p = store::Sides().SidePlayers(at.CurrentSide, at.PlayerSlot);
  if (const CatcherRow* row = Corrections().Catcher1979(CatcherKey(p).View())) {
    p.PassedBalls[1] = store::ClampToByte(row->PassedBalls);
  }
  p.PBRate = static_cast<std::uint8_t>(PassedBallRatingFor(p.Fielding(2, 1).G, p.PassedBalls[1]));
}

}  // namespace zephra::ratings
