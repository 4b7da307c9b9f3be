/*
 * Chooses how the defence stands before a pitch: the hold at first base, the outfield and the
 * infield. SetDefensiveAlignment reads the game into a Situation, then runs the rules one after
 * another on the same infield value, so a later rule overrides an earlier one and their order is
 * part of the result. The finished choices are stored in the play's calls, where the next call
 * finds them as the previous alignment. The rules share one random stream, so adding, dropping or
 * moving a draw changes the draws after it.
 */
#include <cstdlib>

#include "game/state.h"
#include "manager/game_decisions.h"
#include "manager/lineups/alignment_display.h"
#include "store/basics/random.h"
#include "store/state/state.h"

namespace zephra::manager {

namespace {

using game::FirstBaseHold;
using game::InfieldAlignment;
using game::OutfieldAlignment;

int R(int n) { return store::RandomInt(n); }
double U() { return store::NextRandom(); }
// Ratings are stored with 100 added: a stored 107 is a rating of 7.
int Rating(int stored) { return stored - 100; }

// What the rules read, taken once per call.
struct Situation {
  // Points at the live counts, as batter and manager point at live records; the plain numbers are
  // copies and do not follow later changes.
  const game::GameCounts* c = nullptr;
  int fielding = 1;
  int batting = 2;
  int inning = 1;
  int scheduled = 9;
  int outs = 0;
  int balls = 0;
  int strikes = 0;
  int lead = 0;  // the defence's
  int difference = 0;
  bool first = false;
  bool second = false;
  bool third = false;
  bool loaded = false;
  bool empty = true;
  bool homeBats = false;
  int spot = 1;
  int position = 0;  // the batter's: 1 pitcher, 11 pinch hitter
  const store::PlayerRecord* batter = nullptr;
  bool pitcherBats = false;
  double average = 0;  // real hits / (at-bats + 1)
  int homeRuns = 0;
  int doubles = 0;
  const store::ManagerRecord* manager = nullptr;

  int Item(int n) const { return manager->Tendencies[n]; }
  bool FreshCount() const { return balls == 0 && strikes == 0; }
  bool Late() const { return inning >= scheduled; }
};

Situation Read(game::GameState& g, int fielding) {
  game::GameCounts& c = g.Counts;
  Situation s;
  s.c = &c;
  s.fielding = fielding;
  // Sides are numbered 1 and 2, so 3 minus one gives the other.
  s.batting = 3 - fielding;
  s.inning = c.Inning;
  s.scheduled = c.ScheduledInnings;
  s.outs = c.Outs;
  s.balls = c.Balls;
  s.strikes = c.Strikes;
  s.lead = c.TeamRuns[s.fielding] - c.TeamRuns[s.batting];
  s.difference = std::abs(s.lead);
  s.first = c.RunnerOnBase[1] != 0;
  s.second = c.RunnerOnBase[2] != 0;
  s.third = c.RunnerOnBase[3] != 0;
  s.loaded = s.first && s.second && s.third;
  s.empty = !s.first && !s.second && !s.third;
  s.homeBats = s.batting == 2;
  // A batting spot outside 1..9 is read as the first, which keeps the lookups below in range.
  s.spot = c.BattingSpot[s.batting] >= 1 && c.BattingSpot[s.batting] <= 9 ? c.BattingSpot[s.batting] : 1;
  s.position = c.BattingOrderPosition(s.batting, s.spot);
  // This writes to the game state: SetDefensiveAlignment later points the cursor at this batter.
  c.CurrentBatter = c.BattingOrder(s.batting, s.spot);
  const store::LoadedSides& sides = store::Sides();
  // A spot emptied by an ejection or an injury is filled only before the next result is
  // drawn; until then nobody's record is read for it.
  static const store::PlayerRecord kNobody{};
  s.batter = c.CurrentBatter != 0 ? &sides.SidePlayers(s.batting, c.CurrentBatter) : &kNobody;
  const store::PlayerRecord& b = *s.batter;
  s.pitcherBats = s.position == 1;
  const int atBats = b.Batting(1, 1).AB + b.Batting(1, 2).AB;
  const int hits = b.Batting(1, 1).H + b.Batting(1, 2).H;
  // The added 1 prevents a division by zero: no at-bats gives 0, and 30 hits in 99 at-bats give
  // .300.
  s.average = hits / (atBats + 1.0);
  s.homeRuns = b.Batting(1, 1).HR + b.Batting(1, 2).HR;
  s.doubles = b.Batting(1, 1).Doubles + b.Batting(1, 2).Doubles;
  s.manager = &store::Managers(sides.SideTeam[s.fielding]);
  return s;
}

// A ball or strike that leaves the count short of two strikes changes
// nothing for a regular batter.
bool MidCount(const game::GameState& g, const Situation& s) {
  const game::ResultCode last = g.Play.Result;
  const bool pitchOnly = last == game::ResultCode::Ball || last == game::ResultCode::Strike || last == game::ResultCode::Foul;
  const bool fullWithTwoOut = s.balls == 3 && s.strikes == 2 && s.outs == 2;
  // After a ball that makes the count 1-1 the old calls stand; at 1-2 the rules run again, because
  // several of them depend on two strikes. A pinch hitter or manual entry has them run at every
  // count.
  return pitchOnly && !fullWithTwoOut && s.position < 11 && s.strikes < 2 && !g.Manual.ManualEntryOn;
}

// How far off the bag the first baseman plays, by "Hold Runners".
FirstBaseHold Hold(const Situation& s, InfieldAlignment before) {
  FirstBaseHold hold = FirstBaseHold::Holding;
  const int item = s.Item(14);
  if (s.first) {
    if (item == 0) hold = FirstBaseHold::Behind;
    // The runner's speed is weighed only at 0-0. At later counts an item above 0 means holding
    // him, unless one of the tests further down says otherwise.
    if (item > 0 && s.FreshCount()) {
      // The range of the draw that is compared with the runner's BaseRun. A wide range lets the
      // first baseman play behind quicker runners too; low items widen it, high items narrow it,
      // and each later line replaces the earlier choice.
      int w = 3;
      if (item <= 2) w = R(4) + 6;
      int a = R(2);
      int b = R(2);
      if (item <= a && b == 1) w = 10;
      a = R(3);
      if (item >= a + 3) w = R(3);
      a = R(2);
      if (item >= a + 4) w = R(2);
      a = R(3);
      b = R(2);
      if (item >= a + 3 && b == 1) w = R(2) - 1;
      // With w at 0 no draw is made and the runner is held.
      if (w >= 1) {
        const int runner = store::Sides().SidePlayers(s.batting, s.c->RunnerOnBase[1]).BaseRun;
        if (runner <= R(w)) hold = FirstBaseHold::Behind;
      }
    }
    if (s.second) hold = FirstBaseHold::Behind;
  }
  // The new infield is not chosen yet, so the previous one is tested here; SetDefensiveAlignment
  // repeats the test on the new one at its end.
  if (before == InfieldAlignment::Corners || before == InfieldAlignment::In) hold = FirstBaseHold::Behind;
  if (s.outs == 2 && s.balls == 3 && s.strikes == 2) hold = FirstBaseHold::Behind;
  if (s.outs == 2 && s.Late() && s.lead >= 2) hold = FirstBaseHold::Behind;
  return hold;
}

OutfieldAlignment Outfield(const Situation& s) {
  OutfieldAlignment outfield = OutfieldAlignment::Normal;
  // With side 2 batting in a tied last inning, the runner on third ends the game by scoring, so a
  // deep catch is worth nothing to the defence.
  if (s.homeBats && s.Late() && s.outs < 2 && s.third && s.lead == 0) outfield = OutfieldAlignment::In;
  // A lone runner on first could score on a double and tie the game or put the batting side ahead.
  if (outfield != OutfieldAlignment::In && s.Late() && s.first && !s.second && !s.third && s.outs < 2 &&
      (s.lead == 0 || s.lead == 1)) {
    outfield = OutfieldAlignment::NoDoubles;
  }
  return outfield;
}

// "Guard Lines" on the inning scale: 1..5 from the last scheduled inning
// back, 6..9 from a fixed inning.
bool GuardTried(const Situation& s) {
  const int item = s.Item(13);
  if (item == 0) return false;
  // In a nine-inning game item 3 guards from the 7th (9 - 2). Item 6 guards from the 4th (10 - 6)
  // whatever the scheduled length, and item 9 from the first.
  if (item <= 5) return s.inning >= s.scheduled - (item - 1);
  if (item <= 9) return s.inning >= 10 - item;
  return true;
}

InfieldAlignment Guard(const Situation& s) {
  if (!GuardTried(s) || !s.first || s.outs >= 2 || s.pitcherBats || s.lead <= 0 || !s.FreshCount()) {
    return InfieldAlignment::Normal;
  }
  // Spots 3 to 5 start at 95, 6 to 9 at 60, the first two at 90. A lead of one keeps the chance, a
  // lead of two halves it (95 becomes 47), and a larger one drops it to 0.
  int chance = s.spot >= 3 && s.spot <= 5 ? 95 : s.spot >= 6 ? 60 : 90;
  if (s.difference > 2) chance = 0;
  if (s.difference > 1) chance /= 2;
  if (s.homeBats && s.Late() && s.loaded && s.lead <= 2) chance = 0;
  return R(100) <= chance ? InfieldAlignment::Guard : InfieldAlignment::Normal;
}

bool Cornered(InfieldAlignment infield) { return infield == InfieldAlignment::Corners || infield == InfieldAlignment::InThird; }

// The corners in for a sacrifice.
void SacrificeWatch(const Situation& s, InfieldAlignment& infield, FirstBaseHold& hold) {
  if (!(s.first || s.second || (s.third && s.strikes < 2))) return;
  const store::PlayerRecord& b = *s.batter;
  const int sac = Rating(b.BuntSac);
  // A pinch hitter who has pitched at least 50 outs, 16 2/3 innings, is treated like a pitcher at
  // bat.
  const bool pitcherLike = s.pitcherBats || (s.position == 11 && b.Pitching[1].Outs > 49);
  // Drawn before the test, so the draw is used up whether or not the rule applies; the same holds
  // for the draws below.
  const int r3 = R(3);
  if (s.outs == 0 && pitcherLike && s.difference < 4 && sac >= r3) {
    infield = InfieldAlignment::Corners;
    hold = FirstBaseHold::Behind;
  }
  const int inning = R(3);
  const int need = R(4);
  // In a nine-inning game a draw of 2 opens this rule from the 6th (2 + 9 - 5).
  if (s.outs == 0 && s.difference < 3 && s.inning >= inning + s.scheduled - 5 && sac >= need + 6) {
    infield = InfieldAlignment::Corners;
    hold = FirstBaseHold::Behind;
  }
  const int late = R(3);
  if (s.outs == 1 && (s.first || s.second) && s.pitcherBats && s.difference < 3 && s.inning >= late + s.scheduled - 5) {
    const double u = U();
    const int skill = R(4);
    // With u at 0.5 the limit is .176: the weaker the hitting pitcher, the likelier the bunt.
    if (s.average < 0.151 + 0.05 * u && sac >= skill + 3) {
      infield = InfieldAlignment::Corners;
      hold = FirstBaseHold::Behind;
    }
    if (!s.loaded && s.average < 0.131) infield = InfieldAlignment::Corners;
  }
}

// A fast, bunting hitter with the bases empty.
void BuntForHitWatch(const Situation& s, InfieldAlignment& infield) {
  if (!s.empty || s.pitcherBats || s.difference >= 4) return;
  const store::PlayerRecord& b = *s.batter;
  const int bunt = R(4);
  const int run = R(5);
  const double u = U();
  const int power = R(20);
  const int often = R(10);
  // With u at 0.1 the batter must hit .271, with 0.4 already .421, so larger draws rule out nearly
  // everyone.
  if (Rating(b.BuntHit) >= bunt + 6 && b.BaseRun >= run + 5 && s.average >= 0.221 + 0.5 * u && s.homeRuns < power && often <= 9) {
    infield = InfieldAlignment::Corners;
  }
}

// "Infield In" on the inning scale: a value v lets the infield come in from
// v innings before the end of the scheduled game; 0 never.
bool EarlyInfieldInAllowed(const Situation& s) {
  const int item = s.Item(12);
  // Over nine innings item 1 allows it from the 9th, item 3 from the 7th (9 - 3 + 1).
  return item >= 1 && s.inning >= s.scheduled - item + 1;
}

// A runner on third with fewer than two out.
void RunnerOnThird(const Situation& s, InfieldAlignment& infield) {
  if (!s.third || s.outs >= 2) return;
  // From two runs behind to one ahead, the run on third matters enough to play for it. A draw of 2
  // allows this from the 7th inning of nine.
  if (s.lead >= -2 && s.lead <= 1) {
    const int r100 = R(100);
    const int r3 = R(3);
    if (r100 <= 75 && s.inning > r3 + s.scheduled - 5) infield = InfieldAlignment::In;
  }
  // With first base also occupied and one out, a double play ends the inning, so the infield stays
  // back.
  if (s.first && s.outs >= 1) infield = InfieldAlignment::Normal;
  // This clears whatever infield was chosen so far, including corners in or guarding from the
  // earlier rules.
  if (!EarlyInfieldInAllowed(s)) infield = InfieldAlignment::Normal;
  const bool late = s.inning >= s.scheduled - 1;
  // Tied or one ahead in the last two scheduled innings, the infield comes in even where the
  // inning scale has just refused it. A slow batter with first occupied may send it back for the
  // double play.
  if (late && (s.lead == 0 || s.lead == 1)) {
    infield = InfieldAlignment::In;
    const int speed = R(4);
    const int coin = R(2);
    if (s.outs < 2 && s.first && s.batter->BaseRun <= speed && coin == 1) infield = InfieldAlignment::Normal;
  }
  if (s.Item(12) == 0) infield = InfieldAlignment::Normal;
  // These tests stand after the reset for item 12, so they apply whatever its value.
  if (late && s.lead == 1) {
    if (s.outs == 0) infield = InfieldAlignment::In;
    const int coin = R(2);
    if (s.outs == 1 && s.first && coin == 1) infield = InfieldAlignment::In;
  }
  if (s.homeBats && late && s.lead == 0) infield = InfieldAlignment::In;
  // Only an infield still at normal depth moves halfway; one that was brought in stays in. A draw
  // of 1 allows it from the 8th inning of nine.
  if (s.loaded && infield == InfieldAlignment::Normal && s.outs < 2) {
    const int inning = R(2);
    const int runs = R(2);
    if (s.inning >= inning + s.scheduled - 2 && s.difference <= runs) infield = InfieldAlignment::Halfway;
  }
}

// The batter may bunt: the corners come in.
void BuntWatch(const Situation& s, InfieldAlignment& infield) {
  // Runs after RunnerOnThird: it can bring the corners in again after they were cleared there, but
  // it leaves a fully drawn-in infield alone.
  const store::PlayerRecord& b = *s.batter;
  const bool onBase = !s.empty;
  if (s.inning <= s.scheduled - 1 && s.difference < 3 && s.empty && infield != InfieldAlignment::In && s.strikes < 2) {
    const int r3 = R(3);
    const int skill = R(3);
    if (r3 == 1 && Rating(b.BuntHit) >= skill + 7) infield = InfieldAlignment::Corners;
  }
  const int r3 = R(3);
  // No test for a drawn-in infield is needed: RunnerOnThird does not choose one when the defence
  // is more than three runs behind.
  if (r3 == 1 && s.inning > 2 && s.inning <= s.scheduled - 3 && s.outs < 2 && s.third && Rating(b.BuntSac) >= 3 &&
      s.lead < -3 && s.strikes < 2) {
    infield = InfieldAlignment::Corners;
  }
  const double u = U();
  // With u at 0.1 this takes in pitchers hitting under .311, so only a good hitter escapes it.
  if (s.pitcherBats && infield != InfieldAlignment::In && s.outs < 2 && onBase && s.strikes < 2 && 0.211 + u > s.average) {
    infield = InfieldAlignment::Corners;
  }
  const double first = U();
  const int weak = R(3);
  if (infield != InfieldAlignment::In && weak == 1 && s.homeRuns < 10 && s.doubles < 20 && 0.211 + 0.04 * first > s.average &&
      s.outs == 0 && onBase && s.strikes < 2 && s.difference <= 1) {
    const int coin = R(3);
    const int skill = R(3);
    if (coin == 1 && Rating(b.BuntSac) >= skill + 7) infield = InfieldAlignment::Corners;
  }
}

// The corners back where a bunt is no threat.
void CornersBack(const Situation& s, InfieldAlignment& infield) {
  if (Cornered(infield) && s.pitcherBats && s.loaded) infield = InfieldAlignment::Normal;
  // With two out a sacrifice gains nothing and any out ends the inning, so every infield choice is
  // dropped, not just the corners.
  if (s.outs == 2) infield = InfieldAlignment::Normal;
  // A foul bunt with two strikes is an out, and with a large margin one base matters little, so
  // the corners return.
  if (Cornered(infield) && ((s.difference > 2 && s.inning > 5) || s.difference > 4 || s.strikes == 2 ||
                            (s.outs >= 1 && !s.first && s.batter->BaseRun < 7))) {
    infield = InfieldAlignment::Normal;
  }
}

}  // namespace

void SetDefensiveAlignment(int side) {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  // A person sets his own defence; the rules act for him only while manual entry is on.
  if (g.SideManagerType[side] == game::ManagerType::Human && !g.Manual.ManualEntryOn) return;
  const store::SideCursor sideCursor(side);
  game::PitchCalls& calls = g.Play.Calls;
  const Situation s = Read(g, side);
  if (MidCount(g, s)) return;
  // Both old values are kept before the calls are overwritten: Hold needs the infield, and the
  // display needs both to know whether anything changed.
  const InfieldAlignment infieldBefore = calls.Infield;
  const OutfieldAlignment outfieldBefore = calls.Outfield;
  store::Cursors& cursor = store::Cursor();

  FirstBaseHold hold = Hold(s, infieldBefore);
  ShowHoldMode(hold);
  const OutfieldAlignment outfield = Outfield(s);
  ShowOutfieldWord(outfield);

  cursor.CurrentSide = s.fielding;
  InfieldAlignment infield = Guard(s);
  SacrificeWatch(s, infield, hold);
  BuntForHitWatch(s, infield);
  const int third = R(3);
  if (infield == InfieldAlignment::Corners && third == 1) infield = InfieldAlignment::InThird;
  // A late lead sends the corners back, but only for the rules so far; RunnerOnThird and BuntWatch
  // may still bring fielders in.
  if (Cornered(infield) && s.Late() && s.lead > 0) infield = InfieldAlignment::Normal;
  RunnerOnThird(s, infield);
  cursor.CurrentSide = s.batting;
  cursor.PlayerSlot = c.CurrentBatter;
  BuntWatch(s, infield);
  CornersBack(s, infield);
  if (hold == FirstBaseHold::Behind && s.first && s.Late() && s.lead >= 0) {
    // Counts the runner on first and those ahead of him. With first and second occupied n is 2: at
    // a lead of 2 he is the tying run, at 3 the batter is, so he is held after all.
    const int n = 1 + (s.third ? 1 : 0) + (s.second ? 1 : 0);
    if (s.lead == n || s.lead == n + 1) hold = FirstBaseHold::Holding;
  }
  // Comes last because it overrides even the hold just restored: a first baseman playing in cannot
  // stay on the bag.
  if (infield == InfieldAlignment::In || infield == InfieldAlignment::Corners) hold = FirstBaseHold::Behind;

  calls.FirstBaseHoldMode = hold;
  calls.Outfield = outfield;
  calls.Infield = infield;
  ShowInfieldWord(infield, infield != infieldBefore || outfield != outfieldBefore);
}

}  // namespace zephra::manager
