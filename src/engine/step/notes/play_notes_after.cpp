#include <algorithm>
#include <array>

#include "engine/events/field_interruption.h"
#include "engine/game/number_text.h"
#include "engine/game/player_names.h"
#include "engine/game_view.h"
#include "engine/hits/hit_context.h"
#include "engine/hits/hitting_streak.h"
#include "engine/outcome/matchup_players.h"
#include "engine/saves/game_film.h"
#include "engine/state.h"
#include "engine/step/notes/extra_play_lines.h"
#include "engine/step/notes/pitch_log_description.h"
#include "engine/step/in_game_injuries.h"
#include "engine/step/play_notes.h"
#include "narration/play_commentary.h"
#include "store/league/league_tables.h"

namespace zephra::engine {

namespace {

bool IsHit(ResultCode r) {
  constexpr std::array kHits = {ResultCode::Single, ResultCode::Double, ResultCode::Triple, ResultCode::HomeRun};
  return std::ranges::find(kHits, r) != kHits.end();
}

// Pitches nobody would look back at make no film page: a ball, strike or
// foul, a pickoff throw the runner beat, a pitchout nobody ran on, a
// catcher's throw that came to nothing and a foul off the catcher's mask.
bool FilmedPlay() {
  const GameState& g = Game();
  const CurrentPlay& play = g.Play;
  switch (play.Result) {
    case ResultCode::Ball:
    case ResultCode::Strike:
    case ResultCode::Foul:
    case ResultCode::CatcherDinged:
      return false;
    case ResultCode::Pickoff:
      return !(play.RunnerSafe == std::string_view("Y") && !play.Steal.PickoffThrowWild);
    case ResultCode::Pitchout:
      return play.Calls.RunnersGoing;
    case ResultCode::CatcherPickoff:
      return play.Steal.CatcherPickoffMade;
    default:
      return true;
  }
}

void FilmPage() {
  if (Game().IsInternetClient || !FilmedPlay()) return;
  AddFilmPage();
}

// The command is offered to a person until a play leaves nothing to undo.
void DeleteLastPlayState() {
  GameState& g = Game();
  g.LastPlayDeleted = false;
  const bool personPlays = g.SideManagerType[1] == ManagerType::Human || g.SideManagerType[2] == ManagerType::Human;
  bool enabled = personPlays && !g.RestoringGame;
  if (!g.PlayWithoutScreen) {
    const PitchLogEntry* entry = CurrentPitchLogEntry();
    const bool described = entry != nullptr && !TrimmedText(entry->Description.Raw()).empty();
    if (g.IsInternetClient || !described || store::League().LeagueRules.DeleteLastPlayOption == 0) enabled = false;
  }
  CurrentGameView().EnableDeleteLastPlay(enabled);
  g.DeletingLastPlay = false;
}

// A bunt shows its marker on the first line when no line chose one.
void BuntMarker() {
  CurrentPlay& play = Game().Play;
  if (!play.Calls.BuntOn) return;
  for (int line = 1; line <= 30; ++line) {
    if (play.Cues.PlayMarkerCode[line] == 1) return;
  }
  play.Cues.PlayMarkerCode[1] = 1;
}

// A long hitting streak kept alive goes into the game notes; a second note
// for the same turn says the streak was extended.
void StreakGameNote() {
  GameState& g = Game();
  const GameCounts& c = g.Counts;
  if (!IsHit(g.Play.Result)) return;
  const store::PlayerRecord* batter = PlayerAt(c.BattingSide, c.CurrentBatter);
  const int streak = batter != nullptr ? batter->BattingExtra[2].HitStreak : 0;
  if (streak <= 8 || BatterLine(3).H != 1) return;
  const int n = AddGameNote(c.Inning, c.CurrentBatter, c.BattingSide);
  if (n == 0) return;
  GameNotes& notes = g.Notes;
  const bool sameTurn = n > 1 && notes.GameNoteInnings[n - 1] == c.Inning &&
                        notes.GameNoteSlots[n - 1] == c.CurrentBatter && notes.GameNoteSides[n - 1] == c.BattingSide;
  FixedLine<kGameNoteWidth>& text = notes.GameNoteTexts[n];
  if (sameTurn) {
    text = "extended his hit streak to ";
  } else {
    switch (g.Play.Result) {
      case ResultCode::Single: text = "singled, hit streak now "; break;
      case ResultCode::Double: text = "doubled, hit streak now "; break;
      case ResultCode::Triple: text = "tripled, hit streak now "; break;
      default: text = "hit streak now "; break;
    }
  }
  text += NumberText(streak + 1).View();
}

// Who batted and pitched, as the video replay shows the play.
void PlayIdentity() {
  GameState& g = Game();
  const GameCounts& c = g.Counts;
  GameRecords& r = g.Records;
  r.VideoBatterSlot = c.CurrentBatter;
  r.VideoPitcherSlot = c.CurrentPitcher;
  r.VideoBattingSide = c.BattingSide;
  r.VideoFieldingSide = c.FieldingSide;
  r.VideoInning = c.Inning;
  r.VideoBatterName = PlayerLastName(c.BattingSide, c.CurrentBatter);
  r.VideoPitcherName = PlayerLastName(c.FieldingSide, c.CurrentPitcher);
  g.Play.PitcherNameText = r.VideoPitcherName.View();
  narration::DescribeEarlierHomeRun();
  if (r.GameRainedOut) g.Lists.GameDelayNote = "Rained Out";
}

}  // namespace

void WriteNotesAfterPlay() {
  const GameState& g = Game();
  const CurrentPlay& play = g.Play;
  if (play.Continuation == ContinuationCode::None && IsHit(play.Result)) DescribeHittingStreak();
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
