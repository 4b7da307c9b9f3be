#pragma once

#include "store/records/league/era_record.h"
#include "store/records/players/player_record.h"

// The draws and shared rules of the legacy roll's player steps. Every draw
// is made in the order the rule names it: a helper that draws twice draws
// left to right.
namespace zephra::teams::legacy {

// U: the generator's uniform value in [0, 1).
double U();
// Rk: a whole number 1..k.
int R(int k);
// (1 ± v): 1 + v U - v U, two fresh draws.
double PlusMinus(double v);
// The whole part of (x + 0.99 U).
int StochasticRound(double x);
// x rounded to the nearest whole number, a half to the even neighbour.
int Nearest(double x);

// The season whose era row a player's numbers are judged by: his season,
// or the edition's last finished season when his lies after it or before 1880.
int EraYear(int season);
const store::EraRecord& EraRow(int season);

// The most starts a pitcher of era year y may make in a season.
int DrawMaxStarts(int y);

// The position 1..9 with the most real-season fielding games, the first on
// ties; `none` when he has no fielding games.
int LegacyPrimaryPosition(const store::PlayerRecord& p, int none = 9);

// The trimmed tag of his previous team ("R-R", "R-F", "R" for rookies).
std::string RookieTag(const store::PlayerRecord& p);
bool IsLeagueTeam(int team);

}  // namespace zephra::teams::legacy
