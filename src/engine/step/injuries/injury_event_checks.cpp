/*
 * Runs a fixed table of injury checks over the play and carries out the first one that fires. Each
 * row supplies functions that choose a candidate, draw for the trigger and test whether he can be
 * hurt, plus data on how he stays or leaves; Run takes each row through those stages. The checks
 * share Game().Play, the store cursor and the bench table, which is rebuilt after a trigger and
 * before the tests that read it. InjuryThisStep is set by the trigger itself, so a candidate
 * turned down by the tests still closes the step to the later rows.
 */
#include "engine/step/injuries/injury_event_checks.h"

#include <array>
#include <string_view>

#include "engine/injuries/injured_player.h"
#include "engine/injuries/injury_announcements.h"
#include "engine/step/injuries/injury_step_rules.h"
#include "game/helpers/play_people.h"
#include "game/state.h"
#include "manager/bench_availability.h"
#include "manager/state.h"
#include "store/state/cursors.h"
#include "store/league/league_tables.h"
#include "store/basics/numbers.h"
#include "store/basics/random.h"
#include "store/state/sides.h"

namespace zephra::engine {

namespace {

using store::RandomInt;

constexpr int kPitcher = 1;
constexpr int kCatcher = 2;
constexpr int kShortstop = 6;
constexpr int kDesignatedHitter = 10;
// Also the base that other codes are added to: a sliding runner's mark is 100 plus his base, and a
// slide's clip 100 plus the kind of slide.
constexpr int kBatterMark = 100;

// The player a check looks at: his side, slot, the position the check
// gives him and the place the announcing line marks (0 none).
struct Candidate {
  int Side = 0;
  int Slot = 0;
  int Position = 0;
  int Mark = 0;
};

// How the leaving player is taken out of the lineup.
enum class Removal { Lineup, HitBatter, BattedBatter, SlidingRunner };
// The clip shown after the play: a fixed code, the play's fielder, the
// candidate's position or the slide's kind.
enum class Clip { Fixed, PlayFielder, Candidate, Slide };

// Choose runs before anything is tested, so it must cope with a play that has no such player and
// return slot 0. Fires has to reject that slot, since the steps after it use the slot to reach the
// player's records.
struct EventCheck {
  Candidate (*Choose)();
  bool (*Fires)(const Candidate&);  // the trigger, with its draws
  bool (*Passes)(const Candidate&);  // the tests before the injury
  bool BatterLine;                   // told by the batter's own line
  bool FlagsInjury;                  // the injury pause reads it at once
  int StayDraw;                      // he stays when a draw of 1..n is 1
  std::string_view StayKind;         // empty: the kind is left as it is
  bool StayAnnounced;
  bool KindAfterStay;                // the kind is set after the stay line
  std::string_view LeaveKind;
  bool FieldingKinds;                // collisions, dives and wall crashes name the kind
  Clip ClipRule;
  int ClipCode;
  Removal Taken;
};

const game::CurrentPlay& Play() { return game::Game().Play; }
int Batting() { return game::Game().Counts.BattingSide; }
int Fielding() { return game::Game().Counts.FieldingSide; }
int FieldingSlotAt(int position) { return game::Game().Counts.Fielders(Fielding(), position); }
bool Exempt(const Candidate& who) { return InjuryExempt(who.Side, who.Slot); }
bool NoBench() { return manager::Bench().NoPinchHitterAvailable; }
// He can be replaced at the position, or the draw lets him be hurt anyway
// (1 time in 10) while fewer than `needed` substitutes are left.
bool Replaceable(int position, int needed) { return !(BenchCountAt(position) < needed && RandomInt(10) <= 9); }
bool Shrugs(const Candidate& who, int k) { return ShrugsOff(who.Side, who.Slot, k); }

// A fielder of the play, marked where he stands.
Candidate FielderCandidate(int slot, int position) {
  return {Fielding(), slot, position, FieldPositionOf(Fielding(), slot, 0)};
}

// The slot is read from first base, not from CurrentBatter, so the hit batter must already stand
// there, while BattingSpot must still point at his place in the order.
Candidate HitBatsman() { return {Batting(), game::Game().Counts.RunnerOnBase[1], BatterLineupPosition(), kBatterMark}; }
// Either injury rule is enough. The note list must hold fewer than 31 entries, and the draw then
// hits 1 time in 5.
bool HitBatsmanFires(const Candidate& who) {
  const store::LeagueRulesRecord& rules = store::League().LeagueRules;
  return (rules.OneGameInjuries == 1 || MultiGameInjuries()) && game::Game().Lists.InjuryEjectionNotes.Size() < 31 &&
         Play().Result == game::ResultCode::HitByPitch && who.Slot != 0 && RandomInt(5) == 1;
}
bool HitBatsmanPasses(const Candidate& who) {
  return who.Position != kDesignatedHitter && !NoBench() && RelieversLeft(who.Side) > 2 &&
         Replaceable(who.Position, 1) && !Exempt(who) && !Shrugs(who, 4);
}

Candidate BattedBatter() { return {Batting(), game::Game().Counts.CurrentBatter, BatterLineupPosition(), kBatterMark}; }
// The 1 in 250 draw comes first for every result. A home run needs a further 1 in 100, which makes
// 1 in 25,000.
bool BattedBatterFires(const Candidate& who) {
  constexpr std::array<game::ResultCode, 6> kBattedBalls = {game::ResultCode::Single, game::ResultCode::Double, game::ResultCode::GroundBall,
                                                      game::ResultCode::LineOut, game::ResultCode::Triple, game::ResultCode::FlyOut};
  if (RandomInt(250) != 1 || who.Slot == 0) return false;
  const game::ResultCode r = Play().Result;
  return std::ranges::find(kBattedBalls, r) != kBattedBalls.end() || (r == game::ResultCode::HomeRun && RandomInt(100) == 1);
}
// The position test keeps the designated hitter out but lets 0, no lineup position, through;
// TakeOutBatter checks the range again before it touches the field.
bool BattedBatterPasses(const Candidate& who) {
  return who.Position < kDesignatedHitter && !NoBench() && RelieversLeft(who.Side) > 2 && !Exempt(who) &&
         !Shrugs(who, 4);
}

Candidate PitcherOnMound() { return {Fielding(), FieldingSlotAt(kPitcher), kPitcher, kPitcher}; }
// The first draw is four times rarer in pitch-by-pitch mode, 1 in 2000 against 1 in 500. If it
// misses, a play with GrounderVariantFlag set has a second chance of 1 in 200, from 1 in 100 and
// then 1 in 2.
bool PitcherFires(const Candidate& who) {
  if (who.Slot == 0) return false;
  if (RandomInt(game::Game().PitchByPitchMode == 1 ? 2000 : 500) == 1) return true;
  return RandomInt(100) == 1 && Play().GrounderVariantFlag && RandomInt(2) == 1;
}
bool PitcherPasses(const Candidate& who) { return !Exempt(who) && RelieversLeft(who.Side) > 2 && !Shrugs(who, 3); }

bool DivePhrase() { return Play().HitPhraseFlag == 1; }
Candidate DivingFielder() {
  const int position = Play().FielderPosition;
  const int diver = Play().DivingFielderSlot;
  return FielderCandidate(diver != 0 ? diver : game::FielderSlot(position), position);
}
// Positions 1 and 2 are left out, as the pitcher and the catcher have checks of their own.
bool DivingFielderFires(const Candidate& who) {
  return DivePhrase() && Play().FielderPosition >= 3 && RandomInt(50) == 1 && who.Slot != 0;
}
// A fielder taken only because no diver was recorded is not asked about
// his exemption.
bool DivingFielderPasses(const Candidate& who) {
  const int diver = Play().DivingFielderSlot;
  return Replaceable(who.Position, 1) && !NoBench() && !(diver != 0 && InjuryExempt(who.Side, diver)) &&
         !Shrugs(who, 2);
}

Candidate WallCrash() {
  const int slot = Play().WallCrashPlayerSlot;
  const int position = FieldPositionOf(Fielding(), slot, 7);
  // A position below 7 becomes 7, so that the bench is asked about an outfield position.
  return FielderCandidate(slot, position >= 7 ? position : 7);
}
bool WallCrashFires(const Candidate& who) {
  return Play().WallCatchChance == 1 && who.Slot != 0 && RandomInt(2) == 1 && Play().Result != game::ResultCode::HomeRun;
}
bool WallCrashPasses(const Candidate& who) { return !Exempt(who) && Replaceable(who.Position, 1) && !NoBench(); }

Candidate SlideTarget() {
  const int slot = Play().SlideTargetSlot;
  // The test for slot 0 keeps an absent target from matching an empty shortstop position. Whoever
  // isn't the shortstop is treated as the second baseman, position 4.
  return FielderCandidate(slot, slot != 0 && FieldingSlotAt(kShortstop) == slot ? kShortstop : 4);
}
bool SlideTargetFires(const Candidate& who) { return who.Slot != 0 && RandomInt(5) == 1; }
bool SlideTargetPasses(const Candidate& who) {
  return Replaceable(who.Position, 1) && !NoBench() && !Shrugs(who, 7) && !Exempt(who);
}

Candidate TaggingFielder() {
  const int slot = Play().TaggingFielderSlot;
  return FielderCandidate(slot, FieldPositionOf(Fielding(), slot, kShortstop));
}
bool TaggingFielderFires(const Candidate& who) { return who.Slot != 0 && RandomInt(80) == 1; }
// Once the check has fired, the relay is the tagging fielder's position.
bool TaggingFielderPasses(const Candidate& who) {
  // Written before the tests, so the relay changes even when the fielder is then turned down.
  game::Game().Play.RelayPosition = who.Position;
  // An empty bench at his position rules him out for certain; the 1 in 10 exception of Replaceable
  // doesn't apply here.
  return BenchCountAt(who.Position) != 0 && !NoBench() && !Shrugs(who, 4) && !Exempt(who);
}

Candidate SlidingRunner() {
  const int slot = Play().SlidingRunnerSlot;
  // A runner for whom BaseOf gives 2 is marked 102.
  return {Batting(), slot, FieldPositionOf(Batting(), slot, 9), kBatterMark + BaseOf(Batting(), slot)};
}
bool SlidingRunnerFires(const Candidate& who) {
  return game::Game().Counts.BaseSituation == game::BaseState::Empty && who.Slot != 0 && RandomInt(20) == 1 &&
         BatterLineupPosition() < kDesignatedHitter;
}
bool SlidingRunnerPasses(const Candidate& who) {
  // The runner's position needs three substitutes where the other checks that use Replaceable ask
  // for one. With fewer, he can still be hurt 1 time in 10.
  return !Exempt(who) && Replaceable(who.Position, 3) && !NoBench() && InjuryEligible(who.Side, who.Slot);
}

Candidate Catcher() { return {Fielding(), FieldingSlotAt(kCatcher), kCatcher, 0}; }
// Each chance is drawn only when the ones before it have missed. In the last, ten days in a row
// meet 10 of the 20 possible thresholds, so 1 in 1000 becomes 1 in 2000; at 20 days or more it is
// the full 1 in 1000.
bool CatcherFires(const Candidate& who) {
  if (who.Slot == 0) return false;
  if (Play().CatcherHitByPitch && RandomInt(3) == 1) return true;
  if (RandomInt(5000) == 1) return true;
  if (store::Sides().PlayerFatigue(who.Side, who.Slot) == 1 && RandomInt(300) == 1) return true;
  return RandomInt(1000) == 1 && store::Sides().SidePlayers(who.Side, who.Slot).ConsecutiveDaysPlayed >= RandomInt(20);
}
bool CatcherPasses(const Candidate& who) {
  return Replaceable(kCatcher, 1) && !NoBench() && !Exempt(who) && InjuryEligible(who.Side, who.Slot);
}

// The checks in order.
constexpr std::array<EventCheck, 9> kChecks = {{
    {&HitBatsman, &HitBatsmanFires, &HitBatsmanPasses, false, true, 3, "HBP", false, false, "HBP", false,
     Clip::Fixed, kBatterMark, Removal::HitBatter},
    {&BattedBatter, &BattedBatterFires, &BattedBatterPasses, true, true, 3, "Batting", true, false, "Batting", false,
     Clip::Fixed, kBatterMark, Removal::BattedBatter},
    {&PitcherOnMound, &PitcherFires, &PitcherPasses, false, true, 2, "Pitching", true, false, "Pitching", false,
     Clip::Fixed, kPitcher, Removal::Lineup},
    {&DivingFielder, &DivingFielderFires, &DivingFielderPasses, false, false, 3, "Dive", true, false, "Dive", false,
     Clip::PlayFielder, 0, Removal::Lineup},
    {&WallCrash, &WallCrashFires, &WallCrashPasses, false, false, 5, "Wall Crash", false, false, "Wall Crash", false,
     Clip::PlayFielder, 0, Removal::Lineup},
    {&SlideTarget, &SlideTargetFires, &SlideTargetPasses, false, false, 5, "Collision", true, false, "Fielding", true,
     Clip::Candidate, 0, Removal::Lineup},
    {&TaggingFielder, &TaggingFielderFires, &TaggingFielderPasses, false, false, 7, "Fielding/Tag", true, true,
     "Fielding", false, Clip::Candidate, 0, Removal::Lineup},
    {&SlidingRunner, &SlidingRunnerFires, &SlidingRunnerPasses, false, false, 2, "Slide", false, false, "Running", false,
     Clip::Slide, 0, Removal::SlidingRunner},
    {&Catcher, &CatcherFires, &CatcherPasses, false, false, 2, "Foul Tip", true, false, "Foul Tip", false,
     Clip::Fixed, kCatcher, Removal::Lineup},
}};

// The kind of a fielder's injury: `base`, then a collision, a dive or a
// wall crash of the play, the last that applies.
void SetFieldingKind(std::string_view base) {
  game::CurrentPlay& play = game::Game().Play;
  play.InjuryKind = base;
  if (play.CollisionFlag) play.InjuryKind = "Collision";
  if (DivePhrase()) play.InjuryKind = "Dive";
  if (play.WallCatchChance == 1) play.InjuryKind = "Wall Crash";
}

// For a row with FieldingKinds the given kind is just the starting value: the slide check passes
// "Fielding" for a player who leaves, but a play with CollisionFlag set and neither a dive nor a
// wall crash ends as "Collision".
void SetKind(const EventCheck& check, std::string_view kind) {
  if (check.FieldingKinds) {
    SetFieldingKind(kind);
  } else if (!kind.empty()) {
    game::Game().Play.InjuryKind = kind;
  }
}

// The checks of a fielder who dived, crashed, was slid into or tagged.
bool FielderCheck(const EventCheck& check) { return check.ClipRule == Clip::PlayFielder || check.ClipRule == Clip::Candidate; }

void Announce(const EventCheck& check, const Candidate& who) {
  game::CurrentPlay& play = game::Game().Play;
  play.InjuredNameText = LastNameOf(who.Side, who.Slot);
  if (FielderCheck(check)) play.FielderNameText = play.InjuredNameText.View();
  // The line number is taken before announcing, so the mark lands on the first line added. With 3
  // lines so far it is 4; if the announcement adds none, the count stays at 3 and no mark is
  // written.
  const int line = play.PlayLineCount + 1;
  if (check.BatterLine) {
    AnnounceBatterHurt();
  } else {
    AnnounceInjury();
  }
  auto& marks = play.Cues.PlayInjuryMarks;
  if (who.Mark != 0 && line <= play.PlayLineCount && marks.Contains(line)) marks[line] = who.Mark;
}

// Under the transaction date rule a player with no substitute at his position stays without a
// draw. Otherwise a StayDraw of 3 keeps him 1 time in 3.
bool Stays(const EventCheck& check, const Candidate& who) {
  const bool noCover = store::League().LeagueRules.UseTransactionDates == 1 && BenchCountAt(who.Position) == 0;
  return noCover || RandomInt(check.StayDraw) == 1;
}

// The row decides whether the announcement sees the new kind. For a tagging fielder the stay line
// runs while InjuryKind still has its earlier value, and "Fielding/Tag" is stored afterwards. The
// player keeps his lineup place.
void Stay(const EventCheck& check) {
  if (!check.KindAfterStay) SetKind(check, check.StayKind);
  if (check.StayAnnounced) AnnounceInjuryStay();
  if (check.KindAfterStay) SetKind(check, check.StayKind);
}

// A hurt batter's spot waits for a pinch runner; he leaves the field.
void TakeOutBatter(const Candidate& who, bool battedBall) {
  game::GameCounts& c = game::Game().Counts;
  const int spot = c.BattingSpot[who.Side];
  if (battedBall) {
    store::Sides().SidePlayers2(who.Side, who.Slot).InjuryType = store::ClampToByte(game::Game().Play.CurrentInjuryType);
  }
  // Without a valid batting spot the lineup is left as it is and no pinch runner is asked for.
  if (spot < 1 || spot > game::kLineupSpots) return;
  game::Game().Lineup.PinchRunnerSpot = spot;
  c.BattingOrder(who.Side, spot) = 0;
  // A designated hitter, or a batter with no position, has no place among the nine fielders to
  // empty.
  if (who.Position < 1 || who.Position > 9) return;
  c.Fielders(who.Side, who.Position) = 0;
  if (battedBall) c.BattingOrderPosition(who.Side, spot) = 0;
}

void TakeOut(const EventCheck& check, const Candidate& who) {
  switch (check.Taken) {
    case Removal::HitBatter:
    case Removal::BattedBatter:
      TakeOutBatter(who, check.Taken == Removal::BattedBatter);
      return;
    case Removal::SlidingRunner:
      // Looked up before TakeOutOfLineup runs, while he is still in the batting order.
      game::Game().Lineup.PinchRunnerSpot = BattingSpotOf(who.Side, who.Slot);
      break;
    case Removal::Lineup:
      break;
  }
  TakeOutOfLineup(who.Side, who.Slot, 9);
}

int ClipOf(const EventCheck& check, const Candidate& who) {
  switch (check.ClipRule) {
    case Clip::PlayFielder:
      return Play().FielderPosition;
    case Clip::Candidate:
      return who.Position;
    case Clip::Slide: {
      const int clip = kBatterMark + Play().SlideKind;
      // A slide kind of 100 would give 200 and is brought back to the plain 100; a kind of 3 gives
      // 103.
      return clip == 2 * kBatterMark ? kBatterMark : clip;
    }
    case Clip::Fixed:
      break;
  }
  return check.ClipCode;
}

// The kind is set before the exit line is announced, and the lineup is emptied only after the
// notes and announcements about him are done. InjuryClipCode is written on this path alone, so a
// player who stays leaves it unchanged.
void Leave(const EventCheck& check, const Candidate& who) {
  game::GameState& g = game::Game();
  SetInjuryBoxNote(who.Side, who.Slot);
  NoteOutForToday(who.Side, who.Slot);
  store::Sides().UsedInGame(who.Side, who.Slot) = 1;
  SetKind(check, check.LeaveKind);
  AnnounceInjuryExit();
  g.Records.HighlightWorthy = true;
  ReturnToday(who.Side, who.Slot);
  TakeOut(check, who);
  g.Play.InjuryClipCode = ClipOf(check, who);
}

// Asked anew for each row, which is how one trigger silences the rest. After the third out, or
// with a continuation pending, no row can fire.
bool MayFire() {
  const game::GameState& g = game::Game();
  return !g.Play.InjuryThisStep && g.Play.Continuation == game::ContinuationCode::None && g.Counts.Outs < 3;
}

void Run(const EventCheck& check) {
  game::GameState& g = game::Game();
  const Candidate who = check.Choose();
  if (!MayFire() || !check.Fires(who)) return;
  // Set ahead of Passes on purpose of order: the trigger uses up the step whether or not the
  // injury goes through.
  g.Play.InjuryThisStep = true;
  if (check.FlagsInjury) g.Step.InjuryOccurredFlag = true;
  store::Cursors& cursor = store::Cursor();
  cursor.CurrentSide = who.Side;
  // Passes reads the pinch hitter and reliever figures of this table, so it has to be built before
  // the call.
  manager::BuildBenchAvailability();
  if (!check.Passes(who)) return;
  // Set again so that the announcing and lineup steps start with the cursor on the hurt player,
  // whatever the bench build and the tests left in it.
  cursor.CurrentSide = who.Side;
  cursor.PlayerSlot = who.Slot;
  g.Injuries.InjuryDays = 0;
  Announce(check, who);
  if (Stays(check, who)) {
    Stay(check);
  } else {
    Leave(check, who);
  }
}

}  // namespace

// The loop doesn't stop at a trigger. Later rows still choose their candidate, then end at
// MayFire, so moving a row in the table changes which check wins.
void RunInjuryEventChecks() {
  for (const EventCheck& check : kChecks) Run(check);
}

}  // namespace zephra::engine
