/*
 * Renders the recap of the game in memory as plain text, either to a printer or to a list of
 * lines. Both entry points choose the options, build the recap lines from them and let the shared
 * section writer drive a small sink. The two sinks format through the same function, so printout
 * and file match line for line.
 */
#include "reports/recaps/recap_writers.h"

#include "game/state.h"
#include "postgame/logs/report_text.h"
#include "postgame/state.h"
#include "store/basics/display_random.h"

namespace zephra::reports {

namespace {

class PrinterRecapSink : public postgame::RecapSink {
 public:
  explicit PrinterRecapSink(PrintSink& printer) : printer_(printer) {}
  void Blank() override { printer_.Print({}); }
  void Put(const postgame::RecapLine& line) override { printer_.Print({RecapFileLine(line)}); }

 private:
  PrintSink& printer_;
};

// Holds a reference to the caller's list, which must outlive the sink; lines are appended after
// what is already there.
class FileRecapSink : public postgame::RecapSink {
 public:
  explicit FileRecapSink(std::vector<std::string>& lines) : lines_(lines) {}
  void Blank() override { lines_.emplace_back(); }
  void Put(const postgame::RecapLine& line) override { lines_.push_back(RecapFileLine(line)); }

 private:
  std::vector<std::string>& lines_;
};

}  // namespace

std::string RecapFileLine(const postgame::RecapLine& line) {
  std::string text = postgame::LeftAligned(postgame::RecapAbbreviation(line.Side), 4);
  // On an innings line the sentence follows nine characters, as in "ABC     3" with a three-letter
  // abbreviation; on others it follows the four-character abbreviation directly.
  if (postgame::IsInningsLine(line)) text += postgame::RightAligned(line.Inning, 5);
  return text + line.Text;
}

postgame::RecapOptions ShownRecapOptions(bool gameStateDecisions) {
  postgame::RecapOptions options;
  options.CommaBeforeLoneError = true;
  options.SummaryTrailingBlank = true;
  options.Draw = store::DisplayRandomInt;
  // The box decisions are the starting point; the block below replaces just the pitcher sides and
  // slots, so anything else in them still comes from the box.
  options.Decisions = postgame::BoxRecapDecisions();
  if (gameStateDecisions) {
    const game::GameState& g = game::Game();
    postgame::RecapDecisions& d = options.Decisions;
    d.WinningSide = g.Record.WinningPitcherSide;
    d.WinningSlot = g.Record.WinningPitcherSlot;
    d.LosingSide = g.Record.LosingPitcherSide;
    d.LosingSlot = g.Record.LosingPitcherSlot;
    d.SaveSlot = g.Counts.SavePitcherSlot;
  }
  return options;
}

void PrintRecap(PrintSink& printer, bool recapPrinted) {
  if (recapPrinted) return;
  const bool gameDone = postgame::Box().GameDoneViewFlag;
  printer.Print({});
  // Without this mark the recap data was not saved with the game, so a notice is printed instead
  // of building lines from it.
  if (postgame::Box().CurrentBoxScoreText.InningTablesMarker != kRecapDataMark) {
    printer.Print({kRecapMissing});
    return;
  }
  printer.Print({kRecapHeading, true, true});
  postgame::RecapOptions options = ShownRecapOptions(gameDone);
  // The same value goes into the options and to the section writer below, so that building and
  // writing agree on the pitcher lines.
  options.PitcherLines = !gameDone;
  PrinterRecapSink sink(printer);
  postgame::WriteRecapSections(postgame::BuildRecapLines(options), options.PitcherLines, sink);
}

void DisplayGameRecap(std::vector<std::string>& lines, bool afterBoxScore) {
  if (afterBoxScore) lines.emplace_back();
  // Decisions come from the box here, whatever the view flag says; the flag decides only about the
  // pitcher lines.
  postgame::RecapOptions options = ShownRecapOptions(false);
  options.PitcherLines = !postgame::Box().GameDoneViewFlag;
  FileRecapSink sink(lines);
  postgame::WriteRecapSections(postgame::BuildRecapLines(options), options.PitcherLines, sink);
}

}  // namespace zephra::reports
