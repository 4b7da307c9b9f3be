/*
 * Writes a play's marks into the game window's control table, sizing the text labels from their
 * measured captions and placing marks against the rectangles of other controls. Font, caption and
 * size come before placing, because the measured width decides the position. SetPitchBadge
 * prepares the badge and ShowPitchBadge makes it visible; the error light also draws at the size
 * SetPitchBadge gave it. HideStatsForVideo and ShowStatsAfterVideo share one list of control
 * names, filled by the first and emptied by the second.
 */
#include "gamescreen/plays/play_marks.h"

#include <algorithm>
#include <string>
#include <vector>

#include "game/state.h"
#include "gamescreen/field/drawing_state.h"
#include "gamescreen/screen_table.h"
#include "platform/text_measure.h"
#include "store/setup/setup_state.h"

namespace zephra::gamescreen {

namespace {

constexpr const char* kBadge = "PitchSpeedIcon";
constexpr const char* kRadar = "PitchSpeedRadarOnField";
constexpr const char* kErrorLight = "ErrorLight";
constexpr const char* kBallInPlay = "BallInPlayShape";
constexpr const char* kPlayPicture = "PbpPicture";
constexpr const char* kFont = "Arial";
constexpr double kBadgeMargin = 30;
constexpr double kErrorLightRise = 80;
constexpr double kBallInPlayOffset = 40;
constexpr double kBallInPlaySize = 120;
constexpr double kRadarFloor = 100;
constexpr double kRadarDrop = 4;
constexpr double kOffScreen = -9999;
constexpr int kCatcher = 2;

constexpr double kDefaultPoints = 8;

// A label's size for its caption.
platform::TextSize Fit(std::string_view caption, double points) {
  return platform::MeasureText(caption, kFont, points > 0 ? points : kDefaultPoints);
}

// A label sized by `Fit` is drawn in the font and size it was measured in,
// or a wider one would lose its caption's last letters.
void DrawnAsMeasured(ScreenTable& t, const char* name) {
  t.SetFontName(name, kFont);
  // A positive size is kept; zero or less becomes 8, the same fallback `Fit` uses, so measuring
  // and drawing agree.
  if (t.Get(name).FontSize <= 0) t.SetFontSize(name, kDefaultPoints);
}

// Sized for its caption, its right edge `right` twips in from the play-by-play picture's.
void PlaceAtRight(ScreenTable& t, const char* name, double top, double bottom) {
  DrawnAsMeasured(t, name);
  const ControlEntry& entry = t.Get(name);
  const platform::TextSize size = Fit(entry.Caption, entry.FontSize);
  const TwipsRect picture = t.Get(kPlayPicture).Rect;
  // A positive `bottom` counts up from the picture's lower edge and `top` is then ignored: picture
  // height 2000, bottom 80 and label height 300 give a top of 1620.
  const double placedTop = bottom > 0 ? picture.Height - bottom - size.Height : top;
  t.SetRect(name, {picture.Width - kBadgeMargin - size.Width, placedTop, size.Width, size.Height});
}

// What the play hid for video, to be shown again after it.
std::vector<std::string>& HiddenForVideo() {
  // Static, so the names outlive the hiding call and are still there when the video ends.
  static std::vector<std::string> hidden;
  return hidden;
}

bool HumanSide() {
  const game::GameState& g = game::Game();
  return g.SideManagerType[1] == game::ManagerType::Human || g.SideManagerType[2] == game::ManagerType::Human;
}

}  // namespace

void ClearLastPlay() {
  ScreenTable& t = GameScreen();
  for (const char* name : {kRadar, "CardPicture(0)", "GreatPlayLabel", "ExtraOutLabel", "BallMarkerLabel",
                           "BallMarkerShape", "MilestoneBanner", "PitcherStatusLabel", kErrorLight}) {
    t.SetVisible(name, false);
  }
  // Hidden and also moved far left with their top kept, so showing them again without placing them
  // brings nothing into view.
  for (const char* name : {"BallMarkerLabel", "BallMarkerShape"}) t.Move(name, kOffScreen, t.Get(name).Rect.Top);
  Drawing().BallMarkerCaption.clear();
}

void SetPitchBadge(std::string_view caption) {
  ScreenTable& t = GameScreen();
  const double points = t.Get(Item("PBPLabel", 1)).FontSize;
  t.SetCaption(kBadge, caption);
  // Both sizes are set before placing, since PlaceAtRight measures with the control's own font
  // size.
  t.SetFontSize(kBadge, points);
  t.SetFontSize(kErrorLight, points);
  PlaceAtRight(t, kBadge, kBadgeMargin, 0);
  t.Raise(kBadge);
}

void ShowPitchBadge(bool radar, int speed) {
  ScreenTable& t = GameScreen();
  t.SetVisible(kBadge, true);
  // Without radar the speed is ignored and the radar label is left as it was.
  if (!radar) return;
  const std::string reading = " " + std::to_string(speed) + " ";
  DrawnAsMeasured(t, kRadar);
  t.SetCaption(kRadar, reading);
  t.SetToolTip(kRadar, "  Pitch Speed: " + std::to_string(speed) + "  ");
  const platform::TextSize size = Fit(reading, t.Get(kRadar).FontSize);
  const TwipsRect catcher = t.Get(Item("DlabShape", kCatcher)).Rect;
  const TwipsRect park = t.Get("ParkImage").Rect;
  // Four marker heights below the catcher's top, but held 100 above the park's bottom edge: top
  // 6000 and height 300 ask for 7200, while a park bottom of 7300 and a reading 250 high limit it
  // to 6950.
  const double top = std::min(catcher.Top + kRadarDrop * catcher.Height, park.Bottom() - kRadarFloor - size.Height);
  t.SetRect(kRadar, {catcher.Left + catcher.Width / 2 - size.Width / 2, top, size.Width, size.Height});
  t.Raise(kRadar);
  t.SetVisible(kRadar, true);
}

void ShowBallInPlay(int row) {
  ScreenTable& t = GameScreen();
  const TwipsRect label = t.Get(Item("PBPLabel", row)).Rect;
  t.SetRect(kBallInPlay, {label.Right() + kBallInPlayOffset, label.Top - kBallInPlayOffset, kBallInPlaySize,
                          kBallInPlaySize});
  t.SetVisible(kBallInPlay, true);
  t.Raise(kBallInPlay);
}

void ShowPlayIcon(game::PlayIcon icon, int position, int base) {
  ScreenTable& t = GameScreen();
  const bool ejected = icon == game::PlayIcon::Ejected;
  const char* name = ejected ? kEjectedLabel : kInjuredLabel;
  const char* caption = ejected ? " Ejected! " : " Injured! ";
  // A nonzero position wins; `base` is read only when the position is 0, for a runner.
  const std::string marker = position != 0 ? Item("DlabPicture", position) : Item("RunnerLabelPicture", base);
  const TwipsRect over = t.Get(marker).Rect;
  DrawnAsMeasured(t, name);
  const platform::TextSize size = Fit(caption, t.Get(name).FontSize);
  t.SetCaption(name, caption);
  t.SetColors(name, kWhite, kRed);
  t.SetRect(name, {over.Left + over.Width / 2 - size.Width / 2, over.Top - size.Height, size.Width, size.Height});
  t.SetVisible(name, true);
  t.Raise(name);
}

void ShowErrorLight(std::string_view caption) {
  ScreenTable& t = GameScreen();
  t.SetCaption(kErrorLight, caption);
  PlaceAtRight(t, kErrorLight, 0, kErrorLightRise);
  t.SetVisible(kErrorLight, true);
  t.Raise(kErrorLight);
}

void HideStatsForVideo() {
  ScreenTable& t = GameScreen();
  std::vector<std::string>& hidden = HiddenForVideo();
  const auto hide = [&](const std::string& name) {
    // Only visible controls are recorded, so a second call before the restore adds no duplicates.
    if (!t.Get(name).Visible) return;
    t.SetVisible(name, false);
    hidden.push_back(name);
  };
  const bool second = store::Setup().DiamondSize == 1;
  if (second) {
    hide("PlayerStatBoxPicture(0)");
    hide("PlayerStatBoxPicture(1)");
  }
  for (const char* name : {"ExtraInningOutLabel", "PinchHittingLabel", "ExtraBatterLabel", "BullpenPicture",
                           "BatterImage(1)", "BatterImage(2)", "FatigueLabel", "HoldLabel", "ExtraPitcherLabel",
                           "PitchCountLabel", "WeatherImage", "WindLabel", "TeamImage(1)", "TeamImage(2)",
                           "HiddenUniformImage(1)", "HiddenUniformImage(2)"}) {
    hide(name);
  }
  // The score pictures stay on screen when the computer manages both sides.
  if (HumanSide()) {
    hide("ScorePicture");
    hide("SmallScorePicture");
  }
  hide("ExtraBatterImage");
  hide("ExtraPitcherImage");
  if (!second) return;
  for (const char* name : {"TeamBox(1)", "TeamBox(2)", "BatterLabel2011", "ChanceGrid", kPlayPicture,
                           "PlayCallPicture", "NewsLabel", "TickerPicture", "TickerOnOffLabel"}) {
    hide(name);
  }
}

void ShowStatsAfterVideo() {
  ScreenTable& t = GameScreen();
  for (const std::string& name : HiddenForVideo()) t.SetVisible(name, true);
  // Without clearing, the next restore would also show names left from an earlier video.
  HiddenForVideo().clear();
}

}  // namespace zephra::gamescreen
