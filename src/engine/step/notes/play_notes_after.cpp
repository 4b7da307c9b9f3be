#include <algorithm>
#include <array>

#include "engine/events/delays/field_interruption.h"
#include "engine/hits/hit_context.h"
#include "engine/hits/hitting_streak.h"
#include "engine/step/injuries/in_game_injuries.h"
#include "engine/step/notes/extra_play_lines.h"
#include "engine/step/notes/pitch_log_description.h"
#include "engine/step/play_notes.h"
#include "game/game_view.h"
#include "game/helpers/matchup_players.h"
#include "game/parts/number_text.h"
#include "game/parts/player_names.h"
#include "game/state.h"
#include "narration/play_commentary.h"
#include "postgame/saves/game_film.h"
#include "store/league/league_tables.h"

namespace zephra::engine {

namespace {

bool IsHit(game::ResultCode r) {
  constexpr std::array kHits = {game::ResultCode::Single, game::ResultCode::Double, game::ResultCode::Triple, game::ResultCode::HomeRun};
  return std::ranges::find(kHits, r) != kHits.end();
}

// Pitches nobody would look back at make no film page: a ball, strike or
// foul, a pickoff throw the runner beat, a pitchout nobody ran on, a
// catcher's throw that came to nothing and a foul off the catcher's mask.
bool FilmedPlay() {
  const game::GameState& g = game::Game();
  const game::CurrentPlay& play = g.Play;
  switch (play.Result) {
    case game::ResultCode::Ball:
    case game::ResultCode::Strike:
    case game::ResultCode::Foul:
    case game::ResultCode::CatcherDinged:
      return false;
    case game::ResultCode::Pickoff:
      return !(play.RunnerSafe == std::string_view("Y") && !play.Steal.PickoffThrowWild);
    case game::ResultCode::Pitchout:
      return play.Calls.RunnersGoing;
    case game::ResultCode::CatcherPickoff:
      return play.Steal.CatcherPickoffMade;
    default:
      return true;
  }
}

void FilmPage() {
  if (game::Game().IsInternetClient || !FilmedPlay()) return;
  postgame::AddFilmPage();
}

// The command is offered to a person until a play leaves nothing to undo.
void DeleteLastPlayState() {
  game::GameState& g = game::Game();
  g.LastPlayDeleted = false;
  const bool personPlays = g.SideManagerType[1] == game::ManagerType::Human || g.SideManagerType[2] == game::ManagerType::Human;
  bool enabled = personPlays && !g.RestoringGame;
  if (!g.PlayWithoutScreen) {
    const game::PitchLogEntry* entry = CurrentPitchLogEntry();
    const bool described = entry != nullptr && !game::TrimmedText(entry->Description.Raw()).empty();
    if (g.IsInternetClient || !described || store::League().LeagueRules.DeleteLastPlayOption == 0) enabled = false;
  }
  game::CurrentGameView().EnableDeleteLastPlay(enabled);
  g.DeletingLastPlay = false;
}

// A bunt shows its marker on the first line when no line chose one.
void BuntMarker() {
  game::CurrentPlay& play = game::Game().Play;
  if (!play.Calls.BuntOn) return;
  for (int line = 1; line <= 30; ++line) {
    if (play.Cues.PlayMarkerCode[line] == 1) return;
  }
  play.Cues.PlayMarkerCode[1] = 1;
}

// A long hitting streak kept alive goes into the game notes; a second note
// for the same turn says the streak was extended.
void StreakGameNote() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  if (!IsHit(g.Play.Result)) return;
  const store::PlayerRecord* batter = game::PlayerAt(c.BattingSide, c.CurrentBatter);
  const int streak = batter != nullptr ? batter->BattingExtra[2].HitStreak : 0;
  if (streak <= 8 || BatterLine(3).H != 1) return;
  const int n = game::AddGameNote(c.Inning, c.CurrentBatter, c.BattingSide);
  if (n == 0) return;
  game::GameNotes& notes = g.Notes;
  const bool sameTurn = n > 1 && notes.GameNoteInnings[n - 1] == c.Inning &&
                        notes.GameNoteSlots[n - 1] == c.CurrentBatter && notes.GameNoteSides[n - 1] == c.BattingSide;
  game::FixedLine<game::kGameNoteWidth>& text = notes.GameNoteTexts[n];
  if (sameTurn) {
    text = "extended his hit streak to ";
  } else {
    switch (g.Play.Result) {
      case game::ResultCode::Single: text = "singled, hit streak now "; break;
      case game::ResultCode::Double: text = "doubled, hit streak now "; break;
      case game::ResultCode::Triple: text = "tripled, hit streak now "; break;
      default: text = "hit streak now "; break;
    }
  }
  text += game::NumberText(streak + 1).View();
}

// Who batted and pitched, as the video replay shows the play.
void PlayIdentity() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  game::GameRecords& r = g.Records;
  r.VideoBatterSlot = c.CurrentBatter;
  r.VideoPitcherSlot = c.CurrentPitcher;
  r.VideoBattingSide = c.BattingSide;
  r.VideoFieldingSide = c.FieldingSide;
  r.VideoInning = c.Inning;
  r.VideoBatterName = game::PlayerLastName(c.BattingSide, c.CurrentBatter);
  r.VideoPitcherName = game::PlayerLastName(c.FieldingSide, c.CurrentPitcher);
  g.Play.PitcherNameText = r.VideoPitcherName.View();
  narration::DescribeEarlierHomeRun();
  if (r.GameRainedOut) g.Lists.GameDelayNote = "Rained Out";
}

}  // namespace

void WriteNotesAfterPlay() {
  const game::GameState& g = game::Game();
  const game::CurrentPlay& play = g.Play;
  if (play.Continuation == game::ContinuationCode::None && IsHit(play.Result)) DescribeHittingStreak();
  CheckFieldInterruption();
  AddNoHitterLine();
  if (g.Counts.Outs == 3 || g.GameOver) narration::ColorPostPlayComments();
}

// The players playing hurt may recover at the third out.
void WriteFurtherNotes() {
  RecoverHurtPlayers();
  FilmPage();
  AddLastOutLine();
  AddTieLine();
  DeleteLastPlayState();
  BuntMarker();
  StreakGameNote();
  PlayIdentity();
}

}  // namespace zephra::engine
