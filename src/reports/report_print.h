#pragma once

#include <string_view>

// Printing the report the viewer holds on the installed printer.
namespace zephra::reports {

// How a printed line is emphasised.
struct PrintEmphasis {
  bool Bold = false;
  bool Underline = false;
  bool operator==(const PrintEmphasis&) const = default;
};

// The emphasis of report line `index` (1-based), holding `line`, in a report
// of `kind`: a heading is bold and underlined; line 1 always is one.
PrintEmphasis PrintedEmphasis(std::string_view kind, std::string_view line, int index);

// `PrintBBstatreport`: prints `ReportLines` 1..`ReportLineCount` in the
// report font at the printer font size, the header and footer texts around
// them; a box score by the box print options, its recap added when asked.
// Callable without a window. A failed job is told to the user; false then.
bool PrintBBstatreport();

}  // namespace zephra::reports
