/*
 * Shows a banner in team colours over the scoreboard and flashes it by a timer. Starting it stores
 * the text, draws the banner and switches the timer on; ticks redraw it until the count reaches
 * six, and the next one stops the timer and hides the picture. The drawing state carries the text,
 * tick count and enabled flag between calls.
 */
#include "gamescreen/scoreboard/home_run_banner.h"

#include <string>

#include "game/state.h"
#include "gamescreen/field/drawing_state.h"
#include "gamescreen/screen_services.h"
#include "gamescreen/screen_state.h"
#include "gamescreen/screen_table.h"
#include "store/league/teams/league_teams.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"

namespace zephra::gamescreen {

namespace {

constexpr int kRedraws = 6;

// Clears the flag and the count along with the timer itself, so a tick that still arrives merely
// runs this again and a new banner can start.
void StopTimer() {
  DrawingState& d = Drawing();
  d.HomeRunTimerEnabled = false;
  d.HomeRunBannerTicks = 0;
  ScreenServiceTable().SetHomeRunTimer(false);
  GameScreen().SetVisible("ScoreboardHomeRunPicture", false);
}

}  // namespace

void DisplayScoreboardHomeRunPicture() {
  ScreenTable& t = GameScreen();
  const GameScreenState& st = Screen();
  const int team = store::Sides().SideTeam[2];
  if (team < 1 || team > store::kMaxTeamNumber) return;
  const store::TeamRecord& club = store::Teams(team);
  const store::ManagerRecord& manager = store::Managers(team);
  const char* picture = "ScoreboardHomeRunPicture";
  const char* label = "ScoreboardHomeRunLabel";
  const char* frame = "ScoreboardHomeRunShape";
  const TwipsRect board = t.Get("ScorePicture").Rect;
  const double width = st.WindowWidth / 4;
  const double height = 1.5 * board.Height;
  t.SetRect(label, {0, 0, width, height});
  t.SetFontName(label, manager.TeamFont.Str());
  t.SetRect(frame, {1, 1, width - 2, height - 2});
  t.SetCaption(label, Drawing().HomeRunBannerText);
  const ControlEntry& shown = t.Get(label);
  // No swap flag is stored: the label's present colours tell which way round it was painted last.
  // This must be read before the picture is made visible below, so that a first draw starts
  // unswapped; with two different colours, ticks 1, 3 and 5 then swap and ticks 2, 4 and 6 swap
  // back.
  const bool swap = t.Get(picture).Visible && shown.Fore == club.HomeForeColor && shown.Back == club.HomeBackColor;
  if (swap) {
    t.SetColors(label, club.HomeBackColor, club.HomeForeColor);
  } else {
    t.SetColors(label, club.HomeForeColor, club.HomeBackColor);
  }
  t.SetAlign(label, TextAlign::Centre);
  t.SetColors(frame, manager.ThirdColor, kNoColor);
  t.Raise(frame);
  const TwipsRect park = t.Get("ParkImage").Rect;
  t.SetRect(picture, {park.Left + (park.Width - width) / 2, board.Top, width, height});
  t.Raise(picture);
  t.SetVisible(picture, true);
}

void ScoreBoardHomeRunTimer_Timer() {
  DrawingState& d = Drawing();
  if (!d.HomeRunTimerEnabled) {
    StopTimer();
    return;
  }
  if (d.HomeRunBannerTicks < kRedraws) {
    ++d.HomeRunBannerTicks;
    DisplayScoreboardHomeRunPicture();
    return;
  }
  StopTimer();
}

bool StartHomeRunBanner(std::string_view text) {
  const game::GameState& g = game::Game();
  const ScreenTable& t = GameScreen();
  const bool showing = t.Has("ScoreboardHomeRunPicture") && GameScreen().Get("ScoreboardHomeRunPicture").Visible;
  if (showing || Drawing().HomeRunTimerEnabled) return false;
  if (store::Setup().GameDisplayOptionScoreboardHomeRun == 0 || g.Counts.BattingSide != 2) return false;
  DrawingState& d = Drawing();
  d.HomeRunBannerText = std::string(text);
  d.HomeRunBannerTicks = 0;
  DisplayScoreboardHomeRunPicture();
  d.HomeRunTimerEnabled = true;
  ScreenServiceTable().SetHomeRunTimer(true);
  return true;
}

}  // namespace zephra::gamescreen
