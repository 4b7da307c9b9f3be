#pragma once

// The leader board's design in twips: the window, the tab strip, the view
// panels under it, and within a panel the grids and photos in the
// proportions the board keeps at any size.
namespace zephra::reports {

inline constexpr int kDesignWidth = 15360;
inline constexpr int kDesignHeight = 11040;

inline constexpr int kTabLeft = 2880;
inline constexpr int kTabTop = 60;
inline constexpr int kTabWidth = 12420;
inline constexpr int kTabHeight = 360;

inline constexpr int kPanelWidth = 12300;
inline constexpr int kPanelHeight = 10360;
// Centred under the tab strip, 200 twips below its tabs.
inline constexpr int kPanelLeft = kTabLeft + (kTabWidth - kPanelWidth) / 2;
inline constexpr int kPanelTop = kTabTop + kTabHeight + 200;

inline constexpr int kLastBatterPhoto = 60;
inline constexpr double kPhotoWidth = 720;
inline constexpr double kPhotoHeight = 900;
// A leader caption's standard height.
inline constexpr double kLeaderLabelHeight = 0.04127427184466019 * kDesignHeight + 1;

inline constexpr double kBattingGridLeft = 90;
inline constexpr double kBattingGridWidth = 6450;
inline constexpr double kCategoryGridWidth = 2000;
inline constexpr double kCategoryGridHeight = kPanelHeight / 7.0;

// Category grid k's place in the panel: six columns of six.
struct GridPlace {
  double Left;
  double Top;
};
GridPlace CategoryGridPlace(int k);
// Fielding category grid k's place: a little right of category grid k's
// (as far as the panel allows),
// with "HR's Robbed" (11) in the place of "Passed Balls" (9), as the two
// never show together.
GridPlace FieldingGridPlace(int k);

// The fielding position tabs' height, between the photos and the main grid.
inline constexpr double kFieldingTabHeight = 360;

// The award races: each grid 0.95 of the panel wide, the MVP race in the
// upper half and the Quillon Award race in the lower, each under its strip of
// 15 photos.
inline constexpr int kAwardPhotos = 15;
inline constexpr double kAwardGridWidth = 0.95 * kPanelWidth;
inline constexpr double kAwardGridTop = kLeaderLabelHeight + 1.5 * kPhotoWidth + 0.01 * kPanelHeight;
inline constexpr double kAwardGridHeight = 0.48 * kPanelHeight - kAwardGridTop;
inline constexpr double kQuillonGridTop = 0.5 * kPanelHeight + kAwardGridTop;

}  // namespace zephra::reports
