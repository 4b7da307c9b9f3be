/*
 * Keeps tables that lead from a stat code to the function writing that statistic's cell, so
 * filling a cell takes an index and no string lookup. The constructor fills catalogues by key,
 * walks the loaded column names, turns a name into its key, picks the catalogue by the key's
 * family and stores a pointer to the writer found. The lookups by code then just read those
 * tables, so the column names must be loaded before an object is built.
 */
#include "reports/database/cells/stat_cells.h"

#include <array>
#include <cctype>

#include "narration/state.h"
#include "platform/text_helpers.h"

namespace zephra::reports {

namespace {

bool Begins(const std::string& key, std::string_view prefix) { return key.compare(0, prefix.size(), prefix) == 0; }
bool Ends(const std::string& key, std::string_view suffix) {
  return key.size() >= suffix.size() && key.compare(key.size() - suffix.size(), suffix.size(), suffix) == 0;
}

constexpr std::array<std::string_view, 9> kTotalsKeys = {
    "GAMES/TOTAL",        "CHANCES/TOTAL",       "ASSISTS/TOTAL",      "PUTOUTS/TOTAL",     "ERRORS/TOTAL",
    "DOUBLE PLAYS/TOTAL", "TRIPLE PLAYS/TOTAL", "GREAT PLAYS/TOTAL", "FIELDING PCT/TOTAL"};

const CellWriter* Find(const CellCatalogue& cells, const std::string& key) {
  const auto it = cells.find(key);
  return it != cells.end() ? &it->second : nullptr;
}

const CellWriter* At(const std::vector<const CellWriter*>& byCode, int code) {
  // A negative code or one past the table gives null, the same answer as a code without a writer,
  // so callers need one test.
  if (code < 0 || static_cast<std::size_t>(code) >= byCode.size()) return nullptr;
  return byCode[static_cast<std::size_t>(code)];
}

}  // namespace

std::string StatKey(std::string_view longName) {
  std::string key(platform::Trimmed(longName));
  // toupper is undefined for a negative char, hence the cast through unsigned char.
  for (char& c : key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return key;
}

CellFamily FamilyOfKey(const std::string& key) {
  // Keys about stealing home also end in HOME but are no home split: "CAUGHT STEALING HOME" falls
  // through to Statistic.
  if (Ends(key, "ROAD") || (Ends(key, "HOME") && !Begins(key, "STEALS") && key != "CAUGHT STEALING HOME"))
    return CellFamily::HomeRoad;
  if (Begins(key, "REAL") || Begins(key, "REPLAY")) return CellFamily::RealReplay;
  if (Begins(key, "RANGE")) return CellFamily::Range;
  for (const std::string_view total : kTotalsKeys)
    if (key == total) return CellFamily::FieldingTotals;
  return CellFamily::Statistic;
}

StatCells::StatCells() {
  // The code tables below point into these maps, so the maps are filled first and no entry may be
  // erased later.
  AddBattingCells(catalogue_);
  AddPitchingCells(catalogue_);
  AddRatingCells(catalogue_);
  AddPlusCells(catalogue_);
  AddFieldingCells(fieldingRoutines_);
  AddHomeRoadCells(homeRoad_);
  AddRealReplayCells(realReplay_);
  AddPlayoffBattingCells(playoffBattingCells_);
  AddPlayoffPitchingCells(playoffPitchingCells_);
  const auto& names = narration::Names().StatColumnNames;
  // Sized to the highest code, so a code is its own index and slots below kLo stay null.
  const auto size = static_cast<std::size_t>(names.kHi + 1);
  byCode_.assign(size, nullptr);
  playoffBatting_.assign(size, nullptr);
  playoffPitching_.assign(size, nullptr);
  replay_.assign(size, false);
  for (int code = names.kLo; code <= names.kHi; ++code) {
    const std::string key = StatKey(names[code]);
    const auto i = static_cast<std::size_t>(code);
    replay_[i] = Begins(key, "REPLAY");
    playoffBatting_[i] = Find(playoffBattingCells_, key);
    playoffPitching_[i] = Find(playoffPitchingCells_, key);
    switch (FamilyOfKey(key)) {
      case CellFamily::HomeRoad: byCode_[i] = Find(homeRoad_, key); break;
      case CellFamily::RealReplay: byCode_[i] = Find(realReplay_, key); break;
      case CellFamily::Range:
      case CellFamily::FieldingTotals: byCode_[i] = Find(fieldingRoutines_, key); break;
      case CellFamily::Statistic:
        byCode_[i] = Find(catalogue_, key);
        // Fielding by position and the running game are statistics too.
        if (!byCode_[i]) byCode_[i] = Find(fieldingRoutines_, key);
        break;
    }
  }
}

const CellWriter* StatCells::ForCode(int code) const { return At(byCode_, code); }
const CellWriter* StatCells::PlayoffBattingForCode(int code) const { return At(playoffBatting_, code); }
const CellWriter* StatCells::PlayoffPitchingForCode(int code) const { return At(playoffPitching_, code); }

}  // namespace zephra::reports
