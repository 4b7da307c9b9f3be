/*
 * Plays out a third strike that gets away from the catcher, with the batter reaching first instead
 * of being out. The resolver first fixes whether it is a wild pitch or a passed ball, because the
 * credits, the wording and the runner bookkeeping that follow all read that kind back through the
 * current play. It then credits the strikeout and the miss, and takes one of two paths: a drawn
 * play that moves the runners and the batter itself, or a hand-entered play that follows the bases
 * and outs typed in. Both paths end in the same settling of the bases.
 */
#include <algorithm>
#include <array>

#include "engine/credits/at_bat_credits.h"
#include "engine/credits/byte_counters.h"
#include "engine/credits/fielding_credits.h"
#include "engine/credits/plate_appearance_counts.h"
#include "engine/events/ball_locations.h"
#include "engine/events/missed_third_strike.h"
#include "engine/events/pitch_resolvers.h"
#include "engine/frame/entered_runners.h"
#include "engine/frame/play_cues.h"
#include "engine/frame/play_people.h"
#include "engine/frame/play_runners.h"
#include "engine/frame/scorebook_notation.h"
#include "engine/game/number_text.h"
#include "engine/game/play_lines.h"
#include "engine/game/player_names.h"
#include "engine/game/scoresheet.h"
#include "engine/outcome/matchup_players.h"
#include "engine/runs/runner_positions.h"
#include "engine/state.h"
#include "narration/state.h"
#include "store/random.h"

namespace zephra::engine {

namespace {

constexpr int kCatcher = 2;
constexpr int kFirstBaseSpot = 1;

bool WildPitch() { return Game().Play.MissedStrikeKind == std::string_view("WP"); }
bool Entered(std::string_view entry) { return Game().Manual.ManualEntryResult == entry; }
// Hand entry needs both the switch and one of the two texts; with any other entered text the play
// is drawn.
bool EnteredByHand() { return Game().Manual.ManualEntryOn && (Entered("K+WP") || Entered("K+PB")); }

// Every draw of the kind is made, so a seeded game replays whatever the
// pitcher's record.
void ChooseKind() {
  GameState& g = Game();
  CurrentPlay& play = g.Play;
  if (EnteredByHand()) {
    const bool wild = Entered("K+WP");
    play.MissedStrikeKind = wild ? "WP" : "PB";
    AppendNotation(wild ? "K/WP " : "K/PB ");
    g.Scoring.PlayDescription = play.PlayBatterName.View();
    g.Scoring.PlayDescription += wild ? " struck out, to 1st on wild pitch" : " struck out, to 1st on passed ball";
  } else {
    // Either coin can make it a wild pitch, but the second counts only for a pitcher whose wild
    // pitches reach the draw. With `WP` 6 and a draw of 4 the second coin counts; with `WP` 2 and
    // the same draw only the first one does.
    const bool first = store::RandomInt(2) == 1;
    const bool wildPitcher = Pitcher().Pitching[1].WP >= store::RandomInt(10);
    const bool second = store::RandomInt(2) == 1;
    play.MissedStrikeKind = first || (wildPitcher && second) ? "WP" : "PB";
  }
  g.Step.ErrorCodeText = play.MissedStrikeKind.View();
}

// The strikeout, and the wild pitch or passed ball; no out, no putout.
void CreditMiss() {
  GameState& g = Game();
  const GameCounts& c = g.Counts;
  CreditStrikeout();
  if (!WildPitch()) {
    CreditPassedBall();
  } else if (g.PlayoffGame) {
    // A playoff wild pitch goes to the playoff line alone; otherwise stat sets 2 and 3 are both
    // raised. Set 1, which `ChooseKind` reads, is left as it was.
    RaiseByteTo255(store::Sides().SidePlayoffStats(c.FieldingSide, c.CurrentPitcher).PlayoffPitching.WP);
  } else {
    for (int set = 2; set <= 3; ++set) RaiseByteTo255(Pitcher().Pitching[set].WP);
  }
}

void TellPitch() {
  GameState& g = Game();
  CurrentPlay& play = g.Play;
  const int d = store::RandomInt(10);
  if (d <= 3) {
    play.SwingPhraseShown = true;
    const int how = store::RandomInt(10);
    if (how <= 3) {
      AddPlayLine({BatterName(), " swings.."});
    } else if (how == 4) {
      AddPlayLine({BatterName(), " cuts.."});
    } else {
      AddPlayLine({BatterName(), " ", Phrase(58), ".."});
    }
    // Completes whichever of the three swing lines was drawn above, so it stands outside the inner
    // choice.
    AddPlayLine({"and misses"});
  } else if (d <= 6 && !WildPitch()) {
    // A called strike is told only for a passed ball; on a wild pitch the same draws of 4 to 6
    // fall through to the swing and miss.
    AddPlayLine({"called strike ", NumberText(g.Counts.StrikesForStrikeout).View()});
  } else {
    AddPlayLine({"swing and a miss"});
  }
  // Remembers the last line of the pitch itself, so it must be set before the lines about the
  // loose ball are added.
  play.PitchLineIndex = play.PlayLineCount;
}

void TellBallGetsAway() {
  GameState& g = Game();
  TellCatcherMiss(WildPitch());
  // Taken right after the miss is told, so the marker and the ball's end spot belong to that line
  // and not to the fatigue lines that may follow.
  const int line = g.Play.PlayLineCount;
  SetMarkerCode(line, marker::kStandard);
  SetBallEnd(line, kFirstBaseSpot);
  const GameCounts& c = g.Counts;
  const int slot = c.Fielders(c.FieldingSide, kCatcher);
  // The tired-catcher remark goes with passed balls only. The slot is tested before the fatigue
  // table is read, and slot 0 means no catcher to speak of.
  if (WildPitch() || !store::PerSlot<int>::Contains(c.FieldingSide, slot) || slot == 0) return;
  if (store::Sides().PlayerFatigue(c.FieldingSide, slot) != 1) return;
  AddPlayLine({CatcherName(), " looks a little tired"});
  const NumberText games(store::Sides().SidePlayers(c.FieldingSide, slot).ConsecutiveGamesCaught);
  AddPlayLine({"he's caught ", games.View(), " straight games"});
}

// The runners move up, lead runner first; a ball lost in the outfield sends
// them one base further. Returns true when a run ended the game.
bool MoveRunners() {
  const GameState& g = Game();
  const GameCounts& c = g.Counts;
  const bool far = g.Play.OutfieldErrorFlag;
  // Going from third back to first keeps each base free for the runner behind. With the bases
  // loaded the notation reads ",3H ,23 ,12 ", or ",3H ,2H ,13 " when the ball is lost in the
  // outfield.
  if (c.RunnerOnBase[3] != 0) {
    AddPlayLine({RunnerName(3), " scores"});
    AppendNotation(",3H ");
    if (ScoreRunnerFrom(3)) return true;
  }
  if (c.RunnerOnBase[2] != 0) {
    if (far) {
      AddPlayLine({RunnerName(2), " scores"});
      AppendNotation(",2H ");
      if (ScoreRunnerFrom(2)) return true;
    } else {
      AddPlayLine({RunnerName(2), " to third"});
      AppendNotation(",23 ");
      AdvanceRunnerFrom(2);
    }
  }
  if (c.RunnerOnBase[1] != 0) {
    AddPlayLine({RunnerName(1), far ? " to third" : " to second"});
    AppendNotation(far ? ",13 " : ",12 ");
    AdvanceRunnerFrom(1);
    // The runner from first now stands on second, so the extra base is a second advance, this time
    // from there. The runner who held second has already scored.
    if (far) AdvanceRunnerFrom(2);
  }
  return false;
}

// The batter on first; reaching on a passed ball, his run is never earned.
void BatterTakesFirst() {
  GameCounts& c = Game().Counts;
  // First base must already be vacated by `MoveRunners`, since this overwrites whoever is recorded
  // there.
  c.RunnerOnBase[1] = c.CurrentBatter;
  c.RunnerChargedPitcher[1] = static_cast<std::uint8_t>(c.CurrentPitcher);
  c.RunnerResponsiblePitcher[1] = c.CurrentPitcher;
  if (!WildPitch()) {
    // Only the responsible pitcher is cleared; the charged pitcher stays, so the run is still put
    // down to someone.
    c.RunnerResponsiblePitcher[1] = 0;
    c.RunnerReachedOnPassedBall[1] = 1;
  }
}

void Hustle(bool basesWereEmpty) {
  const GameCounts& c = Game().Counts;
  if (!basesWereEmpty) return;
  // The chance and the speed draw are both made before either is tested. Speed needs `BaseRun` of
  // at least the draw plus 7, so a draw of 2 asks for 9.
  const bool chance = store::RandomInt(20) == 1;
  const store::PlayerRecord* batter = PlayerAt(c.BattingSide, c.CurrentBatter);
  const bool fast = batter != nullptr && batter->BaseRun >= store::RandomInt(3) + 7;
  if (!chance || !fast) return;
  AdvanceRunnerFrom(1);
  if (OneIn(10)) {
    AddPlayLine({BatterName(), " winds up at 2nd!"});
  } else {
    AddPlayLine({PlayerLastName(c.BattingSide, c.CurrentBatter), " is safe at 2nd!"});
  }
  if (ScoresheetCell* cell = CurrentBatterCell()) {
    std::string_view text = TrimmedText(cell->View());
    // Drops the last character, the base digit, and puts a 2 in its place: a cell ending in ",B1 "
    // is trimmed and becomes ",B2 ". The new text is built in a separate cell because `text` still
    // points into the old one.
    if (!text.empty()) text.remove_suffix(1);
    ScoresheetCell rewritten(text);
    rewritten += "2 ";
    *cell = rewritten.View();
  }
  AddPlayLine({"what hustle!"});
}

void TellDrawnPlay(bool basesWereEmpty) {
  const GameCounts& c = Game().Counts;
  if (WildPitch()) AddPlayLine({DescribeBallInDirt()});
  TellPitch();
  TellBallGetsAway();
  // When a run ends the game, the batter is not placed on first and no more is told.
  if (MoveRunners()) return;
  BatterTakesFirst();
  if (store::RandomInt(10) == 1) {
    AddPlayLine({BatterName(), " winds up at first"});
  } else {
    AddPlayLine({PlayerLastName(c.BattingSide, c.CurrentBatter), " is safe at first"});
  }
  AppendNotation(",B1 ");
  Hustle(basesWereEmpty);
}

// A runner put out as entered: the out, unless the entered outs already
// ended the inning.
void EnteredOut(int base, const EnteredRunner& r) {
  GameState& g = Game();
  GameCounts& c = g.Counts;
  // Once three outs stand, a further entered out is neither counted nor told, and the runner's
  // base is not cleared.
  if (c.Outs >= 3) return;
  ++c.Outs;
  CreditPitcherOut();
  if (g.Manual.ManualErrorTotal != 1) ++c.OutsAfterPlay;
  if (base > 0) {
    // A negative `Final` is the base where the runner was put out: -2 picks the ordinal for
    // second, and -4 is home.
    const std::string_view where = r.Final == -4 ? std::string_view("home") : narration::Names().OrdinalTexts[-r.Final];
    AddPlayLine({r.Name, " out at ", where});
  }
  // `ClearBase` takes no argument, so the base has to be set here first.
  c.CurrentRunnerBase = base;
  ClearBase();
}

void TellEnteredPlay() {
  GameState& g = Game();
  GameCounts& c = g.Counts;
  CurrentPlay& play = g.Play;
  play.BatterNameText = PlayerLastName(c.BattingSide, SpotBatter());
  FixedLine<120>& description = g.Scoring.PlayDescription;
  description = BatterName();
  description += WildPitch() ? " struck out, to 1st on wild pitch" : " struck out, to 1st on passed ball";
  // The lines told so far are thrown away and the play is told afresh from the entered result.
  play.PlayLines = {};
  play.PlayLineCount = 0;
  AddPlayLine({description.View()});
  // Entry 0 is the batter and entries 1 to 3 are the runners by starting base, so the batter's
  // slot is filled in here.
  std::array<EnteredRunner, 4> runners = EnteredRunners();
  runners[0].Slot = c.CurrentBatter;
  DescribeEnteredOuts(runners);
  // Worked out before the loop, which itself raises `Outs`; later on, the entered outs would be
  // counted twice. One out before the play and two entered make 3, so the first rule is false.
  const EnteredMoveRules rules{g.Manual.ManualOutCount + c.Outs < 3, false};
  // Lead runner first, as in the drawn play. Empty bases are passed over, and once the game is
  // over no further runner is handled.
  for (int base = 3; base >= 1; --base) {
    const EnteredRunner& r = runners[static_cast<std::size_t>(base)];
    if (r.Slot == 0 || g.GameOver) continue;
    if (r.Final > base) MoveEnteredRunner(base, r, rules);
    if (r.Final < 0) EnteredOut(base, r);
  }
  if (g.GameOver) return;
  // The batter's own out is counted after the runners' and held to three in the inning. He was not
  // yet put on a base, so none is cleared.
  if (runners[0].Final < 0 && c.Outs < 3) {
    ++c.Outs;
    CreditPitcherOut();
    if (g.Manual.ManualErrorTotal != 1) ++c.OutsAfterPlay;
  }
  if (g.Manual.ManualErrorTotal >= 1) NoteEnteredErrors();
  // The credits for outs take a pass of their own, after the entered errors are noted, and this
  // one includes the batter as entry 0.
  for (int runner = 3; runner >= 0; --runner) {
    if (runners[static_cast<std::size_t>(runner)].Final < 0) CreditEnteredOut(runner);
  }
  // A batter entered on no base stands on first.
  const int final = runners[0].Final;
  if (final >= 0) {
    // An entry of 0 becomes 1, while 2 stays 2 and leaves the batter on second.
    const int base = std::clamp(final, 1, 4);
    c.RunnerOnBase[base] = c.CurrentBatter;
    c.RunnerChargedPitcher[base] = static_cast<std::uint8_t>(c.CurrentPitcher);
    c.RunnerResponsiblePitcher[base] = c.CurrentPitcher;
  }
  NoteEnteredBatterBase();
  if (g.Manual.ManualOutCount >= 2) CreditFieldingChances();
}

}  // namespace

void ResolveDroppedThirdStrike() {
  GameState& g = Game();
  GameCounts& c = g.Counts;
  // Read before anything moves, because the batter's own arrival on first must not count against
  // the hustle play.
  const bool basesWereEmpty = c.BaseSituation == BaseState::Empty;
  // Has to come first: every `WildPitch()` test below depends on the kind chosen here.
  ChooseKind();
  if (!WildPitch()) {
    ++c.InningPassedBalls(c.FieldingSide, LineScoreColumn(c.Inning));
    ++c.OutsAfterPlay;
  }
  CreditMiss();
  CreditAtBat();
  if (EnteredByHand()) {
    TellEnteredPlay();
  } else {
    TellDrawnPlay(basesWereEmpty);
  }
  SettleBases();
}

}  // namespace zephra::engine
