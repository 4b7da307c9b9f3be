/*
 * Shows each play of an unattended game in the live frame and holds the game there while it is
 * paused. UpdateLivePlayList sends the play's lines and passes on to UpdateNowPlayingFrame, which
 * paints, asks DecidePause whether to stop and, if so, blocks in the view's WaitWhilePaused. The
 * command functions change flags in the shared RunState, and turning AutoPlayPaused off is what
 * ends the wait.
 */
#include "season/autoplay/live_frame.h"

#include <algorithm>
#include <cctype>
#include <system_error>

#include "game/parts/lines/play_lines.h"
#include "game/run_flags.h"
#include "season/autoplay/autoplay_state.h"
#include "season/rules/pause_rules.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/league/schedule/schedule.h"
#include "store/records/league/schedule_record.h"
#include "store/state/sides.h"

namespace zephra::season {

namespace {

// Not owned: whoever registers a view must set null again before destroying it.
LiveFrameView* liveView = nullptr;
// Carried from play to play for DecidePause and cleared at a game's first frame.
RbiSeen rbiSeen;

constexpr int kRegulationInnings = 9;
constexpr std::size_t kMinLogoName = 6;
constexpr std::uintmax_t kMinLogoBytes = 50;
const std::string kPlaySeparator(99, '-');

// Also the null guard for liveView: both update functions return on false before they use the
// pointer.
bool Unattended() {
  const game::GameState& g = game::Game();
  return g.PlayWithoutScreen && !g.GameWindowVisible && liveView != nullptr && liveView->ShowsLivePlays();
}

void StopRunTimer() {
  AutoplayRun& run = RunState();
  run.AutoPlayTimerOn = false;
  run.TimerContinuation = false;
}

std::string UpperCase(std::string_view text) {
  std::string upper(text);
  // The lambda takes unsigned char because toupper is undefined for negative char values.
  std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
  return upper;
}

}  // namespace

void SetLiveFrameView(LiveFrameView* view) { liveView = view; }

std::string QuarterText(const game::GameState& g) {
  const game::GameCounts& c = g.Counts;
  if (g.GameOver) {
    std::string text = "Final";
    if (c.Inning > kRegulationInnings) text += " (" + std::to_string(c.Inning) + ")";
    return text;
  }
  std::string bases;
  // Runners on first and third give "13"; with nobody on, the text stays empty.
  for (int base = 1; base <= 3; ++base) {
    if (c.RunnerOnBase[base] > 0) bases += static_cast<char>('0' + base);
  }
  return "  Inning: " + std::to_string(c.Inning) + "   Out: " + std::to_string(c.Outs) + "   On: " + bases + "  ";
}

FrameContents DrawNowPlayingFrame() {
  const game::GameState& g = game::Game();
  AutoplayRun& run = RunState();
  FrameContents frame;
  // Read before the flag is set below, so a game's first call still finds it off.
  frame.FirstPlay = !run.FrameGameStarted;
  if (frame.FirstPlay) rbiSeen.Clear();
  run.FrameGameStarted = true;
  for (int side = 1; side <= 2; ++side) {
    const int team = store::Sides().SideTeam[side];
    const auto i = static_cast<std::size_t>(side - 1);
    frame.Teams[i] = team;
    frame.TeamLabel[i] = " " + (store::IsTeamNumber(team) ? store::Teams(team).City.Str() : std::string());
    frame.ScoreLabel[i] = std::to_string(g.Counts.TeamRuns[side]) + "  ";
  }
  frame.QuarterLabel = QuarterText(g);
  frame.BattingSide = g.Counts.BattingSide;
  return frame;
}

void UpdateLivePlayList() {
  if (!Unattended()) return;
  const game::CurrentPlay& play = game::Game().Play;
  // Must come before UpdateNowPlayingFrame, whose drawing sets the flag; after it the earlier
  // game's lines would stay in the list.
  if (!RunState().FrameGameStarted) liveView->ClearPlayLines();
  const int count = std::min(play.PlayLineCount, game::kPlayLineCapacity);
  for (int i = 1; i <= count; ++i) liveView->AddPlayLine(game::PlayLineText(i));
  liveView->AddPlayLine(kPlaySeparator);
  UpdateNowPlayingFrame();
}

void UpdateNowPlayingFrame() {
  if (!Unattended()) return;
  AutoplayRun& run = RunState();
  run.AutoPlayPaused = false;
  liveView->Paint(DrawNowPlayingFrame());
  PauseRequests requests{run.NextPlayRequested, run.FinishRequested};
  run.AutoPlayPaused = DecidePause(game::Game(), store::Sides(), store::League().LeagueRules, rbiSeen, requests);
  // Only the next-play request is taken back from DecidePause; FinishRequested keeps its value in
  // the run state.
  run.NextPlayRequested = requests.NextPlayRequested;
  if (!run.AutoPlayPaused) return;
  run.AutoPlayTimerOn = false;
  liveView->WaitWhilePaused();
  // A game taken over on the game screen or abandoned leaves the run
  // stopped, whether or not the game screen is up yet.
  const game::GameState& g = game::Game();
  if (run.GameTakenOver || g.GameWindowVisible || !g.GameInProgress) return;
  run.AutoPlayTimerOn = true;
}

bool UsableLogo(const std::filesystem::path& folder, std::string_view name) {
  if (name.size() < kMinLogoName) return false;
  const std::string upper = UpperCase(name);
  const bool picture = upper.ends_with(".JPG") || upper.ends_with(".BMP") || upper.ends_with(".GIF") ||
                       upper.ends_with(".WMF") || upper.ends_with("JPEG");
  if (!picture) return false;
  // The original spelling, not the upper-case copy, names the file, which matters where file names
  // are case-sensitive.
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(folder / std::string(name), error);
  // On failure file_size returns the largest uintmax_t, which would pass the size test, so the
  // error is checked first.
  return !error && size >= kMinLogoBytes;
}

void ContinueLiveGame() {
  StopRunTimer();
  RunState().AutoPlayPaused = false;
  RunState().PauseRequested = false;
}

void NextLivePlay() {
  StopRunTimer();
  RunState().AutoPlayPaused = false;
  // Reaches DecidePause with the next play, after the current wait has ended.
  RunState().NextPlayRequested = true;
}

void FinishLiveGame() {
  StopRunTimer();
  RunState().FinishRequested = true;
  RunState().AutoPlayPaused = false;
}

bool CanJoinLiveGame() {
  const game::GameState& g = game::Game();
  return g.Counts.Inning > 0 && !g.GameOver;
}

void JoinLiveGame() {
  if (!CanJoinLiveGame()) return;
  game::GameState& g = game::Game();
  StopRunTimer();
  for (int side = 1; side <= 2; ++side) g.SideManagerType[side] = game::ManagerType::Human;
  // The schedule entry is changed to human managers along with the game state, but only when the
  // number lies within the schedule. Nothing is saved here.
  if (g.CurrentScheduleGame >= 1 && g.CurrentScheduleGame <= store::League().ScheduleCount) {
    store::ScheduleRecord& game = store::League().Schedule[g.CurrentScheduleGame];
    game.ManagerType[1].bytes[0] = 'H';
    game.ManagerType[2].bytes[0] = 'H';
  }
  g.GameUnderWay = true;
  g.PlayWithoutScreen = false;
  // Makes PlayToTheEnd return before its next pitch and keeps UpdateNowPlayingFrame from turning
  // the timer back on.
  RunState().GameTakenOver = true;
  RunState().AutoPlayPaused = false;
}

void ExitLiveGame() {
  game::GameState& g = game::Game();
  AutoplayRun& run = RunState();
  run.ExitRequested = true;
  run.FinishRequested = false;
  // GameOver ends the loop of PlayToTheEnd, which then returns true as for a finished game;
  // ExitRequested is what records that this one was abandoned.
  g.GameOver = true;
  g.GameInProgress = false;
  run.AutoPlayTimerOn = false;
  game::Run().AutoPlayActive = false;
  run.AnyGameSelected = false;
  run.TimerContinuation = false;
  run.PauseRequested = false;
  store::LeagueTables& league = store::League();
  for (int n = 1; n <= league.ScheduleCount; ++n) {
    // Only marked games change, so games already played keep their status.
    if (league.Schedule[n].Status.bytes[0] == 'N') store::SetStatus(league.Schedule[n], 'U');
  }
  store::SaveScheduleRecord();
  // Released last, when the marks are back and the schedule has been saved.
  run.AutoPlayPaused = false;
}

}  // namespace zephra::season
