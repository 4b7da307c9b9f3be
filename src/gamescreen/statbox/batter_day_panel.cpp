/*
 * Shows and hides the panel of the batter's earlier plays, whose lines are written by
 * DisplayBatterBox; that call also hides the panel, so ShowBatterDay makes it visible only
 * afterwards.
 */
#include "gamescreen/statbox/batter_day_panel.h"

#include "game/state.h"
#include "gamescreen/drawing_routines.h"
#include "gamescreen/screen_table.h"
#include "gamescreen/statbox/box_lines.h"
#include "store/setup/setup_state.h"

namespace zephra::gamescreen {

namespace {

constexpr const char* kPanel = "BatterDayPicture";
constexpr int kGameStatSet = 3;

// His plate appearances in this game's lines.
int TimesUpToday(int side, int slot) {
  if (!LoadedPlayer(side, slot)) return 0;
  const store::BattingCounts today = BattingBothHands(side, slot, kGameStatSet);
  // A batter whose only entry today is a BB of 1 still totals 1 and gets his panel.
  return today.AB + today.BB + today.HBP + today.SF + today.SH;
}

}  // namespace

void ShowBatterDay(bool playShowing) {
  ScreenTable& t = GameScreen();
  const game::GameCounts& c = game::Game().Counts;
  if (playShowing || c.CurrentBatter == 0) return;
  // Stopping when the panel already shows avoids a full redraw each time the pointer reports
  // again.
  if (TimesUpToday(c.BattingSide, c.CurrentBatter) == 0 || t.Get(kPanel).Visible) return;
  DisplayBatterBox();
  t.SetColors(kPanel, kNoColor, store::Setup().GridBackColor);
  t.SetVisible(kPanel, true);
  t.Raise(kPanel);
  t.SetVisible("BoxPicture", false);
}

void HideBatterDay() { GameScreen().SetVisible(kPanel, false); }

}  // namespace zephra::gamescreen
