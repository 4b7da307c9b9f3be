#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "gamescreen/screen_table.h"
#include "store/records/indexed_array.h"

// The frame both stat boxes share: the name line, the inset photo, the
// team's abbreviation under it, the header and rows, and the labels placed
// against them. Positions are inside the box, in twips.
namespace zephra::gamescreen {

// The warnings' background: a pale cream.
inline constexpr std::int32_t kWarningBack = 0x00E9FAFA;
// The rows line their columns up in a fixed-pitch font.
inline constexpr const char* kRowFont = "Courier New";

struct BoxFrame {
  double Width = 0;
  double Height = 0;
  double U = 0;
  double NameHeight = 0;
  double NameFont = 0;
  double RowHeight = 0;
  double RowFont = 0;
  double PhotoWidth = 0;
  double PhotoHeight = 0;
  bool Inset = false;
  std::int32_t Fore = kBlack;
  std::int32_t Back = kWhite;
};

// The batter box's measures and the name line's colours.
BoxFrame MeasureFrame(std::int32_t fore, std::int32_t back);

// The name line across the top of the box.
void DrawNameLine(std::string_view name, const BoxFrame& frame, std::string_view text);

// The inset photo's place and the team's abbreviation under it.
void PlacePhoto(std::string_view image, const BoxFrame& frame);
// The name line after its photo was loaded: while the photo shows, the line
// starts u right of it, for the photo stands over the line's left end and
// would hide its first letters; its font then shrinks to fit the shorter
// line, down to three quarters of its size.
void ClearNameLineOfPhoto(std::string_view name, std::string_view image, const BoxFrame& frame);
void DrawTeamAbbreviation(std::string_view name, std::string_view image, const BoxFrame& frame, int team);

// A label as wide and high as its text.
void FitToText(std::string_view name);

// Puts the vertical centre of `name` on that of `on`.
void CentreVerticallyOn(std::string_view name, std::string_view on);

// The splits label: its font from row 2's, right edge on `right`, and its
// bottom at the box's bottom (`bottomShare` 0.99 of its height up for the
// batter, 1 for the pitcher).
void DrawSplits(std::string_view name, std::string_view row2, const BoxFrame& frame, std::string_view text,
                double right, double bottomShare);

// The line of this game: centred on row 2 and on the splits, kept left of
// them; shown when it says more than two characters.
void DrawToday(std::string_view name, std::string_view row2, std::string_view splits, const BoxFrame& frame,
               std::string_view text, double raise);

// " USAGE! " at the right end of the name line.
void DrawUsageWarning(std::string_view name, std::string_view nameLine, const BoxFrame& frame);

// " PC 85 " at the right of the name line, left of the warning when it shows.
void DrawPitchCount(std::string_view name, std::string_view nameLine, const BoxFrame& frame, int side, int slot,
                    std::string_view warning);

// "vL .300/.350/.420", a carriage return, "vR ..." and a blank: each rate
// text trimmed (index 1 against left-handers, 2 against right-handers).
std::string SplitsText(const store::Array1<std::string, 1, 3>& average, const store::Array1<std::string, 1, 3>& onBase,
                       const store::Array1<std::string, 1, 3>& slugging);

// "23  (R) Juan Ruiz  CF": the uniform number unless 0 or 101, the hand
// letter, the names and the position.
std::string BoxNameLine(int uniform, std::string_view hand, std::string_view first, std::string_view last,
                        std::string_view position);

// The abbreviation of a batting-order position 1..12 ("P" .. "DH", "PH", "PR").
std::string_view PositionAbbreviation(int position);

}  // namespace zephra::gamescreen
