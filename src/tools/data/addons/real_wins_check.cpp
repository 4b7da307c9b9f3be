/*
 * Reads one value from each of the first two data rows of the historical teams file and shows them
 * as messages, or stops the tool when the file is absent.
 */
#include "tools/data/addons/real_wins_check.h"

#include <optional>

#include "platform/talk.h"
#include "tools/data/kit/csv_rows.h"
#include "tools/data/kit/input_folders.h"
#include "tools/data/kit/tool_run.h"
#include "tools/data/seasons/historical_tables.h"

namespace zephra::tools::data {

namespace {

constexpr int kTeamItems = 48;

}  // namespace

std::pair<std::string, std::string> RealWinsCheckValues() {
  const std::filesystem::path file = HistoricalFile(InputFolder(InputSet::HistoricalDatabase), "teams.csv");
  std::optional<CsvRows> rows = CsvRows::Open(file, kTeamItems);
  if (!rows) throw ToolStop("The file " + file.string() + " is missing!");
  rows->SkipHeader();
  // The rows fill the pair in reverse, the first data row its second half; a row that is not there
  // leaves its half empty.
  std::pair<std::string, std::string> values;
  if (rows->Next()) values.second = rows->Item(2);
  if (rows->Next()) values.first = rows->Item(1);
  return values;
}

void CheckRealWinsLosses(platform::Talk& talk) {
  const auto [first, second] = RealWinsCheckValues();
  talk.Message(first);
  talk.Message(second);
}

}  // namespace zephra::tools::data
