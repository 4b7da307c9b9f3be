/*
 * Runs one pitcher's case through an ordered list of small rules and returns the first answer
 * other than GoOn. A rule therefore sees only the cases that the rules before it left open, and
 * moving one changes the result even if its own tests stay the same. The rules share the case
 * itself: DontPitchPast can set its flag and still let the later rules decide. Group8 is the way
 * in.
 */
#include <array>

#include "game/state.h"
#include "manager/pinch_hit/pitcher_rule_groups.h"
#include "store/state/cursors.h"

// The rules for a pitcher at bat once a pinch hitter is at hand: his
// stamina, his card's limits, his hitting, the closer's turn and the score.
namespace zephra::manager::pinch {

namespace {

using Rule = PinchStep (*)(PinchHitCase&);

int S(const PinchHitCase& k) { return k.S(); }
int Pl(const PinchHitCase& k) { return k.pitchesLeft; }
double Cg(const PinchHitCase& k) { return k.completeGames; }

// Being first, this shields an old-time starter who is finishing a shutout from the PullWhenTired
// setting, even nine pitches past his count.
PinchStep OldShutout(PinchHitCase& k) {
  return MarkIf(k.One() && k.season < 1971 && k.inning >= S(k) && k.Leads() && k.theirRuns == 0 && Pl(k) >= -9);
}

PinchStep PullWhenTired(PinchHitCase& k) {
  return PinchIf(k.p->PullWhenTired == 1 && Pl(k) < 20 && k.Relievers() > 0 && k.AbsMargin() < 5);
}

PinchStep Workhorse(PinchHitCase& k) {
  if (k.One() && !k.Trails() && Pl(k) > 19 && Cg(k) > 0.7 + 0.3 * U()) return PinchStep::Mark;
  if (k.inning == S(k) - 2 && Cg(k) > 0.5 + 0.2 * U() && Pl(k) > 25 && !k.Trails()) return PinchStep::Mark;
  // The score plays no part here: with S() 9, a man above 0.8 with 16 pitches left stays in the
  // 8th even when trailing.
  return MarkIf(k.inning == S(k) - 1 && Cg(k) > 0.8 && Pl(k) > 15);
}

PinchStep BehindAndSpent(PinchHitCase& k) {
  return PinchIf(Cg(k) < 0.45 && k.inning >= S(k) - 2 && k.Trails() && (k.pitches > 69 || Pl(k) < 30));
}

PinchStep InningSettingLeft(PinchHitCase& k) {
  const int pl = Pl(k);
  // The inning setting is honored only for a pitcher with something left: more than 25 pitches, or
  // more than 15 with a high enough complete-game figure.
  if (!(pl > 25 || (Cg(k) > 0.05 + 0.1 * U() && pl > 15))) return PinchStep::GoOn;
  // In a save situation, a man set to be pulled for the closer loses the protection of the inning
  // setting unless his complete-game figure is high enough.
  if (!(Cg(k) > 0.05 + 0.2 * U() || k.p->PullForCloser != 1 || !k.saveSituation)) return PinchStep::GoOn;
  const int v = k.PinchHitForWhen();
  return MarkIf(v == 10 || (v != 0 && k.inning < v));
}

// "Don't pitch past": a starter by the score situation, a reliever by his
// relief limit. A trailing visitor's starter past it is marked to go and
// goes at once only through the 4th inning.
PinchStep DontPitchPast(PinchHitCase& k) {
  // A visitor bats before he pitches in an inning, so the current one does not count yet. A limit
  // of 7 is reached in the home 7th but in the visitors' 8th.
  const int visitingInning = k.home ? k.inning : k.inning - 1;
  if (!k.One()) {
    const int past = k.p->DontPitchPast;
    // A relief limit of 4 or less is ignored.
    return PinchIf(past > 4 && visitingInning >= past);
  }
  const int situation = ScoreSituation(k.margin);
  const int past = k.p->StarterDontPitchPast[situation];
  if (past == 0 || visitingInning < past) return PinchStep::GoOn;
  if (k.home || situation != 4 || k.inning <= 4) return PinchStep::Pinch;
  // Returning GoOn after setting the flag leaves the later rules free to keep him or take him out
  // at once.
  k.flag = true;
  return PinchStep::GoOn;
}

// An old-time reliever who can hit bats for himself.
PinchStep HittingReliever(PinchHitCase& k) {
  const int pl = Pl(k);
  const int i = k.inning;
  if (k.season >= 1986 || k.RealAtBats() < R(5) + 5 || k.One() || pl <= 19) return PinchStep::GoOn;
  const double q = TripsPerInning(k);
  if (q <= 0.2 + 0.25 * U()) return PinchStep::GoOn;
  // U() is called again here, so passing the test above does not settle this one. A man who fails
  // it still gets the wider tests below.
  if (q > 0.2 + 0.25 * U() && i <= S(k) - 1 && !k.Trails()) return PinchStep::Mark;
  // The bare inning test is enough alone: with S() 9 he bats through the 6th whatever the score.
  return MarkIf((k.AbsMargin() > 3 && i <= S(k) - 2) || (!k.Trails() && (i <= S(k) - 1 || (k.home && i == S(k) - 2))) ||
                (k.Lead() >= 2 && (i <= S(k) - 2 || (k.home && i == S(k) - 3))) || i <= S(k) - 3 ||
                (k.Leads() && pl > 15 && i <= S(k) - 1));
}

PinchStep CloserAtBat(PinchHitCase& k) {
  if (!k.saveSituation || !k.Leads() || k.RealSaves() <= 14 || !CloserFirst(*k.p)) return PinchStep::GoOn;
  const int pl = Pl(k);
  const bool hits = TripsPerInning(k) > 0.2;
  // A closer who also hits may be four pitches past his count, where another needs at least ten
  // left under the same LateFor test.
  return MarkIf((pl > 9 && LateFor(k, 0)) || (pl > 19 && LateFor(k, 1)) || (pl >= -4 && hits && LateFor(k, 0)) ||
                (pl > 10 && hits && k.inning >= S(k) - 1));
}

PinchStep LateAndTired(PinchHitCase& k) {
  const int pl = Pl(k);
  const int s = S(k);
  if (k.AbsMargin() < 5 && pl < 15 && Cg(k) < 0.1 + 0.2 * U() && k.inning >= s - 2) return PinchStep::Pinch;
  if (k.season >= R(15) + 1975 && Cg(k) < 0.05 + 0.1 * U() && pl < 20 && k.inning >= s - 2 && !k.Leads()) {
    return PinchStep::Pinch;
  }
  // The keeping tests stand before the earned-run test, so a starter with a no-hitter is not
  // removed by runs that scored without a hit.
  if ((k.inning < 5 && pl > 25 && k.pitches < 61) || (k.One() && k.theirHits == 0) ||
      (k.One() && k.season < 1906 && Cg(k) > 0.5)) {
    return PinchStep::Mark;
  }
  if (!game::Game().PlayoffGame && k.earnedRuns > 6) return PinchStep::Pinch;
  return MarkIf((pl > 10 && k.One() && k.inning == s && k.Lead() > 3) ||
                (pl > 20 && k.One() && k.inning == s - 1 && k.Lead() > 4));
}

// A lead late for a starter who finishes games: the nearer the end or the
// bigger the lead, the fewer pitches he needs.
bool FinishingLead(const PinchHitCase& k) {
  // In the last inning one pitch left and a five-run lead will do; an inning earlier it takes 11
  // pitches and a six-run lead.
  const int pl = Pl(k);
  return (pl > 0 && k.One() && k.inning == S(k) && k.Lead() > 4) ||
         (pl > 10 && k.One() && k.inning == S(k) - 1 && k.Lead() > 5);
}

PinchStep FinishingHisGame(PinchHitCase& k) {
  const int pl = Pl(k);
  const bool last = k.inning == S(k);
  if (last && Cg(k) > 0.1 + 0.3 * U() && k.Leads() && pl > 5) return PinchStep::Mark;
  if (last && Cg(k) > 0.03 && k.Leads() && pl > 10 && k.season <= R(15) + 1970) return PinchStep::Mark;
  // The tests above hold only in the last inning, so FinishingLead is what can keep him here an
  // inning earlier.
  if (Cg(k) > 0.1 + 0.15 * U() && FinishingLead(k)) return PinchStep::Mark;
  return MarkIf(Cg(k) > 0.02 + 0.02 * U() && k.season <= R(15) + 1970 && FinishingLead(k));
}

PinchStep Behind(PinchHitCase& k) {
  const int pl = Pl(k);
  const int s = S(k);
  const int trail = k.Trail();
  if (Cg(k) < 0.3 + 0.2 * U()) {
    // The 8 is fixed while the other inning follows S(): with S() 9 this covers the 7th and 8th,
    // and the 9th is left to the tests below.
    if (trail > 3 && (k.inning == 8 || k.inning == s - 2)) return PinchStep::Pinch;
    if (pl < 20 && k.pitches > 0.5 * k.epc && trail > 2) return PinchStep::Pinch;
  }
  if (pl < 20 && !k.One() && (k.RealSaves() < 10 || !k.saveSituation) && !k.Leads()) return PinchStep::Pinch;
  // With S() 9, behind late means four runs down from the 6th, three from the 7th or two from the
  // 8th.
  const bool behindLate = (trail >= 4 && k.inning >= s - 3) || (trail >= 3 && k.inning >= s - 2) ||
                          (trail >= 2 && k.inning >= s - 1);
  return PinchIf(behindLate && Cg(k) < 0.2 + 0.2 * U() && k.One() &&
                 (k.pitches > 0.7 * k.epc || k.pitches > 70 || pl < 30));
}

PinchStep CloseGame(PinchHitCase& k) {
  const int pl = Pl(k);
  const int s = S(k);
  const int i = k.inning;
  if (k.One() && (Cg(k) < 0.3 + 0.2 * U() || k.Trails()) && k.AbsMargin() < 6) {
    // From S() - 1 on, trailing is enough to take him out, a tie needs fewer than 50 pitches left,
    // and a one-run lead fewer than 25.
    return PinchIf((pl < 25 && i >= s - 2 && k.Trail() > 2) || (i >= s - 1 && k.Trails()) ||
                   (i >= s - 1 && k.Lead() == 1 && pl < 25) || (i >= s - 1 && k.margin == 0 && pl < 50));
  }
  if (k.One() || k.season <= 1980) return PinchStep::GoOn;
  return PinchIf((k.Trail() > 1 && i >= s - 2) || (k.Lead() <= 2 && i >= s - 1) || (k.AbsMargin() < 6 && i >= s - 1));
}

PinchStep TiredByCount(PinchHitCase& k) {
  // This leaves the shared cursor on the pitcher's side for whatever reads it next; the other
  // rules write nothing outside the case directly.
  store::Cursor().CurrentSide = k.side;
  const int pl = Pl(k);
  const int s = S(k);
  const int i = k.inning;
  if (!Bench().BlowoutGame && Cg(k) < 0.1 + 0.2 * U() && i >= s - 1 && pl < 12 && !k.Leads()) return PinchStep::Pinch;
  if (k.home && pl < 20 && Cg(k) < 0.2 + 0.2 * U() && k.Trails()) return PinchStep::Pinch;
  if (!k.One()) {
    // With S() 9, a reliever who gets this far goes out from the 5th on. In the 4th he goes only
    // with fewer than 12 pitches left and no lead.
    return PinchIf((pl < 12 && i >= s - 4) || (pl < 12 && i >= s - 5 && !k.Leads()) || i >= s - 3 ||
                   (k.Trail() >= 2 && i >= s - 4 && k.RealAtBats() < 10) || i >= s - 4);
  }
  if (k.Lead() <= 1 && Cg(k) < 0.1 + 0.2 * U() && pl < 15) return PinchStep::Pinch;
  return PinchIf(pl < 3 && Cg(k) < 0.1 + 0.2 * U());
}

PinchStep ForTheCloser(PinchHitCase& k) {
  // The setting alone is not enough: a reliever with a CloserRank of 4 or more in either entry is
  // not taken out here.
  return PinchIf(k.p->PullForCloser == 1 && k.saveSituation && !k.One() && k.p->CloserRank[1] < 4 &&
                 k.p->CloserRank[2] < 4);
}

PinchStep Trailing(PinchHitCase& k) {
  if (!k.Trails()) return PinchStep::GoOn;
  // A trailing reliever goes out in any inning, a starter only from inning S() on and with a low
  // complete-game figure.
  return PinchIf(!k.One() || (Cg(k) < 0.2 + 0.2 * U() && k.inning >= S(k)));
}

PinchStep RelieverLate(PinchHitCase& k) {
  if (k.One()) return PinchStep::GoOn;
  const int pl = Pl(k);
  const int s = S(k);
  const int i = k.inning;
  if (k.RealSaves() > 9 && pl > 19 && k.saveSituation && LateFor(k, 0)) return PinchStep::Return;
  if (!k.Leads() && ((pl < 20 && i >= s - 2) || (pl < 15 && i >= s - 1) || i >= s)) return PinchStep::Pinch;
  return PinchIf(i > 2 && k.RealAtBats() <= R(10));
}

PinchStep StarterStays(PinchHitCase& k) {
  if (!k.One()) return PinchStep::GoOn;
  const int pl = Pl(k);
  // With S() 7, the last test ends at the 4th inning, so the 5th rests on the first one, which
  // also limits earned runs.
  return MarkIf((k.inning < 6 && pl > 24 && k.earnedRuns <= R(3) + 3) ||
                (k.inning == S(k) && k.Lead() >= 2 && pl > 19) || (k.inning <= S(k) - 3 && pl > 19));
}

// The size must match the list. With fewer entries than the size, the rest would be null pointers,
// and Group8 would call them.
constexpr std::array<Rule, 17> kRules = {
    OldShutout,   PullWhenTired, Workhorse,    BehindAndSpent, InningSettingLeft, DontPitchPast,
    HittingReliever, CloserAtBat, LateAndTired, FinishingHisGame, Behind,         CloseGame,
    TiredByCount, ForTheCloser,  Trailing,     RelieverLate,   StarterStays};

}  // namespace

PinchStep Group8(PinchHitCase& k) {
  for (Rule rule : kRules) {
    const PinchStep step = rule(k);
    if (step != PinchStep::GoOn) return step;
  }
  // No rule answered, but the flag in the case may have been set on the way.
  return PinchStep::GoOn;
}

}  // namespace zephra::manager::pinch
