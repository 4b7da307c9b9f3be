#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "store/records/fixed_text.h"
#include "store/records/indexed_array.h"
#include "store/records/players/stat_lines.h"
#include "store/stats/batting_counts.h"

// The texts of the batter and pitcher boxes, worked out from numbers: the
// chosen columns, the rows, the lines of this game and the batter's day.
// Rates arrive as numbers and are formatted here once.
namespace zephra::gamescreen {

// A draw 1..n; the boxes pass the display generator's.
using BoxDraw = std::function<int(int)>;

// The stored column names, trimmed and upper-cased, without the blank
// entries and those the settings mark empty with a dash.
std::vector<std::string> ChosenColumns(const store::Array1<store::FixedText<4>, 0, 15>& stored);

// A column's width in characters; a name without a meaning takes 3.
int BatterColumnWidth(std::string_view column);
int PitcherColumnWidth(std::string_view column);

// `text` right-aligned in `width`, padded with blanks on the left.
std::string RightAligned(std::string_view text, int width);

// A whole number as the plain form writes it: a blank for the sign.
std::string Signed(int value);

// Three blanks, then each column's name right-aligned in its width.
std::string HeaderText(const std::vector<std::string>& columns, int (*width)(std::string_view));

// An average, on-base or slugging cell: above 1 "1.000", else ".000".
std::string RateCell(double rate);
// On-base plus slugging: its value, "1.000" for exactly one, ".000" below.
std::string OpsCell(double ops);

struct BatterRowFacts {
  store::BattingCounts Counts;  // against left and right added
  store::BattingExtraLine Extra;
  double Average = 0;
  double OnBase = 0;
  double Slugging = 0;
};

// The row label (" R " or " C ") followed by each column's value.
std::string BatterRowText(std::string_view label, const std::vector<std::string>& columns, const BatterRowFacts& facts);

struct PitcherRowFacts {
  store::BattingCounts Against;  // the batters he faced, both hands
  int Wins = 0;
  int Losses = 0;
  int Saves = 0;
  int Runs = 0;
  int EarnedRuns = 0;
  int Outs = 0;
  double EarnedRunAverage = 0;
  double Innings = 0;  // as the innings text reads: 6.1 for six and a third
  double OpponentAverage = 0;
};

std::string PitcherRowText(std::string_view label, const std::vector<std::string>& columns,
                           const PitcherRowFacts& facts);

// The batter's line in this game, trimmed ("2/4  HR  3-RBI  K"); blank
// without a plate appearance.
std::string BatterTodayText(const store::BattingCounts& today);

// The innings of `outs`: whole innings, and the thirds after a point.
std::string InningsText(int outs);

// The pitcher's line in this game, trimmed; a playoff game writes its
// counts the other way round.
struct PitcherToday {
  int Outs = 0;
  int Runs = 0;
  int EarnedRuns = 0;
  int Hits = 0;
  int HomeRuns = 0;
  int Walks = 0;
  int Strikeouts = 0;
};
std::string PitcherTodayText(const PitcherToday& today, bool playoff);

// What the situational note weighs about the batter and the game.
struct NoteFacts {
  std::string Name;                // the batter's trimmed short name
  std::string RunnerName;          // the runner on first's trimmed short name
  bool RunnerOnFirstOnly = false;  // runner on first, second empty
  int RunnerSeasonSteals = 0;
  int SeasonHomeRuns = 0;
  int SeasonRunsBattedIn = 0;
  int SeasonHits = 0;
  int StrikeoutsToday = 0;
  int StealsToday = 0;
  int RunsBattedInToday = 0;
  int HitsToday = 0;
  int HomeRunsToday = 0;
  int HittingStreak = 0;
  int GrandSlams = 0;
  int GameWinningRunsBattedIn = 0;
  int RunnersOn = 0;
  bool BasesLoaded = false;
  bool HomeBatting = false;
  int Inning = 1;
  int BattingRuns = 0;
  int FieldingRuns = 0;
};

// The note ("Name: 3 hits today"), without its framing blanks; empty when
// no check holds. Six draws are made in their order on every call.
std::string SituationalNote(const NoteFacts& facts, const BoxDraw& draw);

// The batter's day: each log text of his (already his slot and side),
// with its inning, as the list shows it; at most 20 lines.
struct LogLine {
  int Inning = 0;
  std::string Text;
};
inline constexpr int kBatterDayLines = 20;
std::vector<std::string> BatterDayLines(const std::vector<LogLine>& log, std::string_view lastName);

// Whether a log text is the batter's: it starts with his last name, or
// with a manual entry's mark and his last name.
bool IsBatterLogText(std::string_view text, std::string_view lastName);

// The fatigue phrase is due at a half-inning start: the pitches near the
// day's limit, or a tired arm near it (`restDraw` of bound 2).
bool FatiguePhraseDue(int pitches, int limit, int restMark, int restDraw);

// The words after the pitcher's name ("is tired"); the draws are made in
// their written order.
std::string FatigueWords(int pitches, int limit, const BoxDraw& draw);

}  // namespace zephra::gamescreen
