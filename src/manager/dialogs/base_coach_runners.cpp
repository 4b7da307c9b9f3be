/*
 * Updates the runner labels on the game screen for the base coach: at each base they are filled
 * and sized when a valid runner stands there, and hidden when not. Afterwards a man who seems to
 * be on both third and second is dropped from second. Bases and batting side come from the game
 * state, and only the screen table is written. Nothing happens while the video chalkboard setting
 * is other than 0 or the batting side is not 1 or 2.
 */
#include "manager/dialogs/base_coach_runners.h"

#include <algorithm>
#include <string>

#include "game/state.h"
#include "gamescreen/screen_table.h"
#include "manager/dialogs/dialog_facts.h"
#include "platform/text_helpers.h"
#include "platform/text_measure.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"

namespace zephra::manager::dialogs {

namespace {

using gamescreen::Item;

// The widest a runner's name label grows, and its frame's margin.
constexpr double kNameWidthLimit = 1600;
constexpr double kFrameMargin = 200;

// When the league rule asks for it and real figures are not hidden, a runner rated 31 reads "31
// Smith"; otherwise the name stands alone.
std::string RunnerCaption(int side, int slot) {
  const store::LeagueRulesRecord& rules = store::League().LeagueRules;
  std::string text = LastName(side, slot);
  if (!HideReal() && rules.ShowRunnerSuccess2 == 1) text = std::to_string(Man(side, slot).BaseRun) + " " + text;
  return text;
}

std::string TrimmedCaption(gamescreen::ScreenTable& t, const std::string& name) {
  return std::string(platform::TrimmedText(t.Get(name).Caption));
}

}  // namespace

void ShowRunnersForBaseCoach() {
  if (store::Setup().DisplayVideoChalkboard != 0) return;
  const game::GameCounts& c = game::Game().Counts;
  const int side = c.BattingSide;
  if (side != 1 && side != 2) return;
  const store::TeamRecord& team = store::Teams(store::Sides().SideTeam[side]);
  // The visitors wear their second colours.
  const std::int32_t fore = side == 1 ? team.RoadForeColor : team.HomeForeColor;
  const std::int32_t back = side == 1 ? team.RoadBackColor : team.HomeBackColor;
  gamescreen::ScreenTable& t = gamescreen::GameScreen();
  for (int base = 1; base <= 3; ++base) {
    const std::string picture = Item("RunnerLabelPicture", base);
    const std::string name = Item("RunnerLabel2", base);
    const std::string shape = Item("RunnerLabelShape", base);
    const int slot = c.RunnerOnBase[base];
    if (!ValidSlot(slot)) {
      // Hiding leaves the old caption in place, which is why the check after the loop asks whether
      // third is visible.
      for (const std::string& hidden : {picture, shape, name}) t.SetVisible(hidden, false);
      continue;
    }
    if (base == 1) t.SetVisible("HoldLabel", true);
    t.SetVisible(shape, true);
    t.SetVisible(name, true);
    const std::string number = Item("RunnerLabel", base);
    t.SetColors(number, fore, back);
    t.SetColors(picture, fore, back);
    const std::string caption = RunnerCaption(side, slot);
    t.SetCaption(number, caption);
    t.SetCaption(name, caption);
    const std::string font = t.Get(name).FontName;
    const double points = t.Get(name).FontSize;
    // A label with no font size set is measured at 8 points.
    const platform::TextSize size = platform::MeasureText(caption, font, points > 0 ? points : 8);
    // A name measuring 1900 gets a label of 1600 and a frame of 1800; the frame keeps its own
    // height.
    const double width = std::min(size.Width, kNameWidthLimit);
    t.Resize(name, width, size.Height);
    t.Resize(shape, width + kFrameMargin, t.Get(shape).Rect.Height);
  }
  // One runner is not shown on two bases.
  const std::string third = TrimmedCaption(t, Item("RunnerLabel2", 3));
  const std::string second = TrimmedCaption(t, Item("RunnerLabel2", 2));
  // A caption of five characters or fewer on third never matches: "Lee" there leaves "Leeds" on
  // second alone, while "Johnson" on both bases hides second.
  if (t.Get(Item("RunnerLabel2", 3)).Visible && third.size() > 5 && second.starts_with(third)) {
    t.SetVisible(Item("RunnerLabel2", 2), false);
    t.SetVisible(Item("RunnerLabelShape", 2), false);
  }
}

}  // namespace zephra::manager::dialogs
