#pragma once

#include <span>
#include <string>
#include <string_view>

#include "store/records/players/player_record.h"

// What the greatest-seasons pick knows of one catalog season: its role, its
// score and its player's name key, with the built-in cases of particular
// players as data.
namespace zephra::tools::data {

inline constexpr int kRelieverRole = 0;
inline constexpr int kStarterRole = 1;
inline constexpr int kUtilityRole = 10;
inline constexpr int kNeverPickedRole = 99;

// A player keyed by his trimmed first and last names.
struct PlayerName {
  std::string_view First;
  std::string_view Last;
};

// A player whose catalog records take another first name.
struct FirstNameFix {
  PlayerName Player;
  std::string_view NewFirst;
};

// One player season whose score is raised by a fifth.
struct RaisedSeason {
  int Season = 0;
  PlayerName Player;
};

struct GreatestCases {
  std::span<const FirstNameFix> FirstNames;
  // Players whose seasons before 1921 are never picked.
  std::span<const PlayerName> EarlySeasonsLeftOut;
  std::span<const RaisedSeason> Raised;
};

// The built-in cases. Their keys are particular real players, none of whom
// this program names, so they hold no entry.
GreatestCases BuiltInGreatestCases();

// True when the record's player has a new first name in `fixes`, now set.
bool FixFirstName(std::span<const FirstNameFix> fixes, store::PlayerRecord& r);

// 0 reliever, 1 starter, 2..9 the position, 10 none or a part-time
// infielder, 99 never picked (a two-way season or a left-out early one).
int SeasonRole(const store::PlayerRecord& r, std::span<const PlayerName> earlyLeftOut);

// The score of a season valued at `salaryValue`: 0 before 1901 and in the
// seasons 1981, 1994, 1995 and 2020; a raised season's a fifth more.
std::int16_t SeasonScore(const store::PlayerRecord& r, int salaryValue, std::span<const RaisedSeason> raised);

// Whether a season's score comes from its value at all (see SeasonScore).
bool SeasonScores(int season);

// Bats, throws, first and last name, one "Jr."-like suffix trimmed off.
std::string GreatestNameKey(const store::PlayerRecord& r);

}  // namespace zephra::tools::data
