#pragma once

#include <string>
#include <vector>

#include "platform/busy_pointer.h"
#include "platform/dialogs.h"
#include "reports/encyclopedia/encyclopedia_state.h"

// The encyclopedia window's frame without its controls: the choice of an
// encyclopedia, the start-up notes, the "Opening Screen" box and the Tools
// entries that name the current encyclopedia.
namespace zephra::reports {

inline constexpr int kEncyclopediaStartupScreen = 6;

// `EncyclopediaList_Click` for encyclopedia `k` (1..50): another one is
// written into the open league's rules; the current one only saves the
// setup record. Either way the caches are forgotten.
void ChooseEncyclopedia(int k);

// The captions of the Tools entries that name the current encyclopedia.
struct EncyclopediaToolCaptions {
  std::string RebuildCareer;
  std::string DeleteYear;
};
EncyclopediaToolCaptions ToolCaptions(const std::string& name);

// The notes the window shows when it is activated in `editionYear`, each
// once: the setup record remembers them (and is saved when one is due).
struct EncyclopediaNote {
  std::string Text;
  std::string Title;
  platform::DialogIcon Icon = platform::DialogIcon::Information;
};
std::vector<EncyclopediaNote> DueActivationNotes(int editionYear);

// `OpeningCheck_Click`: ticked opens this window at start-up; cleared gives
// the opening screen back. Saves the setup record when the choice changes.
void SetOpeningScreen(bool ticked);

// "Rebuild Career Encyclopedia": asks, rebuilds the career file and turns
// the league's career statistics on.
void RebuildCareerFromMenu(const EncyclopediaProgress& progress, const platform::BusyPointer& busy = {});

}  // namespace zephra::reports
