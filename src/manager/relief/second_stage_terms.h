#pragma once

#include <span>

#include "manager/relief/pitching_change_rules.h"
#include "manager/state.h"
#include "store/state/state.h"

// The terms the second stage of the pitching-change chain reads besides the
// judgement: the relief situation sized up again and the bullpen's men.
namespace zephra::manager::chain {

using J = PitcherJudgement;
using Rule = Verdict (*)(J&);

inline ReliefRole Role() { return Relief().Role; }
inline bool CloserWanted() { return Role() == ReliefRole::Closer; }
inline bool LongOrMopUp() { return Role() == ReliefRole::Long || Role() == ReliefRole::MopUp; }
inline bool Blowout() { return Bench().BlowoutGame; }

inline int RealSaves(const J& j) { return j.p->Pitching[1].Sv; }
inline bool PullForCloser(const J& j) { return j.p->PullForCloser == 1; }
inline bool PullWhenTired(const J& j) { return j.p->PullWhenTired == 1; }
inline bool NoBlowouts(const J& j) { return j.p->DontPitchInBlowouts == 1; }
inline int SetupRankSum(const J& j) { return j.p->SetupRank[1] + j.p->SetupRank[2]; }
inline int CloserRankSum(const J& j) { return j.p->CloserRank[1] + j.p->CloserRank[2]; }

// Today's pitch count and short-rest mark of another man of the side.
inline int EpcOf(const J& j, int slot) { return store::FatigueTables().EstimatedPitchCount(j.side, slot); }
inline bool Rested(const J& j, int slot) { return store::FatigueTables().EstimatedPitchCountFlag(j.side, slot) == 0; }

// The pitcher is one of the two closer candidates.
inline bool NamedCloser(const J& j) {
  return j.pitcher == Relief().CloserCandidate || j.pitcher == Relief().BestCloserCandidate;
}
inline bool AnyCloserNamed() { return Relief().CloserCandidate > 0 || Relief().BestCloserCandidate > 0; }

// The set-up man takes over: wanted in the 7th or 8th when fresh enough for
// it (`epc7`, `epc8` the pitches he must have), unless `stays` keeps the
// pitcher. Only with a primary set-up man other than the pitcher.
inline bool SetupHandOff(const J& j, int epc7, int epc8) {
  const int setup = Relief().PrimarySetupMan;
  if (setup == 0 || setup == j.pitcher || !Rested(j, setup)) return false;
  return (j.inning == j.scheduled - 2 && EpcOf(j, setup) > epc7) ||
         (j.inning == j.scheduled - 1 && EpcOf(j, setup) > epc8);
}

// Rules 1..22 and 23..44 of the second stage, in order.
std::span<const Rule> EarlySecondStage();
std::span<const Rule> LateSecondStage();

}  // namespace zephra::manager::chain
