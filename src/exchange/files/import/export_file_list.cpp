/*
 * Turns a folder into the rows of a file grid: names are sorted, filtered and paired with a game
 * count taken from the file's size, and two functions pad a row's texts.
 */
#include "exchange/files/import/export_file_list.h"

#include <algorithm>

#include "exchange/files/import/exported_game_reader.h"
#include "platform/upper_case.h"
#include "store/files/file_layer.h"

namespace zephra::exchange::files {

std::vector<ExportFileRow> ListExportFiles(const std::filesystem::path& folder) {
  std::vector<ExportFileRow> rows;
  if (folder.empty()) return rows;
  std::vector<std::string> names = store::Files().FileNames(folder);
  std::ranges::sort(names, [](const std::string& a, const std::string& b) {
    // Upper case on both sides puts "b.bbx" after "A.BBX" and before "C.BBX".
    return platform::UpperCase(a) < platform::UpperCase(b);
  });
  for (const std::string& name : names) {
    // The text may stand anywhere in the name, so "May.bbx.old" is listed too.
    if (platform::UpperCase(name).find(".BBX") == std::string::npos) continue;
    rows.push_back({name, ExportedGameCount(folder / name)});
  }
  return rows;
}

std::string ExportFileNameCell(const ExportFileRow& row) { return row.FileName + "     "; }

std::string ExportFileGamesCell(const ExportFileRow& row) { return "   " + std::to_string(row.Games) + " "; }

}  // namespace zephra::exchange::files
