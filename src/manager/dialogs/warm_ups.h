#pragma once

#include <string>

// The quick bullpen's changes that bring nobody in: a reliever's warm-up
// started or stopped, every reliever sat down, and a trip to the mound with
// its own warm-up step and its word on the pitcher. Each works on the side
// it is given; a refusal is a message or a beep and changes nothing.
namespace zephra::manager::dialogs {

// "  Warm" double-clicked: starts or stops `slot`'s warm-up after asking.
// True when his state changed.
bool ToggleWarmUp(int side, int slot);
// "Sit All": every pitcher of the side idle, after asking. True on Yes.
bool SitAll(int side);

// One warm-up step of a mound trip, for every pitcher of both sides.
void MoundTripWarmUpStep();
// The trip's word on the side's pitcher: "<third name><remark>", or the
// game window's pitcher status when it shows one.
std::string MoundTripReport(int side);
// "Mound Trip": charged, stepped and reported. True when the trip was made.
bool MakeMoundTrip(int side);

// The fatigue remark of the bullpen's label for the side's pitcher:
// "<last name> <remark>", "No Pitcher", or the game window's pitcher status.
std::string FatigueRemark(int side);
// Whether that label shows: the side in the field before its half inning
// has begun, or a person's side at bat.
bool FatigueRemarkShown(int side);

}  // namespace zephra::manager::dialogs
