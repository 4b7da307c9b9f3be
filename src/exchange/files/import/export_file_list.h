#pragma once

#include <filesystem>
#include <string>
#include <vector>

// The Import Games window's list of a folder's game export files.
namespace zephra::exchange::files {

struct ExportFileRow {
  std::string FileName;
  int Games = 0;
};

// The files of the folder whose names hold ".BBX" in any case, sorted as a
// file list shows them (ignoring case), each with its game count.
std::vector<ExportFileRow> ListExportFiles(const std::filesystem::path& folder);

// The grid's texts of a row: the name followed by five blanks, and the
// game count after two blanks and its sign place, one blank after ("   3 ").
std::string ExportFileNameCell(const ExportFileRow& row);
std::string ExportFileGamesCell(const ExportFileRow& row);

}  // namespace zephra::exchange::files
