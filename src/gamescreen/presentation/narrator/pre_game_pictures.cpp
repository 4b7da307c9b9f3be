/*
 * Lays out the pregame frame and fills in the two starting pitchers, the club logos and the
 * weather picture. SizePreGameFrame derives every size from one frame width, ShowPreGamePitcher
 * then sets each side's caption and picture, and PlacePreGameFrame centres the columns from the
 * resulting sizes. The last two read rectangles back from the screen table, so they depend on that
 * order. Sides are 1 for the visitors and 2 for the home club.
 */
#include "gamescreen/presentation/narrator/pre_game_pictures.h"

#include <algorithm>
#include <optional>

#include "game/state.h"
#include "gamescreen/photos/generic_pictures.h"
#include "gamescreen/photos/picture_lookup.h"
#include "gamescreen/screen_table.h"
#include "platform/text_helpers.h"
#include "store/files/file_layer.h"
#include "store/files/file_names.h"
#include "store/basics/numbers.h"
#include "store/setup/folders_state.h"
#include "store/state/sides.h"
#include "store/state/state.h"
#include "store/stats/stat_texts.h"

namespace zephra::gamescreen {

namespace {

// Builds the name of an indexed control, such as "TeamImage(3)".
std::string Item(const char* name, int i) { return std::string(name) + "(" + std::to_string(i) + ")"; }

// Returns 0 for an unknown side or a slot outside the roster, which callers must test before
// reading the player.
int PitcherSlot(int side) {
  if (side < 1 || side > 2) return 0;
  const int slot = game::Game().Counts.Fielders(side, 1);
  return slot >= 1 && slot <= store::kRosterSlots ? slot : 0;
}

}  // namespace

// Prefers the player's own photo and falls back to a generic pitcher when the name is not accepted
// or the file has no size to report.
PreGamePicture PreGamePitcherPicture(int side) {
  const int slot = PitcherSlot(side);
  if (slot == 0) return {};
  const store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
  const std::string name(platform::TrimmedText(p.PhotoFile.Raw()));
  if (AcceptedPictureName(name, PictureKind::PlayerPhoto)) {
    // The name is one plain file name, so the photo is always inside the
    // photo folder.
    const std::filesystem::path file = store::ResolveFileName(store::Folders().PhotoFolder, name);
    if (const std::optional<std::uint64_t> size = store::Files().FileSize(file)) {
      // A file of kLongestUnusablePhoto bytes or fewer gives an empty path, still not marked
      // generic, so no substitute is shown for it.
      return {*size > kLongestUnusablePhoto ? file.string() : std::string(), false};
    }
  }
  // Anything other than "L" gets the right-handed picture.
  const bool left = p.Throws.Str() == "L";
  return {GenericPictureFile(left ? GenericPicture::PitcherLeft : GenericPicture::PitcherRight), true};
}

std::string PreGamePitcherCaption(int side) {
  const int slot = PitcherSlot(side);
  if (slot == 0) return {};
  const store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
  const store::PitchingStatLine& line = p.Pitching[2].G > 0 ? p.Pitching[2] : p.Pitching[1];
  const std::string era = store::FormatNumber(store::Val(store::EarnedRunAverageText(line.ER, line.Outs)), "##0.00");
  return p.FirstName.Str() + " " + p.LastName.Str() + "\r" + std::to_string(line.W) + "-" + std::to_string(line.L) +
         "\r" + era;
}

void SizePreGameFrame(double windowWidth, double windowHeight) {
  // Shares of the frame's width. Each side needs 1.1 pictures and 1.03
  // labels out from the middle, which these leave a margin beyond.
  constexpr double kMargin = 0.03;
  constexpr double kTextHeight = 0.28;
  // Each side reaches 1.1 * 0.12 + 1.03 * 0.3 = 0.441 of the width from the middle, within the
  // 0.47 that the margin leaves. Widening a share means checking this sum again.
  constexpr double kPictureWidth = 0.12;
  constexpr double kLabelWidth = 0.3;
  constexpr double kLabelHeight = 0.1;
  constexpr double kWeatherSide = 0.1;
  constexpr double kButtonWidth = 0.3;
  constexpr double kButtonHeight = 0.07;
  // The tallest column under the text: a label, then its logo (0.35 of a
  // label's width) from 1.05 of its height down, or a picture 1.5 times as
  // high as wide.
  constexpr double kPitchersHeight = std::max(1.05 * kLabelHeight + 0.35 * kLabelWidth, 1.5 * kPictureWidth);
  constexpr double kHeightShare = 4 * kMargin + kTextHeight + kPitchersHeight + kWeatherSide;
  constexpr double kGap = 100;  // between the text and the pitchers
  // The narrower of two limits wins, and a tiny window gives 0 rather than a negative width.
  // kHeightShare comes to 0.71, so a window of 20000 by 15000 allows 12000 by its width and about
  // 18873 by its height, and 12000 is used.
  const double width = std::max(0.0, std::min(0.6 * windowWidth, (0.9 * windowHeight - kGap) / kHeightShare));
  const double m = kMargin * width;
  const TwipsRect text{m, m, width - 2 * m, kTextHeight * width};
  const double pitchersTop = text.Bottom() + kGap;
  const double footTop = pitchersTop + kPitchersHeight * width + m;
  const double height = footTop + kWeatherSide * width + m;
  ScreenTable& t = GameScreen();
  t.SetRect("PregameFrame", {(windowWidth - width) / 2, (windowHeight - height) / 2, width, height});
  t.SetRect("PregameText", text);
  for (int side = 1; side <= 2; ++side) {
    // Left is 0 for now; PlacePreGameFrame sets the horizontal positions.
    t.SetRect(Item("PreGamePitcherLabel", side), {0, pitchersTop, kLabelWidth * width, kLabelHeight * width});
    t.SetRect(Item("PreGamePitcherImage", side),
              {0, pitchersTop, kPictureWidth * width, 1.5 * kPictureWidth * width});
  }
  const double button = kButtonHeight * width;
  t.SetRect("PregameCommand", {(width - kButtonWidth * width) / 2, footTop + (kWeatherSide * width - button) / 2,
                               kButtonWidth * width, button});
  t.SetRect("PlayBallWeatherImage", {m, footTop, kWeatherSide * width, kWeatherSide * width});
}

void ShowPreGamePitcher(int side) {
  ScreenTable& t = GameScreen();
  const std::string label = Item("PreGamePitcherLabel", side);
  const std::string image = Item("PreGamePitcherImage", side);
  // Hidden first, so a side without a valid pitcher ends with no label showing.
  t.SetVisible(label, false);
  const TwipsRect text = t.Get("PregameText").Rect;
  // The 100 repeats kGap of SizePreGameFrame; the two must stay equal for the column to fit the
  // frame.
  const double top = text.Top + text.Height + 100;
  const TwipsRect was = t.Get(label).Rect;
  t.SetRect(label, {was.Left, top, was.Width, was.Height});
  const int slot = PitcherSlot(side);
  if (slot == 0) return;
  const store::TeamRecord& club = store::Teams(store::Sides().SideTeam[side]);
  t.SetCaption(label, PreGamePitcherCaption(side));
  t.SetColors(label, club.HomeForeColor, club.HomeBackColor);
  t.SetVisible(label, true);
  const PreGamePicture picture = PreGamePitcherPicture(side);
  const TwipsRect frame = t.Get(image).Rect;
  // A photo keeps the proportions the window measures as it loads it; a
  // generic pitcher stands half as high again as he is wide.
  const double height = picture.Generic ? frame.Width * 1.5 : frame.Height;
  t.SetRect(image, {frame.Left, top, frame.Width, height});
  t.SetPicture(image, picture.File);
  t.SetVisible(image, true);
}

// Arranges both sides around the middle of the text and must run after the pictures have their
// final widths.
void PlacePreGameFrame() {
  ScreenTable& t = GameScreen();
  const TwipsRect frame = t.Get("PregameFrame").Rect;
  const TwipsRect button = t.Get("PregameCommand").Rect;
  t.Move("PregameCommand", frame.Width / 2 - button.Width / 2, button.Top);
  const TwipsRect text = t.Get("PregameText").Rect;
  const TwipsRect first = t.Get("PreGamePitcherImage(1)").Rect;
  const TwipsRect second = t.Get("PreGamePitcherImage(2)").Rect;
  const double middle = text.Left + text.Width / 2;
  // With the middle at 6000 and a picture 1440 wide, the first spans 4416 to 5856 and the second
  // starts at 6144, leaving 144 on each side.
  t.Move("PreGamePitcherImage(1)", middle - 1.1 * first.Width, first.Top);
  t.Move("PreGamePitcherImage(2)", middle + 0.1 * first.Width, second.Top);
  const TwipsRect label1 = t.Get("PreGamePitcherLabel(1)").Rect;
  const TwipsRect label2 = t.Get("PreGamePitcherLabel(2)").Rect;
  // Labels stand outside the pictures, 3 percent of their own width away.
  t.Move("PreGamePitcherLabel(1)", middle - 1.1 * first.Width - 1.03 * label1.Width, label1.Top);
  t.Move("PreGamePitcherLabel(2)", middle + 0.1 * first.Width + second.Width + 0.03 * label2.Width, label2.Top);
  const double logo = 0.35 * label1.Width;
  for (int side = 1; side <= 2; ++side) {
    // TeamImage(3) and (4) repeat the logos of (1) and (2) under the labels. The copy is hidden
    // first and returns only if its original is visible.
    const std::string copy = Item("TeamImage", side + 2);
    const TwipsRect label = t.Get(Item("PreGamePitcherLabel", side)).Rect;
    t.SetVisible(copy, false);
    t.SetRect(copy, {label.Left + label.Width / 2 - logo / 2, label.Top + 1.05 * label.Height, logo, logo});
    const ControlEntry& original = t.Get(Item("TeamImage", side));
    if (original.Visible) {
      t.SetPicture(copy, original.Picture);
      t.SetVisible(copy, true);
    }
  }
  const game::GameWeather& w = game::Game().Weather;
  const TwipsRect weather = t.Get("PlayBallWeatherImage").Rect;
  // Made square from its height, which SizePreGameFrame sized to the foot of the frame.
  t.SetRect("PlayBallWeatherImage", {weather.Left, weather.Top, weather.Height, weather.Height});
  t.SetPicture("PlayBallWeatherImage", WeatherPictureFile(w.WeatherLevel));
  // In a dome the weather picture stays hidden.
  t.SetVisible("PlayBallWeatherImage", platform::RightTrimmed(w.Precipitation.View()) != "Dome");
}

}  // namespace zephra::gamescreen
