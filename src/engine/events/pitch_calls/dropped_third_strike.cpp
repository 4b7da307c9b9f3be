/*
 * Plays a third strike that the catcher fails to hold. The kind, wild pitch or passed ball, is
 * chosen first, because the credits, the wording and the pitcher held responsible for the batter
 * all read it back from MissedStrikeKind. After the strikeout and the at-bat are credited, the
 * play takes one of two paths: an entered play moves the runners as entered, while a drawn play
 * tells the pitch, moves the runners up and puts the batter on first. Both paths return to
 * ResolveDroppedThirdStrike, which ends with SettleBases.
 */
#include <algorithm>
#include <array>

#include "engine/credits/at_bat_credits.h"
#include "engine/credits/byte_counters.h"
#include "engine/credits/fielding_credits.h"
#include "engine/credits/plate_appearance_counts.h"
#include "engine/events/pitch_calls/ball_locations.h"
#include "engine/events/pitch_calls/missed_third_strike.h"
#include "engine/events/pitch_calls/pitch_resolvers.h"
#include "engine/frame/entered_runners.h"
#include "engine/frame/play_runners.h"
#include "engine/frame/scorebook_notation.h"
#include "engine/runs/runner_positions.h"
#include "game/helpers/matchup_players.h"
#include "game/helpers/play_cue_marks.h"
#include "game/helpers/play_people.h"
#include "game/parts/number_text.h"
#include "game/parts/lines/play_lines.h"
#include "game/parts/player_names.h"
#include "game/parts/box_score/scoresheet.h"
#include "game/state.h"
#include "narration/phrases/phrase_draw.h"
#include "narration/state.h"
#include "store/basics/random.h"

namespace zephra::engine {

namespace {

constexpr int kCatcher = 2;
constexpr int kFirstBaseSpot = 1;

// Answers for the current play only once ChooseKind has stored the kind.
bool WildPitch() { return game::Game().Play.MissedStrikeKind == std::string_view("WP"); }
bool Entered(std::string_view entry) { return game::Game().Manual.ManualEntryResult == entry; }
// The switch and one of the two entries are both needed; with any other entry the play is drawn.
bool EnteredByHand() { return game::Game().Manual.ManualEntryOn && (Entered("K+WP") || Entered("K+PB")); }

// Every draw of the kind is made, so a seeded game replays whatever the
// pitcher's record.
void ChooseKind() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  if (EnteredByHand()) {
    const bool wild = Entered("K+WP");
    play.MissedStrikeKind = wild ? "WP" : "PB";
    AppendNotation(wild ? "K/WP " : "K/PB ");
    g.Scoring.PlayDescription = play.PlayBatterName.View();
    g.Scoring.PlayDescription += wild ? " struck out, to 1st on wild pitch" : " struck out, to 1st on passed ball";
  } else {
    const bool first = store::RandomInt(2) == 1;
    // A WP of 4 passes on draws of 1 to 4, so 4 times in 10; 10 or more passes each time.
    const bool wildPitcher = game::Pitcher().Pitching[1].WP >= store::RandomInt(10);
    const bool second = store::RandomInt(2) == 1;
    // The first draw alone gives a wild pitch half the time, and the other two must both succeed
    // to add to that. A WP of 0 gives 50 percent, a WP of 4 gives 60, and 10 or more gives 75.
    play.MissedStrikeKind = first || (wildPitcher && second) ? "WP" : "PB";
  }
  g.Step.ErrorCodeText = play.MissedStrikeKind.View();
}

// The strikeout, and the wild pitch or passed ball; no out, no putout.
void CreditMiss() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  CreditStrikeout();
  if (!WildPitch()) {
    CreditPassedBall();
  } else if (g.PlayoffGame) {
    // The playoff line is a record of its own, so a playoff game leaves sets 2 and 3 as they are.
    RaiseByteTo255(store::Sides().SidePlayoffStats(c.FieldingSide, c.CurrentPitcher).PlayoffPitching.WP);
  } else {
    for (int set = 2; set <= 3; ++set) RaiseByteTo255(game::Pitcher().Pitching[set].WP);
  }
}

void TellPitch() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  // Draws of 1 to 3 tell the swing in two lines. Draws of 4 to 6 make a called strike, but only
  // for a passed ball; on a wild pitch they fall through to "swing and a miss".
  const int d = store::RandomInt(10);
  if (d <= 3) {
    play.SwingPhraseShown = true;
    const int how = store::RandomInt(10);
    if (how <= 3) {
      game::AddPlayLine({game::BatterName(), " swings.."});
    } else if (how == 4) {
      game::AddPlayLine({game::BatterName(), " cuts.."});
    } else {
      game::AddPlayLine({game::BatterName(), " ", narration::Phrase(58), ".."});
    }
    game::AddPlayLine({"and misses"});
  } else if (d <= 6 && !WildPitch()) {
    game::AddPlayLine({"called strike ", game::NumberText(g.Counts.StrikesForStrikeout).View()});
  } else {
    game::AddPlayLine({"swing and a miss"});
  }
  // Keeps the number of the pitch's last line before the lines about the loose ball follow.
  play.PitchLineIndex = play.PlayLineCount;
}

void TellBallGetsAway() {
  game::GameState& g = game::Game();
  TellCatcherMiss(WildPitch());
  // Read after TellCatcherMiss, so the marker and the ball's end go on the line that is last by
  // then.
  const int line = g.Play.PlayLineCount;
  game::SetMarkerCode(line, game::marker::kStandard);
  game::SetBallEnd(line, kFirstBaseSpot);
  const game::GameCounts& c = g.Counts;
  const int slot = c.Fielders(c.FieldingSide, kCatcher);
  // The remark on a tired catcher belongs to passed balls only; slot 0 means that no catcher is
  // known.
  if (WildPitch() || !store::PerSlot<int>::Contains(c.FieldingSide, slot) || slot == 0) return;
  if (store::Sides().PlayerFatigue(c.FieldingSide, slot) != 1) return;
  game::AddPlayLine({game::CatcherName(), " looks a little tired"});
  const game::NumberText games(store::Sides().SidePlayers(c.FieldingSide, slot).ConsecutiveGamesCaught);
  game::AddPlayLine({"he's caught ", games.View(), " straight games"});
}

// The runners move up, lead runner first; a ball lost in the outfield sends
// them one base further. Returns true when a run ended the game.
bool MoveRunners() {
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const bool far = g.Play.OutfieldErrorFlag;
  if (c.RunnerOnBase[3] != 0) {
    game::AddPlayLine({game::RunnerName(3), " scores"});
    AppendNotation(",3H ");
    // Leaves at once when the run ends the game, so the runners behind are neither told nor moved.
    if (ScoreRunnerFrom(3)) return true;
  }
  if (c.RunnerOnBase[2] != 0) {
    if (far) {
      game::AddPlayLine({game::RunnerName(2), " scores"});
      AppendNotation(",2H ");
      if (ScoreRunnerFrom(2)) return true;
    } else {
      game::AddPlayLine({game::RunnerName(2), " to third"});
      AppendNotation(",23 ");
      AdvanceRunnerFrom(2);
    }
  }
  if (c.RunnerOnBase[1] != 0) {
    game::AddPlayLine({game::RunnerName(1), far ? " to third" : " to second"});
    AppendNotation(far ? ",13 " : ",12 ");
    AdvanceRunnerFrom(1);
    // Each call moves a runner one base, so first to third takes two. Second is free by now,
    // because its runner has already scored when the ball went far.
    if (far) AdvanceRunnerFrom(2);
  }
  return false;
}

// The batter on first; reaching on a passed ball, his run is never earned.
void BatterTakesFirst() {
  game::GameCounts& c = game::Game().Counts;
  c.RunnerOnBase[1] = c.CurrentBatter;
  c.RunnerChargedPitcher[1] = static_cast<std::uint8_t>(c.CurrentPitcher);
  c.RunnerResponsiblePitcher[1] = c.CurrentPitcher;
  if (!WildPitch()) {
    c.RunnerResponsiblePitcher[1] = 0;
    c.RunnerReachedOnPassedBall[1] = 1;
  }
}

// Lets a fast batter go on to second, but only if nobody was on base when the play began.
void Hustle(bool basesWereEmpty) {
  const game::GameCounts& c = game::Game().Counts;
  if (!basesWereEmpty) return;
  // Drawn before the runner's speed is looked at, so a slow batter uses up the same draws as a
  // fast one.
  const bool chance = store::RandomInt(20) == 1;
  const store::PlayerRecord* batter = game::PlayerAt(c.BattingSide, c.CurrentBatter);
  // The bar is 8, 9 or 10. A BaseRun of 7 never clears it, 8 does one time in three, 9 two in
  // three and 10 each time; with the other draw, a 10 takes second once in 20.
  const bool fast = batter != nullptr && batter->BaseRun >= store::RandomInt(3) + 7;
  if (!chance || !fast) return;
  AdvanceRunnerFrom(1);
  if (game::OneIn(10)) {
    game::AddPlayLine({game::BatterName(), " winds up at 2nd!"});
  } else {
    game::AddPlayLine({game::PlayerLastName(c.BattingSide, c.CurrentBatter), " is safe at 2nd!"});
  }
  // Relies on the batter's notation being the last thing in the cell: ",B1 " is trimmed to ",B1",
  // loses its final character and gains "2 ", which leaves ",B2 ".
  if (game::ScoresheetCell* cell = game::CurrentBatterCell()) {
    std::string_view text = game::TrimmedText(cell->View());
    if (!text.empty()) text.remove_suffix(1);
    game::ScoresheetCell rewritten(text);
    rewritten += "2 ";
    *cell = rewritten.View();
  }
  game::AddPlayLine({"what hustle!"});
}

void TellDrawnPlay(bool basesWereEmpty) {
  const game::GameCounts& c = game::Game().Counts;
  if (WildPitch()) game::AddPlayLine({DescribeBallInDirt()});
  TellPitch();
  TellBallGetsAway();
  if (MoveRunners()) return;
  // Must follow MoveRunners, which has emptied first by now; placed earlier, the batter would
  // overwrite the runner there.
  BatterTakesFirst();
  if (store::RandomInt(10) == 1) {
    game::AddPlayLine({game::BatterName(), " winds up at first"});
  } else {
    game::AddPlayLine({game::PlayerLastName(c.BattingSide, c.CurrentBatter), " is safe at first"});
  }
  AppendNotation(",B1 ");
  // Comes after the ",B1 " notation, since Hustle rewrites its last digit.
  Hustle(basesWereEmpty);
}

// A runner put out as entered: the out, unless the entered outs already
// ended the inning.
void EnteredOut(int base, const EnteredRunner& r) {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  if (c.Outs >= 3) return;
  ++c.Outs;
  CreditPitcherOut();
  if (g.Manual.ManualErrorTotal != 1) ++c.OutsAfterPlay;
  if (base > 0) {
    // A negative Final is an out, and its size tells the base: -2 takes the ordinal text of 2,
    // while -4 is home and has its own word.
    const std::string_view where = r.Final == -4 ? std::string_view("home") : narration::Names().OrdinalTexts[-r.Final];
    game::AddPlayLine({r.Name, " out at ", where});
  }
  // ClearBase takes no argument; the base to empty is handed over in CurrentRunnerBase.
  c.CurrentRunnerBase = base;
  ClearBase();
}

void TellEnteredPlay() {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  game::CurrentPlay& play = g.Play;
  play.BatterNameText = game::PlayerLastName(c.BattingSide, game::SpotBatter());
  game::FixedLine<120>& description = g.Scoring.PlayDescription;
  description = game::BatterName();
  description += WildPitch() ? " struck out, to 1st on wild pitch" : " struck out, to 1st on passed ball";
  play.PlayLines = {};
  play.PlayLineCount = 0;
  game::AddPlayLine({description.View()});
  std::array<EnteredRunner, 4> runners = EnteredRunners();
  // Element 0 is the batter and elements 1 to 3 are the runners on those bases; the batter's slot
  // is filled in here.
  runners[0].Slot = c.CurrentBatter;
  DescribeEnteredOuts(runners);
  // True while the entered outs and those already counted stay below three: one and one give true,
  // one and two give false. It is worked out before EnteredOut raises Outs, as the same out would
  // otherwise count twice.
  const EnteredMoveRules rules{g.Manual.ManualOutCount + c.Outs < 3, false};
  for (int base = 3; base >= 1; --base) {
    const EnteredRunner& r = runners[static_cast<std::size_t>(base)];
    if (r.Slot == 0 || g.GameOver) continue;
    // A Final above the base is a move and one below 0 is an out; a runner entered on his own base
    // matches neither and stays.
    if (r.Final > base) MoveEnteredRunner(base, r, rules);
    if (r.Final < 0) EnteredOut(base, r);
  }
  if (g.GameOver) return;
  // The batter's out is counted after the runners', so it adds nothing when they have already made
  // the third.
  if (runners[0].Final < 0 && c.Outs < 3) {
    ++c.Outs;
    CreditPitcherOut();
    if (g.Manual.ManualErrorTotal != 1) ++c.OutsAfterPlay;
  }
  if (g.Manual.ManualErrorTotal >= 1) NoteEnteredErrors();
  for (int runner = 3; runner >= 0; --runner) {
    if (runners[static_cast<std::size_t>(runner)].Final < 0) CreditEnteredOut(runner);
  }
  // A batter entered on no base stands on first.
  const int final = runners[0].Final;
  // A batter entered as out is placed nowhere. Otherwise 0 becomes 1, and 4 stands for having
  // scored.
  if (final >= 0) {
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
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  // Noted before any runner moves, because Hustle asks about the bases as they were at the pitch.
  const bool basesWereEmpty = c.BaseSituation == game::BaseState::Empty;
  ChooseKind();
  if (!WildPitch()) {
    ++c.InningPassedBalls(c.FieldingSide, game::LineScoreColumn(c.Inning));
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
