#include <array>

#include "game/state.h"
#include "manager/pinch_hit/pitcher_rule_groups.h"

namespace zephra::manager {

double StarterCompleteGames(const store::PlayerRecord& p, bool onePitcher) {
  const store::PitchingStatLine& real = p.Pitching[1];
  double ratio = onePitcher && real.GS > 0 ? static_cast<double>(real.CG) / real.GS : 0;
  if (ratio <= 0) return ratio;
  const double r = pinch::U();
  if (ratio > r * 0.05 && p.Season < pinch::R(20) + 1970) ratio += 0.3 * pinch::U();
  return ratio;
}

int PinchHitCase::PinchHitForWhen() const { return p->PinchHitForWhen[ScoreSituation(margin)]; }

PinchStep PitcherRules(int group, PinchHitCase& k) {
  using Group = PinchStep (*)(PinchHitCase&);
  constexpr std::array<Group, 10> kGroups = {pinch::Group1, pinch::Group2, pinch::Group3, pinch::Group4,
                                             pinch::Group5, pinch::Group6, pinch::Group7, pinch::Group8,
                                             pinch::Group9, pinch::Group10};
  if (group < 1 || group > static_cast<int>(kGroups.size())) return PinchStep::GoOn;
  return kGroups[static_cast<std::size_t>(group - 1)](k);
}

namespace pinch {

namespace {

// A starter fresh enough with a lead early stays in.
PinchStep FreshWithLead(PinchHitCase& k) {
  const int pl = k.pitchesLeft;
  const int lead = k.Lead();
  return ReturnIf((k.inning < 4 && pl > 40 && lead >= 1) || (k.inning < 5 && pl > 35 && lead >= 2) ||
                  (k.inning < 6 && pl > 30 && lead >= 3));
}

// The starter of a leading side finishes what he can: the more of his
// games he finished, the fewer pitches he needs left.
PinchStep FinishesWithLead(PinchHitCase& k) {
  const int pl = k.pitchesLeft;
  const double cg = k.completeGames;
  if (pl <= 0 || !k.Leads()) return PinchStep::GoOn;
  const bool hits = k.average > 0.25;
  if ((pl > 20 || (pl > 10 && hits)) && LateFor(k, 0)) {
    if (cg > 0.1 + 0.1 * U() && pl > 20) return PinchStep::Mark;
    if (cg > 0.2 + 0.1 * U() && pl > 15) return PinchStep::Mark;
    if (cg > 0.3 + 0.1 * U() && pl > 10) return PinchStep::Mark;
  }
  if ((pl > 30 || (pl > 20 && hits)) && LateFor(k, 1)) {
    if (cg > 0.1 + 0.1 * U() && pl > 35) return PinchStep::Mark;
    if (cg > 0.2 + 0.1 * U() && pl > 30) return PinchStep::Mark;
    if (cg > 0.3 + 0.1 * U() && pl > 25) return PinchStep::Mark;
  }
  return PinchStep::GoOn;
}

// His "pinch-hit for when" inning is here, or is the next one with few
// pitches left: the flag is set, and the next inning's case goes to the
// closing steps at once.
PinchStep InningSetting(PinchHitCase& k, int v) {
  if (v == 0) return PinchStep::GoOn;
  if (k.inning >= v) {
    k.flag = true;
    return PinchStep::GoOn;
  }
  const int pl = k.pitchesLeft;
  if (k.inning < k.S() - 3 || v != k.inning + 1 || !(pl < 25 || (pl < 35 && !k.Leads()))) return PinchStep::GoOn;
  k.flag = !(k.One() && k.earnedRuns == 0 && k.inning >= k.S() - 1 && k.Lead() >= 3);
  return k.flag ? PinchStep::Closing : PinchStep::GoOn;
}

// A worn pitcher of a side not ahead goes out; one who finishes games stays.
PinchStep WornOrFinishing(PinchHitCase& k, int v) {
  const int pl = k.pitchesLeft;
  const double cg = k.completeGames;
  const store::BattingStatLine& vsHand = k.p->Batting(1, k.pitcherHand);
  const double r = U();
  if (cg < 0.1 + 0.2 * r && pl < 20 && k.inning >= k.S() - 3 && !k.Leads() && vsHand.H / (vsHand.AB + 1.0) < 0.251) {
    return PinchStep::Pinch;
  }
  if (v != 0) return PinchStep::GoOn;
  if (k.One() && pl > 20 && k.Leads() && k.runners == 0 && k.p->Pitching[1].CG > 0) return PinchStep::Mark;
  const int trail = k.Trail();
  const int i = k.inning;
  return PinchIf((cg < 0.05 && pl < 5) || (cg < 0.1 && trail >= 2 && i > 6) || (cg < 0.2 && trail >= 3 && i > 5) ||
                 (cg < 0.3 && trail >= 4 && i > 4) || (cg < 0.4 && trail >= 5 && i > 3) ||
                 (cg < 0.05 && pl < 40 && k.Trails() && i > 5) || (cg < 0.05 && pl < 30 && !k.Leads() && i > 6));
}

PinchStep StarterOnTheMound(PinchHitCase& k) {
  if (k.One() && k.theirRuns == 0 && k.Leads() && k.season <= R(20) + 1970) return PinchStep::Return;
  PinchStep step = FinishesWithLead(k);
  if (step != PinchStep::GoOn) return step;
  const int v = k.PinchHitForWhen();
  step = InningSetting(k, v);
  if (step != PinchStep::GoOn) return step;
  return WornOrFinishing(k, v);
}

// No pitcher goes out without the bullpen to replace him.
PinchStep BullpenGate(PinchHitCase& k) {
  k.SetPitchesLeft(k.epc - k.pitches);
  if (!k.PitcherAtBat()) return PinchStep::GoOn;
  const int relievers = k.Relievers();
  const int i = k.inning;
  const int s = k.S();
  if (relievers == 0) return PinchStep::Return;
  if (Bench().BlowoutGame) {
    if (relievers < 2 && i <= s - 2) return PinchStep::Return;
  } else if ((relievers < 2 && i <= s - 1) || (relievers < 3 && i <= s - 2) || (relievers < 4 && i <= s - 3)) {
    return PinchStep::Return;
  }
  const int pl = k.pitchesLeft;
  if (pl >= -4 && k.One() && k.theirRuns == 0 && k.Leads() && i == s && k.season <= R(10) + 1975) {
    return PinchStep::Return;
  }
  if (pl > 5 && k.One() && k.Lead() >= 3 && i == s && k.completeGames > 0.05 + 0.1 * U() &&
      k.season <= R(10) + 1975) {
    return PinchStep::Return;
  }
  return PinchStep::GoOn;
}

PinchStep InningSettingWithPitchesLeft(PinchHitCase& k) {
  const int pl = k.pitchesLeft;
  if (!k.PitcherAtBat() || !(pl > 15 || (k.completeGames > 0.03 + 0.05 * U() && pl > 10))) return PinchStep::GoOn;
  const int v = k.PinchHitForWhen();
  if (v == 10) return PinchStep::Mark;
  if (v != 0 && (k.inning == v || k.inning == v + 1) && k.completeGames < 0.2 && pl < 25 && k.average < 0.225 &&
      k.theirRuns > 0 && k.AbsMargin() < 2) {
    return PinchStep::Pinch;
  }
  return MarkIf(v != 0 && k.inning < v);
}

// In the modern game a pitcher with little hitting goes out late.
PinchStep ModernLate(PinchHitCase& k) {
  if (k.season <= 1979 || !k.PitcherAtBat()) return PinchStep::GoOn;
  const bool hitters = k.PinchHittersAvailable();
  const bool pen = k.Relievers() > 1 && hitters;
  const int s = k.S();
  if (hitters && k.inning >= s && !k.Leads() && k.RealAtBats() < 100) return PinchStep::Pinch;
  if (pen && k.inning == s - 1 && k.completeGames < 0.05 + 0.1 * U() && k.Trails()) return PinchStep::Pinch;
  return PinchIf(pen && k.inning == s - 2 && k.completeGames < 0.05 + 0.05 * U() && k.Lead() < 2);
}

}  // namespace

PinchStep Group1(PinchHitCase& k) {
  if (k.pitchersUsed == 2 && k.pitchesLeft > 39 && k.inning <= 5) return PinchStep::Return;
  return k.epc > 59 ? FreshWithLead(k) : PinchStep::GoOn;
}

// The starter of the old game finishes a shutout or a lead.
PinchStep Group2(PinchHitCase& k) {
  const bool late = k.inning == 9 || (k.inning == 8 && k.home);
  if (late && k.pitches < 140 && k.theirRuns == 0 && k.Leads() && k.season <= R(20) + 1970) return PinchStep::Return;
  if (k.inning > 8 && k.Lead() >= 2 && k.theirRuns <= R(2) && k.season <= R(20) + 1970 && k.pitches < 140) {
    return ReturnIf(k.completeGames > 0.05 + 0.07 * U() && k.pitches < k.epc - 10);
  }
  return PinchStep::GoOn;
}

// The card's limits: runs allowed, and the inning he may relieve through.
PinchStep Group3(PinchHitCase& k) {
  const int runs = k.One() ? k.p->PullStarterChoice : k.p->PullRelieverChoice;
  if (runs != 0 && k.earnedRuns >= runs) return PinchStep::Pinch;
  const int through = k.p->DontPitchPast;
  return PinchIf(through != 0 && k.inning + (k.home ? 1 : 0) >= through);
}

PinchStep Group4(PinchHitCase& k) {
  // A closer at bat in a save situation hits for himself unless the
  // bullpen has a proven one.
  if (k.Leads() && k.inning >= k.S() - 1 && k.saveSituation && k.pitchesLeft > 9 &&
      (k.RealSaves() > 19 || CloserFirst(*k.p)) && BestCloserUnproven(k)) {
    return PinchStep::Mark;
  }
  if (k.currentPitcher) {
    const PinchStep step = StarterOnTheMound(k);
    if (step != PinchStep::GoOn) return step;
  }
  for (PinchStep (*rule)(PinchHitCase&) : {BullpenGate, InningSettingWithPitchesLeft, ModernLate}) {
    const PinchStep step = rule(k);
    if (step != PinchStep::GoOn) return step;
  }
  return PinchStep::GoOn;
}

PinchStep Group5(PinchHitCase& k) {
  if (k.pitchesLeft < -10 && k.PinchHittersAvailable()) return PinchStep::Pinch;
  // With nobody to relieve him he bats through the game and into extra
  // innings.
  if (k.Relievers() != 0 || Bench().FlaggedRelieverAvailable) return PinchStep::GoOn;
  if (k.inning <= k.S() - 1) return PinchStep::Return;
  return ReturnIf(k.inning < R(3) + 12);
}

}  // namespace pinch

}  // namespace zephra::manager
