/*
 * Plays out one throw over by the pitcher, from choosing the base to the out, the credits and the
 * scorebook. The shared play state is reset first, then the throw is tested for wildness and after
 * that for getting the runner, so a wild throw can never also be an out. Wild and safe endings are
 * handed on and return early; an out goes through telling, recording, describing and notation, in
 * that order, because each step reads what the one before it left. Manual entry replaces the drawn
 * results.
 */
#include <array>
#include <cctype>
#include <string_view>

#include "engine/credits/byte_counters.h"
#include "engine/credits/credit_guards.h"
#include "engine/credits/fielding_credits.h"
#include "engine/frame/scorebook_notation.h"
#include "engine/runs/runner_positions.h"
#include "engine/services.h"
#include "engine/steals/pickoff_play.h"
#include "engine/steals/pickoff_resolvers.h"
#include "engine/steals/steal_credits.h"
#include "engine/steals/steal_steps.h"
#include "game/helpers/crowd_reactions.h"
#include "game/helpers/matchup_players.h"
#include "game/helpers/play_cue_marks.h"
#include "game/helpers/play_people.h"
#include "game/parts/number_text.h"
#include "game/parts/lines/play_lines.h"
#include "game/parts/player_names.h"
#include "game/state.h"
#include "narration/phrase_builders.h"
#include "store/league/league_tables.h"
#include "store/basics/numbers.h"
#include "store/basics/random.h"

namespace zephra::engine {

namespace {

constexpr int kPitcher = 1;

int Draw(int n) { return store::RandomInt(n); }
bool ManualEntry() { return game::Game().Manual.ManualEntryOn; }

// Clears what an earlier play left in the shared state and starts from the runner being out. Later
// steps depend on three things set here: the raised throw count, the current pitcher and the
// runners copied into the scoring slots.
void SetUp() {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  game::CurrentPlay& play = g.Play;
  play.OutfieldErrorFlag = false;
  play.BootFlag = 0;
  play.Error = game::ErrorKind::Boot;
  play.ErrorFielderSlot = 0;
  for (int base = 1; base <= 4; ++base) g.Scoring.RunnerPlayerSlots[base] = c.RunnerOnBase[base];
  play.Cues.PlayFieldingGrade = {};
  play.PlayPopupSpot = play.SlideKind = 0;
  play.ArgumentOnPlay = play.PitcherArgumentOnPlay = play.CatcherArgumentOnPlay = false;
  play.CatcherHitByPitch = false;
  play.PitchIncidentFlag1 = play.PitchIncidentFlag2 = play.PitchIncidentFlag3 = 0;
  play.FielderCoversBase = play.GrounderVariantFlag = play.ThrowToCoverFlag = false;
  play.GroundBall.ShortstopCoversThird = false;
  play.Steal.RunnerTargetBase = {};
  play.Steal.PickoffThrowWild = false;
  // A description starting with a dash is dropped together with its pitch log entry; the check
  // keeps the count from going below 0.
  if (g.Scoring.PlayDescription.View().starts_with("-")) {
    g.Scoring.PlayDescription.Clear();
    if (play.PitchLogCount > 0) --play.PitchLogCount;
  }
  SetRunnerSafe(false);
  g.Step.Calling = game::CallingSide::Defense;
  // Raised before anything is drawn, so the first throw is tested with a count of 1, not 0.
  ++c.PickoffThrowCount;
  c.CurrentPitcher = c.Fielders(c.FieldingSide, kPitcher);
  play.PitcherNameText = game::PlayerLastName(c.FieldingSide, c.CurrentPitcher);
}

int BaseThrownTo() {
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  int base = 0;
  switch (c.BaseSituation) {
    case game::BaseState::First:
    case game::BaseState::FirstThird:
      base = 1;
      break;
    case game::BaseState::Second:
    case game::BaseState::FirstSecond:
      base = 2;
      break;
    case game::BaseState::Third:
    case game::BaseState::SecondThird:
    case game::BaseState::Loaded:
      base = 3;
      break;
    case game::BaseState::Empty:
      break;
  }
  const int called = g.Play.Calls.PickoffTargetBase;
  // The called base wins only when a runner stands on it. With the bases loaded the default is 3,
  // and a call for 1 makes it 1; a call for an empty base is ignored.
  if (called >= 1 && called <= 3 && c.RunnerOnBase[called] != 0) base = called;
  return base;
}

int CoverOf(int base) {
  if (base == 1) return 3;
  // The shortstop covers second one time in three, the second baseman otherwise. Each call draws
  // again, so the answer has to be kept rather than asked for twice.
  if (base == 2) return Draw(3) == 1 ? 6 : 4;
  return 5;
}

// The pitcher's throw over goes wild now and then, more often as the throws pile up.
bool ThrowGoesWild() {
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const store::PlayerRecord* pitcher = game::PlayerAt(c.FieldingSide, c.CurrentPitcher);
  const store::FieldingStatLine real = pitcher != nullptr ? pitcher->Fielding(kPitcher, 1) : store::FieldingStatLine{};
  double v = std::min(2.0 * (real.E + 1), 30.0);
  const double chances = std::max(real.E + real.PO + real.A + 1.0, 20.0);
  v = static_cast<double>(store::Int(v / chances)) * 100 * 1.1;
  if (Draw(3) == 1 && v < 1) v = 1;
  const int k = c.PickoffThrowCount;
  if (g.PitchByPitchMode == 0) {
    // The bar is 2 to 4 throws here and 6 to 9 in the other mode. From the fourth throw here, or
    // the ninth there, it is always met.
    if (k >= 1 + Draw(3)) v = 30 + 3 * v;
    if (k > 4) v += 30;
  } else {
    if (k >= 5 + Draw(4)) v = 30 + 3 * v;
    if (k > 8) v += 30;
  }
  // The cap comes after the growth, so once the bar is met v is 10 however many throws were made.
  // The factor for a human manager comes after the cap and can lift it to 12, making 12 draws in
  // 100 wild.
  v = std::min(v, 10.0);
  if (g.SideManagerType[c.FieldingSide] == game::ManagerType::Human) v *= 1.2;
  bool wild = Draw(100) <= v;
  const int todayErrors = pitcher != nullptr ? pitcher->Fielding(kPitcher, 3).E : 0;
  const int least = Draw(2);
  // Errors already made today hold back another. With one error the bar of 1 or 2 is met half the
  // time and the draw passes nine times in ten, so a wild throw is cancelled 45 times in 100; with
  // two or more it is 90. The inning's errors then get the same test.
  if (todayErrors >= least && Draw(10) <= 9) wild = false;
  const int inningLeast = Draw(2);
  const int inningErrors = c.InningErrors(c.FieldingSide, game::LineScoreColumn(c.Inning));
  if (inningErrors >= inningLeast && Draw(10) <= 9) wild = false;
  return wild;
}

bool EnteredWildThrow() {
  const std::string_view entered = game::Game().Manual.ManualEntryResult.View();
  constexpr std::string_view kWild = "PK-P+E";
  // The lengths must match before the loop, which indexes both texts by the same i. Case is
  // ignored, but an extra blank makes the entry fail.
  if (entered.size() != kWild.size()) return false;
  for (std::size_t i = 0; i < kWild.size(); ++i) {
    // The cast matters because toupper is undefined for a negative char.
    if (std::toupper(static_cast<unsigned char>(entered[i])) != kWild[i]) return false;
  }
  return true;
}

// The base of the runner entered as put out at his own base, else the
// lowest runner's.
int EnteredBase() {
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  int base = 0;
  // Counting down leaves the lowest occupied base as the fallback. With runners on first and third
  // it is 1, unless the entry for third is -3, which makes it 3.
  for (int b = 3; b >= 1; --b) {
    if (c.RunnerOnBase[b] != 0) base = b;
  }
  for (int b = 1; b <= 3; ++b) {
    if (c.RunnerOnBase[b] != 0 && g.Manual.ManualRunnerFinalBase[b] == -b) base = b;
  }
  return base;
}

// Draws a base chance from the pitcher's hold rating, then runs it through vetoes that can only
// turn a pickoff into a miss. Missing player records count as a rating of 0.
bool PickedOff(const Pickoff& p) {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const store::PlayerRecord* pitcher = game::PlayerAt(c.FieldingSide, c.CurrentPitcher);
  const double hold = pitcher != nullptr ? pitcher->HoldRunners : 0;
  const store::PlayerRecord* runner = game::RunnerAt(p.Base);
  const int rating = runner != nullptr ? runner->BaseRun : 0;
  const int batting = c.TeamRuns[c.BattingSide];
  const int fielding = c.TeamRuns[c.FieldingSide];
  bool picked;
  if (!g.Play.Calls.RunnersGoing) {
    const bool held = g.Records.HoldRunnerFlags[p.Base] == 1;
    // With a hold rating of 10, a held runner is caught 12 times in 100 and one not held 6; a
    // runner who is going is caught 31 times in 100, by the other branch.
    picked = Draw(100) <= (held ? 0.4 * hold + 8 : 0.2 * hold + 4);
    // The three score tests stack. In the eighth inning with the batting side six runs behind, all
    // of them apply, and a pickoff survives them one time in a thousand.
    if (Draw(10) <= 9 && c.Inning > 7 && batting < fielding) picked = false;
    int lead = Draw(3);
    if (Draw(10) <= 9 && c.Inning > 4 && batting + lead < fielding) picked = false;
    lead = Draw(3);
    if (Draw(10) <= 9 && c.Inning > 1 && batting + 2 + lead < fielding) picked = false;
    const int slow = Draw(5);
    // A slow runner is less likely to be picked off: a rating of 5 fails only against a draw of 5,
    // while a rating of 1 fails against any draw.
    if (Draw(3) == 1 && rating <= slow) picked = false;
    const int slower = Draw(3);
    if (Draw(3) == 1 && rating <= slower) picked = false;
    if (Draw(100) <= 99 && g.Play.Calls.TakePitchOn == 1) picked = false;
  } else {
    picked = Draw(100) <= 2.5 * hold + 6;
  }
  if (g.SideManagerType[c.FieldingSide] == game::ManagerType::Human) {
    if (Draw(2) == 1) picked = false;
    if (Draw(2) == 1 && g.PitchByPitchMode == 1) picked = false;
  }
  if (Draw(100) <= 15) picked = false;
  const int limit = store::League().LeagueRules.MaxPickoffAttempts;
  // The count includes this throw, so with a limit of 3 the third throw can no longer get the
  // runner. A limit of 0 means none is set.
  if (limit != 0 && c.PickoffThrowCount >= limit) picked = false;
  // Manual entry overrides every veto above, the limit included, so an entered play that is not
  // wild is always an out.
  return picked || ManualEntry();
}

void CreditPickoff() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  // Playoff pickoffs go to their own record and leave both sets of the pitcher's ordinary figures
  // untouched.
  if (g.PlayoffGame) {
    RaiseByteTo255(store::Sides().SidePlayoffStats(c.FieldingSide, c.CurrentPitcher).PlayoffPitching.Pickoffs);
    return;
  }
  store::PlayerRecord& pitcher = store::Sides().SidePlayers(c.FieldingSide, c.CurrentPitcher);
  for (int set = 2; set <= 3; ++set) RaiseByteTo255(pitcher.Pitching[set].Pickoffs);
}

int PitcherPickoffs() {
  const game::GameCounts& c = game::Game().Counts;
  return store::Sides().SidePlayers(c.FieldingSide, c.CurrentPitcher).Pitching[2].Pickoffs;
}

void RecordOut(const Pickoff& p, bool caughtStealing) {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  // Taken before ClearBase, since the caught stealing credit below still needs the runner.
  const int slot = c.RunnerOnBase[p.Base];
  ResetPlayKeepingLines();
  if (IsGamePlayer(c.FieldingSide, c.CurrentPitcher)) CreditPickoff();
  c.PickoffThrowCount = 0;
  ++c.Outs;
  ReannounceBatterAfterThirdOut();
  const bool forceBehind = (p.Base == 2 && c.RunnerOnBase[1] != 0) || (p.Base == 3 && c.RunnerOnBase[2] != 0);
  if (c.RunnerResponsiblePitcher[p.Base] != 0 || forceBehind) ++c.OutsAfterPlay;
  // Whoever makes the tag gets the putout, and Notation reads the same field later. Tagger is set
  // only when the runner broke, so otherwise the cover is used.
  g.Play.RelayPosition = p.Broke ? p.Tagger : p.Cover;
  // ClearBase takes no argument, so the base has to be named in the shared state first.
  c.CurrentRunnerBase = p.Base;
  ClearBase();
  if (caughtStealing) CreditCaughtStealing(slot, p.Base + 1);
  if (p.Base != 3) {
    g.Scoring.AssistPosition = kPitcher;
    CreditAssist();
  }
  g.Scoring.PutoutPosition = g.Play.RelayPosition;
  CreditPutout();
  CreditPitcherOut();
}

void Describe(const Pickoff& p, bool caughtStealing, int slot) {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const std::string_view runner = game::PlayerLastName(c.BattingSide, slot);
  constexpr std::array<std::string_view, 3> kPicked = {" picked off 1st", " picked off 2nd", " picked off 3rd"};
  g.Scoring.PlayDescription = runner;
  g.Scoring.PlayDescription += kPicked[static_cast<std::size_t>(p.Base - 1)];
  if (caughtStealing) g.Scoring.PlayDescription += "(caught stealing)";
  // Drawn on its own line because C++ does not fix the order in which arguments are evaluated; two
  // draws inside the call could swap values.
  const int coin = Draw(2);
  TellSeasonPickoffs(PitcherPickoffs(), game::PitcherName(), coin, Draw(3));
  AddPickoffNote(runner, caughtStealing ? RunnerTimesCaught(slot) : -1, game::PitcherName(), PitcherPickoffs());
  g.Scoring.PlayDescription += ", ";
  g.Scoring.PlayDescription += game::NumberText(c.Outs).View();
  g.Scoring.PlayDescription += " out";
  DescriptionIntoPitchLog();
}

// The scorebook: "Po13 " for a plain pickoff at first; a runner caught
// stealing names the pitcher, the cover and the fielder who tagged him.
void Notation(const Pickoff& p, bool caughtStealing) {
  const int relay = game::Game().Play.RelayPosition;
  const char relayDigit[] = {static_cast<char>('0' + relay), ' '};
  if (!caughtStealing) {
    // A pickoff at second with the shortstop covering gives "Po16 ". The array has no terminating
    // zero, so its size must be passed along.
    const char fragment[] = {'P', 'o', '1', static_cast<char>('0' + (p.Base == 2 ? relay : p.Base == 1 ? 3 : 5)), ' '};
    AppendNotationAsIs(std::string_view(fragment, sizeof fragment));
    return;
  }
  const char cover = static_cast<char>('0' + p.Cover);
  // A runner from first tagged by the second baseman ends as "CS134 ": "CS13" once the blank is
  // trimmed, then the tagger. From second with cover 4 and tagger 5 it is "CS14 5 ".
  const char fragment[] = {'C', 'S', '1', cover, ' '};
  AppendNotationAsIs(std::string_view(fragment, sizeof fragment));
  // At first the cell ends without its blank, as it always has; appending
  // nothing after the trim drops it.
  if (p.Base == 1) AppendNotation("");
  if (relay != p.Cover) AppendNotation(std::string_view(relayDigit, sizeof relayDigit));
}

}  // namespace

void ResolvePickoffAttempt() {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  SetUp();
  Pickoff p;
  p.Base = BaseThrownTo();
  if (p.Base == 0) return;
  p.Cover = CoverOf(p.Base);
  bool wild = ThrowGoesWild();
  if (ManualEntry()) {
    // The fielder covering is the one at the base entered.
    const int entered = EnteredBase();
    // The cover is drawn again only when the base changes, so it always belongs to the base
    // finally used.
    if (entered != p.Base) p.Cover = CoverOf(entered);
    p.Base = entered;
    g.Play.Calls.RunnersGoing = false;
    wild = EnteredWildThrow();
  }
  // PickoffThrowingError reads its base from here, so this must be set before the wild branch.
  g.Step.ThrowTargetBase = p.Base;
  g.Play.RelayPosition = p.Cover;
  if (wild) {
    g.Play.Steal.PickoffThrowWild = true;
    PickoffThrowingError();
    // PickoffThrowingError returns early when a run ends the game, before it cuts the telling down
    // to one line; doing so here covers that ending too.
    if (ManualEntry() && EnteredWildThrow()) {
      g.Play.PlayLineCount = 0;
      game::AddPlayLine({g.Scoring.PlayDescription.View()});
    }
    return;
  }
  if (!PickedOff(p)) {
    g.Play.Steal.PickoffBackSafe = true;
    DescribePickoffSafe();
    return;
  }
  TellPickoff(p);
  // Both values must be fixed at this point: the slot before RecordOut clears the base, and the
  // caught stealing flag after TellPickoff, which sets Broke.
  const int slot = c.RunnerOnBase[p.Base];
  const bool caughtStealing = p.Broke || g.Play.Calls.RunnersGoing;
  RecordOut(p, caughtStealing);
  AdvancePitchLog();
  Describe(p, caughtStealing, slot);
  Notation(p, caughtStealing);
  if (ManualEntry()) {
    g.Play.PlayLineCount = 0;
    game::AddPlayLine({g.Scoring.PlayDescription.View()});
  }
}

}  // namespace zephra::engine
