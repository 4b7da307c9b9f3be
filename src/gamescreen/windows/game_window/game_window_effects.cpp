// The game window's part in the marks of a shown play: each call has the
// drawing write the control table, then the window applies it.
#include "gamescreen/plays/play_by_play_look.h"
#include "gamescreen/plays/play_marks.h"
#include "gamescreen/screen_table.h"
#include "gamescreen/windows/game_window/game_window.h"
#include "platform/playback/waits.h"

namespace zephra::gamescreen {

namespace {

constexpr int kBlinks = 3;
constexpr double kBlinkSeconds = 0.25;

}  // namespace

// Each play starts on empty rows in the look of the side at bat.
void BBPLAYGAME::ClearLastPlay() {
  gamescreen::ClearLastPlay();
  StylePlayByPlayLines();
  ClearPlayByPlayLines();
}

void BBPLAYGAME::SetPitchBadge(std::string_view caption) {
  gamescreen::SetPitchBadge(caption);
  ApplyTable();
}

void BBPLAYGAME::HideStatsForVideo() {
  gamescreen::HideStatsForVideo();
  ApplyTable();
}

void BBPLAYGAME::ShowBallInPlay(int row) {
  gamescreen::ShowBallInPlay(row);
  ApplyTable();
}

void BBPLAYGAME::ShowPitchBadge(bool radar, int speed) {
  gamescreen::ShowPitchBadge(radar, speed);
  ApplyTable();
}

void BBPLAYGAME::ShowPlayIcon(game::PlayIcon icon, int position, int base) {
  gamescreen::ShowPlayIcon(icon, position, base);
  ApplyTable();
}

void BBPLAYGAME::ShowErrorLight(std::string_view caption) {
  gamescreen::ShowErrorLight(caption);
  ApplyTable();
}

// The ejection icon, then the injury icon: shown and hidden three times,
// ending hidden.
void BBPLAYGAME::BlinkPlayIcons() {
  ScreenTable& t = GameScreen();
  for (const char* name : {kEjectedLabel, kInjuredLabel}) {
    if (!t.Get(name).Visible) continue;
    for (int blink = 0; blink < kBlinks; ++blink) {
      t.SetVisible(name, true);
      ApplyTable();
      platform::CurrentWaiter().Sleep(kBlinkSeconds);
      t.SetVisible(name, false);
      ApplyTable();
      platform::CurrentWaiter().Sleep(kBlinkSeconds);
    }
  }
}

}  // namespace zephra::gamescreen
