#pragma once

// The outs a manual entry shows in its final-base lists.
namespace zephra::engine {

// 1 when the batter's list shows an out ("O-" or "Out").
int BatterShowsOut();
// The batter's out and every runner's on an occupied base.
int EnteredOuts();

}  // namespace zephra::engine
