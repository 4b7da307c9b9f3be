#pragma once

#include <string_view>

#include "store/records/players/player_record.h"

// Small facts about batters, pinch hitters and the score that the pinch-hit
// decision, the choice of the hitter and his entry share.
namespace zephra::manager {

// The player in `slot` of `side`; an empty record, with no statistics and no
// settings, for a slot outside 1..101 (an empty batting spot).
const store::PlayerRecord& PlayerOf(int side, int slot);

// Average, on-base percentage and slugging of his real season against
// pitchers of `hand` (1 left, 2 right), each rounded as its three-decimal
// text shows it.
struct HittingRates {
  double average = 0;
  double onBase = 0;
  double slugging = 0;
};
HittingRates RealRatesAgainst(const store::PlayerRecord& p, int hand);
// His hitting value: 0.3 x average + on-base + slugging of those rates.
double HittingValue(const store::PlayerRecord& p, int hand);

// His card marks him to be pinch-hit for against pitchers of `hand`.
bool LimitedAgainst(const store::PlayerRecord& p, int hand);

// The side he bats from against a pitcher of `pitcherHand`: 1 left, 2 right;
// a switch hitter bats right against a left-hander and left otherwise.
int BatsFrom(const store::PlayerRecord& p, int pitcherHand);
// He bats from the side the pitcher throws from ("L" against 1, "R" against 2).
bool BatsLikePitcherThrows(const store::PlayerRecord& p, int pitcherHand);
// He bats from the other side ("L" against 2, "R" against 1); a switch hitter does not count.
bool PlatoonEdge(const store::PlayerRecord& p, int pitcherHand);

// The batting side's score situation by its margin: 1 leading by 3 or more,
// 2 leading by 1 or 2, 3 tied, 4 trailing.
int ScoreSituation(int margin);

// Bench players of the last bench count able to play `position` (10: the
// pinch hitters); 0 for any other position.
int BenchAt(int position);
// His real-season games at `position` 1..9; 0 for any other position.
int RealGamesAt(const store::PlayerRecord& p, int position);
// The position 1..9 with his most real games, the first on a tie; 10 with none.
int MainPosition(const store::PlayerRecord& p);
// The same from his real games at the nine positions, read beforehand.
int MainPosition(const store::Array1<int, 1, 9>& games);

// At-bats, walks, hit-by-pitch and sacrifices of his two lines of this game.
int PlateAppearancesToday(const store::PlayerRecord& p);

// The trimmed text of the game's last pitch-log entry ends with `word`.
bool LastLogLineEndsWith(std::string_view word);

// A manager tendency on the inning scale: a value v of 1..8 allows the move
// from inning 10 - v on; 0 and 9 or more never do.
bool TendencyAllows(int value, int inning);
// Tendency item 1..100 of the team of `side`.
int TendencyOf(int side, int item);

}  // namespace zephra::manager
