#pragma once

// The windows that prepare a draft, each opened modally (the draft window
// itself is `OpenBBDRAFT` of teams/windows/openers.h).
namespace zephra::teams {

void OpenBBDRAFTORDER();
void OpenBBDRAFTGENERALMANAGERS();
void OpenBBDraftEligibility();

}  // namespace zephra::teams
