#pragma once

#include <array>
#include <string_view>

// The main window's button bar: seventeen buttons across the top, each as
// wide as its caption needs, placed in twips from the window's size.
namespace zephra::shell {

inline constexpr int kBarButtons = 17;

inline constexpr std::array<std::string_view, kBarButtons> kBarCaptions{
    "Play",      "Exhibition",   "Rosters", "Coach/GM",    "Draft",  "Standings", "Compare", "Team Stats", "Leaders",
    "Database",  "Encyclopedia", "Rules",   "Reset Tools", "Legacy", "Setup",     "Season",  "Exit"};

struct BarButtonPlace {
  double Left = 0;
  double Top = 0;
  double Width = 0;
};

struct ButtonBarLayout {
  double Gap = 0;        // g
  double BaseWidth = 0;  // b
  std::array<BarButtonPlace, kBarButtons> Buttons{};
};

// The bar of a window `width` x `height` twips.
ButtonBarLayout LayOutButtonBar(double width, double height);

}  // namespace zephra::shell
