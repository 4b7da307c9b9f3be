#pragma once

#include "store/records/indexed_array.h"

// One batter's weights on the default position depth charts and on the
// pinch-hitter lists, before they are evened out across the roster. Hand 1
// means against left-handed pitchers, 2 against right-handed ones.
namespace zephra::manager {

// What the weights are worked out from: his real season.
struct BatterChartFacts {
  store::Array1<int, 1, 9> GamesAt{};  // fielding games by position
  int BattingGames = 0;
  int AtBats = 0;
  int Walks = 0;
  store::Array1<int, 1, 2> AtBatsVsHand{};
  int PitchingGames = 0;
  store::Array1<int, 1, 9> Range{};  // range rating by position
  char Bats = 'R';
  bool LimitVsLeft = false;   // "Limit Batting Vs LHP"
  bool LimitVsRight = false;  // "Limit Vs Batting Vs RHP"
  int SeasonGames = 162;      // games of his real season, at least 30
  // The number read from the front of his slugging text followed by his
  // on-base text, and his runs created per game, against each hand.
  store::Array1<double, 1, 2> HittingValue{};
  store::Array1<double, 1, 2> RunRate{};
};

// The facts of the player at (`CurrentSide`, `PlayerSlot`); runs his real
// batting line, which leaves `StatSet` at 1.
BatterChartFacts ReadBatterChartFacts();

// His weight at position 2..10 (10 the designated hitter) against hand 1..2,
// at most 255; at a position where he has played it is at least 1.
double PositionChartWeight(const BatterChartFacts& f, int position, int hand, bool playerQuality);

// His weight on the pinch-hitter list against hand 1..2, at most 255; 0 for
// anyone who has pitched or has played 4 games or fewer.
double PinchHitWeight(const BatterChartFacts& f, int hand, bool playerQuality);

}  // namespace zephra::manager
