#pragma once

#include <string>
#include <string_view>

// What the report window draws in its rows: how many, which line each shows,
// which are headings, and the texts of its caption and header.
namespace zephra::reports {

inline constexpr int kRowCapacity = 299;
inline constexpr int kRowTextWidth = 150;

// Rows for a window `heightTwips` high: 29 for each 7200 twips, plus one,
// at most the window's 299.
int ReportRowCount(int heightTwips);

// Whether report line `index` (1-based), holding `line`, is drawn as a
// heading in a report of `kind`. Line 1, the title, always is.
bool IsHeadingLine(std::string_view kind, std::string_view line, int index);

// A line beginning "." is not shown, except in "HIGHLIGHTS" reports.
bool IsHiddenLine(std::string_view kind, std::string_view line);

// A row's text: a blank and the line, padded with blanks or cut to 150.
std::string RowText(std::string_view line);

// The window's report font in points: the setting plus 2, 80 % of that for
// "DAILY" reports.
double RowFontPoints(std::string_view kind, int reportFontSize);

// The scroll value of the out-of-sight wheel list's index 0..100 for a
// scroll bar of `maximum`.
int WheelScrollValue(int maximum, int wheelIndex);

// What the caption of a box score reads.
struct BoxCaptionFacts {
  int Month = 0;
  int Day = 0;
  bool PlayoffGame = false;
  bool GameInProgress = false;
  std::string GameTitle;
};
std::string ReportCaption(std::string_view kind, const BoxCaptionFacts& box);

// The box score's headline: "  Boston 4 Chicago 2  ", each city the first 15
// characters of the club's name trimmed, with its season in front when
// `seasons` is set.
struct BoxSide {
  std::string City;
  int Runs = 0;
  int Season = 0;
};
std::string BoxHeadline(const BoxSide& visitors, const BoxSide& home, bool seasons);

// A one-team report's headline: the club's caption with the club's season
// in front when the caption does not begin with it, two blanks either side.
std::string TeamHeadline(std::string_view clubCaption, int clubSeason);

}  // namespace zephra::reports
