#pragma once

// The computer manager's lineup changes between pitches.
namespace zephra::manager {

// Notes the lineup changes the managers made since the last pitch.
void DescribeLineupChange();

}  // namespace zephra::manager
