/*
 * Edits the box column names held in the shared setup record and notes the edition year of the
 * last first save.
 */
#include "gamescreen/statbox/stat_box_settings.h"

#include "game/parts/fixed_line.h"
#include "store/records/league/setup_record.h"
#include "store/setup/edition.h"
#include "store/setup/setup_state.h"

namespace zephra::gamescreen {

namespace {

constexpr int kBoxColumns = 15;

// Hands out a reference into the setup record, so setting a column through it changes the stored
// settings directly.
auto& Columns(BoxKind box) {
  store::SetupRecord& prefs = store::Setup();
  return box == BoxKind::Batter ? prefs.BatterBoxHeadings : prefs.PitcherBoxHeadings;
}

}  // namespace

std::string ChooseBoxColumn(BoxKind box, int column, std::string_view choice) {
  const std::string name(game::TrimmedText(choice));
  // An out-of-range column stores nothing, yet its trimmed name is still returned.
  if (column >= 1 && column <= kBoxColumns) Columns(box)[column].Set(name);
  return name;
}

void TrimBoxColumns() {
  for (BoxKind box : {BoxKind::Batter, BoxKind::Pitcher}) {
    for (int column = 1; column <= kBoxColumns; ++column) Columns(box)[column].Set(Columns(box)[column].Str());
  }
}

bool FirstBoxSettingsSaveThisEdition() {
  store::SetupRecord& prefs = store::Setup();
  // Later saves in the same year return false here.
  if (prefs.StatBoxEditionSeen == store::EditionYear) return false;
  prefs.StatBoxEditionSeen = static_cast<std::int16_t>(store::EditionYear);
  return true;
}

}  // namespace zephra::gamescreen
