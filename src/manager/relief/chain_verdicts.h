#pragma once

#include "manager/relief/pitching_change_rules.h"
#include "store/basics/random.h"

// The draws and verdict shorthands the pitching-change rules are written in.
namespace zephra::manager::chain {

// A fresh uniform draw in [0, 1).
inline double U() { return store::NextRandom(); }
// A fresh draw 1..n.
inline int R(int n) { return store::RandomInt(n); }

inline Verdict KeepIf(bool keep) { return keep ? Verdict::Keep : Verdict::GoOn; }
inline Verdict PullIf(bool pull) { return pull ? Verdict::Pull : Verdict::GoOn; }
inline Verdict SpentIf(bool pull) { return pull ? Verdict::PullSpent : Verdict::GoOn; }

}  // namespace zephra::manager::chain
