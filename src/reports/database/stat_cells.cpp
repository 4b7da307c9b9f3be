/*
 * Fills a catalogue of cell writers keyed by statistic name, then matches the loaded names against
 * it so that a code leads straight to its writer. The names must be loaded before a StatCells is
 * built.
 */
#include "reports/database/stat_cells.h"

#include <cctype>

#include "narration/state.h"
#include "platform/text_helpers.h"

namespace zephra::reports {

std::string StatKey(std::string_view longName) {
  std::string key(platform::Trimmed(longName));
  for (char& c : key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return key;
}

StatCells::StatCells() {
  AddBattingCells(catalogue_);
  AddPitchingCells(catalogue_);
  const auto& names = narration::Names().StatColumnNames;
  // Sized to kHi + 1 so a code is its own index; slots below kLo stay null.
  byCode_.assign(static_cast<std::size_t>(names.kHi + 1), nullptr);
  for (int code = names.kLo; code <= names.kHi; ++code) {
    const auto it = catalogue_.find(StatKey(names[code]));
    // Points into catalogue_, whose entries must therefore outlive byCode_.
    if (it != catalogue_.end()) byCode_[static_cast<std::size_t>(code)] = &it->second;
  }
}

const CellWriter* StatCells::ForCode(int code) const {
  if (code < 0 || static_cast<std::size_t>(code) >= byCode_.size()) return nullptr;
  return byCode_[static_cast<std::size_t>(code)];
}

}  // namespace zephra::reports
