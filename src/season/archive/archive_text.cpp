/*
 * Str supplies the blank before the day; the month table's slot 0 stays unread.
 */
#include "season/archive/archive_text.h"

#include <algorithm>

#include "narration/state.h"

namespace zephra::season {

std::string GameDate(int month, int day) {
  return narration::Names().MonthAbbreviations[std::clamp(month, 1, 12)] + Str(day);
}

}  // namespace zephra::season
