/*
 * Prints the lines already held in `ReportState`; it does not read the report file, so
 * `ReportLines` must be filled first. `PrintBBstatreport` walks the lines once, asks
 * `PrintedEmphasis` how each should look and passes it to a `ReportPrinter`, which sends it to the
 * current printer. For box scores the setup options move the start, jump over the play-by-play or
 * stop at the score sheet. The job is closed at the end, and only then is a failure known.
 */
#include "reports/report_print.h"

#include <array>
#include <cstdlib>
#include <string>

#include "platform/dialogs.h"
#include "platform/desktop/printer.h"
#include "platform/text_helpers.h"
#include "platform/upper_case.h"
#include "reports/line_shapes.h"
#include "reports/recaps/recap_writers.h"
#include "reports/state.h"
#include "store/setup/setup_state.h"

namespace zephra::reports {

namespace {

using platform::LeftTrimmed;
using platform::OneOf;
using platform::RightTrimmed;
using platform::Trimmed;

constexpr PrintEmphasis kHeading{true, true};
constexpr PrintEmphasis kUnderlined{false, true};
constexpr PrintEmphasis kBold{true, false};
constexpr PrintEmphasis kPlain{};

bool IsBoxPrintHeading(std::string_view line, int index) {
  static constexpr std::array<std::string_view, 13> kStarts = {"Sacri", "LOB  ", "AB  H", "123 4", "Hit B",
                                                               "Balks", "Wild ", "Error", "Doubl", "Tripl",
                                                               "Home ", "Stole", "IP  H"};
  static constexpr std::array<std::string_view, 11> kEarlyEnds = {"Era", "Ave", "Avg", "A E", "W K", "  E",
                                                                  " BI", "ERA", "  K", " HR", " BF"};
  const std::string_view trimmed = Trimmed(line);
  if (trimmed.ends_with("R  H  E") || trimmed.ends_with(" Result")) return true;
  const std::string padded = PaddedStart(line);
  if (padded.starts_with("Passed")) return true;
  if (OneOf(std::string_view(padded).substr(0, 5), kStarts)) return true;
  const std::string_view last = LastThree(line);
  if (index <= 19 && OneOf(last, kEarlyEnds)) return true;
  if (last == "Stf" || last == "GSc" || last == "OUT") return true;
  const std::string upper = platform::UpperCase(last);
  return upper.size() == 3 && upper.starts_with("AB") && upper[2] >= '1' && upper[2] <= '9';
}

// The heading test goes first and wins. A line starting "1 2 3" is not in its list, so it is
// underlined without bold, although the window draws it as a heading.
PrintEmphasis BoxEmphasis(std::string_view line, int index) {
  if (IsBoxPrintHeading(line, index)) return kHeading;
  const std::string start = PaddedStart(line).substr(0, 5);
  return OneOf(std::string_view(start), {"AB  H", "1 2 3", "IP  H"}) ? kUnderlined : kPlain;
}

// Endings are compared in upper case, but "Fielding" must stand at the very start in just this
// spelling. "AVE" and "AVG" are headings in the window only.
bool IsTeamPrintHeading(std::string_view line) {
  static constexpr std::array<std::string_view, 7> kEnds = {"SLG", "G/L", "ERA", "LUE", "G/R", "C/R", "OPS"};
  return OneOf(std::string_view(platform::UpperCase(LastThree(line))), kEnds) || line.starts_with("Fielding");
}

// "BATTING" is a heading only within the first four lines, "PITCHING" anywhere. Otherwise the
// leading number decides: "3 Smith" reads as 3 and is plain, "Home Runs" reads as 0 and is bold.
PrintEmphasis LeadersEmphasis(std::string_view line, int index) {
  const std::string upper = platform::UpperCase(LeftTrimmed(line));
  if ((upper.starts_with("BATTING") && index <= 4) || upper.starts_with("PITCHING")) return kHeading;
  // A ranked line starts with its rank; a title has no number in front.
  return std::atoi(std::string(LeftTrimmed(line)).c_str()) == 0 ? kBold : kPlain;
}

// Takes any kind beginning "BOX", while `PrintedEmphasis` asks for exactly "BOX".
bool IsBoxScore(std::string_view kind) { return kind.starts_with("BOX"); }

// A printer line in the report font at the printer size.
class ReportPrinter : public PrintSink {
 public:
  explicit ReportPrinter(int size) { font_.Size = size; }
  void Print(const PrintedLine& line) override {
    font_.Bold = line.Bold;
    font_.Underline = line.Underline;
    // Trailing blanks are cut so that an underline ends with the text.
    platform::CurrentPrinter().PrintLine(RightTrimmed(line.Text), font_);
  }
  // A user's header or footer text: bold, then an empty line.
  void PrintFrameText(const std::string& text) {
    if (text.empty()) return;
    Print({text, true, false});
    Print({{}, true, false});
  }

 private:
  platform::PrintFont font_;
};

// The first line printed: for a box score without its main box, the line
// after the last "Game MVP" line.
int FirstPrintedLine(const ReportState& r, bool mainBox) {
  if (!IsBoxScore(r.ReportKind) || mainBox) return 1;
  int first = 1;
  for (int i = 1; i <= r.ReportLineCount; ++i) {
    if (Trimmed(r.ReportLines[i]).starts_with("Game MVP")) first = i + 1;
  }
  return first;
}

// The line where the play-by-play, which repeats the title, gives way to
// the score sheet ("Inn Out"); `i` when there is none.
int AfterPlayByPlay(const ReportState& r, int i) {
  const std::string_view line = r.ReportLines[i];
  const std::string_view title = r.ReportLines[1];
  // The first 15 lines are passed over because the title itself is among them, and lines of up to
  // 5 characters because they are too short to tell a repeated title. Ten equal characters are
  // enough for a match.
  if (i <= 15 || line.size() <= 5 || line.substr(0, 10) != title.substr(0, 10)) return i;
  for (int j = i; j <= r.ReportLineCount; ++j) {
    if (platform::UpperCase(Trimmed(r.ReportLines[j])).starts_with("INN")) return j;
  }
  return i;
}

}  // namespace

PrintEmphasis PrintedEmphasis(std::string_view kind, std::string_view line, int index) {
  if (index == 1) return kHeading;
  if (kind == "BOX") return BoxEmphasis(line, index);
  if (kind == "LEADERS") return LeadersEmphasis(line, index);
  bool heading = false;
  if (kind == "ALLSTAR") heading = IsAllStarHeading(line);
  if (kind == "TEAM" || kind == "TEAM(S)") heading = IsTeamPrintHeading(line);
  if (kind == "DATA") heading = line.starts_with("Total");
  if (kind == "RECORDS") heading = IsRecordsHeading(line);
  if (kind == "STANDINGS") heading = RightTrimmed(line).ends_with("EI") || RightTrimmed(line).starts_with("Wild Car");
  if (kind == "ROSTER") heading = index == 3;
  return heading ? kHeading : kPlain;
}

bool PrintBBstatreport() {
  const ReportState& r = Report();
  const store::SetupRecord& setup = store::Setup();
  const bool box = IsBoxScore(r.ReportKind);
  ReportPrinter printer(setup.ReportPrinterFontSize);
  printer.PrintFrameText(r.HtmlHeaderText);
  bool recapPrinted = false;
  for (int i = FirstPrintedLine(r, setup.BoxPrintMainBox == 1); i <= r.ReportLineCount; ++i) {
    // Has to come before the line is fetched and tested: the jump lands on the "INN" line, which
    // the next test may then stop at. With play-by-play and score sheet both off, printing thus
    // ends right there. The break leaves only the loop, so recap and footer still follow.
    if (box && setup.BoxPrintPlayByPlay != 1) i = AfterPlayByPlay(r, i);
    const std::string& line = r.ReportLines[i];
    if (box && setup.BoxPrintScoreSheet != 1 && Trimmed(line).starts_with("Inn Out")) break;
    const PrintEmphasis emphasis = PrintedEmphasis(r.ReportKind, line, i);
    printer.Print({line, emphasis.Bold, emphasis.Underline});
    if (line.starts_with("Recap")) recapPrinted = true;
  }
  if (box && setup.BoxPrintRecap == 1) PrintRecap(printer, recapPrinted);
  printer.PrintFrameText(r.HtmlFooterText);
  // An empty text means the job went through; anything else is the reason shown to the user.
  const std::string failure = platform::CurrentPrinter().EndJob();
  if (failure.empty()) return true;
  platform::Tell("The report was not printed. " + failure, "Print");
  return false;
}

}  // namespace zephra::reports
