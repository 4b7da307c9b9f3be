#include "shell/windows/menus/menu_openers.h"
#include "teams/draft/pool/draft_pool.h"
#include "teams/windows/draft/draft_openers.h"

namespace zephra::shell {

// The draft grid shows the picks' players, so the pool is read first.
void OpenBBDRAFTORDER() {
  teams::LoadAgents();
  teams::OpenBBDRAFTORDER();
}
void OpenBBDRAFTGENERALMANAGERS() { teams::OpenBBDRAFTGENERALMANAGERS(); }
void OpenBBDraftEligibility() { teams::OpenBBDraftEligibility(); }

}  // namespace zephra::shell
