/*
 * Builds the heading, position names and aligned fields of the roll's text reports, and writes the
 * joined lines as one file.
 */
#include "teams/legacy/legacy_text.h"

#include <cstdio>

#include "narration/vocabulary/word_lists.h"
#include "platform/clock.h"
#include "store/files/file_names.h"
#include "teams/legacy/legacy_state.h"

namespace zephra::teams::legacy {

std::string ReportHeading(const std::string& title) {
  const platform::CalendarDate today = platform::CurrentClock().Today();
  char date[16];
  // The remainders hold the parts to two, two and four digits, so the date fits the buffer.
  std::snprintf(date, sizeof date, "%02d-%02d-%04d", today.Month % 100, today.Day % 100, today.Year % 10000);
  return title + ": " + date + " " + Legacy().NewSeasonFolder.string();
}

std::string PositionAbbreviation(int position) {
  // The range is tested before the table is indexed, so 0 or 11 gives an empty text.
  if (position < 1 || position > 10) return std::string();
  return std::string(narration::kPositionAbbreviations[static_cast<std::size_t>(position)]);
}

std::string RightAligned(const std::string& text, std::size_t width) {
  return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

void WriteTextReport(const std::filesystem::path& file, const std::vector<std::string>& lines) {
  std::string text;
  // The last line gets an ending too.
  for (const std::string& line : lines) text += line + "\r\n";
  store::WriteFileAtomically(file, text);
}

}  // namespace zephra::teams::legacy
