#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// The game window's controls as the drawing routines leave them: for each
// control, by name ("Name(i)" for an element of a control array), its
// rectangle in twips, caption, colours, font, visibility and the like. The
// routines write the table; the window applies it. Each write that changes
// a value marks what changed, so the window touches only changed controls.
namespace zephra::gamescreen {

struct TwipsRect {
  double Left = 0;
  double Top = 0;
  double Width = 0;
  double Height = 0;
  double Right() const { return Left + Width; }
  double Bottom() const { return Top + Height; }
  bool operator==(const TwipsRect&) const = default;
};

// What of an entry changed since the window last applied it.
enum Change : std::uint32_t {
  kRectChanged = 1u << 0,
  kCaptionChanged = 1u << 1,
  kColorsChanged = 1u << 2,
  kFontChanged = 1u << 3,
  kVisibleChanged = 1u << 4,
  kEnabledChanged = 1u << 5,
  kCheckedChanged = 1u << 6,
  kTipChanged = 1u << 7,
  kPictureChanged = 1u << 8,
  kRaised = 1u << 9,   // brought to the front
  kLowered = 1u << 10,  // sent behind the others
  kAlignmentChanged = 1u << 11,
};

enum class TextAlign { Left, Centre, Right };

// The line a frame is drawn with round its control.
enum class FrameOutline : std::uint8_t { Rectangle, RoundedRectangle, Oval };

// A colour as the window records store it (0x00BBGGRR); -1 leaves the
// control's own.
inline constexpr std::int32_t kNoColor = -1;
inline constexpr std::int32_t kBlack = 0;
inline constexpr std::int32_t kWhite = 0xFFFFFF;
inline constexpr std::int32_t kRed = 0x0000FF;
inline constexpr std::int32_t kYellow = 0x00FFFF;

struct ControlEntry {
  TwipsRect Rect;
  std::string Caption;
  std::int32_t Fore = kNoColor;
  std::int32_t Back = kNoColor;
  // A single line drawn round the control, in `BorderColor` (kNoColor: its
  // text colour).
  bool Border = false;
  std::int32_t BorderColor = kNoColor;
  FrameOutline Shape = FrameOutline::Rectangle;
  std::string FontName;
  double FontSize = 0;  // points; 0 keeps the control's own
  bool Bold = false;
  bool Visible = true;
  bool Enabled = true;
  bool Checked = false;
  std::string ToolTip;
  std::string Picture;  // the file a picture control shows; empty shows none
  TextAlign Align = TextAlign::Left;
  std::uint32_t Changed = 0;
  // What the program has set of it, whether or not that changed a value: a
  // menu entry, which the window makes with its own caption, takes only these.
  std::uint32_t Set = 0;
};

class ScreenTable {
 public:
  // The entry, created (visible, nothing else set) on first use.
  const ControlEntry& Get(std::string_view name);
  bool Has(std::string_view name) const;

  void SetRect(std::string_view name, const TwipsRect& rect);
  void Move(std::string_view name, double left, double top);
  void Resize(std::string_view name, double width, double height);
  void SetCaption(std::string_view name, std::string_view caption);
  void SetColors(std::string_view name, std::int32_t fore, std::int32_t back);
  void SetFore(std::string_view name, std::int32_t fore);
  // The border is drawn with the colours, so it marks them changed.
  void SetBorder(std::string_view name, bool single);
  void SetBorderColor(std::string_view name, std::int32_t color);
  // Drawn with the colours too.
  void SetOutline(std::string_view name, FrameOutline shape);
  void SetFont(std::string_view name, std::string_view font, double size);
  void SetFontSize(std::string_view name, double size);
  void SetFontName(std::string_view name, std::string_view font);
  void SetFontBold(std::string_view name, bool bold);
  void SetVisible(std::string_view name, bool visible);
  void SetEnabled(std::string_view name, bool enabled);
  void SetChecked(std::string_view name, bool checked);
  void SetToolTip(std::string_view name, std::string_view tip);
  void SetPicture(std::string_view name, std::string_view file);
  void SetAlign(std::string_view name, TextAlign align);
  void Raise(std::string_view name);
  void Lower(std::string_view name);
  // Puts the horizontal centre of `name` on that of `on`.
  void CentreOn(std::string_view name, std::string_view on);

  // Every entry with a change, in name order, then every control brought to
  // the front or sent behind, in the order of those requests, each with its
  // latest one; the marks are cleared.
  void TakeChanges(const std::function<void(const std::string&, const ControlEntry&)>& apply);
  // How many entries carry a change.
  int ChangedCount() const;
  // Marks every entry changed, so the next apply sets each control.
  void MarkAllChanged();
  // Clears every entry and mark.
  void Clear();

 private:
  ControlEntry& Entry(std::string_view name);
  void Restack(std::string_view name, std::uint32_t change);
  std::map<std::string, ControlEntry, std::less<>> entries_;
  // The controls to raise or lower, in the order asked: a frame raised
  // before its label stays under it, whatever their names.
  std::vector<std::string> stacking_;
};

// The one game window's table.
ScreenTable& GameScreen();

// Names of control array elements: "Command2(3)".
std::string Item(std::string_view name, int index);

}  // namespace zephra::gamescreen
