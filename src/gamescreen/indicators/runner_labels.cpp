/*
 * Redraws the labels of the runners on base by changing controls in the shared screen table. For
 * each base the controls are first cleared and coloured, then an occupied base gets its text, is
 * fitted to it and is placed by the park's layout. The hold label follows once the label on first
 * has its final place. Photos are placed from the frames' positions, so the labels have to be
 * drawn before them.
 */
#include <algorithm>
#include <string>

#include "game/state.h"
#include "gamescreen/drawing_routines.h"
#include "gamescreen/field/drawing_state.h"
#include "gamescreen/field/label_outline.h"
#include "gamescreen/indicators/indicator_texts.h"
#include "gamescreen/screen_table.h"
#include "platform/text_measure.h"
#include "store/state/cursors.h"
#include "store/eras_parks/park_tables.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/worn_colors.h"
#include "store/basics/numbers.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"

// The labels of the runners on base, with their jump grades, the first
// baseman's hold label and the runners' photos.
namespace zephra::gamescreen {

namespace {

// The base holds the runner's roster slot; 0 or a number beyond the roster counts as an empty
// base.
bool OnBase(int base) {
  const int slot = game::Game().Counts.RunnerOnBase[base];
  return slot >= 1 && slot <= store::kRosterSlots;
}

// Joins rating, name and steal chance: rating 8 with a 72 percent chance gives "8 Jones 72%", or
// "8 Jones J6" when grades are shown and he isn't held. The rating is left out when real stats are
// hidden.
std::string RunnerText(int side, int slot, int base) {
  const game::GameState& g = game::Game();
  const store::LeagueRulesRecord& rules = store::League().LeagueRules;
  const store::PlayerRecord& runner = store::Sides().SidePlayers(side, slot);
  // The cut to 14 characters can end on a blank, so trimming comes after it.
  std::string name = runner.ShortName.Str().substr(0, 14);
  while (!name.empty() && name.back() == ' ') name.pop_back();
  std::string text = name;
  if (rules.HideRealStats != 1) {
    // A runner playing hurt keeps three quarters of his rating: 8 becomes 6.
    const double rating = g.Players.PlayingHurt(side, slot) == 1 ? runner.BaseRun * 0.75 : runner.BaseRun;
    text = std::to_string(store::RoundHalfEven(rating)) + " " + text;
  }
  const int percent = g.Records.BasePercent[base];
  if (rules.ShowStealSuccess != 0) return text + " " + std::to_string(percent) + "%";
  const bool held = g.Records.HoldRunnerFlags[base] == 1 ||
                    (base == 1 && g.Play.Calls.FirstBaseHoldMode == game::FirstBaseHold::Behind);
  return text + " J" + std::to_string(JumpGrade(percent, held));
}

// The first case that applies wins: the full text for label style 0, then a uniform number below
// 100 if chosen, then initials when real stats are hidden, and last the rating. A uniform of 100
// or more falls through to the later cases.
std::string NumberBoxText(int side, int slot, const std::string& runnerText) {
  const store::SetupRecord& prefs = store::Setup();
  const store::PlayerRecord& runner = store::Sides().SidePlayers(side, slot);
  if (prefs.FielderLabelStyle == 0) return runnerText;
  if (prefs.FielderLabelOption == 1 && runner.Uniform < 100) return std::to_string(runner.Uniform);
  if (store::League().LeagueRules.HideRealStats == 1) {
    const std::string first = runner.FirstName.Str();
    const std::string last = runner.LastName.Str();
    return first.substr(0, 1) + last.substr(0, 1);
  }
  const double rating = game::Game().Players.PlayingHurt(side, slot) == 1 ? runner.BaseRun * 0.75 : runner.BaseRun;
  return std::to_string(store::RoundHalfEven(rating));
}

// A label that sizes itself to its text.
void FitToText(std::string_view name) {
  ScreenTable& t = GameScreen();
  const ControlEntry& e = t.Get(name);
  // Measures the caption in its current font, so both must be set before the call. A font size of
  // 0 or less is measured as 8.
  const platform::TextSize size = platform::MeasureText(e.Caption, e.FontName, e.FontSize > 0 ? e.FontSize : 8);
  t.Resize(name, size.Width, size.Height);
}

// Needs the name label already fitted to its text, since the frame's width is taken from it. The
// name and frame move sideways only and keep their tops; the picture box also takes its top from
// the park's layout.
void PlaceRunner(int base) {
  ScreenTable& t = GameScreen();
  const store::ParkRecord& layout = store::Parks(store::Ballparks().CurrentPark);
  const TwipsRect park = t.Get("ParkImage").Rect;
  const std::string picture = Item("RunnerLabelPicture", base);
  const std::string name = Item("RunnerLabel2", base);
  const std::string shape = Item("RunnerLabelShape", base);
  const double holdWidth = t.Get("HoldLabel").Rect.Width;
  const double width = store::Setup().FielderLabelStyle == 0 ? t.Get(shape).Rect.Width : Drawing().ChalkboardIconWidth;
  const TwipsRect nameRect = t.Get(name).Rect;
  // Layout positions are percentages of the park picture: 50 on a picture 8000 wide is 4000 from
  // its left edge. The label starts at least 30 inside that edge.
  double left = std::max(park.Left + layout.RunnerLabelLeft[base] / 100.0 * park.Width, park.Left + 30);
  // Keeps room for the hold label at the right edge: with the edge at 8000, a width of 1000 and a
  // hold label of 500, a left of 7000 is pulled back to 6300.
  if (left + width + holdWidth > park.Right()) left = park.Right() - width - holdWidth - 200;
  const double top = park.Top + layout.RunnerLabelTop[base] / 100.0 * park.Height;
  const TwipsRect box{left + 60, top, width, t.Get(picture).Rect.Height};
  t.SetRect(picture, box);
  t.Move(name, box.Left + 40, nameRect.Top);
  // With the box at 1000 and a name 900 wide, the name spans 1040 to 1940 and the frame 960 to
  // 1940.
  t.SetRect(shape, {box.Left - 40, t.Get(shape).Rect.Top, nameRect.Width + 80, t.Get(shape).Rect.Height});
  t.SetVisible(name, true);
  t.SetVisible(shape, true);
  // The number label lies in its box, which stays hidden here.
  t.SetVisible(Item("RunnerLabel", base), t.Get(picture).Visible);
}

}  // namespace

// Returns without touching the screen when the batting side or its team number is out of range.
// Otherwise it also leaves the batting team in the shared cursor's CurrentTeam.
void DrawRunnerLabels() {
  ScreenTable& t = GameScreen();
  const game::GameState& g = game::Game();
  const int side = g.Counts.BattingSide;
  if (side != 1 && side != 2) return;
  const int team = store::Sides().SideTeam[side];
  if (team < 1 || team > store::kMaxTeamNumber) return;
  store::Cursor().CurrentTeam = team;
  const store::TeamRecord& club = store::Teams(team);
  const auto [fore, back] = store::ColorsWornOn(club, side);
  const int homeTeam = store::Sides().SideTeam[2];
  const bool homeKnown = homeTeam >= 1 && homeTeam <= store::kMaxTeamNumber;
  // The home club's labels are bordered in its manager record's third colour, the visitors' in
  // their own text colour.
  const std::int32_t border = side == 1 || !homeKnown ? fore : store::Managers(homeTeam).ThirdColor;
  for (int base = 1; base <= 3; ++base) {
    const std::string number = Item("RunnerLabel", base);
    const std::string name = Item("RunnerLabel2", base);
    const std::string shape = Item("RunnerLabelShape", base);
    // Clearing comes before the runner test, so a base just vacated loses its label, frame and
    // photo.
    t.SetCaption(name, "");
    for (const std::string& hidden : {Item("RunnerLabelPicture", base), name, shape, Item("BaseRunnerImage", base)}) {
      t.SetVisible(hidden, false);
    }
    for (const std::string& coloured : {number, Item("RunnerLabelPicture", base)}) t.SetColors(coloured, fore, back);
    t.SetColors(name, fore, NameLabelBack(back));
    t.SetColors(shape, border, back);
    if (!OnBase(base)) continue;
    const int slot = g.Counts.RunnerOnBase[base];
    if (base == 1) t.SetVisible("HoldLabel", true);
    if (base == 2 && OnBase(1)) t.SetVisible("HoldLabel", false);
    const std::string text = RunnerText(side, slot, base);
    const std::string tip = "Click to pinch run for " + store::Sides().SidePlayers(side, slot).ShortName.Str() + ".";
    t.SetToolTip(number, tip);
    t.SetToolTip(name, tip);
    // The order matters: the caption decides the fitted size, and PlaceRunner reads that size.
    t.SetCaption(number, NumberBoxText(side, slot, text));
    t.SetCaption(name, " " + text + " ");
    FitToText(name);
    PlaceRunner(base);
  }
  // The hold label beside the runner on first.
  const bool holding = g.Play.Calls.FirstBaseHoldMode == game::FirstBaseHold::Holding;
  t.SetToolTip("HoldLabel", holding ? "Holding the runner" : "Playing behind the runner");
  t.SetCaption("HoldLabel", game::Text(g.Play.Calls.FirstBaseHoldMode));
  // Read after the loop, when the label on first has been fitted and moved.
  const TwipsRect first = t.Get("RunnerLabel2(1)").Rect;
  // The font size must be copied before fitting, because the measurement uses it.
  t.SetFontSize("HoldLabel", t.Get("RunnerLabel2(1)").FontSize);
  FitToText("HoldLabel");
  // Reaches 20 beyond the name label above and below: a label at 500 with height 300 gives a top
  // of 480 and a height of 340.
  t.SetRect("HoldLabel", {first.Right(), first.Top - 20, t.Get("HoldLabel").Rect.Width, first.Height + 40});
  // The loop doesn't touch the hold label when first is empty, so this final test hides it then,
  // and also when second is occupied.
  if (!OnBase(1) || OnBase(2)) t.SetVisible("HoldLabel", false);
}

void PlaceRunnerPhotos() {
  ScreenTable& t = GameScreen();
  store::Cursors& cursor = store::Cursor();
  for (int base = 1; base <= 3; ++base) {
    if (!OnBase(base)) continue;
    // LoadRunnerPhoto takes no argument; the base is left in the shared cursor before the call,
    // and the outcome is read from PhotoShown afterwards.
    cursor.LoopIndex = base;
    LoadRunnerPhoto();
    const std::string photo = Item("BaseRunnerImage", base);
    if (!Drawing().PhotoShown) {
      t.SetVisible(Item("RunnerLabel2", base), true);
      t.SetVisible(Item("RunnerLabelShape", base), true);
      t.SetVisible(photo, false);
    }
    if (store::Setup().PlayerPhotoBaseRunners == 1) t.SetVisible(photo, true);
    const TwipsRect shape = t.Get(Item("RunnerLabelShape", base)).Rect;
    const TwipsRect rect = t.Get(photo).Rect;
    // The photo for second base sits on top of the frame, those for first and third hang below it.
    const double top = base == 2 ? shape.Top - rect.Height : shape.Bottom();
    // Centres the photo on the frame: a frame at 1000, 900 wide, puts a photo 500 wide at 1200.
    t.Move(photo, shape.Left + (shape.Width - rect.Width) / 2, top);
  }
}

}  // namespace zephra::gamescreen
