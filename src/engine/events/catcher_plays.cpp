/*
 * Plays out two events at the plate: catcher interference, which awards the batter first base, and
 * a foul off the catcher's mask, which changes only texts and the sound. The interference is first
 * recorded and narrated, then the catcher is charged with an error, forced runners move along, and
 * only then does the batter take first. Both work on the shared state from Game(), and the order
 * matters: runners' names are looked up by base, so their lines must be told before they move.
 */
#include <string_view>

#include "engine/credits/fielding_credits.h"
#include "engine/events/pitch_resolvers.h"
#include "engine/frame/play_cues.h"
#include "engine/frame/play_people.h"
#include "engine/frame/play_runners.h"
#include "engine/frame/scorebook_notation.h"
#include "engine/game/play_lines.h"
#include "engine/game/player_names.h"
#include "engine/outcome/matchup_players.h"
#include "engine/state.h"
#include "narration/play_commentary.h"
#include "store/league/league_tables.h"
#include "store/random.h"

namespace zephra::engine {

namespace {

constexpr int kCatcher = 2;
constexpr double kInterferenceVolume = 0.4;

// A null player gives an empty name, so the line that uses it is still written, only without a
// name.
std::string_view ShortNameOf(const store::PlayerRecord* player) {
  return player != nullptr ? TrimmedText(player->ShortName.Raw()) : std::string_view();
}

std::string_view RunnerShortName(int base) {
  const GameCounts& c = Game().Counts;
  return ShortNameOf(PlayerAt(c.BattingSide, c.RunnerOnBase[base]));
}

// The game's counts and list of interferences, kept outside the playoffs.
void NoteInterference() {
  GameState& g = Game();
  const GameCounts& c = g.Counts;
  if (g.PlayoffGame) return;
  const int catcher = c.Fielders(c.FieldingSide, kCatcher);
  // The range tests guard the box tables only; the note below gets its entry in either case, in
  // the form "Batter(Catcher) ", where the last space parts it from the next one.
  if (PerGameSlot<int>::Contains(c.BattingSide, c.CurrentBatter)) {
    ++g.BoxTables.ReachedOnInterference(c.BattingSide, c.CurrentBatter);
  }
  if (PerGameSlot<int>::Contains(c.FieldingSide, catcher)) {
    ++g.BoxTables.InterferenceCommitted(c.FieldingSide, catcher);
  }
  FixedLine<80>& note = g.Lists.CatcherInterferenceNote;
  note += PlayerLastName(c.BattingSide, c.CurrentBatter);
  note += "(";
  note += PlayerLastName(c.FieldingSide, catcher);
  note += ") ";
}

void TellInterference() {
  const GameState& g = Game();
  const GameCounts& c = g.Counts;
  narration::ColorBatterSwingPhrase();
  AddPlayLine({Phrase(183)});
  if (c.Strikes == c.StrikesForStrikeout - 1) AddPlayLine({"strikeout"});
  AddPlayLine({Phrase(298)});
  AddPlayLine({Phrase(299)});
  AddPlayLine({ShortNameOf(PlayerAt(c.BattingSide, c.CurrentBatter)), " ", Phrase(301)});
  SetLineCrowd(CurrentPlayLine(), c.BattingSide == 2 ? 60 : 70, kInterferenceVolume);
}

// Only forced runners move up.
void ForceRunners() {
  const GameCounts& c = Game().Counts;
  // A runner is forced only when every base behind him is taken: with first and third the man on
  // third holds, and with first empty the default moves nobody.
  switch (c.BaseSituation) {
    case BaseState::First:
    case BaseState::FirstThird:
      AddPlayLine({RunnerShortName(1), " to second"});
      AdvanceRunnerFrom(1);
      break;
    case BaseState::FirstSecond:
      AddPlayLine({RunnerShortName(2), " to third"});
      AddPlayLine({RunnerShortName(1), " to second"});
      // The lead runner goes first, so that second is empty when the man from first arrives.
      AdvanceRunnerFrom(2);
      AdvanceRunnerFrom(1);
      break;
    case BaseState::Loaded:
      AddPlayLine({RunnerShortName(3), " scores"});
      AddPlayLine({RunnerShortName(2), " to third"});
      AddPlayLine({RunnerShortName(1), " to second"});
      // A true result stops the moves here, and the other two runners stay where they stand
      // although their lines are already told.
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
  GameState& g = Game();
  const GameCounts& c = g.Counts;
  // Drops the lines told so far, those of TellInterference and ForceRunners included, and starts
  // again from an empty list.
  g.Play.PlayLines = {};
  g.Play.PlayLineCount = 0;
  g.Scoring.PlayDescription = BatterName();
  g.Scoring.PlayDescription += " awarded 1B on catcher's interference";
  AddPlayLine({g.Scoring.PlayDescription.View()});
  static constexpr std::string_view kMoves[] = {"", "", " to 2nd", " to 3rd", " scored"};
  // Goes from the lead runner back, with place 4 for one who has scored. An empty place, or one
  // with the same man as in RunnerPlayerSlots, gets no line; slot 5 in RunnerOnBase[2] against 0
  // in RunnerPlayerSlots[2] gives his name and " to 2nd".
  for (int position = 4; position >= 2; --position) {
    const int slot = c.RunnerOnBase[position];
    if (slot == 0 || slot == g.Scoring.RunnerPlayerSlots[position]) continue;
    AddPlayLine({PlayerLastName(c.BattingSide, slot), kMoves[position]});
  }
}

}  // namespace

void ResolveCatcherInterference() {
  GameState& g = Game();
  GameCounts& c = g.Counts;
  g.Scoring.PlayDescription = g.Play.PlayBatterName.View();
  g.Scoring.PlayDescription += " awarded first on catcher interference";
  AppendNotation("Cint ");
  g.Play.CatcherNameText = ShortNameOf(FielderAt(kCatcher));
  NoteInterference();
  TellInterference();
  g.Play.FielderPosition = kCatcher;
  ++c.OutsAfterPlay;
  CreditError(kCatcher);
  ForceRunners();
  // A run forced in may end the game; the batter is then not put on first and the bases are not
  // settled.
  if (g.GameOver) return;
  c.RunnerOnBase[1] = c.CurrentBatter;
  c.RunnerResponsiblePitcher[1] = 0;
  c.RunnerChargedPitcher[1] = static_cast<std::uint8_t>(c.CurrentPitcher);
  if (g.Manual.ManualEntryOn && store::League().LeagueRules.ManualEntryResultsOnly == 0) TellEnteredInterference();
  SettleBases();
}

void ResolveFoulOffMask() {
  GameState& g = Game();
  CurrentPlay& play = g.Play;
  g.Scoring.PlayDescription.Clear();
  // The count doubles as the index of the latest pitch, so it must lie in 1..kPitchLogCapacity
  // before that pitch's description is emptied.
  if (play.PitchLogCount >= 1 && play.PitchLogCount <= kPitchLogCapacity) {
    play.PitchLog[play.PitchLogCount].Description = std::string_view();
  }
  const int d = store::RandomInt(10);
  // Draws run from 1 to 10: 1..3 name the batter, 4 and 5 add "back", and 6..10, half of them,
  // give the shortest line.
  if (d <= 3) {
    AddPlayLine({BatterName(), " fouled it off the mask of ", CatcherName()});
  } else if (d <= 5) {
    AddPlayLine({"back off the mask of ", CatcherName()});
  } else {
    AddPlayLine({"off the mask of ", CatcherName()});
  }
  AddPlayLine({"foul ball"});
  SetEffectSound(CurrentPlayLine(), 2);
}

}  // namespace zephra::engine
