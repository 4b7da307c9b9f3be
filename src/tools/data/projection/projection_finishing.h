#pragma once

#include <filesystem>
#include <string_view>

#include "store/records/players/stat_lines.h"

// The closing stage of the projection tools: generic left and right splits
// from the real totals, batters faced where a pitcher has none, every
// player active all year, the established ones marked active, twelve
// rating steps, and heights and weights cleared.
namespace zephra::tools::data {

// The share of a total that goes to the line against left-handers: `AtBats`
// for at-bats, strikeouts, sacrifices and hit-by-pitch, `Hits` for hits,
// extra-base hits, runs batted in and walks.
struct SplitShares {
  double AtBats = 0;
  double Hits = 0;
};

// A batter's shares by his season, bats letter and at-bats a game
// (`atBats` over `games` + 1).
SplitShares BatterSplitShares(int season, std::string_view bats, int atBats, int games);

// A pitcher's shares by his season and throws letter; a letter other than
// "L" or "R" keeps the batting hit share `battingHits`.
SplitShares PitcherSplitShares(int season, std::string_view throws, double battingHits);

// The line against left-handers gets the whole part of each total times its
// share, the line against right-handers the rest; intentional walks stay.
void DivideIntoSplits(const store::BattingStatLine& total, SplitShares shares, store::BattingStatLine& left,
                      store::BattingStatLine& right);

// Every record of the league's player files, in place; leaves
// `LeaguePlayers` holding the whole player file. Needs `Teams` read. A
// failed write throws FileError.
void FinishProjectionWithGenericSplitsAndStuff(const std::filesystem::path& league);

}  // namespace zephra::tools::data
