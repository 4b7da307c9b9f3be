#pragma once

#include <array>

#include "store/records/players/player_record.h"
#include "store/state/sides.h"

// What one call of the lineup builder works with: the game's situation,
// read once, and each roster slot's facts, worked out once per call.
namespace zephra::manager {

// The facts of one roster slot that stay fixed through a call.
struct BuilderPlayer {
  const store::PlayerRecord* p = nullptr;
  bool teamPlayer = false;
  // He may be chosen at a position: a real team player, not in the game,
  // not out of it, without a game today, active and available.
  bool fieldCandidate = false;
  // The same without the tests of today's games (the designated hitter's filter).
  bool hitterCandidate = false;
  // A real team player not in the game, who has thrown no pitch and played
  // no game today (the last resort for a vacant position).
  bool lastResort = false;
  int games = 0;          // real games played
  int outfieldGames = 0;  // real games at 7, 8 and 9
  int K = 0;              // outfield games when outfielders may play anywhere, else 0
  bool noFieldingRecord = false;
  int primary = 10;       // position 1..9 with the most real games, the lower on a tie; 10 none
  bool utility = false;   // more than 4 real games at each of 2B, 3B and SS
  int daysInRow = 0;      // consecutive days played
  int scaled = 0;         // most days in a row he can play
  int rest = 0;           // the rest-need value: 99 and above due a day of rest
  int catcherStreak = 0;
  int fatigue = 0;
  int seasonGames = 0;    // games of his real season by the side tables
  double f = 1;           // season factor
  int eraGames = 162;
  int replayAtBats = 0;
  double expectedAtBats = 0;
  double usage = 0;       // usage ratio
  bool usageCleared = false;  // the should-start flag cleared it for the rest of the call
  double P = 1;           // position-games factor
  bool named = false;     // a player of the named-fielder table
};

struct BuilderContext {
  int side = 1;
  int other = 2;
  int team = 0;
  bool inProgress = false;
  bool underWay = false;    // during play
  bool outsidePlay = true;  // outside a game, or before the first pitch
  bool beforeFirstPitch = false;
  bool computer = false;
  bool decidesDefence = false;
  bool outfieldersAnywhere = false;
  bool requireRest = false;
  bool altReality = false;
  bool playoff = false;
  bool subForTired = false;  // the manager rests tired catchers and players due a day off
  bool leagueGame = false;
  bool visiting = false;
  int inning = 1;
  int teamGames = 0;
  bool firstGame = false;
  int A = 0;  // builds made
  int B = 0;  // passes of the current build
  int presetCount = 0;
  std::array<int, 10> entryFielders{};  // positions 2..9 at entry
  std::array<double, 10> lowestUsage{};
  std::array<int, 10> topDepth{};
  std::array<bool, store::kSpareSlot + 1> placed{};  // at a position or in a spot of the lineup
  std::array<BuilderPlayer, store::kSpareSlot + 1> players{};
};

// Reads the situation and the slots' fixed facts; sets `PrimaryPosition`.
void PrepareBuild(BuilderContext& c);
// The season values of every team player: factor, expected at-bats, usage
// ratio and position-games factor.
void SetSeasonValues(BuilderContext& c);
// Marks the slots at positions 1..`LineupSpotCount` or in spots 1..`LineupSpotCount`.
void MarkPlaced(BuilderContext& c);

// The scores read these for every candidate at every position: kept inline.
inline int GamesAt(const BuilderPlayer& b, int position) { return b.p->Fielding(position, 1).G; }
inline int ReplayGamesAt(const BuilderPlayer& b, int position) { return b.p->Fielding(position, 2).G; }
inline int RangeAt(const BuilderPlayer& b, int position) { return b.p->Range[position]; }
// His depth rank at position 2..10 against the opposing hand.
int DepthAt(const BuilderPlayer& b, int position);
// A depth rank at the position against either hand.
inline bool OnEitherChart(const BuilderPlayer& b, int position) {
  return b.p->DepthRank(position, 1) > 0 || b.p->DepthRank(position, 2) > 0;
}

// The most games in a row he may catch.
double CatcherMaxConsecutive(const BuilderPlayer& b);
// A pinch-running specialist (few at-bats, many steals) scores 0; anyone
// else gains 10.
double PinchRunnerRule(const store::PlayerRecord& p, double g);

// Fills the vacant positions 2..9, pass by pass; false when the side has no
// team and the builder stops.
bool FillPositions(BuilderContext& c);
// The score of a candidate at vacant position e (2..9).
double PositionScore(BuilderContext& c, int slot, int e);
// The designated hitter's choice and the last-resort fill of still vacant positions.
void ChooseDesignatedHitter(BuilderContext& c);
void FillStillVacant(BuilderContext& c);
// Before the first pitch, a better fielder chosen as designated hitter
// trades places with the weaker fielder at one position.
void TradeDesignatedHitter(BuilderContext& c);

// The exchanges of positions after the fill, and the shortstop and catcher check.
void SubstitutesIntoField(BuilderContext& c);
void SwapAfterFill(BuilderContext& c);
void CheckShortstopAndCatcher(BuilderContext& c);

}  // namespace zephra::manager
