#pragma once

#include <string_view>

#include "engine/outcome/batted_ball_placement.h"
#include "game/parts/fixed_line.h"
#include "game/state.h"
#include "store/records/players/stat_lines.h"
#include "store/records/teams/team_record.h"

// What the hit resolvers read of the batter, the park and the ball beyond
// the frame: his stat lines summed over both hands, the walls, the shared
// location texts, the placement of the ball and the quicker return of a ball
// to a sure-handed fielder.
namespace zephra::engine {

// The batter's batting line of a stat set, both hands added.
store::BattingStatLine BatterLine(int statSet);

// The batter's home runs and at-bats of his real season (stat set 1).
int RealSeasonHomeRuns();
int RealSeasonAtBats();

// The batting team's season year, 0 when none.
int BattingTeamSeason();

// The distance in feet of the current park's wall 1..5 (left field ..
// right field), 0 for no park.
int ParkWall(int wall);

// The text of a batted ball's location in a double's, a triple's or a home
// run's description ("to left center"); empty for a location without one.
std::string_view HitLocationText(int location);

// The text of a single's location ("over short", "between third and short").
std::string_view SingleLocationText(int location);

// The text of a ball in play off the outfield wall ("off the wall in left").
std::string_view OffWallLocationText(int location);

// A number written into a play text untrimmed: one leading blank when it
// is not negative (" 412").
game::FixedLine<12> SignedNumberText(int value);

// The ball goes to a location and is played by the fielder at a position.
void PlaceBall(int location, int position);

// A fly the batter's reach cannot carry to a fence comes in short of it:
// from centre to his pull gap, from a gap to its corner, and from a corner
// down its line when the reach falls `lineMargin` feet short of that wall
// (and, with `lineOnCoinFlip`, a RandomInt(2) gives 1).
void KeepShortOfFences(int lineMargin, bool lineOnCoinFlip);

// A placement loop that never accepts gives up after this many tries; an
// accepted loop never comes near it, so its draws are unchanged.
inline constexpr int kPlacementTries = 10000;

// Draws placements for the result `asked` until `accepts` takes one (it may
// move the ball itself); gives up on the fallback location and fielder.
template <class Accepts>
void PlaceUntil(game::ResultCode asked, Accepts accepts, int fallbackLocation, int fallbackPosition) {
  game::Game().Play.Result = asked;
  for (int tries = 0; tries < kPlacementTries; ++tries) {
    ChooseBattedBallPlacement();
    if (accepts()) return;
  }
  PlaceBall(fallbackLocation, fallbackPosition);
}

// A sure-handed fielder now and then gets the ball back in quicker.
void ShortenHangTime();

// The batter's game line shows a double, a triple and a home run, and a
// single besides.
bool BatterHasCycle();

// The line of a batter whose hit completes the cycle, told by `name` (his
// `BatterNameText` when none is given), which makes the play a highlight;
// nothing otherwise.
void NoteCycle(std::string_view name);
void NoteCycle();

}  // namespace zephra::engine
