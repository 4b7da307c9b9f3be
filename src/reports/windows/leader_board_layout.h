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

}  // namespace zephra::reports
