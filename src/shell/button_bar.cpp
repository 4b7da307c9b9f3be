/*
 * Places the bar's buttons from left to right, sizing each one from a shared base width times its
 * caption's factor.
 */
#include "shell/button_bar.h"

namespace zephra::shell {

namespace {

// Each caption's share of the base width.
double WidthFactor(std::string_view caption) {
  struct Row {
    std::string_view caption;
    double factor;
  };
  static constexpr Row kFactors[] = {
      {"Play", 0.9},        {"Rosters", 0.9},      {"Compare", 0.9},      {"Rules", 0.9},   {"Legacy", 0.9},
      {"Setup", 0.9},       {"Season", 0.9},       {"Team Stats", 1.2},   {"Encyclopedia", 1.2},
      {"Reset Tools", 1.2}, {"Coach/GM", 1.25},    {"Exit", 0.75}};
  for (const Row& row : kFactors) {
    if (row.caption == caption) return row.factor;
  }
  return 1.0;
}

}  // namespace

ButtonBarLayout LayOutButtonBar(double width, double height) {
  ButtonBarLayout bar;
  bar.Gap = 0.007 * height;
  // Half a gap follows each of the 17 buttons, which makes the 8.5. A window 17059.5 wide and 1000
  // high has a gap of 7 and a base width of 1000: "Play" starts at 7, is 900 wide, and
  // "Exhibition" starts at 910.5.
  bar.BaseWidth = (width - 8.5 * bar.Gap) / kBarButtons;
  double left = bar.Gap;
  for (int i = 0; i < kBarButtons; ++i) {
    BarButtonPlace& button = bar.Buttons[i];
    button.Left = left;
    button.Top = bar.Gap / 2;
    button.Width = bar.BaseWidth * WidthFactor(kBarCaptions[i]);
    left += button.Width + bar.Gap / 2;
  }
  return bar;
}

}  // namespace zephra::shell
