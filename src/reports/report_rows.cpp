/*
 * Works out what the report window shows from the values passed in and keeps no state of its own.
 * The window's size gives the row count; the report kind, the line and its number decide whether a
 * line is a heading or hidden, and `RowText` brings it to a fixed width. The caption and headline
 * functions build the texts above the rows. Report kinds are compared exactly, so a new kind gets
 * only its title as heading until `IsHeadingLine` knows it.
 */
#include "reports/report_rows.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "narration/state.h"
#include "platform/text_helpers.h"
#include "platform/upper_case.h"
#include "reports/line_shapes.h"

namespace zephra::reports {

namespace {

using platform::LeftTrimmed;
using platform::OneOf;
using platform::RightTrimmed;
using platform::Trimmed;

// A number as reports write it: a blank in front unless it is negative.
std::string WithLeadingBlank(int value) { return (value >= 0 ? " " : "") + std::to_string(value); }

bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// The size test must come first: for a text shorter than the suffix the subtraction would wrap
// round and `substr` would throw.
bool EndsWith(std::string_view text, std::string_view suffix) {
  return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

bool IsBoxHeading(std::string_view line, int index) {
  static constexpr std::array<std::string_view, 15> kStarts = {"Sacri", "LOB  ", "AB  H", "123 4", "1 2 3",
                                                               "Hit B", "Balks", "Wild ", "Error", "Doubl",
                                                               "Tripl", "Home ", "Stole", "IP  H", "RA BF"};
  static constexpr std::array<std::string_view, 11> kEarlyEnds = {"Era", "Ave", "Avg", "A E", "W K", "  E",
                                                                  " BI", "ERA", " HR", "B H", " BF"};
  const std::string_view trimmed = Trimmed(line);
  if (EndsWith(trimmed, "R  H  E") || EndsWith(trimmed, " Result")) return true;
  const std::string padded = PaddedStart(line);
  if (StartsWith(padded, "Passed")) return true;
  if (OneOf(std::string_view(padded).substr(0, 5), kStarts)) return true;
  const std::string_view last = LastThree(line);
  if (index <= 32 && OneOf(last, kEarlyEnds)) return true;
  if (last == "Stf" || last == "GSc" || last == "OUT") return true;
  const std::string upper = platform::UpperCase(last);
  return upper.size() == 3 && StartsWith(upper, "AB") && upper[2] >= '1' && upper[2] <= '9';
}

bool IsTeamHeading(std::string_view line) {
  static constexpr std::array<std::string_view, 9> kEnds = {"SLG", "G/L", "ERA", "LUE", "G/R",
                                                            "C/R", "AVE", "AVG", "OPS"};
  return OneOf(std::string_view(platform::UpperCase(LastThree(line))), kEnds) || StartsWith(line, "Fielding");
}

}  // namespace

// The added twip lets a height one short of a full step count: 7199 gives 7200 / 7200 * 29 = 29,
// so 30 rows. Height 0 gives 1 row, and a negative height is held at 1 as well.
int ReportRowCount(int heightTwips) {
  const int n = static_cast<int>(std::floor((heightTwips + 1) / 7200.0 * 29));
  return std::clamp(n + 1, 1, kRowCapacity);
}

bool IsHeadingLine(std::string_view kind, std::string_view line, int index) {
  if (index == 1) return true;
  if (kind == "TEAM-VERSUS-GAME-LOGS") return StartsWith(LeftTrimmed(line), "Date");
  if (kind == "ROSTER") return index == 3;
  if (kind == "DATA") return StartsWith(line, "Total");
  if (kind == "ALLSTAR") return IsAllStarHeading(line);
  if (kind == "TEAM" || kind == "TEAM(S)") return IsTeamHeading(line);
  if (kind == "RECORDS") return IsRecordsHeading(line);
  // "FIELDING" is a heading here but not in `LeadersEmphasis`, which prints such a line in bold
  // only.
  if (kind == "LEADERS") {
    const std::string upper = platform::UpperCase(LeftTrimmed(line));
    return (StartsWith(upper, "BATTING") && index <= 4) || StartsWith(upper, "PITCHING") ||
           StartsWith(upper, "FIELDING");
  }
  if (kind == "STANDINGS") return EndsWith(RightTrimmed(line), "EI") || StartsWith(Trimmed(line), "Wild Car");
  if (kind == "BOX") return IsBoxHeading(line, index);
  return false;
}

bool IsHiddenLine(std::string_view kind, std::string_view line) {
  // The empty test protects `front()`. Only the very first character counts, so a blank before the
  // dot keeps the line visible.
  return !line.empty() && line.front() == '.' && kind != "HIGHLIGHTS";
}

// The leading blank uses one of the 150 places, so a line shows at most its first 149 characters.
std::string RowText(std::string_view line) {
  std::string text = " ";
  text += line.substr(0, std::min<std::size_t>(line.size(), kRowTextWidth - 1));
  text.resize(kRowTextWidth, ' ');
  return text;
}

// A setting of 10 gives 12 points, and 9.6 for "DAILY".
double RowFontPoints(std::string_view kind, int reportFontSize) {
  const double points = reportFontSize + 2;
  return kind == "DAILY" ? points * 0.8 : points;
}

// Up to a maximum of 50 each wheel step is one scroll step; above that, 50 steps cover the whole
// bar. With maximum 200, index 10 gives 200 * 10 / 50 = 40, and any index from 50 on gives 200.
// The result is at least 1, even for index 0 or maximum 0, where the raised upper bound keeps
// `clamp` valid.
int WheelScrollValue(int maximum, int wheelIndex) {
  const int m = std::clamp(maximum, 1, 50);
  const int value = static_cast<int>(std::floor(static_cast<double>(maximum) * wheelIndex / m));
  return std::clamp(value, 1, std::max(maximum, 1));
}

std::string ReportCaption(std::string_view kind, const BoxCaptionFacts& box) {
  std::string caption = "Zephra Baseball Stat Report";
  if (kind != "BOX") return caption;
  std::string date;
  // The month is checked before it indexes the names; outside 1 to 12 the date stays empty.
  if (box.Month >= 1 && box.Month <= 12) {
    date = narration::Names().MonthAbbreviations[box.Month] + " " + std::to_string(box.Day);
  }
  if (!date.empty()) {
    caption = date;
    if (!box.GameInProgress && box.PlayoffGame) caption += "  Playoff Game ";
  }
  // A title replaces what was built above, so "Playoff Game" shows only for a game without one.
  // The date goes before the title only when the game is over; in progress the title stands alone.
  // With neither date nor title the general caption remains.
  if (!box.GameTitle.empty()) caption = (!box.GameInProgress && !date.empty() ? date + " - " : "") + box.GameTitle;
  return caption;
}

// The city is cut to 15 characters before trimming, so a cut that falls on a blank leaves no
// double gap before the runs. With `seasons` set a side reads "1975 Boston 4".
std::string BoxHeadline(const BoxSide& visitors, const BoxSide& home, bool seasons) {
  auto side = [seasons](const BoxSide& s) {
    std::string text;
    if (seasons) text = std::to_string(s.Season) + " ";
    text += Trimmed(std::string_view(s.City).substr(0, std::min<std::size_t>(s.City.size(), 15)));
    text += WithLeadingBlank(s.Runs);
    return text;
  };
  return "  " + side(visitors) + " " + side(home) + "  ";
}

// The whole run of leading digits must equal the season. For 1975, "1975 Boston" stays as it is,
// while "75 Boston" becomes "1975 75 Boston" and "Boston" becomes "1975 Boston".
std::string TeamHeadline(std::string_view clubCaption, int clubSeason) {
  std::string_view caption = clubCaption;
  std::size_t digits = 0;
  while (digits < caption.size() && std::isdigit(static_cast<unsigned char>(caption[digits]))) ++digits;
  const std::string season = std::to_string(clubSeason);
  std::string text(caption);
  if (caption.substr(0, digits) != season) text = season + " " + text;
  return "  " + text + "  ";
}

}  // namespace zephra::reports
