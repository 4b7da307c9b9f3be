#include "engine/turns/game_over.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/step/innings/game_end.h"
#include "engine/step/innings/next_batter.h"
#include "engine/step/play_notes.h"
#include "engine/ports/internet_sends.h"
#include "game/game_view.h"
#include "game/helpers/game_lines.h"
#include "game/parts/number_text.h"
#include "game/run_flags.h"
#include "game/services.h"
#include "game/state.h"
#include "gamescreen/sounds/game_sounds.h"
#include "platform/dialogs.h"
#include "postgame/game_done_report.h"
#include "postgame/injuries/injury_history.h"
#include "postgame/state.h"
#include "postgame/text_box_score.h"
#include "store/state/cursors.h"
#include "store/files/file_names.h"
#include "store/league/teams/league_teams.h"
#include "store/files/league_image.h"
#include "store/state/load_services.h"
#include "store/files/save_journal.h"
#include "store/setup/folders_state.h"
#include "store/setup/screen_state.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"
#include "store/team_load/side_pictures.h"

namespace zephra::engine {

namespace {

void WorkOn(int side) {
  store::Cursor().CurrentSide = side;
  store::Cursor().CurrentTeam = store::Sides().SideTeam[side];
}

std::string Upper(std::string_view text) {
  std::string upper(text);
  for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return upper;
}

// An entry the play left "N/A" takes the description of the last play,
// with the outs when they changed or ended the inning.
void SettleLastPitchLogEntry() {
  game::GameState& g = game::Game();
  const int last = g.Play.PitchLogCount;
  if (last < 1 || last > game::kPitchLogCapacity) return;
  game::PitchLogEntry& entry = g.Play.PitchLog[last];
  if (Upper(game::TrimmedText(entry.Description.Raw())) != "N/A") return;
  const int outs = g.Counts.Outs;
  if (outs != entry.Outs || outs == 3) {
    g.Scoring.PlayDescription += ", ";
    g.Scoring.PlayDescription += game::NumberText(outs).View();
    g.Scoring.PlayDescription += " out";
  }
  entry.Description = g.Scoring.PlayDescription.View();
}

// The runners a losing side left on base: its plate appearances less the
// outs the other side's pitchers recorded and its runs. The visitors count
// only when the game ended in the top half.
void SetLosersLeftOnBase() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const bool visitorsLost = c.TeamRuns[1] < c.TeamRuns[2] && c.InningRuns(2, game::LineScoreColumn(c.Inning)) == 0;
  const bool homeLost = c.TeamRuns[2] < c.TeamRuns[1];
  for (int side = 1; side <= 2; ++side) {
    if (side == 1 ? !visitorsLost : !homeLost) continue;
    const int other = 3 - side;
    int outs = 0;
    for (int i = 1; i <= std::min(g.PitchersUsedCount[other], 30); ++i) outs += game::GameOutsRecorded(other, g.PitchersUsed(other, i));
    g.Step.TeamLeftOnBase[side] = PlateAppearancesOf(side) - outs - c.TeamRuns[side];
  }
}

// The game ends inside the last play's showing: its scoresheet cell goes
// with the closing messages, as every play's goes with its "UPDATE".
void TellRemote() {
  KeepScoresheetCellForPeer();
  InternetSendTable().SendGameOver();
}

// A league game is saved, which posts it; an exhibition saves nothing.
void SaveBothTeams() {
  game::GameState& g = game::Game();
  if (g.GameType == game::GameKind::Exhibition) return;
  // Both teams' files and the game's own change together or not at all,
  // held until all are written, so a program stopped part way leaves the
  // league to be put back at its next open.
  const store::LeagueImageScope image(store::LeagueImageScope::Writes::Held);
  store::SaveJournal journal;
  postgame::WritePendingInjuryHistory();
  g.GameInProgress = true;
  for (int side = 1; side <= 2; ++side) {
    store::LoadServiceTable().TeamFile(store::TeamFileCall::Save, store::Sides().SideTeam[side], side);
    // The text box score is written with the cursor on the last side saved.
    WorkOn(side);
  }
  postgame::WriteTextBoxScore();
  journal.Keep();
}

void PlayVictorySong() {
  const game::GameState& g = game::Game();
  const store::SetupRecord& prefs = store::Setup();
  if (g.PlayWithoutScreen || g.Counts.TeamRuns[2] <= g.Counts.TeamRuns[1]) return;
  if (prefs.SoundEffectsOn == 0 || prefs.HomeTeamVictorySong == 0) return;
  if (const auto song = VictorySongFile()) gamescreen::PlayVictorySong(*song);
}

void ShowFinalScore() {
  const game::GameState& g = game::Game();
  if (g.PlayWithoutScreen || (g.PlayoffGame && game::Run().PlayoffQuickPlay)) return;
  if (!g.IsInternetHost) {
    game::CurrentGameView().RefreshGameScreen();
    game::CurrentGameView().ShowGameOverBox();
    return;
  }
  std::string text;
  for (int side = 1; side <= 2; ++side) {
    if (side == 2) text += ' ';
    text += game::TrimmedText(store::Teams(store::Sides().SideTeam[side]).City.Raw());
    text += ' ';
    text += game::NumberText(g.Counts.TeamRuns[side]).View();
  }
  platform::CurrentDialogs().ShowMessage(text, "Game Over!");
}

// While the finished game's box score or "Game Done" window is up, the
// peer's messages are taken in its modal loop, and an internet remote's
// next game may arrive there: that game then closes the window, and the
// steps that follow the window leave it be.
struct EndWindowsShowing {
  bool Up = false;
  bool NextGameCame = false;
};

EndWindowsShowing& EndWindows() {
  static EndWindowsShowing showing;
  return showing;
}

// Marks the end windows up for the time the scope lasts.
class EndWindowsUp {
 public:
  EndWindowsUp() { EndWindows() = {true, false}; }
  ~EndWindowsUp() { EndWindows() = {}; }
  EndWindowsUp(const EndWindowsUp&) = delete;
  EndWindowsUp& operator=(const EndWindowsUp&) = delete;
  bool NextGameCame() const { return EndWindows().NextGameCame; }
};

// The box score, the at-bat log and the inning log, one after the other,
// make the finished game's report, shown at once.
void ShowBoxScore() {
  game::GameState& g = game::Game();
  g.GameInProgress = true;
  const store::SetupRecord& prefs = store::Setup();
  if (!g.PlayWithoutScreen && prefs.NarratorOn == 1 && prefs.NarratorPostGame != 0 && !g.Turns.PostGameAnnounced) {
    gamescreen::SpeakInBackground(gamescreen::AnnounceFinalScore());
  }
  g.Turns.PostGameAnnounced = true;
  if (!g.PlayWithoutScreen) game::CurrentGameView().StopCrowdSounds();
  postgame::Box().BoxViewKind = 1;
  postgame::WriteGameDoneReport();
  {
    const postgame::GameDoneReportShowing showing;
    game::CurrentGameView().ShowBoxScoreReport();
  }
}

// The game window goes and the box score or the "Game Done" window shows.
void ShowGameEnd() {
  game::GameState& g = game::Game();
  if (g.GameWindowVisible) {
    game::CurrentGameView().HideGameWindow();
    g.GameWindowVisible = false;
  }
  game::Services().EnableMainWindow(false);
  const bool box = store::Setup().BoxScoreExtraOption != 0;
  {
    const EndWindowsUp up;
    if (box) {
      ShowBoxScore();
    } else {
      game::CurrentGameView().ShowGameDone();
    }
    if (up.NextGameCame()) return;
  }
  g.GameInProgress = false;
  if (!box) {
    store::Screen().RefreshBlocked = false;
    store::Screen().RefreshSkipOnce = false;
  }
  game::Services().ActivateBBMAIN();
  game::Services().EnableMainWindow(true);
  g.GameDoneShown = true;
}

}  // namespace

// The song is a sound file's name, never a path: a name with a separator
// or ".." plays nothing.
std::optional<std::filesystem::path> VictorySongFile() {
  const std::string_view name = game::TrimmedText(store::Managers(store::Sides().SideTeam[2]).VictorySong.Raw());
  if (!store::IsPlainFileName(name) || name.find("..") != std::string_view::npos || name.size() < 4) return {};
  const std::string ending = Upper(name.substr(name.size() - 4));
  if (ending != ".WAV" && ending != ".MP3") return {};
  return store::Folders().SoundFolder / std::string(name);
}

void RunGameOverSequence() {
  game::GameState& g = game::Game();
  if (!g.PlayWithoutScreen) {
    for (int side = 1; side <= 2; ++side) {
      WorkOn(side);
      store::ResolvePlayerPhotos();
    }
  }
  SettleLastPitchLogEntry();
  SetLosersLeftOnBase();
  g.Counts.RunnerOnBase = {};
  if (g.IsInternetHost) TellRemote();
  if (g.GameDoneShown) return;
  SaveBothTeams();
  PlayVictorySong();
  ShowFinalScore();
  ShowGameEnd();
}

bool LeaveGameEndToNextGame() {
  if (!EndWindows().Up) return false;
  EndWindows().NextGameCame = true;
  game::Services().EnableMainWindow(true);
  return true;
}

void EndRemoteGame() {
  PlayVictorySong();
  ShowGameEnd();
  game::Game().GameDoneShown = false;
}

}  // namespace zephra::engine
