/*
 * Resolves an intentional walk: it logs and credits the walk, tells it, and moves the batter and
 * the forced runners up. ResolveIntentionalWalk runs the steps in a fixed order over the shared
 * Game() state. Names and notation are set up before the lines that use them, and the runners move
 * last because the earlier steps read the bases as they were. The NoPitchIBB rule decides whether
 * the missing balls are counted and how the walk is announced. Manual entry swaps ForcedRunners
 * for EnteredRunners.
 */
#include <algorithm>
#include <array>

#include "engine/bookkeeping/plate_appearance_reset.h"
#include "engine/credits/plate_appearance_counts.h"
#include "engine/events/pitch_resolvers.h"
#include "engine/frame/play_cues.h"
#include "engine/frame/play_people.h"
#include "engine/frame/play_runners.h"
#include "engine/frame/scorebook_notation.h"
#include "engine/game/number_text.h"
#include "engine/game/play_lines.h"
#include "engine/game/player_names.h"
#include "engine/outcome/matchup_players.h"
#include "engine/runs/score_runner.h"
#include "engine/services.h"
#include "engine/state.h"
#include "store/league/league_tables.h"
#include "store/random.h"

namespace zephra::engine {

namespace {

bool NoPitches() { return store::League().LeagueRules.NoPitchIBB == 1; }

// A steal told before the walk stays in front of it.
bool StealTold(std::string_view description) {
  constexpr std::array<std::string_view, 4> kSteals = {"stole 2nd", "stole 3rd", "stole home", "indifference"};
  for (std::string_view steal : kSteals) {
    // Matches only at the end of the text, so a description that goes on after the steal is not
    // kept.
    if (description.ends_with(steal)) return true;
  }
  return false;
}

void LogWalk() {
  GameState& g = Game();
  // With a human manager on either side the log moves on twice in this method, otherwise once.
  if (g.SideManagerType[1] == ManagerType::Human || g.SideManagerType[2] == ManagerType::Human) AdvancePitchLog();
  // Built in a local line because the old description is both read and replaced. After a steal the
  // result reads like "A stole 2nd, B intentionally walked"; any other old text is dropped.
  FixedLine<120> text;
  if (StealTold(g.Scoring.PlayDescription.View())) {
    text = g.Scoring.PlayDescription.View();
    text += ", ";
  }
  AdvancePitchLog();
  text += g.Play.PlayBatterName.View();
  text += " intentionally walked";
  g.Scoring.PlayDescription = text;
}

void NoteWalk() {
  GameState& g = Game();
  const GameCounts& c = g.Counts;
  int& count = g.Lists.IntentionalWalkNoteCounts[c.BattingSide];
  // Tested before the count is raised, so the count never passes the capacity through this method
  // and a walk beyond it leaves no note. Notes are numbered from 1.
  if (count >= kIntentionalWalkNoteCapacity) return;
  ++count;
  FixedLine<70>& note = g.Lists.IntentionalWalkNoteLines(c.BattingSide, count);
  note = PlayerLastName(c.BattingSide, c.CurrentBatter);
  note += " off ";
  note += PlayerLastName(c.FieldingSide, c.CurrentPitcher);
}

void SetHandsAndNames() {
  GameState& g = Game();
  const GameCounts& c = g.Counts;
  OutcomeState& o = g.Outcome;
  const char bats = Letter(Batter().Bats);
  // Hands are coded 1 for left and 2 for right.
  if (bats == 'L') {
    o.BatterHand = 1;
  } else if (bats == 'R') {
    o.BatterHand = 2;
  } else {
    o.BatterHand = o.PitcherHand == 1 ? 2 : 1;
  }
  const char throws = Letter(Pitcher().Throws);
  if (throws == 'L') o.PitcherHand = 1;
  // A letter other than L or R keeps the hand already set, and only an unset 0 becomes right.
  if (throws == 'R' || o.PitcherHand == 0) o.PitcherHand = 2;
  g.Play.PitcherNameText = PlayerLastName(c.FieldingSide, c.CurrentPitcher);
  g.Play.BatterNameText = PlayerLastName(c.BattingSide, c.CurrentBatter);
  g.Play.CatcherNameText = PlayerLastName(c.FieldingSide, FielderSlot(2));
}

void Announce(int d, std::string_view name) {
  switch (d) {
    case 1: case 2: AddPlayLine({Phrase(356), " ", name}); break;
    case 3: AddPlayLine({"they're not going to pitch to ", name}); break;
    case 4: AddPlayLine({"they're putting ", name, " on"}); break;
    case 6: AddPlayLine({name, " will be intentionally walked"}); break;
    // Reached by 5 alone on the first call from Announcement, which handles 7 and up itself, but
    // by 5 and 7 to 10 on the second, which passes a full draw.
    default: AddPlayLine({"they'll give ", name, " a free pass"}); break;
  }
}

void Announcement() {
  GameState& g = Game();
  const std::string_view name = BatterName();
  const int d = store::RandomInt(10);
  if (d == 7) {
    AddPlayLine({"they won't pitch to ", name});
  } else if (d >= 8) {
    AddPlayLine({name, " ", Phrase(129)});
  } else {
    Announce(d, name);
  }
  // Follows up "will be intentionally walked", the wording for 6, and makes sense only when the
  // wide pitches are really thrown.
  if (d == 6 && !NoPitches()) {
    AddPlayLine({"as ", PitcherName(), " tosses ", NumberText(g.Counts.BallsForWalk).View(), " wide ones"});
  }
  if (!NoPitches()) return;
  // Without pitches exactly one line has been added above, since the "wide ones" line is ruled
  // out. Taking it off the count lets the new announcement stand in its place.
  --g.Play.PlayLineCount;
  Announce(store::RandomInt(10), name);
}

void QuestionableWalk() {
  const GameCounts& c = Game().Counts;
  const bool questionable =
      c.BaseSituation == BaseState::Loaded || (c.BaseSituation == BaseState::FirstSecond && c.Outs == 2);
  if (!questionable) return;
  AddPlayLine({Phrase(194)});
  if (!OneIn(2)) return;
  const std::string_view name = BatterName();
  const int d = store::RandomInt(10);
  if (d == 1) {
    AddPlayLine({name, " is shaking his head on that one"});
  } else if (d == 2) {
    AddPlayLine({"that shows some respect for ", name});
  } else {
    AddPlayLine({"showing ", name, " some respect"});
  }
}

void HoldUnforcedRunners() {
  GameCounts& c = Game().Counts;
  // Runners not forced by the walk: bit per base.
  static constexpr std::array<int, 8> kUnforced = {0, 0, 0b010, 0, 0b100, 0b100, 0b110, 0};
  // Indexed by the numeric value of BaseSituation, so the table must keep to that order and cover
  // each value.
  const int unforced = kUnforced[static_cast<std::size_t>(c.BaseSituation)];
  for (int base = 2; base <= 3; ++base) {
    // Bit 0 stands for first, so base 2 tests 0b010 and base 3 tests 0b100. A mask of 0b110 takes
    // one off both runners, and the test above zero keeps a count from going negative.
    if ((unforced & (1 << (base - 1))) != 0 && c.RunnerMisplayBases[base] > 0) --c.RunnerMisplayBases[base];
  }
}

void EnteredRunners() {
  GameState& g = Game();
  GameCounts& c = g.Counts;
  // The batter starts in slot 0 and reaches first with the others, through AdvanceRunnerFrom(0) at
  // the end.
  c.RunnerOnBase[0] = c.CurrentBatter;
  c.RunnerChargedPitcher[0] = static_cast<std::uint8_t>(c.CurrentPitcher);
  c.RunnerResponsiblePitcher[0] = c.CurrentPitcher;
  g.Play.PlayLineCount = 0;
  AddPlayLine({PlayerLastName(c.BattingSide, c.CurrentBatter), " intentionally walked"});
  g.Scoring.PlayDescription = PlayLineText(1);
  switch (c.BaseSituation) {
    case BaseState::FirstSecond:
      AddPlayLine({RunnerName(2), " to 3rd"});
      AppendNotation(",23 ");
      // The runner on first is forced here too, so his line and notation are shared with the cases
      // below.
      [[fallthrough]];
    case BaseState::First:
    case BaseState::FirstThird:
      AddPlayLine({RunnerName(1), " to 2nd"});
      AppendNotation(",12 ");
      break;
    case BaseState::Loaded:
      AddPlayLine({RunnerName(3), " scores"});
      AddPlayLine({RunnerName(2), " to 3rd"});
      AddPlayLine({RunnerName(1), " to 2nd"});
      AppendNotation(",3H,23,12 ");
      break;
    default:
      break;
  }
  // Copied so that the tests below keep to the bases before the play, whatever the moves do to
  // BaseSituation.
  const BaseState bases = c.BaseSituation;
  if (bases == BaseState::Loaded) {
    AdvanceRunnerFrom(3);
    // ScoreRunner takes no argument and is pointed at the runner by this field: 4 here, after he
    // has been advanced, but 3 in ForcedRunners, where he is still on third.
    c.CurrentRunnerBase = 4;
    ScoreRunner();
  }
  if (bases == BaseState::Loaded || bases == BaseState::FirstSecond) AdvanceRunnerFrom(2);
  if (Occupied(bases, 1)) AdvanceRunnerFrom(1);
  AdvanceRunnerFrom(0);
}

// Copies the runner on `from` to the next base, slot and pitchers.
void ShiftRunner(int from) {
  GameCounts& c = Game().Counts;
  // The old slot is not cleared. Callers must shift the lead runner first and then fill the slot
  // left behind, or the same runner stands on two bases.
  c.RunnerOnBase[from + 1] = c.RunnerOnBase[from];
  c.RunnerResponsiblePitcher[from + 1] = c.RunnerResponsiblePitcher[from];
  c.RunnerChargedPitcher[from + 1] = c.RunnerChargedPitcher[from];
}

void ForcedRunners() {
  GameState& g = Game();
  GameCounts& c = g.Counts;
  const BaseState bases = c.BaseSituation;
  if (bases == BaseState::Loaded) {
    AddPlayLine({RunnerName(3), " scores"});
    AppendNotation(",3H ");
  }
  if (bases == BaseState::Loaded || bases == BaseState::FirstSecond) {
    AddPlayLine({RunnerName(2), " to third"});
    AppendNotation(",23 ");
  }
  if (Occupied(bases, 1)) {
    AddPlayLine({RunnerName(1), " to second"});
    AppendNotation(",12 ");
  }
  // The run has to score before ShiftRunner(2) writes over slot 3. The lines above are told first
  // because they look up the names by the old bases.
  if (bases == BaseState::Loaded) {
    c.CurrentRunnerBase = 3;
    ScoreRunner();
  }
  if (bases == BaseState::Loaded || bases == BaseState::FirstSecond) ShiftRunner(2);
  if (Occupied(bases, 1)) ShiftRunner(1);
  c.RunnerOnBase[1] = c.CurrentBatter;
  c.RunnerResponsiblePitcher[1] = c.CurrentPitcher;
  c.RunnerChargedPitcher[1] = static_cast<std::uint8_t>(c.CurrentPitcher);
  SetMarkerCode(g.Play.PlayLineCount, marker::kWalk);
}

}  // namespace

void ResolveIntentionalWalk() {
  GameState& g = Game();
  GameCounts& c = g.Counts;
  // The reset starts the play's scoring anew; a steal already told stays.
  const FixedLine<120> told = g.Scoring.PlayDescription;
  ResetPlateAppearance();
  g.Scoring.PlayDescription = told;
  c.RunnerScoredMark[0] = 0;
  AppendNotation("IBB ");
  if (!NoPitches()) {
    // Only the balls still owed are added: with BallsForWalk 4 and Balls 1, both counters get 3.
    // The floor of 0 keeps a higher ball count from taking pitches away.
    const int missing = std::max(c.BallsForWalk - c.Balls, 0);
    g.PitchesThrown(c.FieldingSide, c.CurrentPitcher) += missing;
    g.PitcherBallsThrown(c.FieldingSide, c.CurrentPitcher) += missing;
  }
  // Set before LogWalk, which builds the description from it.
  g.Play.PlayBatterName = PlayerLastName(c.BattingSide, c.CurrentBatter);
  LogWalk();
  NoteWalk();
  SetHandsAndNames();
  ++c.InningWalks(c.BattingSide, LineScoreColumn(c.Inning));
  CreditWalk(WalkKind::Intentional);
  Announcement();
  QuestionableWalk();
  HoldUnforcedRunners();
  if (g.Manual.ManualEntryOn && store::League().LeagueRules.ManualEntryResultsOnly == 0) {
    EnteredRunners();
  } else {
    ForcedRunners();
  }
}

}  // namespace zephra::engine
