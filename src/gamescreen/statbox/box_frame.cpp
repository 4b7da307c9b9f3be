/*
 * Works out a stat box's measures and sets, places and shows its photo and labels through the
 * shared GameScreen() table. MeasureFrame turns the box's rectangle into a BoxFrame, from which
 * the drawing functions take sizes, fonts and colours. Many of them also read back the rectangle
 * of a control placed earlier, so the order of calls counts: photo before the narrowed name line
 * and the abbreviation, splits before today's line, usage warning before the pitch count. The text
 * builders at the end touch no control.
 */
#include "gamescreen/statbox/box_frame.h"

#include <algorithm>
#include <array>

#include "game/state.h"
#include "gamescreen/field/drawing_state.h"
#include "gamescreen/statbox/stat_box_texts.h"
#include "gamescreen/statbox/stat_boxes.h"
#include "platform/text_helpers.h"
#include "platform/text_measure.h"
#include "store/formulas/fatigue/side_fatigue_tables.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"
#include "store/setup/setup_state.h"

namespace zephra::gamescreen {

namespace {

}  // namespace

// Measures picture 0 whichever box is drawn; the pitcher's box takes its frame from here too. A
// box 2000 high gets a 400 name line with font 400 / 29, about 13.8, and rows of 300 with font
// 12.5, each plus the offset from the drawing state.
BoxFrame MeasureFrame(std::int32_t fore, std::int32_t back) {
  const TwipsRect box = GameScreen().Get("PlayerStatBoxPicture(0)").Rect;
  const double offset = Drawing().StatBoxFontOffset;
  BoxFrame f;
  f.Width = box.Width;
  f.Height = box.Height;
  f.U = BoxUnit();
  f.NameHeight = 0.2 * f.Height;
  f.NameFont = f.NameHeight / 29 + offset;
  f.RowHeight = 0.15 * f.Height;
  f.RowFont = f.RowHeight / 24 + offset;
  f.PhotoHeight = 0.85 * f.Height - 3 * f.U;
  // Height over width: at 1.25 a photo 1000 high is 800 wide. A ratio of zero or less counts as 1,
  // a square photo, which also keeps the division below from zero.
  const double ratio = store::League().PhotoHeightRatio > 0 ? store::League().PhotoHeightRatio : 1;
  f.PhotoWidth = f.PhotoHeight / ratio;
  f.Inset = StatBoxInsetPhoto();
  f.Fore = fore;
  f.Back = back;
  return f;
}

// Takes the full width and font again at each drawing, so a line narrowed earlier by
// ClearNameLineOfPhoto starts afresh; that call has to come after this one.
void DrawNameLine(std::string_view name, const BoxFrame& f, std::string_view text) {
  ScreenTable& t = GameScreen();
  t.SetRect(name, {0, 0, f.Width, f.NameHeight});
  t.SetFontSize(name, f.NameFont);
  t.SetCaption(name, text);
  t.SetColors(name, f.Fore, f.Back);
  t.SetVisible(name, true);
}

void PlacePhoto(std::string_view image, const BoxFrame& f) {
  ScreenTable& t = GameScreen();
  // With a height of 2000 and U of 20 the photo is 1640 high and its top comes out at -0.8,
  // practically the box's top edge. The remaining 0.22 of its height below is where the
  // abbreviation goes.
  t.SetRect(image, {1.5 * f.U, f.Height - 1.22 * f.PhotoHeight, f.PhotoWidth, f.PhotoHeight});
  t.Raise(image);
}

void ClearNameLineOfPhoto(std::string_view name, std::string_view image, const BoxFrame& f) {
  ScreenTable& t = GameScreen();
  const ControlEntry& photo = t.Get(image);
  // A hidden photo takes no room: the line then keeps the whole width from 0.
  const double left = photo.Visible ? photo.Rect.Right() + f.U : 0;
  const double room = f.Width - left;
  t.SetRect(name, {left, 0, room, f.NameHeight});
  const ControlEntry& line = t.Get(name);
  // Measured at the frame's font, not at the label's present one, so repeated calls don't shrink
  // the text further and further.
  const double width = platform::MeasureText(line.Caption, line.FontName, f.NameFont).Width;
  double font = f.NameFont;
  // Text 3600 wide in a room of 3000 takes a font of 14 down to about 11.7. At 5000 wide the
  // quotient would be 8.4, but the floor of 10.5 holds and the text stays wider than its line.
  if (width > room && width > 0) font = std::max(0.75 * f.NameFont, f.NameFont * room / width);
  t.SetFontSize(name, font);
}

void DrawTeamAbbreviation(std::string_view name, std::string_view image, const BoxFrame& f, int team) {
  ScreenTable& t = GameScreen();
  const TwipsRect photo = t.Get(image).Rect;
  t.SetFontSize(name, 0.7 * f.NameFont);
  t.SetFontBold(name, true);
  t.SetAlign(name, TextAlign::Centre);
  t.SetColors(name, f.Fore, f.Back);
  // A number that is no team's gives an empty caption, which clears the letters of the team drawn
  // before.
  t.SetCaption(name, store::IsTeamNumber(team) ? store::Teams(team).Abbreviation.Str() : std::string());
  // Starts within the photo's lowest fiftieth, so the label has to be raised above the photo to be
  // seen whole.
  t.SetRect(name, {photo.Left, photo.Top + 0.98 * photo.Height, photo.Width, 0.75 * f.NameHeight});
  t.Raise(name);
  t.SetVisible(name, true);
}

// Reads the caption, font name and size from the table, so all three must be set before the call;
// a later change of any of them needs another fit.
void FitToText(std::string_view name) {
  ScreenTable& t = GameScreen();
  const ControlEntry& e = t.Get(name);
  // A carriage return starts another line: the widest line and all their heights.
  double width = 0;
  double height = 0;
  std::string_view rest = e.Caption;
  while (true) {
    const std::size_t end = rest.find('\r');
    // Without a further carriage return `end` is npos and substr takes all that is left. A label
    // whose font size is not above zero is measured at 8.
    const platform::TextSize line =
        platform::MeasureText(rest.substr(0, end), e.FontName, e.FontSize > 0 ? e.FontSize : 8);
    width = std::max(width, line.Width);
    height += line.Height;
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  t.Resize(name, width, height);
}

// Changes only the top: on a target at 100 with height 400, a label 200 high moves to 200. A label
// higher than its target sticks out equally above and below.
void CentreVerticallyOn(std::string_view name, std::string_view on) {
  ScreenTable& t = GameScreen();
  const TwipsRect target = t.Get(on).Rect;
  const TwipsRect rect = t.Get(name).Rect;
  t.Move(name, rect.Left, target.Top + (target.Height - rect.Height) / 2);
}

void DrawSplits(std::string_view name, std::string_view row2, const BoxFrame& f, std::string_view text, double right,
                double bottomShare) {
  ScreenTable& t = GameScreen();
  t.SetBorder(name, true);
  // Row 2's font must be set already. From a row font of 12 the steps here give, in full screen,
  // 12 for choices up to 2 and 10.5 above; otherwise 12 for choices below 3 and 11 from there on.
  double font = t.Get(row2).FontSize - 1 + (FullScreenLayout() ? 1 : 0);
  const int choice = StatBoxFontChoice();
  if (!FullScreenLayout() && choice < 3) font += 1;
  if (FullScreenLayout() && choice > 2) font -= 1.5;
  t.SetCaption(name, text);
  t.SetColors(name, f.Fore, f.Back);
  t.SetFont(name, kRowFont, font);
  t.SetFontBold(name, true);
  t.SetAlign(name, TextAlign::Left);
  FitToText(name);
  const TwipsRect rect = t.Get(name).Rect;
  // The size is known only after the fit, so the left edge is worked back from `right`. In a box
  // 2000 high, a label of 300 with share 1 gets its top at 1700; share 0.99 puts it 3 lower.
  t.Move(name, right - rect.Width, f.Height - bottomShare * rect.Height);
  t.Raise(name);
  t.SetVisible(name, true);
}

void DrawToday(std::string_view name, std::string_view row2, std::string_view splits, const BoxFrame& f,
               std::string_view text, double raise) {
  ScreenTable& t = GameScreen();
  t.SetBorder(name, true);
  t.SetCaption(name, " " + std::string(text) + " ");
  t.SetFont(name, kRowFont, t.Get(row2).FontSize);
  t.SetFontBold(name, true);
  t.SetAlign(name, TextAlign::Centre);
  t.SetColors(name, f.Fore, f.Back);
  FitToText(name);
  t.CentreOn(name, row2);
  // Replaces the top with one taken from the splits and keeps the left from row 2. The splits must
  // therefore be drawn and fitted for this player first.
  CentreVerticallyOn(name, splits);
  const TwipsRect rect = t.Get(name).Rect;
  const TwipsRect split = t.Get(splits).Rect;
  double left = rect.Left;
  // If the splits start at 2400 and this label is 900 wide with U at 20, it moves to 1460 and
  // leaves a gap of two units.
  if (rect.Right() > split.Left) left = split.Left - 2 * f.U - rect.Width;
  t.Move(name, left, rect.Top - raise);
  // The framed text says something once it is more than its two blanks.
  t.SetVisible(name, !platform::Trimmed(text).empty());
}

// Shows the label without any test of its own; the caller decides whether a warning is due and
// hides the label beforehand when it isn't.
void DrawUsageWarning(std::string_view name, std::string_view nameLine, const BoxFrame& f) {
  ScreenTable& t = GameScreen();
  t.SetBorder(name, true);
  t.SetCaption(name, " USAGE! ");
  t.SetColors(name, kRed, kWarningBack);
  t.SetFont(name, "Arial", f.NameFont);
  t.SetFontBold(name, true);
  FitToText(name);
  const TwipsRect rect = t.Get(name).Rect;
  // Only the fitted width is kept; the height becomes the name line's, so the warning covers the
  // line's right end from top to bottom.
  t.SetRect(name, {f.Width - rect.Width, 0, rect.Width, f.NameHeight});
  CentreVerticallyOn(name, nameLine);
  t.Raise(name);
  t.SetVisible(name, true);
}

void DrawPitchCount(std::string_view name, std::string_view nameLine, const BoxFrame& f, int side, int slot,
                    std::string_view warning) {
  ScreenTable& t = GameScreen();
  t.SetBorder(name, true);
  const game::GameState& g = game::Game();
  // Both tables are indexed by side and slot; numbers outside them count as 0 pitches and are
  // never looked up.
  const bool validSlot = side >= 1 && side <= 2 && slot >= 1 && slot <= store::kRosterSlots;
  const int pitches = validSlot ? g.PitchesThrown(side, slot) : 0;
  const int estimate = validSlot ? store::FatigueTables().EstimatedPitchCount(side, slot) : 0;
  const bool estimates = store::League().LeagueRules.ShowEstimatedPitchCounts != 0;
  std::string text = " PC " + std::to_string(pitches) + " ";
  // The blank after the count is trimmed so that the bracket follows directly: 85 thrown of an
  // estimated 95 reads " PC 85(95) ".
  if (estimates) text = std::string(platform::RightTrimmed(text)) + "(" + std::to_string(estimate) + ") ";
  t.SetCaption(name, text);
  t.SetFontSize(name, f.NameFont - 2);
  // Reaching the estimate is enough: with estimates shown, 95 of 95 turns white on red while 94
  // stays black on cream.
  const bool reached = estimates && pitches >= estimate;
  t.SetColors(name, reached ? kWhite : kBlack, reached ? kRed : kWarningBack);
  FitToText(name);
  const TwipsRect line = t.Get(nameLine).Rect;
  const TwipsRect rect = t.Get(name).Rect;
  double right = line.Right() - 0.1 * line.Height;
  // The warning's visibility has to be settled before this call. On a line ending at 5000 and 400
  // high the count ends at 4960, or at 4152 beside a warning 800 wide.
  if (!warning.empty() && t.Get(warning).Visible) right -= 1.01 * t.Get(warning).Rect.Width;
  t.Move(name, right - rect.Width, rect.Top);
  CentreVerticallyOn(name, nameLine);
  t.Raise(name);
  t.SetVisible(name, true);
}

std::string SplitsText(const store::Array1<std::string, 1, 3>& average, const store::Array1<std::string, 1, 3>& onBase,
                       const store::Array1<std::string, 1, 3>& slugging) {
  const auto hand = [&](int i) { return std::string(platform::Trimmed(average[i])) + "/" + std::string(platform::Trimmed(onBase[i])) + "/" + std::string(platform::Trimmed(slugging[i])); };
  // The carriage return is the line break FitToText looks for, so the label is sized for two
  // lines.
  return "vL " + hand(1) + "\rvR " + hand(2) + " ";
}

std::string BoxNameLine(int uniform, std::string_view hand, std::string_view first, std::string_view last,
                        std::string_view position) {
  std::string text;
  if (uniform != 0 && uniform != 101) text = std::to_string(uniform) + "  ";
  return text + "(" + std::string(hand) + ") " + std::string(first) + " " + std::string(last) + "  " +
         std::string(position);
}

std::string_view PositionAbbreviation(int position) {
  // The empty entry at 0 lets a position serve as the index directly. The views point at literals,
  // so the returned text stays valid; a position outside 1 to 12 gives an empty one.
  static constexpr std::array<std::string_view, 13> kAbbreviations = {"",   "P",  "C",  "1B", "2B", "3B", "SS",
                                                                      "LF", "CF", "RF", "DH", "PH", "PR"};
  return position >= 1 && position <= 12 ? kAbbreviations[position] : std::string_view();
}

}  // namespace zephra::gamescreen
