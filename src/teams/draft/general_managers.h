#pragma once

#include <array>
#include <string>

// Who drafts for each league team, the computer's preferences, and the
// league's draft eligibility rules, as the draft's small windows set them.
namespace zephra::teams {

enum GeneralManagerKind { kHumanGeneralManager = 0, kComputerGeneralManager = 1 };

// The draft log and "BBManager" read and brought up to date for the
// general managers window, then the draft log written.
void PrepareGeneralManagers();

// Sets `team`'s kind in the draft log and in its manager record, and writes
// the team's manager and lineup records, so both places agree.
void SetGeneralManagerKind(int team, int kind);

// "Default General Managers": every preference of every team back to 0.
void DefaultGeneralManagers();

// The eligibility window's eight boxes in the rules' order (plate
// appearances, innings, age, season; each a minimum and a maximum): read as
// whole numbers, a minimum below 0 or above its maximum and a maximum below
// 0 made 0, then saved with the league rules.
void StoreDraftEligibility(const std::array<std::string, 8>& texts);

}  // namespace zephra::teams
