#pragma once

#include <string>

#include "store/records/players/player_record.h"
#include "store/records/players/player_record2.h"
#include "store/records/players/stat_lines.h"
#include "store/stats/batting_counts.h"
#include "teams/card/card_state.h"

// Cell texts several of the card's grids share.
namespace zephra::teams {

inline constexpr int kCardRowHeight = 255;  // twips

// The tooltip of both adjusted-rating grids.
inline constexpr char kAdjustedRatingTip[] = " Rating adjusted by year and park (100 is average). ";

// A player is chosen at (`CurrentSide`, `PlayerSlot`), and his records.
bool PlayerShown();
store::PlayerRecord& ShownPlayer();
store::PlayerRecord2& ShownPlayer2();

// Innings from outs as whole innings, a point and the extra outs: 37 outs
// read "12.1", 36 "12.0", none "0.0".
std::string InningsText(int outs);

// The same without ".0" on whole innings: 21 outs read "7", 20 "6.2".
std::string ShortInningsText(int outs);

// Earned runs per nine innings, 0 without outs.
double EarnedRunAverage(int earnedRuns, int outs);

// `part` / `whole` formatted by `pattern`; 0 through the pattern when
// `whole` is not above 0.
std::string RateCell(double part, double whole, const char* pattern);

// 100 x part / whole formatted "##0.0"; "0.0" when whole is not above 0.
std::string PercentCell(double part, double whole);

// The day of a single-game high, "Jun 15", and the trimmed abbreviation of
// a team; empty for a month outside 1..12 or a number that is not a team.
std::string HighGameDate(const store::BestGameEntry& entry);
std::string TeamAbbreviation(int team);

// A home line is believed only when none of its AB, H, 2B, 3B and HR
// exceeds the season's; the road line is the difference.
bool HomeLineFits(const store::BattingCounts& home, const store::BattingCounts& season);

// Any of AB, BB, HBP, SH, SF not 0.
bool AnyPlateAppearance(const store::BattingStatLine& line);

// AB, H, 2B, 3B, HR, Rbi, BB, K into columns 1..8 of a situation row.
void WriteSituationCounts(CardGrid& grid, int row, const store::BattingCounts& c);

// The stat-line texts read while the card fills itself take the playoff
// lines for stat set 3; the mode is restored when the guard ends.
class CardLinesMode {
 public:
  CardLinesMode();
  ~CardLinesMode();
  CardLinesMode(const CardLinesMode&) = delete;
  CardLinesMode& operator=(const CardLinesMode&) = delete;

 private:
  bool was_;
};

}  // namespace zephra::teams
