#pragma once

#include <cstdint>

#include "store/setup/edition.h"
#include "store/setup/setup_state.h"

namespace zephra::test {

// The roster screen's one-time hints marked seen, so opening it shows none.
inline void MarkRosterHintsSeen() {
  store::SetupRecord& setup = store::Setup();
  for (std::int16_t* seen : {&setup.RosterDisplayEditionSeen, &setup.RosterGridEditionSeen,
                             &setup.ManageTabsEditionSeen, &setup.RosterInfoEditionSeen,
                             &setup.EncyclopediaEditionSeen}) {
    *seen = static_cast<std::int16_t>(store::EditionYear);
  }
}

}  // namespace zephra::test
