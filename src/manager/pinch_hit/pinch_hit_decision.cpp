/*
 * Runs the whole pinch-hit decision for the batting side. ManagePinchHitting checks side and spot,
 * Read copies the game into a PinchHitCase, and Decide walks a table of steps until one gives an
 * answer other than GoOn. Close turns that answer into nothing, a mark on the pitcher, or a call
 * to choose a hitter followed by one to accept him. The steps pass results on through the case and
 * the Bench, Relief and PinchHit tables, so their order is part of the logic.
 */
#include <array>

#include "game/state.h"
#include "manager/bench_availability.h"
#include "manager/game_decisions.h"
#include "manager/pinch_hit/pinch_hit_case.h"
#include "manager/pinch_hit/pinch_hit_facts.h"
#include "manager/pinch_hit/pinch_hitter.h"
#include "manager/relief/relief_facts.h"
#include "manager/state.h"
#include "store/state/state.h"

namespace zephra::manager {

namespace {

using pinch::R;

// Pitches left and the complete-game ratio start from the last values in the relief tables;
// PitcherData replaces the ratio for every batter who reaches it, but pitches left only for the
// pitcher on the mound.
PinchHitCase Read(int side) {
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  PinchHitCase k;
  k.side = side;
  k.other = 3 - side;
  k.spot = c.BattingSpot[k.side];
  k.batter = c.BattingOrder(k.side, k.spot);
  k.p = &PlayerOf(k.side, k.batter);
  k.position = c.BattingOrderPosition(k.side, k.spot);
  k.halfInningPosition = g.Records.HalfInningStartPositions(k.side, k.spot);
  k.currentPitcher = k.batter > 0 && k.batter == c.Fielders(k.side, 1);
  k.inning = c.Inning;
  k.scheduled = c.ScheduledInnings;
  k.outs = c.Outs;
  k.ownRuns = c.TeamRuns[k.side];
  k.theirRuns = c.TeamRuns[k.other];
  k.theirHits = c.TeamHits[k.other];
  k.margin = k.ownRuns - k.theirRuns;
  for (int base = 1; base <= 3; ++base) k.runners += c.RunnerOnBase[base] != 0 ? 1 : 0;
  k.home = k.side == 2;
  k.pitchersUsed = g.PitchersUsedCount[k.side];
  k.teamSeason = store::Teams(store::Sides().SideTeam[k.side]).Season;
  k.season = k.p->Season;
  // Slot 0 is an empty spot, so its pitch counts and line for today stay at zero.
  if (k.batter > 0) {
    k.epc = store::FatigueTables().EstimatedPitchCount(k.side, k.batter);
    k.pitches = g.PitchesThrown(k.side, k.batter);
    const GamePitching today = GamePitchingLine(k.side, k.batter);
    k.earnedRuns = today.EarnedRuns;
    k.allowedToday = today.Hits + today.Walks;
  }
  k.pitchesLeft = Relief().PitchesLeft;
  k.completeGames = Relief().CompleteGameRatio;
  return k;
}

// Meaningful only once SetUpBatter has set the pitcher's hand; until then the case holds its
// default of 2.
bool Limited(const PinchHitCase& k) { return LimitedAgainst(*k.p, k.pitcherHand); }
bool FieldPosition(int position) { return position >= 2 && position <= 9; }

// A daily-lineup starter is kept in for his first trip to the plate.
bool StartedToday(const PinchHitCase& k) {
  if (k.position == 10) return game::Game().Records.StartingPlayers(k.side, 10) == k.batter;
  return k.position >= 1 && k.position <= 9 && k.p->Fielding(k.position, 3).GS == 1;
}

// Once the count on a batter has begun he finishes his turn. An empty spot passes whatever the
// count, since somebody has to fill it.
PinchStep StartGate(PinchHitCase& k) {
  const game::GameCounts& c = game::Game().Counts;
  return k.batter > 0 && c.Balls + c.Strikes > 0 ? PinchStep::Return : PinchStep::GoOn;
}

// Records the batter and the opposing pitcher in the shared tables while testing for reasons to
// stop early. An empty spot leaves with Pinch, and only after the pitcher's hand and line are
// stored.
PinchStep SetUpBatter(PinchHitCase& k) {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  store::Cursors& cursor = store::Cursor();
  PinchHitTables& pinch = PinchHit();
  cursor.PlayerSlot = k.batter;
  cursor.CurrentSide = k.side;
  c.CurrentBatter = k.batter;
  pinch.BatterReplaceable = true;
  pinch.BatterPlateAppearancesToday = PlateAppearancesToday(*k.p);
  if (store::League().LeagueRules.UseDailyLineups == 1 && pinch.BatterPlateAppearancesToday == 0 && k.inning < 5 &&
      StartedToday(k)) {
    pinch.BatterReplaceable = false;
  }
  // Comes after the lineup rule because a man who has left the game must be replaceable even if he
  // started and has not batted.
  if (k.batter > 0 && store::Sides().UsedInGame(k.side, k.batter) == 1) pinch.BatterReplaceable = true;
  // Hits off both kinds of pitcher are added: two off left-handers and one off right-handers make
  // three, and a fielder with three stays in unless his side leads by two or more.
  const int hitsToday = k.p->Batting(3, 1).H + k.p->Batting(3, 2).H;
  if (k.batter > 0 && k.position != 1 && k.margin < 2 && hitsToday > 2) return PinchStep::Return;
  // Without a reliever nobody could take the mound for a pitcher who was batted for.
  if (k.position == 1 && k.Relievers() == 0) return PinchStep::Return;

  const int pitcher = c.Fielders(k.other, 1);
  const store::PlayerRecord& opposing = PlayerOf(k.other, pitcher);
  k.pitcherHand = opposing.Throws.bytes[0] == 'R' ? 2 : 1;
  pinch.PitcherHand = k.pitcherHand;
  c.CurrentPitcher = pitcher;
  const GamePitching facing = GamePitchingLine(k.other, pitcher);
  Bench().PitcherGameBattersFaced = facing.BattersFaced;
  Bench().PitcherGameOuts = facing.Outs;

  game::PlateAppearanceSituation& pa = g.PlateAppearance;
  // Clearing the mark keeps the next test from ending the decision, so an empty spot reaches the
  // Pinch answer below.
  if (k.batter == 0) pa.PinchHitterIn = false;
  // A pinch hitter the defence has not answered stays in.
  if (pa.PinchHitterIn &&
      (c.PlateAppearancePitches > 0 || facing.BattersFaced > 0 || k.p->Bats.bytes[0] != opposing.Throws.bytes[0])) {
    return PinchStep::Return;
  }
  k.flag = false;
  if (k.batter == 0) return PinchStep::Pinch;
  // The never-pull setting protects only a man still in the game.
  const bool inGame = store::Sides().UsedInGame(k.side, k.batter) != 1;
  return inGame && k.p->NeverPullForPinchHitter == 1 ? PinchStep::Return : PinchStep::GoOn;
}

// The cursor is set again after the build so that later steps find this batter and team there,
// wherever the build left it. Every step that asks BenchAt depends on this one having run.
PinchStep CountBench(PinchHitCase& k) {
  store::Cursors& cursor = store::Cursor();
  const int team = store::Sides().SideTeam[k.side];
  cursor.CurrentTeam = team;
  cursor.CurrentSide = k.side;
  BuildBenchAvailability();
  cursor.PlayerSlot = k.batter;
  cursor.CurrentSide = k.side;
  cursor.CurrentTeam = team;
  return PinchStep::GoOn;
}

PinchStep PitcherData(PinchHitCase& k) {
  const store::BattingStatLine& real = k.p->SeasonBatting;
  // Fewer than 6 hits or 31 at-bats count as no average. Nine hits in 44 at-bats give 9 / 45.0 =
  // 0.2; the 1.0 also keeps the division from dropping the fraction.
  k.average = real.H < 6 || real.AB < 31 ? 0 : real.H / (real.AB + 1.0);
  k.SetCompleteGames(StarterCompleteGames(*k.p, k.One()));
  if (!k.currentPitcher) return PinchStep::GoOn;
  // Pitches left must be in place before the first rule group is asked.
  k.SetPitchesLeft(k.epc - k.pitches);
  return PitcherRules(1, k);
}

PinchStep Hands(PinchHitCase& k) {
  k.batterHand = BatsFrom(*k.p, k.pitcherHand);
  PinchHit().BatterHand = k.batterHand;
  return k.currentPitcher && k.One() ? PitcherRules(2, k) : PinchStep::GoOn;
}

// The defence answered a pinch hitter with a pitcher of his hand: another
// hitter goes up, unless his spot's position would be left uncovered.
PinchStep CounterMove(PinchHitCase& k) {
  const game::GameState& g = game::Game();
  // The move needs a second hitter on the bench and a pitcher who has faced nobody. The
  // batters-faced figure is the one SetUpBatter stored.
  if (k.batter == g.Counts.Fielders(k.side, 1) || k.PinchHitters() <= 1 || Bench().PitcherGameBattersFaced != 0 ||
      !g.PlateAppearance.PinchHitterIn || k.batterHand != k.pitcherHand) {
    return PinchStep::GoOn;
  }
  // The position held when the half inning began is the one to cover, as the spot may since have
  // passed to a pinch hitter.
  if (FieldPosition(k.halfInningPosition) && BenchAt(k.halfInningPosition) == 0) return PinchStep::GoOn;
  return PinchStep::Pinch;
}

PinchStep Group3(PinchHitCase& k) {
  return k.PitcherAtBat() && k.PinchHitters() > 0 ? PitcherRules(3, k) : PinchStep::GoOn;
}

// A save may be at stake when the side takes the field: the home side's
// inning counts one more.
PinchStep SaveFlag(PinchHitCase& k) {
  const int i = k.inning + (k.home ? 1 : 0);
  const int s = k.S();
  bool save = false;
  if (i < 9 && k.margin < 4 && i >= s - 3) save = true;
  if (k.outs == 0 && k.margin < 4 && i >= s) save = true;
  if (k.outs == 0 && i == s - 2) save = true;
  if (i == s - 3) save = true;
  // Each runner and the batter count as a run. Leading 4 to 2 with one man on gives 2 + 1 + 1 = 4,
  // which reaches 4, so a save is at stake whatever the number of outs.
  if (k.theirRuns + k.runners + 1 >= k.ownRuns) save = true;
  // The two vetoes come last so that no rule above can report a save without a lead or before the
  // sixth inning.
  if (!k.Leads()) save = false;
  if (i <= 5) save = false;
  k.saveSituation = save;
  // The closer at bat is weighed against this side's bullpen: its late
  // relievers are scanned before any rule reads them.
  if (save) ScanLateRelievers(k);
  return PinchStep::GoOn;
}

PinchStep Group4(PinchHitCase& k) { return PitcherRules(4, k); }

PinchStep Group5(PinchHitCase& k) { return k.position == 1 ? PitcherRules(5, k) : PinchStep::GoOn; }

PinchStep LateGlove(PinchHitCase& k) {
  if (k.inning < k.S() - 1 || !k.Leads() || !FieldPosition(k.position)) return PinchStep::GoOn;
  // With a lead in the last scheduled inning, the one before it or later, a range of 7 or more
  // keeps the fielder; a range of 6 does so only with a lead of three.
  const int range = k.p->Range[k.position];
  return range > 6 || (range > 5 && k.Lead() >= 3) ? PinchStep::Return : PinchStep::GoOn;
}

// A lopsided late game rests the regulars, not the busiest of them.
PinchStep Rest(PinchHitCase& k) {
  const int d = k.AbsMargin();
  const int s = k.S();
  bool blowout = false;
  // Each rule has its own chance. A ten-run gap in the ninth of nine passes all three size tests,
  // with chances of 10, 20 and 30 percent, so about half such draws set the flag; the coin toss
  // further down halves that again.
  if (d >= R(2) + 8 && k.inning >= s - 2 && R(10) <= 1) blowout = true;
  if (d >= R(2) + 6 && k.inning >= s - 1 && R(10) <= 2) blowout = true;
  if (d >= R(2) + 5 && k.inning >= s && R(10) <= 3) blowout = true;
  const int realTrips = k.p->SeasonBatting.AB + k.p->SeasonBatting.BB;
  if (d < 10 && realTrips >= R(100) + 450) blowout = false;
  if (realTrips > 599) blowout = false;
  if (R(2) == 1) blowout = false;
  // Stored for BenchTooThin and AcceptPinchHitter. This step never ends the decision itself.
  Bench().BlowoutGame = blowout;
  return PinchStep::GoOn;
}

PinchStep DefensiveSpecialist(PinchHitCase& k) {
  const bool kept = k.batter > 0 && k.inning >= k.S() - 2 && k.Leads() && k.position != 1 &&
                    k.p->UseAsLateDefensiveSub == 1;
  return kept ? PinchStep::Return : PinchStep::GoOn;
}

PinchStep Groups6And7(PinchHitCase& k) {
  const PinchStep step = PitcherRules(6, k);
  if (step != PinchStep::GoOn) return step;
  // The ratio is settled again between the two groups: zero after a second pitcher, or a fresh
  // draw for a man with real starts, which may differ from the one in PitcherData.
  if (!k.One()) {
    k.SetCompleteGames(0);
  } else if (k.p->Pitching[1].GS > 0) {
    k.SetCompleteGames(StarterCompleteGames(*k.p, true));
  }
  return PitcherRules(7, k);
}

// A platoon batter facing the wrong hand goes out when the bench covers his
// position.
PinchStep Platoon(PinchHitCase& k) {
  if (k.inning <= 2 || k.halfInningPosition == 1) return PinchStep::GoOn;
  const int cover = BenchAt(k.position);
  k.flag = cover != 0;
  // Up to the sixth inning two bench men must cover the position, from the seventh one will do,
  // and from the eleventh this count is waived. Failing here ends the whole decision with no
  // change instead of passing it to the next step.
  if (!((k.inning > 10 || cover > 0) && (k.inning > 6 || cover > 1) && BenchAt(k.halfInningPosition) > 0)) {
    k.flag = false;
    return PinchStep::ClosingEnd;
  }
  const game::GameCounts& c = game::Game().Counts;
  for (int i = 2; i <= 9; ++i) {
    // A fielding position stands empty, the batter has really played there, and fewer than two
    // bench men can: he may be needed there, so he is not spent.
    if (c.Fielders(k.side, i) == 0 && BenchAt(i) < 2 && RealGamesAt(*k.p, i) > 0) {
      k.flag = false;
      return PinchStep::ClosingEnd;
    }
  }
  const int hitters = k.PinchHitters();
  // With nine innings scheduled, one hitter is enough from the sixth, while two are asked for from
  // the third.
  const bool enough = (hitters >= 1 && k.inning >= k.S() - 3) || (k.inning > 2 && hitters >= 2);
  const bool go = Limited(k) && PinchHit().BatterReplaceable && k.flag && enough && FieldPosition(k.position) && cover > 0;
  return go ? PinchStep::Pinch : PinchStep::GoOn;
}

PinchStep Group8(PinchHitCase& k) {
  // With nobody to send up the decision ends here, so the later steps can count on at least one
  // pinch hitter.
  if (k.PinchHitters() == 0) return PinchStep::Return;
  return k.position == 1 ? PitcherRules(8, k) : PinchStep::GoOn;
}

PinchStep PlatoonAgain(PinchHitCase& k) {
  if (k.position != 1) {
    const int cover = BenchAt(k.position);
    // The flag is worked out again here, replacing what Platoon left; for a pitcher's spot it
    // stays as it was.
    k.flag = cover != 0 || k.position > 9;
    if (PinchHit().BatterReplaceable && k.flag && k.inning > 8 && k.PinchHittersAvailable() &&
        FieldPosition(k.position) && cover > 0 && Limited(k)) {
      return PinchStep::Pinch;
    }
  }
  // A man who never batted nor pitched goes out.
  return k.RealAtBats() == 0 && k.p->Pitching[1].G == 0 ? PinchStep::Pinch : PinchStep::GoOn;
}

PinchStep Group9(PinchHitCase& k) {
  return k.Relievers() > 0 && k.position == 1 ? PitcherRules(9, k) : PinchStep::GoOn;
}

bool PitcherBatsInOrder(int side) {
  const int spot = game::Game().Lineup.DesignatedHitterSpot[side];
  return spot >= 1 && spot <= 9;
}

// A thin bench keeps its hitters for later.
PinchStep BenchDepth(PinchHitCase& k) {
  if (k.position == 1) return PinchStep::GoOn;
  const int n = k.PinchHitters();
  const int i = k.inning;
  const int s = k.S();
  const int atBats = k.RealAtBats();
  // With nine innings scheduled, five hitters are needed through the sixth, four in the seventh,
  // three in the eighth and two from the ninth through the eleventh. Pitchers were let through
  // above, so a short bench does not keep them at bat.
  const bool keep = (n < 3 && k.AbsMargin() > 2 && i <= s - 1) || (n < 5 && i <= s - 3) || (n < 4 && i <= s - 2) ||
                    (n < 3 && i <= s - 1) || (n < 2 && i <= s) || (n < 2 && i < 12) ||
                    (n == 1 && atBats > R(25) + 25) || (n < 3 && i < 7 && atBats > R(55) + 25) ||
                    (PitcherBatsInOrder(k.side) && n < 3 && k.spot > 4);
  return keep ? PinchStep::Return : PinchStep::GoOn;
}

// The bench must cover the batter's position after the change: two men
// for it before the last inning or with the side not behind, two catchers
// always; and a good glove is kept with a lead.
bool BenchTooThin(const PinchHitCase& k) {
  // Position 10 needs bench cover too, but has no part in the range test at the end. Other values
  // outside 2 to 9 never count as thin.
  const int p = k.position;
  if (p < 2 || p > 10) return false;
  const bool blowout = Bench().BlowoutGame;
  const int n = BenchAt(p);
  if (n == 0 || (n < 2 && k.inning <= k.S() - 1) || (!blowout && !k.Trails() && n < 2) ||
      (!blowout && k.inning <= k.S() && n == 0) || (p == 2 && n < 2)) {
    return true;
  }
  // The draw sets the limit at 7 or 8, so a range of 7 is kept about half the time and one of 8
  // every time.
  return p <= 9 && k.Leads() && !blowout && k.p->Range[p] >= R(2) + 6;
}

PinchStep CommonGates(PinchHitCase& k) {
  if ((k.teamSeason < 1910 && k.inning < 6) || Bench().NoPinchHitterAvailable || BenchTooThin(k)) {
    return PinchStep::Return;
  }
  // Clears whatever the platoon steps left, so that the thresholds start from no.
  k.flag = false;
  if (k.position == 0 || (k.position == 1 && k.Relievers() == 0)) return PinchStep::Return;
  const game::GameState& g = game::Game();
  const bool humanSide = g.SideManagerType[k.side] == game::ManagerType::Human;
  // A human manager's side goes on only if the setup lets the computer manage both offences and no
  // local internet side is set.
  if (humanSide && !(store::Setup().ComputerManagesBothOffenses == 1 && g.LocalInternetSide < 1)) {
    return PinchStep::Return;
  }
  return PinchStep::GoOn;
}

PinchStep Thresholds(PinchHitCase& k) {
  return k.position == 1 ? PitcherRules(10, k) : PositionPlayerThresholds(k);
}

PinchStep ClosingChecks(PinchHitCase& k) {
  // Clearing the flag is not final: the answer is still Closing, and Close may set it again for a
  // batter limited against this hand.
  if (k.Leads() && FieldPosition(k.position) && k.p->Range[k.position] > 6) k.flag = false;
  // The catcher is kept until the last scheduled inning.
  if (k.position == 2 && k.inning < k.S()) return PinchStep::Return;
  if (k.position == 1 && k.Relievers() == 0) return PinchStep::Return;
  return PinchStep::Closing;
}

using Step = PinchStep (*)(PinchHitCase&);
// The order carries dependencies: SetUpBatter supplies the hand, CountBench the cover counts, and
// Hands the batter's side that CounterMove compares. A step moved ahead of its source would work
// with old or default values.
constexpr std::array<Step, 21> kSteps = {
    StartGate, SetUpBatter, CountBench,  PitcherData, Hands,        CounterMove, Group3,
    SaveFlag,  Group4,      Group5,      LateGlove,   Rest,         DefensiveSpecialist, Groups6And7,
    Platoon,   Group8,      PlatoonAgain, Group9,     BenchDepth,   CommonGates, Thresholds};

// The steps up to the closing ones: where they leave the decision.
PinchStep Decide(PinchHitCase& k) {
  for (Step step : kSteps) {
    const PinchStep next = step(k);
    if (next == PinchStep::GoOn) continue;
    // Running out of steps and an explicit ClosingChecks answer lead to the same checks; any other
    // answer goes straight to Close.
    return next == PinchStep::ClosingChecks ? ClosingChecks(k) : next;
  }
  return ClosingChecks(k);
}

void MarkLeftToBat(const PinchHitCase& k) {
  Relief().PitcherLeftToBatSide = k.side;
  Relief().PitcherLeftToBatSlot = k.batter;
}

void Close(PinchHitCase& k, PinchStep step) {
  if (step == PinchStep::Return) return;
  if (step == PinchStep::Mark) {
    MarkLeftToBat(k);
    return;
  }
  if (step == PinchStep::Pinch) k.flag = true;
  // ClosingEnd skips this rule, so a refusal by Platoon stands even for a batter limited against
  // this hand.
  if (step != PinchStep::ClosingEnd && PinchHit().BatterReplaceable && FieldPosition(k.position) &&
      BenchAt(k.position) > 0 && Limited(k)) {
    k.flag = true;
  }
  if (!k.flag) {
    // A pitcher on the mound who is not batted for is marked here too, not just when a rule
    // answers Mark.
    if (k.batter > 0 && k.batter == game::Game().Counts.Fielders(k.side, 1)) MarkLeftToBat(k);
    return;
  }
  // Choosing comes first because AcceptPinchHitter reads the chosen hitter and the batter's value
  // from the shared tables and may still turn him down.
  ChoosePinchHitter();
  AcceptPinchHitter();
}

}  // namespace

void ManagePinchHitting(int side) {
  const game::GameCounts& c = game::Game().Counts;
  // Read uses both numbers as indexes, so a side other than 1 or 2, or a spot outside 1 to 9, ends
  // here with nothing changed.
  if (side < 1 || side > 2 || c.BattingSpot[side] < 1 || c.BattingSpot[side] > 9) return;
  const store::SideCursor sideCursor(side);
  PinchHitCase k = Read(side);
  Close(k, Decide(k));
}

}  // namespace zephra::manager
