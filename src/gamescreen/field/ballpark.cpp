/*
 * Computes where things go on the park picture and writes the results to the control table and the
 * shared drawing state. DisplayBallpark first settles the park and its layout, then sizes and
 * places icons and labels in a fixed order, because later steps read back rectangles that earlier
 * ones stored: the fielders need the label heights and the runner boxes, and the marker and
 * location spots need the fielders' and batters' boxes. The base spots are taken once and then
 * kept in DrawingState until ForgetBaseSpots or a reset zeroes them.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "game/helpers/marker_spots.h"
#include "game/state.h"
#include "gamescreen/drawing_routines.h"
#include "gamescreen/field/base_spots.h"
#include "gamescreen/field/alignment_offsets.h"
#include "gamescreen/field/drawing_state.h"
#include "gamescreen/field/field_measures.h"
#include "gamescreen/field/label_outline.h"
#include "gamescreen/screen_table.h"
#include "platform/text_measure.h"
#include "store/state/cursors.h"
#include "store/eras_parks/default_park_layout.h"
#include "store/eras_parks/park_layouts.h"
#include "store/eras_parks/park_spots.h"
#include "store/eras_parks/park_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_font.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"

// The ballpark drawing: every spot fixed by the park's layout (percentages
// of the park picture), the fielders' spots moved by the alignment and the
// batter, and the screen positions the ball marker and the animation use.
namespace zephra::gamescreen {

namespace {

// The outfield codes of the five fence points, left-field line first.
constexpr int kFenceCodes[] = {70, 78, 8, 89, 90};

// Rounds to the nearest twip, with halves going away from zero: 2.5 becomes 3 and -2.5 becomes -3.
int Whole(double value) { return static_cast<int>(std::lround(value)); }

// Maps a layout percentage to window twips: with Left 300 and Width 14400, X(25) is 300 + 3600 =
// 3900.
struct Picture {
  TwipsRect Rect;
  double X(double percent) const { return Rect.Left + percent / 100 * Rect.Width; }
  double Y(double percent) const { return Rect.Top + percent / 100 * Rect.Height; }
};

// Indexes by CurrentPark without a check, so it relies on ChooseLayout having forced the number
// into 1..kParkCount earlier in the pass.
const store::ParkRecord& CurrentParkRecord() { return store::Parks(store::Ballparks().CurrentPark); }

// Steps 2 to 4: the layout entry of the picture, and a never-set entry
// filled from the default.
void ChooseLayout() {
  store::ParkTables& parks = store::Ballparks();
  const store::ParkLayoutTables& layouts = store::ParkLayouts();
  store::ParkLayoutChoice& choice = store::LayoutChoice();
  choice.CurrentParkLayout = 0;
  // The search does not stop at a match, so with duplicate picture names the last entry wins;
  // without a match the choice stays 0.
  for (int entry = 1; entry <= layouts.ParkLayoutCount; ++entry) {
    std::string name = layouts.ParkLayoutTable[entry].PictureName.Str();
    if (name == parks.ParkImageFile) choice.CurrentParkLayout = entry;
  }
  store::LoadedSides& sides = store::Sides();
  for (int side = 1; side <= 2; ++side) {
    if (sides.SideTeam[side] == 0) sides.SideTeam[side] = 1;
  }
  // Has to come before the lookups below, which index by CurrentPark; a number out of range falls
  // back to the neutral park.
  if (parks.CurrentPark < 1 || parks.CurrentPark > store::kParkCount) parks.CurrentPark = store::kNeutralPark;
  if (parks.CurrentPark <= layouts.ParkLayoutCount) {
    const store::ParkLayoutRecord& entry = layouts.ParkLayoutTable[parks.CurrentPark];
    // In a filled layout the pitcher and the right fielder stand at different heights, so equal
    // tops mark an entry that was never set.
    if (entry.FielderLabelTop[1] == entry.FielderLabelTop[9]) {
      choice.CurrentParkLayout = parks.CurrentPark;
      store::LoadDefaultParkLayout();
    }
  }
  // The spots drawn are the park's: a picture without a layout of its own
  // leaves them never set, every fielder on one line.
  store::FillNeverSetParkSpots(store::Parks(parks.CurrentPark));
}

// Step 5.
void SizeIcons(const Picture& park) {
  ScreenTable& t = GameScreen();
  const store::SetupRecord& prefs = store::Setup();
  constexpr double kPhotoFactors[] = {0.6, 0.8, 1, 1.5, 2.6};
  // The clamp keeps the index inside the five factors; a choice of 0 acts as 1, the smallest size.
  const int size = std::clamp<int>(prefs.PlayerPhotoSizeChoice, 1, 5);
  const int adjustment = CurrentParkRecord().LayoutOptions[2];
  // The width follows the picture's: 14400 wide, size choice 3 and adjustment 2 give 694 * 0.75 =
  // 520.5 twips, which DiamondSize 0 then reduces to 416.4. Each step of the adjustment away from
  // 2 changes the width by 15 percent.
  double w = park.Rect.Width / 14400 * 694 * 0.75 * kPhotoFactors[size - 1] * (1 + (adjustment - 2) * 0.15);
  if (prefs.DiamondSize == 0) w *= 0.8;
  for (int i = 1; i <= 9; ++i) t.Resize(Item("FielderImage", i), w, 1.5 * w);
  for (int i = 1; i <= 2; ++i) t.Resize(Item("BatterImage", i), w, 1.5 * w);
  for (int i = 1; i <= 3; ++i) {
    t.Resize(Item("BaseRunnerImage", i), w, 1.5 * w);
    // This size holds only until PlaceRunnerLabels gives the box its own rectangle.
    t.Resize(Item("RunnerLabelPicture", i), w, 1.5 * w);
  }
}

// Step 8: the runner's number box, name label and frame at the base's spot.
void PlaceRunnerLabels(const Picture& park, double f) {
  ScreenTable& t = GameScreen();
  const store::ParkRecord& layout = CurrentParkRecord();
  const store::SetupRecord& prefs = store::Setup();
  const double holdWidth = t.Get("HoldLabel").Rect.Width;
  for (int base = 1; base <= 3; ++base) {
    const std::string box = Item("RunnerLabelPicture", base);
    const std::string number = Item("RunnerLabel", base);
    const std::string name = Item("RunnerLabel2", base);
    const std::string frame = Item("RunnerLabelShape", base);
    for (const std::string& label : {number, name}) t.SetFontSize(label, f);
    const double height = LabelBoxHeight(f);
    // The frame's width is read as it stands before the end of this loop body resets it; 275 twips
    // is the least a box gets.
    const double width = std::max(275.0, prefs.FielderLabelStyle == 0 ? t.Get(frame).Rect.Width
                                                                     : Drawing().ChalkboardIconWidth);
    double left = std::max(park.X(layout.RunnerLabelLeft[base]), park.Rect.Left + 30);
    // Room for HoldLabel is kept to the right of the box. With the park's right edge at 14400, a
    // hold width of 600 and a box width of 500, a left of 13300 reaches 14520, past the limit of
    // 14410, so the box moves to 14400 - 600 - 20 - 500 = 13280.
    if (left + width + holdWidth + 120 > park.Rect.Right() + 10) left = park.Rect.Right() - holdWidth - 20 - width;
    const double top = park.Y(layout.RunnerLabelTop[base]);
    t.SetRect(box, {left, top, width, height});
    // The box is 24 twips taller than the number label at the same font, so this leaves 12 above
    // and 12 below.
    t.SetRect(number, {left, top + (height - NumberLabelHeight(f)) / 2, width, NumberLabelHeight(f)});
    t.SetAlign(number, TextAlign::Centre);
    t.Move(name, left + 40, top + 30);
    // The frame wraps the name label, which starts 40 twips inside it; the added 80 leaves another
    // 40 at the far side.
    t.SetRect(frame, {left, top, t.Get(name).Rect.Width + 80, height});
  }
}

// Step 9.
void SizeLabels(double f) {
  // Only fonts and heights change here; the widths are read back and kept, since the placing steps
  // choose them. PlaceFielderLabels and PlaceBatterLabels rely on these heights being stored
  // already.
  ScreenTable& t = GameScreen();
  for (int p = 1; p <= 9; ++p) {
    t.SetFontSize(Item("Dlab", p), f);
    t.SetFontSize(Item("Dlab2", p), f);
    const auto height = [&](const std::string& name, double h) { t.Resize(name, t.Get(name).Rect.Width, h); };
    height(Item("Dlab", p), NumberLabelHeight(f));
    for (const char* name : {"DlabPicture", "DlabShape", "Dlab2"}) height(Item(name, p), LabelBoxHeight(f));
  }
  for (int i = 1; i <= 2; ++i) {
    t.SetFontSize(Item("BatterLabel", i), f);
    t.Resize(Item("BatterLabel", i), t.Get(Item("BatterLabel", i)).Rect.Width, NumberLabelHeight(f));
    t.Resize(Item("BatterLabelPicture", i), t.Get(Item("BatterLabelPicture", i)).Rect.Width, LabelBoxHeight(f));
  }
  // Numbers 3 and 4 are the on-deck labels that PlaceBatterLabels positions.
  for (int i = 1; i <= 4; ++i) {
    t.SetFontSize(Item("BatterLabel2", i), f);
    t.Resize(Item("BatterLabel2", i), t.Get(Item("BatterLabel2", i)).Rect.Width, NumberLabelHeight(f));
    t.Resize(Item("BatterLabelShape", i), t.Get(Item("BatterLabelShape", i)).Rect.Width, LabelBoxHeight(f));
  }
}

// Steps 10 and 11.
void PlaceFencesAndStands(const Picture& park) {
  DrawingState& d = Drawing();
  const store::ParkRecord& layout = CurrentParkRecord();
  for (int i = 1; i <= 5; ++i) {
    const int code = kFenceCodes[i - 1];
    // The arrays are indexed by outfield code, not by fence number: fence 1 lands in entry 70 and
    // fence 3 in entry 8.
    d.FenceBottomLeft[code] = Whole(park.X(layout.FenceBottomLabelLeft[i]));
    d.FenceBottomTop[code] = Whole(park.Y(layout.FenceBottomLabelTop[i]) - 209);
    d.FenceTopTop[code] = Whole(park.Y(layout.FenceTopLabelTop[i]) - 209);
  }
  // Stand spot and its pair of layout positions (left, top).
  constexpr int kStands[][2] = {{1, 5}, {2, 9}, {3, 7}, {7, 1}, {9, 3}};
  // Each spot is stored as a left and a top side by side, so stand 1 reads positions 5 and 6, and
  // stand 7 reads 1 and 2.
  for (const auto& stand : kStands) {
    d.StandsSpotLeft[stand[0]] = Whole(park.X(layout.LayoutPositions[stand[1]]) - 209);
    d.StandsSpotTop[stand[0]] = Whole(park.Y(layout.LayoutPositions[stand[1] + 1]) - 209);
  }
  const game::MarkerSpotTable& marker = game::MarkerSpots();
  // A first-base stand spot that lies left of the base, or above the fence's foot at the
  // right-field line, is replaced by one level with the base and 15 percent of the picture's width
  // to its right. PlaceBaseSpots runs later in the pass, so the base spot compared here is the one
  // already in the table.
  if (d.StandsSpotLeft[1] < marker.MarkerSpotLeft[1] || d.StandsSpotTop[1] < d.FenceBottomTop[90]) {
    d.StandsSpotLeft[1] = Whole(marker.MarkerSpotLeft[1] + 0.15 * park.Rect.Width);
    d.StandsSpotTop[1] = marker.MarkerSpotTop[1];
  }
}

// Step 12: a switch hitter bats from the side away from the pitcher's hand.
void SetHands() {
  DrawingState& d = Drawing();
  const game::GameCounts& c = game::Game().Counts;
  // Stays 0 when there is no valid pitcher slot or the throwing hand is neither L nor R.
  d.PitcherHand = 0;
  if ((c.FieldingSide == 1 || c.FieldingSide == 2) && c.CurrentPitcher >= 1 && c.CurrentPitcher <= store::kRosterSlots) {
    const std::string throws = store::Sides().SidePlayers(c.FieldingSide, c.CurrentPitcher).Throws.Str();
    if (throws == "L") d.PitcherHand = 1;
    if (throws == "R") d.PitcherHand = 2;
  }
  std::string bats;
  if ((c.BattingSide == 1 || c.BattingSide == 2) && c.CurrentBatter >= 1 && c.CurrentBatter <= store::kRosterSlots) {
    bats = store::Sides().SidePlayers(c.BattingSide, c.CurrentBatter).Bats.Str();
  }
  if (bats == "L") {
    d.BatterHand = 1;
  } else if (bats == "R") {
    d.BatterHand = 2;
  } else {
    // Whatever is neither L nor R ends up here, including the case of no current batter: 2 against
    // a left-hander, otherwise 1, also when the pitcher's hand is unknown.
    d.BatterHand = d.PitcherHand == 1 ? 2 : 1;
  }
}

// The width of a fielder's labels (step 13.3) before the layout's choice.
double LabelWidth(double f) {
  const store::SetupRecord& prefs = store::Setup();
  const bool name = prefs.FieldersLabelLastName != 0;
  const bool arm = prefs.FieldersLabelThrowingArm != 0;
  const bool pct = prefs.FieldersLabelFieldingPct != 0;
  // The widths are stated for a 10-point font and scaled at the end: name, arm and percentage
  // together give 200 + 1275 + 250 + 400 + 200 = 2325 twips, or 1860 at 8 points.
  double w = 200;
  if (name) w += 1275;
  if (arm) w += 250;
  if (pct) w += 400;
  if (prefs.PlayerBorderStyleChoice == 2) w += 500;
  if (name && arm && pct) w += 200;
  return w * f / 10;
}

// Step 13.
void PlaceFielderLabels(const Picture& park, double f, double c) {
  ScreenTable& t = GameScreen();
  const game::GameState& g = game::Game();
  const game::GameCounts& counts = g.Counts;
  const store::ParkRecord& layout = CurrentParkRecord();
  const store::SetupRecord& prefs = store::Setup();
  const bool layout1 = prefs.FielderLabelStyle != 0;
  const bool batterShift = counts.CurrentBatter != 0 && counts.CurrentPitcher != 0 &&
                           (counts.BattingSide == 1 || counts.BattingSide == 2);
  // Left at -1 when there is no usable batter slot, a type that BatterOffset answers with no
  // offset.
  int battingType = -1;
  if (batterShift && counts.CurrentBatter <= store::kRosterSlots) {
    battingType = store::Sides().SidePlayers(counts.BattingSide, counts.CurrentBatter).BatterType;
  }
  const double labelWidth = LabelWidth(f);
  for (int p = 1; p <= 9; ++p) {
    const std::string box = Item("DlabPicture", p);
    const std::string number = Item("Dlab", p);
    const std::string name = Item("Dlab2", p);
    const std::string frame = Item("DlabShape", p);
    for (const std::string& label : {number, name}) t.SetFontBold(label, prefs.FielderFontBold != 0);
    t.SetVisible(box, false);
    // The name label stays hidden until DisplayFielders decides to show it.
    t.SetVisible(name, false);
    const double boxHeight = t.Get(box).Rect.Height;
    double x = park.X(layout.FielderLabelLeft[p]);
    // Centres the box on the spot and lowers it by 100. SizeLabels has stored the height, 324 at a
    // 10-point font, so there the top lies 62 twips above the spot.
    double y = park.Y(layout.FielderLabelTop[p]) - boxHeight / 2 + 100;
    const double numberWidth = layout1 ? 200 : labelWidth;
    // BuildText can put more into the pitcher's label, such as the throwing hand in brackets, and
    // it gets 200 twips more here.
    const double nameWidth = p == 1 ? labelWidth + 200 : labelWidth;
    const LabelOffset align = AlignmentOffset(g.Play.Calls.Infield, g.Play.Calls.Outfield, counts.Outs, p);
    const LabelOffset shift = batterShift ? BatterOffset(Drawing().BatterHand, battingType, p) : LabelOffset{};
    // The two offsets add up before scaling. With the corners in, the first baseman moves by -1600
    // and 850, and a dead-pull left-hander adds 100 and 300, so at a scale of 1.33 the label goes
    // 1995 left and 1529.5 down.
    x += (align.Right + shift.Right) * c;
    y += (align.Down + shift.Down) * c;
    // A first baseman holding a runner stands 20 twips above that runner's box, when both boxes
    // are equally high, whatever the offsets gave; x keeps its offset. PlaceRunnerLabels must
    // already have placed the runner's box.
    if (p == 3 && g.Play.Calls.FirstBaseHoldMode == game::FirstBaseHold::Holding && counts.RunnerOnBase[1] != 0) {
      const TwipsRect runner = t.Get("RunnerLabelPicture(1)").Rect;
      y = runner.Top - runner.Height - 20;
    }
    const double boxWidth = numberWidth + 140;
    // With style 0 the box is as wide as the full label and starts 410 left of the spot. With the
    // other styles it holds just a number, so it is 340 wide and starts 170 to the right of x.
    TwipsRect boxRect{layout1 ? x + boxWidth / 2 : x - 410, y, boxWidth, boxHeight};
    t.SetRect(box, boxRect);
    t.SetRect(number, {boxRect.Left + 70, boxRect.Top + (boxHeight - NumberLabelHeight(f)) / 2, numberWidth,
                       NumberLabelHeight(f)});
    // Outside style 0 the name is centred 137 twips into the number box, close to the box's own
    // middle at 170; with style 0 both share their left edge.
    const double nameLeft = layout1 ? boxRect.Left - nameWidth / 2 + 137 : boxRect.Left;
    t.SetRect(frame, {nameLeft, boxRect.Top, nameWidth, boxHeight});
    t.SetRect(name, {nameLeft, boxRect.Top + (layout1 ? 2.5 * f : 0), nameWidth, boxHeight});
  }
}

// Steps 14 and 15.
void PlaceBatterLabels(const Picture& park) {
  ScreenTable& t = GameScreen();
  DrawingState& d = Drawing();
  const store::ParkRecord& layout = CurrentParkRecord();
  for (int hand = 1; hand <= 2; ++hand) {
    const std::string label = Item("BatterLabel", hand);
    const std::string box = Item("BatterLabelPicture", hand);
    const double width = std::max(275.0, t.Get(label).Rect.Width);
    t.SetFontBold(label, true);
    const double spotX = park.X(layout.BatterLabelLeft[hand]);
    const double top = park.Y(layout.BatterLabelTop[hand]);
    // Label 1 grows to the right from its spot, while label 2 keeps its right edge at spotX + 550:
    // a width of 400 gives a left of spotX + 50 and a box 500 wide.
    const double left = hand == 1 ? spotX : spotX + 550 - (width + 100);
    t.SetRect(box, {left, top, width + 100, t.Get(box).Rect.Height});
    t.SetRect(label, {left + 50, top, width, t.Get(label).Rect.Height});
  }
  d.LeftBatterLabelLeft = t.Get("BatterLabelPicture(1)").Rect.Left;
  d.RightBatterLabelRight = t.Get("BatterLabelPicture(2)").Rect.Right();
  for (int side = 1; side <= 2; ++side) {
    const std::string label = Item("BatterLabel2", side + 2);
    const double left = park.X(layout.OnDeckLabelLeft[side]);
    const double top = park.Y(layout.OnDeckLabelTop[side]);
    t.Move(label, left, top);
    // Read after the move, so the frame surrounds the label where it now stands, with 40 twips at
    // the sides and 30 above and below.
    const TwipsRect rect = t.Get(label).Rect;
    t.SetRect(Item("BatterLabelShape", side + 2), {left - 40, top - 30, rect.Width + 80, rect.Height + 60});
  }
}

// Step 16: the bases and home for the ball marker, until a game's first
// drawing has saved them.
void PlaceBaseSpots() {
  // Once saved, the spots hold through later passes, so runner and batter boxes that change width
  // or place do not shift the bases.
  if (Drawing().SavedBaseSpotLeft[1] != 0) return;
  ScreenTable& t = GameScreen();
  game::MarkerSpotTable& spots = game::MarkerSpots();
  // Entry 4 is home: its left comes from the first batter box and its top from the catcher's box,
  // so both must have been placed by now.
  spots.MarkerSpotLeft[4] = Whole(t.Get("BatterLabelPicture(1)").Rect.Left - 200);
  spots.MarkerSpotTop[4] = Whole(t.Get("DlabPicture(2)").Rect.Top - 10);
  for (int base = 1; base <= 3; ++base) {
    const TwipsRect box = t.Get(Item("RunnerLabelPicture", base)).Rect;
    spots.MarkerSpotTop[base] = Whole(box.Top);
    spots.MarkerSpotLeft[base] = Whole(box.Left + 100);
  }
  spots.MarkerSpotTop[1] -= 100;
}

// Step 17.
void PlaceLocationSpots() {
  ScreenTable& t = GameScreen();
  DrawingState& d = Drawing();
  const auto box = [&](int p) { return t.Get(Item("DlabPicture", p)).Rect; };
  // The nine fielders' own spots are filled first because mid averages these stored values.
  for (int p = 1; p <= 9; ++p) {
    d.LocationSpotTop[p] = Whole(box(p).Top);
    d.LocationSpotLeft[p] = Whole(box(p).Left);
  }
  const auto set = [&](int code, double top, double left) {
    d.LocationSpotTop[code] = Whole(top);
    d.LocationSpotLeft[code] = Whole(left);
  };
  // Takes the point halfway between two stored spots: tops of 1000 and 1101 give 1050.5, stored as
  // 1051.
  const auto mid = [&](int code, int a, int b) {
    set(code, (d.LocationSpotTop[a] + d.LocationSpotTop[b]) / 2.0, (d.LocationSpotLeft[a] + d.LocationSpotLeft[b]) / 2.0);
  };
  set(70, box(7).Top + 800, box(7).Left - 800);
  set(90, box(9).Top + 800, box(9).Left + box(9).Width + 700);
  mid(78, 7, 8);
  mid(89, 8, 9);
  mid(56, 5, 6);
  mid(43, 4, 3);
  set(50, box(5).Top + 50, t.Get("RunnerLabelPicture(3)").Rect.Left + 20);
  set(30, box(3).Top + 50, t.Get("RunnerLabelPicture(1)").Rect.Left - 20);
  set(64, (box(8).Top + box(2).Top) / 2, t.Get("RunnerLabelPicture(2)").Rect.Left);
}

// Step 18.
void PlaceFenceMarkers(const Picture& park) {
  ScreenTable& t = GameScreen();
  const DrawingState& d = Drawing();
  const bool on = store::Setup().GameDisplayOptionFenceDistanceMarkers == 1;
  for (int i = 1; i <= 5; ++i) {
    const std::string marker = Item("WallMarkerLabel", i);
    t.SetVisible(marker, on);
    if (!on) continue;
    const int code = kFenceCodes[i - 1];
    const std::string feet = std::to_string(CurrentParkRecord().WallDistances[i]);
    t.SetCaption(marker, " " + feet + " ");
    t.SetToolTip(marker, " " + feet + " feet to the wall. ");
    // The font never exceeds 8 points; a smaller size already on the control is kept, and a size
    // of 0 counts as 8.
    const double font = std::min(8.0, t.Get(marker).FontSize > 0 ? t.Get(marker).FontSize : 8.0);
    t.SetFontSize(marker, font);
    double left = d.FenceBottomLeft[code];
    // The two end markers are pulled 150 twips inward along the fence.
    if (i == 1) left += 150;
    if (i == 5) left -= 150;
    const double top = (2.0 * d.FenceBottomTop[code] + d.FenceTopTop[code]) / 3 + park.Rect.Top;
    // Measured after the caption is set, so the width includes the spaces around the number.
    const double width = platform::MeasureText(t.Get(marker).Caption, t.Get(marker).FontName, font).Width;
    t.SetRect(marker, {left, top, width, 30 * font});
  }
}

}  // namespace

// Zero stands for not yet saved: PlaceBaseSpots tests entry 1 and computes the spots again, and
// the end of DisplayBallpark then saves them.
void ForgetBaseSpots() {
  DrawingState& d = Drawing();
  d.SavedBaseSpotLeft = {};
  d.SavedBaseSpotTop = {};
}

void DisplayBallpark() {
  game::GameState& g = game::Game();
  // In any other view the controls and the shared state stay as they are.
  if (g.ZoomTarget.View() != "N") return;
  ChooseLayout();
  ScreenTable& t = GameScreen();
  const store::SetupRecord& prefs = store::Setup();
  const Picture park{t.Get("ParkImage").Rect};
  SizeIcons(park);
  // Step 6.
  const FrameOutline outline = LabelOutline();
  for (int base = 1; base <= 3; ++base) {
    t.SetVisible(Item("RunnerLabel2", base), false);
    t.SetVisible(Item("RunnerLabelShape", base), false);
    t.SetOutline(Item("RunnerLabelShape", base), outline);
  }
  const double f = FielderFontSize(prefs.FontChoice);
  for (int i = 1; i <= 4; ++i) {
    t.SetVisible(Item("BatterLabel2", i), false);
    t.SetVisible(Item("BatterLabelShape", i), false);
    t.SetOutline(Item("BatterLabelShape", i), outline);
  }
  for (int p = 1; p <= 9; ++p) t.SetOutline(Item("DlabShape", p), outline);
  // Step 7.
  const int battingSide = g.Counts.BattingSide;
  // Without a valid batting side the pass ends here: the icons are resized and the runner and
  // batter frames hidden, but the labels keep their earlier places.
  if (battingSide < 1 || battingSide > 2 || store::Sides().SideTeam[battingSide] == 0) return;
  // The cursor is set first because ApplyTeamFont is passed no team.
  store::Cursor().CurrentTeam = store::Sides().SideTeam[battingSide];
  store::ApplyTeamFont();
  PlaceRunnerLabels(park, f);
  SizeLabels(f);
  PlaceFencesAndStands(park);
  SetHands();
  // The offset tables are in twips of the three-quarter layout, so DiamondSize 1 enlarges them by
  // about four thirds.
  PlaceFielderLabels(park, f, prefs.DiamondSize == 1 ? 1.33 : 1);
  PlaceBatterLabels(park);
  PlaceBaseSpots();
  PlaceLocationSpots();
  PlaceFenceMarkers(park);
  t.Raise("ExtraBatterImage");
  t.Raise("ExtraPitcherImage");
  // Step 20.
  DrawingState& d = Drawing();
  // Copies what PlaceBaseSpots has just computed, so it has to follow it; from then on a nonzero
  // left in entry 1 makes PlaceBaseSpots return early.
  if (d.SavedBaseSpotLeft[1] == 0 || d.SavedBaseSpotTop[1] == 0) {
    const game::MarkerSpotTable& spots = game::MarkerSpots();
    for (int i = 1; i <= 4; ++i) {
      d.SavedBaseSpotLeft[i] = spots.MarkerSpotLeft[i];
      d.SavedBaseSpotTop[i] = spots.MarkerSpotTop[i];
    }
  }
}

}  // namespace zephra::gamescreen
