/*
 * Lays out the markers of the fielders, runners and batter in the chosen icon style and puts the
 * ball by the pitcher. The set-up first resets or measures the offsets that the movers use later,
 * then runs the layout of the style, and places the ball last because it is set from the pitcher's
 * finished frame or photo. Who is shown comes from the video records and the runner slots, and the
 * batter's box follows from the batting and throwing hands. The results stay in the screen table,
 * the drawing state and the animation state, where the animations pick them up.
 */
#include "gamescreen/presentation/markers/field_markers.h"

#include <cmath>
#include <string_view>

#include "game/state.h"
#include "gamescreen/field/drawing_state.h"
#include "gamescreen/presentation/animation_state.h"
#include "gamescreen/presentation/markers/marker_names.h"
#include "gamescreen/presentation/shown_players.h"
#include "gamescreen/presentation/replay_store.h"
#include "gamescreen/screen_table.h"
#include "platform/text_helpers.h"
#include "store/formulas/side_fielding_tables.h"
#include "store/league/league_tables.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"

namespace zephra::gamescreen {

namespace {

// Indexed by position number 1 to 9; entry 0 is only a filler.
constexpr std::string_view kPositionNames[] = {"", "P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};

// The values are compared with the stored `ChalkboardSize` setting, so they must keep their
// numbers.
enum IconStyle { kSmallIcons = 0, kFieldLabels = 1, kPhoto = 2, kPhotoAndName = 3 };

int Style() { return store::Setup().ChalkboardSize; }
bool RatingsHidden() { return store::League().LeagueRules.HideRealStats == 1; }

// A missing first or last name just drops its letter, so the result can be one letter or empty.
std::string Initials(const store::PlayerRecord& p) {
  std::string text;
  const std::string first = p.FirstName.Str();
  const std::string last = p.LastName.Str();
  if (!first.empty()) text += first[0];
  if (!last.empty()) text += last[0];
  return text;
}

std::string LastName(const store::PlayerRecord& p) { return p.LastName.Str(); }

// A runner's or the batter's small-icon text: his speed, or his initials
// when ratings are hidden.
std::string RunnerIconText(const store::PlayerRecord& p) {
  return RatingsHidden() ? Initials(p) : std::to_string(p.BaseRun);
}

// A runner's or the batter's name text of the photo-and-name style.
std::string RunnerNameText(const store::PlayerRecord& p) {
  return RatingsHidden() ? LastName(p) : LastName(p) + " " + std::to_string(p.BaseRun);
}

int FieldingValue(int side, int slot, int position) {
  return store::FieldingTables().FieldingValues(side, slot)[position];
}

// A small icon: the label on its picture, centred, and the frame around it.
void LayOutIcon(const MarkerControls& m, std::string_view text, double fontSize) {
  ScreenTable& t = GameScreen();
  const DrawingState& d = Drawing();
  const double width = d.ChalkboardIconWidth;
  const TwipsRect picture = t.Get(m.Picture).Rect;
  // The picture is hidden but keeps a valid place: the label and frame are set from it here, and
  // the trot reads its start from it.
  t.SetRect(m.Picture, {picture.Left, picture.Top, width, picture.Height});
  t.SetVisible(m.Picture, false);
  t.SetVisible(m.Hidden, false);
  t.SetRect(m.Label, {picture.Left, picture.Top, width, t.Get(m.Label).Rect.Height});
  t.SetColors(m.Label, t.Get(m.Label).Fore, kNoColor);
  t.SetBorder(m.Label, false);
  t.SetFontSize(m.Label, fontSize);
  t.SetCaption(m.Label, text);
  t.SetAlign(m.Label, TextAlign::Centre);
  t.SetVisible(m.Label, true);
  // The frame is a square shifted up and left by the shape offsets. The batter's mover applies the
  // same top offset, so the frame keeps its distance while he runs.
  t.SetRect(m.Frame, {picture.Left - d.MarkerShapeOffsetLeft, picture.Top - d.MarkerShapeOffsetTop, d.IconShapeSize,
                      d.IconShapeSize});
  // "Small Circle" or "Small Square", whatever outline the name labels wear.
  t.SetOutline(m.Frame, store::Setup().ChalkBoardIconCircle == 1 ? FrameOutline::Oval : FrameOutline::RoundedRectangle);
  t.SetBorder(m.Frame, true);
  t.SetVisible(m.Frame, true);
}

void HideMarker(const MarkerControls& m) {
  ScreenTable& t = GameScreen();
  for (const std::string* name : {&m.Picture, &m.Label, &m.Hidden, &m.Frame, &m.Photo}) t.SetVisible(*name, false);
}

// Returns 0 when there is no batter to show. Any other result means the batter's record exists,
// and the callers rely on that when they use it without a check.
int ShownBatterBox() {
  const game::GameRecords& r = game::Game().Records;
  const store::PlayerRecord* batter = ShownPlayer(r.VideoBattingSide, r.VideoBatterSlot);
  if (batter == nullptr) return 0;
  return BatterBox(HandLetter(batter, false), HandLetter(ShownPlayer(r.VideoFieldingSide, r.VideoPitcherSlot), true));
}

void SmallIconMarkers() {
  ScreenTable& t = GameScreen();
  const store::SetupRecord& prefs = store::Setup();
  const game::GameState& g = game::Game();
  // Counts the parts an icon shows; with more than one the text is set a tenth smaller.
  const int parts = (prefs.ChalkBoardIconPosition != 0) + (prefs.ChalkBoardIconInitials != 0) +
                    (prefs.ChalkBoardIconRating != 0) + (prefs.ChalkBoardIconUniformNumber != 0);
  // The size comes from the hidden label, which the icon layout does not resize, so laying out the
  // icons again does not shrink the text further.
  const double font = t.Get(FielderMarker(1).Hidden).FontSize * (parts > 1 ? 0.9 : 1);
  const int fielding = g.Records.VideoFieldingSide;
  for (int p = 1; p <= 9; ++p) {
    // A side other than 1 or 2 must not index the fielders; slot 0 takes its place.
    const int slot = fielding >= 1 && fielding <= 2 ? g.Counts.Fielders(fielding, p) : 0;
    const bool player = ShownPlayer(fielding, slot) != nullptr;
    // The icon text reads the player's record without a check of its own, so an empty slot gets an
    // empty text here.
    LayOutIcon(FielderMarker(p), player ? FielderIconText(fielding, slot, p) : std::string(), font);
  }
  const int batting = g.Records.VideoBattingSide;
  for (int base = 1; base <= 3; ++base) {
    const MarkerControls& m = RunnerMarker(base);
    const store::PlayerRecord* runner = ShownPlayer(batting, g.Scoring.RunnerPlayerSlots[base]);
    // The label's visibility decides together with the slot: a runner whose label is already
    // hidden is not brought back.
    if (t.Get(m.Label).Visible && runner != nullptr) {
      LayOutIcon(m, RunnerIconText(*runner), font);
    } else {
      HideMarker(m);
    }
  }
  // The remote steps no play of its own: its batter is the one at bat now.
  if (g.IsInternetClient) {
    // These records have to be set before the batter's box is worked out from them.
    game::GameRecords& shown = game::Game().Records;
    shown.VideoBatterSlot = g.Counts.CurrentBatter;
    shown.VideoPitcherSlot = g.Counts.CurrentPitcher;
    shown.VideoBattingSide = g.Counts.BattingSide;
  }
  const int box = ShownBatterBox();
  for (int b = 1; b <= 2; ++b) {
    if (b != box) HideMarker(BatterMarker(b));
  }
  if (box == 0) return;
  const MarkerControls& m = BatterMarker(box);
  const TwipsRect picture = t.Get(m.Picture).Rect;
  // Box 2 keeps its right edge fixed: with that edge at 5000 and icons 400 wide, the icon starts
  // at 4600. The picture is moved first because the icon layout takes its place from it.
  const double left = box == 2 ? Drawing().RightBatterLabelRight - Drawing().ChalkboardIconWidth : picture.Left;
  t.Move(m.Picture, left, picture.Top);
  LayOutIcon(m, RunnerIconText(*ShownPlayer(g.Records.VideoBattingSide, g.Records.VideoBatterSlot)), font);
}

void CentreVertically(std::string_view name, const TwipsRect& on) {
  ScreenTable& t = GameScreen();
  const TwipsRect r = t.Get(name).Rect;
  t.Move(name, r.Left, on.Top + on.Height / 2 - r.Height / 2);
}

void CentreWhole(std::string_view name, const TwipsRect& on) {
  ScreenTable& t = GameScreen();
  const TwipsRect r = t.Get(name).Rect;
  t.Move(name, on.Left + on.Width / 2 - r.Width / 2, on.Top + on.Height / 2 - r.Height / 2);
}

void PhotoMarkers() {
  ScreenTable& t = GameScreen();
  AnimationState& a = Animation();
  const game::GameState& g = game::Game();
  for (int p = 1; p <= 9; ++p) {
    const MarkerControls& m = FielderMarker(p);
    for (const std::string* name : {&m.Label, &m.Hidden, &m.Picture}) t.SetVisible(*name, false);
    t.CentreOn(m.Photo, m.Frame);
    CentreVertically(m.Photo, t.Get(m.Label).Rect);
    const TwipsRect photo = t.Get(m.Photo).Rect;
    // A photo is framed square-cornered, whatever outline the name labels wear.
    t.SetOutline(m.Frame, FrameOutline::Rectangle);
    // The extra size is 0.31 of the photo's width in both directions, so the margin is the same
    // all round: a photo of 400 by 500 gets a frame of 524 by 624, with 62 on each side.
    t.Resize(m.Frame, photo.Width * 1.31, photo.Height + photo.Width * 0.31);
    CentreWhole(m.Frame, photo);
  }
  // Taken after the fielders are done, so the runners and the batter get the finished frame size
  // and outline.
  const TwipsRect fielderFrame = t.Get(FielderMarker(1).Frame).Rect;
  const FrameOutline fielderOutline = t.Get(FielderMarker(1).Frame).Shape;
  for (int base = 1; base <= 3; ++base) {
    if (g.Scoring.RunnerPlayerSlots[base] == 0) continue;
    const MarkerControls& m = RunnerMarker(base);
    for (const std::string* name : {&m.Label, &m.Hidden, &m.Picture}) t.SetVisible(*name, false);
    // Measured before the photo is centred on the label, since that move would change the
    // distance.
    a.RunnerPhotoOffset = t.Get(m.Picture).Rect.Left - t.Get(m.Photo).Rect.Left;
    CentreWhole(m.Photo, t.Get(m.Label).Rect);
    const TwipsRect photo = t.Get(m.Photo).Rect;
    t.Move(m.Photo, photo.Left + a.RunnerPhotoOffset, photo.Top);
    t.SetOutline(m.Frame, fielderOutline);
    t.Resize(m.Frame, fielderFrame.Width, fielderFrame.Height);
    CentreWhole(m.Frame, t.Get(m.Photo).Rect);
    t.SetVisible(m.Frame, true);
  }
  const int box = ShownBatterBox();
  if (box == 0) return;
  const MarkerControls& m = BatterMarker(box);
  for (const std::string* name : {&m.Label, &m.Hidden, &m.Picture}) t.SetVisible(*name, false);
  const TwipsRect label = t.Get(m.Label).Rect;
  const TwipsRect photo = t.Get(m.Photo).Rect;
  const TwipsRect catcher = t.Get(FielderMarker(2).Photo).Rect;
  // The batter stands beside the catcher's photo. With photos 400 wide and the catcher's left edge
  // at 3000, box 1 starts at 3480 and box 2 at 2640.
  const double left = box == 1 ? catcher.Left + photo.Width * 1.2 : catcher.Left - photo.Width * 0.9;
  // Level with the label's middle, then raised by a fifth of the photo's height.
  t.Move(m.Photo, left, label.Top + label.Height / 2 - photo.Height / 2 - photo.Height * 0.2);
  t.SetOutline(m.Frame, fielderOutline);
  t.Resize(m.Frame, fielderFrame.Width, fielderFrame.Height);
  CentreWhole(m.Frame, t.Get(m.Photo).Rect);
  t.SetVisible(m.Photo, true);
  t.SetVisible(m.Frame, true);
}

// Name labels of the photo-and-name style, sized for the fielder font.
struct NameLabel {
  double Width = 0;
  double Height = 0;
  double FontSize = 0;
};

NameLabel NameLabelSize() {
  constexpr int kScale[] = {10, 8, 9, 12, 14};
  const int choice = store::Setup().FontChoice;
  // The font choice picks the width in tenths of 1100: choice 3 gives 12 and so 1320. A choice
  // outside 0 to 4 counts as 10, which gives 1100.
  const int s = choice >= 0 && choice <= 4 ? kScale[choice] : 10;
  const ControlEntry& label = GameScreen().Get(FielderMarker(1).Hidden);
  return {1100.0 * s / 10, 0.9 * label.Rect.Height, 0.9 * label.FontSize};
}

// Only sets text and sizes; the caller has to place the controls afterwards. The shown and the
// hidden label get the same text and size, while the picture keeps its own height.
void SizeNameLabel(const MarkerControls& m, const NameLabel& size, std::string_view text, double frameWidth) {
  ScreenTable& t = GameScreen();
  for (const std::string* name : {&m.Hidden, &m.Label}) {
    t.SetFontSize(*name, size.FontSize);
    t.SetCaption(*name, text);
    t.Resize(*name, size.Width, size.Height);
  }
  t.Resize(m.Picture, size.Width, t.Get(m.Picture).Rect.Height);
  t.Resize(m.Frame, frameWidth, size.Height);
}

void PhotoAndNameMarkers() {
  ScreenTable& t = GameScreen();
  const game::GameState& g = game::Game();
  const NameLabel size = NameLabelSize();
  const int fielding = g.Records.VideoFieldingSide;
  for (int p = 1; p <= 9; ++p) {
    const MarkerControls& m = FielderMarker(p);
    const int slot = fielding >= 1 && fielding <= 2 ? g.Counts.Fielders(fielding, p) : 0;
    const store::PlayerRecord* player = ShownPlayer(fielding, slot);
    std::string text;
    if (player != nullptr) {
      text = LastName(*player);
      if (!RatingsHidden()) text += " " + std::to_string(FieldingValue(fielding, slot, p));
    }
    SizeNameLabel(m, size, text, size.Width);
    for (const std::string* name : {&m.Picture, &m.Label, &m.Frame}) t.CentreOn(*name, m.Photo);
  }
  const int batting = g.Records.VideoBattingSide;
  for (int base = 1; base <= 3; ++base) {
    const MarkerControls& m = RunnerMarker(base);
    // Hidden before the slot is checked, so a base without a runner does not keep an old photo.
    t.SetVisible(m.Photo, false);
    const store::PlayerRecord* runner = ShownPlayer(batting, g.Scoring.RunnerPlayerSlots[base]);
    if (runner == nullptr) continue;
    // Runners and the batter get a frame a fifth wider than their label; a fielder's frame is as
    // wide as his label.
    SizeNameLabel(m, size, RunnerNameText(*runner), size.Width * 1.2);
    t.CentreOn(m.Picture, m.Photo);
    t.CentreOn(m.Label, m.Photo);
    t.CentreOn(m.Frame, m.Label);
    t.SetVisible(m.Photo, true);
  }
  const int box = ShownBatterBox();
  if (box == 0) return;
  const MarkerControls& m = BatterMarker(box);
  // The record can be used directly because a box other than 0 means there is a batter.
  SizeNameLabel(m, size, RunnerNameText(*ShownPlayer(batting, g.Records.VideoBatterSlot)), size.Width * 1.2);
  const TwipsRect label = t.Get(m.Label).Rect;
  const TwipsRect photo = t.Get(m.Photo).Rect;
  // Centred over the label, with the photo's bottom edge on the label's top.
  t.Move(m.Photo, label.Left + label.Width / 2 - photo.Width / 2, label.Top - photo.Height);
  t.CentreOn(m.Frame, m.Photo);
}

void ShowPhotos() {
  ScreenTable& t = GameScreen();
  const game::GameState& g = game::Game();
  for (int p = 1; p <= 9; ++p) t.SetVisible(FielderMarker(p).Photo, true);
  for (int base = 1; base <= 3; ++base) {
    if (g.Scoring.RunnerPlayerSlots[base] != 0) t.SetVisible(RunnerMarker(base).Photo, true);
  }
  const int box = ShownBatterBox();
  if (box != 0) t.SetVisible(BatterMarker(box).Photo, true);
}

void HidePhotos() {
  ScreenTable& t = GameScreen();
  for (int p = 1; p <= 9; ++p) t.SetVisible(FielderMarker(p).Photo, false);
  for (int base = 1; base <= 3; ++base) t.SetVisible(RunnerMarker(base).Photo, false);
  const int box = Drawing().BatterHand;
  if (box == 1 || box == 2) t.SetVisible(BatterMarker(box).Photo, false);
}

// The ball in the pitcher's throwing hand.
void BallAtPitcher() {
  ScreenTable& t = GameScreen();
  const game::GameRecords& r = game::Game().Records;
  const char throws = HandLetter(ShownPlayer(r.VideoFieldingSide, r.VideoPitcherSlot), true);
  const int style = Style();
  const TwipsRect ball = t.Get("Ball").Rect;
  const TwipsRect frame = t.Get(style == kPhoto ? FielderMarker(1).Photo : FielderMarker(1).Frame).Rect;
  // Close to the bottom of the frame, at 95 percent of its height.
  const double top = frame.Top + 0.95 * frame.Height;
  double left = ball.Left;
  const bool lefty = throws == 'L';
  if (style == kPhoto) {
    left = lefty ? frame.Left + frame.Width - ball.Width : frame.Left;
  } else if (style != kSmallIcons || throws == 'L' || throws == 'R') {
    if (store::Setup().FieldersLabelLastName == 1) {
      // Name labels bring the ball in from the edge. With a frame at 2000 that is 1000 wide and a
      // ball 100 wide, a left-hander's ball starts at 2700 and any other at 2300.
      left = lefty ? frame.Left + frame.Width - 0.2 * frame.Width - ball.Width : frame.Left + 0.2 * frame.Width + ball.Width;
    } else {
      left = lefty ? frame.Left + frame.Width - ball.Width : frame.Left;
    }
  }
  // With small icons a top this close to the picture's upper edge leaves the ball where it was.
  if (style == kSmallIcons && top <= 10) return;
  t.Move("Ball", left, top);
}

}  // namespace

// Each chosen part is added with a dash after it, and the dashes left at the end are cut off. For
// a shortstop AB with rating 7 who plays hurt and wears 12, all four parts give "SS-AB-5-12", as 7
// * 0.75 = 5.25 is rounded down. The caller has to pass a slot that holds a player.
std::string FielderIconText(int side, int slot, int position) {
  const store::SetupRecord& prefs = store::Setup();
  const store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
  std::string text;
  if (prefs.ChalkBoardIconPosition != 0) (text += kPositionNames[position]) += '-';
  if (prefs.ChalkBoardIconInitials != 0) (text += Initials(p)) += '-';
  if (prefs.ChalkBoardIconRating != 0 && !RatingsHidden()) {
    const double hurt = game::Game().Players.PlayingHurt(side, slot) == 1 ? 0.75 : 1;
    (text += std::to_string(static_cast<int>(std::floor(FieldingValue(side, slot, position) * hurt)))) += '-';
  }
  // A number of 100 or more is left out.
  if (prefs.ChalkBoardIconUniformNumber != 0 && p.Uniform < 100) (text += std::to_string(p.Uniform)) += '-';
  while (!text.empty() && text.back() == '-') text.pop_back();
  text = std::string(platform::Trimmed(text));
  // When hidden ratings leave nothing to show, the initials stand in so the icon is not blank.
  if (text.empty() && RatingsHidden()) text = Initials(p);
  return text;
}

// A batter who is neither L nor R takes the box opposite the pitcher's hand: box 2 against a
// left-hander, and box 1 against any other, an unknown hand included.
int BatterBox(char bats, char pitcherThrows) {
  if (bats == 'L') return 1;
  if (bats == 'R') return 2;
  return pitcherThrows == 'L' ? 2 : 1;
}

void SetUpFieldMarkers() {
  // On an intentional walk the markers, offsets and ball stay as they are.
  if (game::Game().Play.Result == game::ResultCode::IntentionalWalk) return;
  ScreenTable& t = GameScreen();
  AnimationState& a = Animation();
  const int style = Style();
  // Cleared on each set-up so that values from the photo style do not linger after a change of
  // style.
  a.FielderLabelHeight = 0;
  a.RunnerPhotoOffset = 0;
  a.FielderPhotoOffset = 0;
  if (style == kPhoto) {
    const TwipsRect picture = t.Get(FielderMarker(1).Picture).Rect;
    a.FielderLabelHeight = picture.Height;
    // Measured before the photo layout moves the pitcher's photo.
    a.FielderPhotoOffset = picture.Left - t.Get(FielderMarker(1).Photo).Rect.Left;
  }
  if (style == kSmallIcons || style == kFieldLabels) HidePhotos();
  // Only small icons wear a shifted frame; for the other styles a leftover offset would displace
  // the batter's frame when he moves.
  if (style != kSmallIcons) {
    Drawing().MarkerShapeOffsetLeft = 0;
    Drawing().MarkerShapeOffsetTop = 0;
  }
  if (style == kPhoto) PhotoMarkers();
  if (style == kPhotoAndName) PhotoAndNameMarkers();
  if (style == kPhoto || style == kPhotoAndName) ShowPhotos();
  if (style == kSmallIcons) SmallIconMarkers();
  // Comes after the layouts, since it reads the pitcher's frame or photo.
  BallAtPitcher();
  // Captured last, so the replay frame holds the finished markers and the ball.
  if (store::Setup().DisplayVideoChalkboard == 1) CaptureReplayFrame();
}

}  // namespace zephra::gamescreen
