/*
 * Plays an intentional walk from the pitch counts to the runners. The entry point at the end saves
 * the description across the reset, adds the balls not thrown, logs and notes the walk, credits it
 * and tells it. The runners then move in one of two ways: a play entered in full rewrites the
 * lines and uses the general runner steps, any other play copies the runner slots directly. Both
 * work from the base situation before the walk and move the lead runner first.
 */
#include <algorithm>
#include <array>

#include "engine/bookkeeping/plate_appearance_reset.h"
#include "engine/credits/plate_appearance_counts.h"
#include "engine/events/pitch_calls/pitch_resolvers.h"
#include "engine/frame/play_runners.h"
#include "engine/frame/scorebook_notation.h"
#include "engine/runs/score_runner.h"
#include "engine/services.h"
#include "game/helpers/game_flags.h"
#include "game/helpers/matchup_players.h"
#include "game/helpers/play_cue_marks.h"
#include "game/helpers/play_people.h"
#include "game/parts/number_text.h"
#include "game/parts/lines/play_lines.h"
#include "game/parts/player_names.h"
#include "game/state.h"
#include "narration/phrases/phrase_draw.h"
#include "store/league/league_tables.h"
#include "store/basics/random.h"

namespace zephra::engine {

namespace {

bool NoPitches() { return store::League().LeagueRules.NoPitchIBB == 1; }

// A steal told before the walk stays in front of it.
bool StealTold(std::string_view description) {
  constexpr std::array<std::string_view, 4> kSteals = {"stole 2nd", "stole 3rd", "stole home", "indifference"};
  for (std::string_view steal : kSteals) {
    // Only the end of the description counts; a steal followed by more text is not kept.
    if (description.ends_with(steal)) return true;
  }
  return false;
}

void LogWalk() {
  game::GameState& g = game::Game();
  // With a human manager on either side the log advances twice, once before the description is
  // read and once after; otherwise only once.
  if (g.SideManagerType[1] == game::ManagerType::Human || g.SideManagerType[2] == game::ManagerType::Human) AdvancePitchLog();
  // Built apart from PlayDescription, because the old text may become the start of the new one:
  // "... stole 2nd, ... intentionally walked". Without a steal at its end the old text is dropped.
  game::FixedLine<120> text;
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
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  int& count = g.Lists.IntentionalWalkNoteCounts[c.BattingSide];
  // A full list silently takes no more notes; the walk itself goes on.
  if (count >= game::kIntentionalWalkNoteCapacity) return;
  // Raised before use because the note lines are numbered from 1.
  ++count;
  game::FixedLine<70>& note = g.Lists.IntentionalWalkNoteLines(c.BattingSide, count);
  note = game::PlayerLastName(c.BattingSide, c.CurrentBatter);
  note += " off ";
  note += game::PlayerLastName(c.FieldingSide, c.CurrentPitcher);
}

void SetHandsAndNames() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  game::OutcomeState& o = g.Outcome;
  const char bats = game::Letter(game::Batter().Bats);
  if (bats == 'L') {
    o.BatterHand = 1;
  } else if (bats == 'R') {
    o.BatterHand = 2;
  } else {
    o.BatterHand = o.PitcherHand == 1 ? 2 : 1;
  }
  const char throws = game::Letter(game::Pitcher().Throws);
  if (throws == 'L') o.PitcherHand = 1;
  // A letter other than L or R keeps the hand already stored, and only an unset 0 becomes 2.
  if (throws == 'R' || o.PitcherHand == 0) o.PitcherHand = 2;
  g.Play.PitcherNameText = game::PlayerLastName(c.FieldingSide, c.CurrentPitcher);
  g.Play.BatterNameText = game::PlayerLastName(c.BattingSide, c.CurrentBatter);
  g.Play.CatcherNameText = game::PlayerLastName(c.FieldingSide, game::FielderSlot(2));
}

void Announce(int d, std::string_view name) {
  // Takes any draw from 1 to 10. The first call from Announcement passes 1 to 6, so only 5 reaches
  // the default there; the second call may also bring 7 to 10.
  switch (d) {
    case 1: case 2: game::AddPlayLine({narration::Phrase(356), " ", name}); break;
    case 3: game::AddPlayLine({"they're not going to pitch to ", name}); break;
    case 4: game::AddPlayLine({"they're putting ", name, " on"}); break;
    case 6: game::AddPlayLine({name, " will be intentionally walked"}); break;
    default: game::AddPlayLine({"they'll give ", name, " a free pass"}); break;
  }
}

void Announcement() {
  game::GameState& g = game::Game();
  const std::string_view name = game::BatterName();
  const int d = store::RandomInt(10);
  if (d == 7) {
    game::AddPlayLine({"they won't pitch to ", name});
  } else if (d >= 8) {
    game::AddPlayLine({name, " ", narration::Phrase(129)});
  } else {
    Announce(d, name);
  }
  // The tossed balls are told only where they are really thrown, and only behind the wording of
  // draw 6.
  if (d == 6 && !NoPitches()) {
    game::AddPlayLine({"as ", game::PitcherName(), " tosses ", game::NumberText(g.Counts.BallsForWalk).View(), " wide ones"});
  }
  if (!NoPitches()) return;
  // Without pitches the line just added is dropped and a new one drawn. Lowering the count by one
  // is enough, because the line about wide ones, the only second line, is not added under this
  // rule.
  --g.Play.PlayLineCount;
  Announce(store::RandomInt(10), name);
}

void QuestionableWalk() {
  const game::GameCounts& c = game::Game().Counts;
  const bool questionable =
      c.BaseSituation == game::BaseState::Loaded || (c.BaseSituation == game::BaseState::FirstSecond && c.Outs == 2);
  if (!questionable) return;
  game::AddPlayLine({narration::Phrase(194)});
  if (!game::OneIn(2)) return;
  const std::string_view name = game::BatterName();
  const int d = store::RandomInt(10);
  if (d == 1) {
    game::AddPlayLine({name, " is shaking his head on that one"});
  } else if (d == 2) {
    game::AddPlayLine({"that shows some respect for ", name});
  } else {
    game::AddPlayLine({"showing ", name, " some respect"});
  }
}

void HoldUnforcedRunners() {
  game::GameCounts& c = game::Game().Counts;
  // Runners not forced by the walk: bit per base.
  static constexpr std::array<int, 8> kUnforced = {0, 0, 0b010, 0, 0b100, 0b100, 0b110, 0};
  const int unforced = kUnforced[static_cast<std::size_t>(c.BaseSituation)];
  for (int base = 2; base <= 3; ++base) {
    // Takes one base off an unforced runner's count, never below 0. This has to happen before the
    // runners move, while BaseSituation still shows where they stood.
    if ((unforced & (1 << (base - 1))) != 0 && c.RunnerMisplayBases[base] > 0) --c.RunnerMisplayBases[base];
  }
}

void EnteredRunners() {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  // The batter is entered as the runner at base 0, so that AdvanceRunnerFrom(0) can bring him to
  // first like any other runner.
  c.RunnerOnBase[0] = c.CurrentBatter;
  c.RunnerChargedPitcher[0] = static_cast<std::uint8_t>(c.CurrentPitcher);
  c.RunnerResponsiblePitcher[0] = c.CurrentPitcher;
  g.Play.PlayLineCount = 0;
  game::AddPlayLine({game::PlayerLastName(c.BattingSide, c.CurrentBatter), " intentionally walked"});
  g.Scoring.PlayDescription = game::PlayLineText(1);
  // All names are told before anyone moves, as RunnerName goes by base. With first and third
  // taken, only the runner on first is forced; the default covers an empty first base, where
  // nobody is.
  switch (c.BaseSituation) {
    case game::BaseState::FirstSecond:
      game::AddPlayLine({game::RunnerName(2), " to 3rd"});
      AppendNotation(",23 ");
      [[fallthrough]];
    case game::BaseState::First:
    case game::BaseState::FirstThird:
      game::AddPlayLine({game::RunnerName(1), " to 2nd"});
      AppendNotation(",12 ");
      break;
    case game::BaseState::Loaded:
      game::AddPlayLine({game::RunnerName(3), " scores"});
      game::AddPlayLine({game::RunnerName(2), " to 3rd"});
      game::AddPlayLine({game::RunnerName(1), " to 2nd"});
      AppendNotation(",3H,23,12 ");
      break;
    default:
      break;
  }
  // Copied so that the tests below keep to the situation before the walk while the runners are
  // being moved.
  const game::BaseState bases = c.BaseSituation;
  if (bases == game::BaseState::Loaded) {
    AdvanceRunnerFrom(3);
    // The runner has already been advanced from third, so he scores from 4; ForcedRunners leaves
    // him in place and scores him from 3.
    c.CurrentRunnerBase = 4;
    ScoreRunner();
  }
  if (bases == game::BaseState::Loaded || bases == game::BaseState::FirstSecond) AdvanceRunnerFrom(2);
  if (game::Occupied(bases, 1)) AdvanceRunnerFrom(1);
  AdvanceRunnerFrom(0);
}

// Copies the runner on `from` to the next base, slot and pitchers.
void ShiftRunner(int from) {
  game::GameCounts& c = game::Game().Counts;
  // The old base keeps its runner until the next copy overwrites it, so the caller has to fill it
  // afterwards.
  c.RunnerOnBase[from + 1] = c.RunnerOnBase[from];
  c.RunnerResponsiblePitcher[from + 1] = c.RunnerResponsiblePitcher[from];
  c.RunnerChargedPitcher[from + 1] = c.RunnerChargedPitcher[from];
}

void ForcedRunners() {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  const game::BaseState bases = c.BaseSituation;
  if (bases == game::BaseState::Loaded) {
    game::AddPlayLine({game::RunnerName(3), " scores"});
    AppendNotation(",3H ");
  }
  if (bases == game::BaseState::Loaded || bases == game::BaseState::FirstSecond) {
    game::AddPlayLine({game::RunnerName(2), " to third"});
    AppendNotation(",23 ");
  }
  if (game::Occupied(bases, 1)) {
    game::AddPlayLine({game::RunnerName(1), " to second"});
    AppendNotation(",12 ");
  }
  if (bases == game::BaseState::Loaded) {
    c.CurrentRunnerBase = 3;
    ScoreRunner();
  }
  // Second before first: the other way round, the runner from first would be copied on to third as
  // well. The batter then overwrites first, and no runner is left standing twice.
  if (bases == game::BaseState::Loaded || bases == game::BaseState::FirstSecond) ShiftRunner(2);
  if (game::Occupied(bases, 1)) ShiftRunner(1);
  c.RunnerOnBase[1] = c.CurrentBatter;
  c.RunnerResponsiblePitcher[1] = c.CurrentPitcher;
  c.RunnerChargedPitcher[1] = static_cast<std::uint8_t>(c.CurrentPitcher);
  game::SetMarkerCode(g.Play.PlayLineCount, game::marker::kWalk);
}

}  // namespace

void ResolveIntentionalWalk() {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  // The reset starts the play's scoring anew; a steal already told stays.
  const game::FixedLine<120> told = g.Scoring.PlayDescription;
  ResetPlateAppearance();
  g.Scoring.PlayDescription = told;
  c.RunnerScoredMark[0] = 0;
  AppendNotation("IBB ");
  if (!NoPitches()) {
    // With four balls needed and one thrown, 3 are added to both the pitches and the balls; the
    // floor of 0 keeps a count already past the limit from taking any away.
    const int missing = std::max(c.BallsForWalk - c.Balls, 0);
    g.PitchesThrown(c.FieldingSide, c.CurrentPitcher) += missing;
    g.PitcherBallsThrown(c.FieldingSide, c.CurrentPitcher) += missing;
  }
  // Must be set before LogWalk, which puts this name into the description.
  g.Play.PlayBatterName = game::PlayerLastName(c.BattingSide, c.CurrentBatter);
  LogWalk();
  NoteWalk();
  SetHandsAndNames();
  ++c.InningWalks(c.BattingSide, game::LineScoreColumn(c.Inning));
  CreditWalk(WalkKind::Intentional);
  Announcement();
  QuestionableWalk();
  HoldUnforcedRunners();
  if (game::PlayEnteredInFull()) {
    EnteredRunners();
  } else {
    ForcedRunners();
  }
}

}  // namespace zephra::engine
