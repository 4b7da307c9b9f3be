/*
 * Resolves catcher's interference and a foul tipped off the catcher's mask, working on the shared
 * game state. Interference charges the catcher with an error, tells the play, moves the forced
 * runners and then puts the batter on first, with SettleBases as the last step unless the game is
 * over. For a play entered in full, the told lines are replaced once the bases have changed,
 * because the new lines come from comparing the bases with the slots in Scoring. The foul moves
 * nobody here: it clears the pitch's description and adds play lines.
 */
#include <string_view>

#include "engine/credits/fielding_credits.h"
#include "engine/events/pitch_calls/pitch_resolvers.h"
#include "engine/frame/play_runners.h"
#include "engine/frame/scorebook_notation.h"
#include "game/helpers/game_flags.h"
#include "game/helpers/matchup_players.h"
#include "game/helpers/play_cue_marks.h"
#include "game/helpers/play_people.h"
#include "game/parts/lines/play_lines.h"
#include "game/parts/player_names.h"
#include "game/state.h"
#include "narration/phrases/phrase_draw.h"
#include "narration/play_commentary.h"
#include "store/league/league_tables.h"
#include "store/basics/random.h"

namespace zephra::engine {

namespace {

constexpr int kCatcher = 2;
constexpr double kInterferenceVolume = 0.4;

std::string_view ShortNameOf(const store::PlayerRecord* player) {
  return player != nullptr ? game::TrimmedText(player->ShortName.Raw()) : std::string_view();
}

std::string_view RunnerShortName(int base) {
  const game::GameCounts& c = game::Game().Counts;
  return ShortNameOf(game::PlayerAt(c.BattingSide, c.RunnerOnBase[base]));
}

// The game's counts and list of interferences, kept outside the playoffs.
void NoteInterference() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  if (g.PlayoffGame) return;
  const int catcher = c.Fielders(c.FieldingSide, kCatcher);
  // Each tally checks its own side and slot, so a slot outside the table loses that tally but not
  // the other.
  if (game::PerGameSlot<int>::Contains(c.BattingSide, c.CurrentBatter)) {
    ++g.BoxTables.ReachedOnInterference(c.BattingSide, c.CurrentBatter);
  }
  if (game::PerGameSlot<int>::Contains(c.FieldingSide, catcher)) {
    ++g.BoxTables.InterferenceCommitted(c.FieldingSide, catcher);
  }
  // Appended to, not assigned: the note holds one entry after another, the batter's name first and
  // the catcher's in brackets, and the trailing space parts it from the next.
  game::FixedLine<80>& note = g.Lists.CatcherInterferenceNote;
  note += game::PlayerLastName(c.BattingSide, c.CurrentBatter);
  note += "(";
  note += game::PlayerLastName(c.FieldingSide, catcher);
  note += ") ";
}

void TellInterference() {
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  narration::ColorBatterSwingPhrase();
  game::AddPlayLine({narration::Phrase(183)});
  // Told only to a batter one strike short of striking out; with three strikes needed, that is at
  // two strikes.
  if (c.Strikes == c.StrikesForStrikeout - 1) game::AddPlayLine({"strikeout"});
  game::AddPlayLine({narration::Phrase(298)});
  game::AddPlayLine({narration::Phrase(299)});
  game::AddPlayLine({ShortNameOf(game::PlayerAt(c.BattingSide, c.CurrentBatter)), " ", narration::Phrase(301)});
  game::SetLineCrowd(game::CurrentPlayLine(), c.BattingSide == 2 ? 60 : 70, kInterferenceVolume);
}

// Only forced runners move up.
void ForceRunners() {
  const game::GameCounts& c = game::Game().Counts;
  // A runner is forced only when every base behind him is taken. The man on third therefore stays
  // when second is open, and with first open the default case moves nobody.
  switch (c.BaseSituation) {
    case game::BaseState::First:
    case game::BaseState::FirstThird:
      game::AddPlayLine({RunnerShortName(1), " to second"});
      AdvanceRunnerFrom(1);
      break;
    case game::BaseState::FirstSecond:
      game::AddPlayLine({RunnerShortName(2), " to third"});
      game::AddPlayLine({RunnerShortName(1), " to second"});
      // The lead runner goes first, so that second is free when the man from first arrives.
      AdvanceRunnerFrom(2);
      AdvanceRunnerFrom(1);
      break;
    case game::BaseState::Loaded:
      game::AddPlayLine({RunnerShortName(3), " scores"});
      game::AddPlayLine({RunnerShortName(2), " to third"});
      game::AddPlayLine({RunnerShortName(1), " to second"});
      if (ScoreRunnerFrom(3)) return;
      AdvanceRunnerFrom(2);
      AdvanceRunnerFrom(1);
      break;
    default:
      break;
  }
}

// A play entered by hand: one line, then who moved.
void TellEnteredInterference() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  // Drops the lines told so far, those of ForceRunners included.
  g.Play.PlayLines = {};
  g.Play.PlayLineCount = 0;
  g.Scoring.PlayDescription = game::BatterName();
  g.Scoring.PlayDescription += " awarded 1B on catcher's interference";
  game::AddPlayLine({g.Scoring.PlayDescription.View()});
  static constexpr std::string_view kMoves[] = {"", "", " to 2nd", " to 3rd", " scored"};
  // Position 4 stands for a run scored, and first is left out because the batter holds it. A slot
  // equal to the one in RunnerPlayerSlots is skipped: with player 7 now on 2 and another value
  // stored there, the line reads "to 2nd".
  for (int position = 4; position >= 2; --position) {
    const int slot = c.RunnerOnBase[position];
    if (slot == 0 || slot == g.Scoring.RunnerPlayerSlots[position]) continue;
    game::AddPlayLine({game::PlayerLastName(c.BattingSide, slot), kMoves[position]});
  }
}

}  // namespace

void ResolveCatcherInterference() {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  g.Scoring.PlayDescription = g.Play.PlayBatterName.View();
  g.Scoring.PlayDescription += " awarded first on catcher interference";
  AppendNotation("Cint ");
  g.Play.CatcherNameText = ShortNameOf(game::FielderAt(kCatcher));
  NoteInterference();
  TellInterference();
  g.Play.FielderPosition = kCatcher;
  ++c.OutsAfterPlay;
  CreditError(kCatcher);
  ForceRunners();
  // ForceRunners returns nothing, so a run that ended the game shows only here; the batter is then
  // not placed.
  if (g.GameOver) return;
  // Comes after ForceRunners, as the batter's slot would otherwise overwrite the runner still
  // standing on first.
  c.RunnerOnBase[1] = c.CurrentBatter;
  c.RunnerResponsiblePitcher[1] = 0;
  c.RunnerChargedPitcher[1] = static_cast<std::uint8_t>(c.CurrentPitcher);
  if (game::PlayEnteredInFull()) TellEnteredInterference();
  SettleBases();
}

void ResolveFoulOffMask() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  g.Scoring.PlayDescription.Clear();
  // Log entries are numbered from 1, so a count of 0 or one above the capacity has no entry to
  // clear.
  if (play.PitchLogCount >= 1 && play.PitchLogCount <= game::kPitchLogCapacity) {
    play.PitchLog[play.PitchLogCount].Description = std::string_view();
  }
  // The draw runs from 1 to 10: three in ten name batter and catcher, two in ten use "back off the
  // mask", and half use the short form.
  const int d = store::RandomInt(10);
  if (d <= 3) {
    game::AddPlayLine({game::BatterName(), " fouled it off the mask of ", game::CatcherName()});
  } else if (d <= 5) {
    game::AddPlayLine({"back off the mask of ", game::CatcherName()});
  } else {
    game::AddPlayLine({"off the mask of ", game::CatcherName()});
  }
  game::AddPlayLine({"foul ball"});
  game::SetEffectSound(game::CurrentPlayLine(), 2);
}

}  // namespace zephra::engine
