#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// The research database's Negro league files as the Negro league tools read
// them: each file whole, in rows of the one item count its layout has.
namespace zephra::tools::data {

struct NegroFile {
  std::string_view Name;
  int ItemsPerRow;
};

inline constexpr NegroFile kNegroTeamsFile{"2.2.9_NeLgTeams_1924_25.csv", 56};
inline constexpr NegroFile kNegroPeopleFile{"2.1_Master_1924_25.csv", 40};
inline constexpr NegroFile kNegroBattingFile{"2.2.1_NeLgBatting_1924_25.csv", 26};
inline constexpr NegroFile kNegroPitchingFile{"2.2.5_NeLgPitching_1924_25.csv", 33};
inline constexpr NegroFile kNegroFieldingFile{"2.2.3_NeLgFielding_1924_25.csv", 19};
inline constexpr NegroFile kNegroManagersFile{"2.2.7_NeLgManagers_1924_25.csv", 14};
inline constexpr NegroFile kNegroScheduleFile{"Schedules_Scores_1924_25.csv", 25};
inline constexpr NegroFile kNegroMasterFile{"Negro-League-Master.csv", 77};
// The newer pitching set the pitching correction reads, with its people.
inline constexpr NegroFile kNewerPeopleFile{"2.2.5_Master_1924_1925.csv", 82};
inline constexpr NegroFile kNewerPitchingFile{"2.2.5_NeLgPitching_1924_1925.csv", 34};

// One file's rows, numbered from 1 (a header is row 1).
class NegroTable {
 public:
  NegroTable() = default;
  NegroTable(std::string_view text, int itemsPerRow, std::string source);

  // The file of the Negro league input folder; a missing one stops the tool.
  static NegroTable Read(const NegroFile& file);

  // A header read as a row: the rows after it are numbered from 1.
  void DropFirstRow();

  int Rows() const { return static_cast<int>(rows_.size()); }
  // Item `column` of row `row`, both from 1; "" past a short last row.
  const std::string& Item(int row, int column) const;
  double Number(int row, int column) const;
  // The item trimmed.
  std::string Trimmed(int row, int column) const;

  // Stops the tool: "<problem> (row N of <file>)".
  [[noreturn]] void StopAt(int row, std::string_view problem) const;

 private:
  std::vector<std::vector<std::string>> rows_;
  std::string source_;
};

// A count of the files as a record field stores it: rounded, a half to
// even, and kept inside the field's range.
std::int16_t StoredWord(double count);
std::uint8_t StoredByte(double count);

// The Negro league input folder.
std::filesystem::path NegroInputFolder();

}  // namespace zephra::tools::data
