/*
 * Builds report lines piece by piece and lets each into the report only once it is complete. A
 * zero divisor marks the line as failed but does not break the call chain, so the calls after it
 * still run, and End() then counts the line as skipped instead of writing it.
 */
#include "shell/menu_reports/stat_check/check_writer.h"

#include "store/basics/numbers.h"
#include "teams/roster/roster_texts.h"

namespace zephra::shell {

std::string CountText(double count) { return teams::SignedNumberText(static_cast<int>(store::Int(count))); }

CheckLine& CheckLine::Value(double num, double den, std::string_view pattern) {
  if (den == 0) {
    failed_ = true;
    return *this;
  }
  line_.Write(store::FormatNumber(num / den, pattern));
  return *this;
}

CheckLine& CheckLine::Plain(double count) {
  line_.Write(CountText(count) + " ");
  return *this;
}

CheckLine& CheckLine::Count(double count) {
  line_.Write(CountText(count));
  return *this;
}

void CheckLine::End() {
  if (failed_) {
    writer_.NoteSkipped();
    return;
  }
  line_.EndLine();
  for (const std::string& text : line_.Lines()) writer_.Line(text);
}

void CheckWriter::Compare(std::string_view label, double realNum, double realDen, double replayNum,
                          double replayDen, std::string_view pattern) {
  // The two rates share one line, so a zero divisor on either side drops both.
  Start().Text(label).Value(realNum, realDen, pattern).Text(" ").Value(replayNum, replayDen, pattern).End();
}

void CheckWriter::PerGame(std::string_view label, double real, double replay, std::string_view pattern) {
  Compare(label, real, RealGames, replay, ReplayGames, pattern);
}

}  // namespace zephra::shell
