#pragma once

#include <array>
#include <optional>

namespace zephra::store {

// The position 1..9 with the most games (a later position wins only with
// strictly more); 0 when every count is 0. Index 0 of `games` is unused.
int MostPlayedPosition(const std::array<int, 10>& games);

// What the consecutive-days limit reads of one player.
struct ConsecutiveDayInputs {
  int Durability = 0;
  int PrimaryPosition = 10;  // 1..9, 10 when he has no real fielding games
  int RealBattingGames = 0;
  int RealPitchingGames = 0;
  double EraSeasonGames = 0;       // games per season of his era
  int SeasonPlateAppearances = 0;  // at-bats, walks and hit-by-pitch of his real season
  int ReplayBattingGames = 0;
  int SideSeasonGames = 0;
  int TeamGamesPlayed = 0;
};

// The most days in a row the player should play, whole part.
int ConsecutiveDayLimit(const ConsecutiveDayInputs& in);

// The real-season counts the stolen-base jump rating reads.
struct StealJumpInputs {
  int H = 0;
  int Doubles = 0;
  int Triples = 0;
  int HR = 0;
  int BB = 0;
  int HBP = 0;
  int SB = 0;
  int CS = 0;
};

// The jump rating 100..110, or nothing when the season totals look damaged
// or he never reached first.
std::optional<int> StealJumpRating(const StealJumpInputs& in);

// A pitcher's usage levels, each 0..2.
struct PitcherRoleLevels {
  int Starter = 0;
  int Relief = 0;
  int Closer = 0;
  bool operator==(const PitcherRoleLevels&) const = default;
};

PitcherRoleLevels PitcherRoles(int games, int starts, int saves);

// The most games in a row a catcher may catch, 3..199, from his real games
// caught and his season's games (at least 1).
double CatcherMaxConsecutiveFor(int gamesCaught, int seasonGames);

// Extra-base hits allowed estimated from hits allowed and the era's share of
// them (doubles or triples per hit).
int EstimatedExtraBases(double eraExtraBaseRate, double eraHitsRate, int hitsAllowed);

}  // namespace zephra::store
