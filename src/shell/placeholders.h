#pragma once

// The main window's services that later work fills in.
namespace zephra::shell {

// `BBMAIN.LoadCareerTot`: the career totals the snapshot panel shows.
void LoadCareerTot();
// One-time league repairs of the load: free agents' parks, rookie potentials.
void OneTimeCorrectFreeAgentParks();
void SetPlayerPotentialCT();
// The league load's other one-time repairs, at their points of the load.
void CorrectFreeAgentPool();
void CorrectPitcherRoles();
void RebuildSeasonTotals();
void SetParkNumbers2019();
void EstimateDoublePlaysForNewCount();
void RemoveDuplicateFreeAgentPitchers();
void RebuildFreeAgentFielding();

}  // namespace zephra::shell
