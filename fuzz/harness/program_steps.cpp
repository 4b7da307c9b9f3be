#include "fuzz/harness/program_steps.h"

#include "store/state.h"
#include "store/team_load/team_loader.h"

namespace zephra::fuzz {

void LoadGameSide() {
  store::Cursor().CurrentTeam = kLoadedTeam;
  store::Cursor().CurrentSide = 1;
  store::Sides().SideTeam[1] = kLoadedTeam;
  store::LoadTeam();
}

}  // namespace zephra::fuzz
