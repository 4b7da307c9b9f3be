/*
 * Keeps the wanted state of every window control by name. Setters create the entry if needed,
 * store the value and mark it in two masks: Set for anything ever written, Changed only for a real
 * difference. TakeChanges then hands the marked entries to the window and clears Changed, while
 * Set stays. Stacking requests travel separately in an ordered list, because their order matters
 * and repeating one is not a no-op.
 */
#include "gamescreen/screen_table.h"

namespace zephra::gamescreen {

namespace {

// Set is marked even when the value is equal, so a menu entry still learns that the program chose
// it; Changed is marked only on a difference, which spares the window needless work.
template <class T>
void Assign(ControlEntry& entry, T& field, const T& value, std::uint32_t change) {
  entry.Set |= change;
  if (field == value) return;
  field = value;
  entry.Changed |= change;
}

}  // namespace

// Looking up by string_view builds no string for a known name. Map nodes do not move, so a
// returned reference survives later insertions, until Clear.
ControlEntry& ScreenTable::Entry(std::string_view name) {
  const auto it = entries_.find(name);
  if (it != entries_.end()) return it->second;
  return entries_.emplace(std::string(name), ControlEntry{}).first->second;
}

const ControlEntry& ScreenTable::Get(std::string_view name) { return Entry(name); }

bool ScreenTable::Has(std::string_view name) const { return entries_.find(name) != entries_.end(); }

void ScreenTable::SetRect(std::string_view name, const TwipsRect& rect) {
  ControlEntry& e = Entry(name);
  Assign(e, e.Rect, rect, kRectChanged);
}

// Works on a copy and goes through SetRect, so the old and new rectangles can still be compared
// there.
void ScreenTable::Move(std::string_view name, double left, double top) {
  TwipsRect rect = Get(name).Rect;
  rect.Left = left;
  rect.Top = top;
  SetRect(name, rect);
}

void ScreenTable::Resize(std::string_view name, double width, double height) {
  TwipsRect rect = Get(name).Rect;
  rect.Width = width;
  rect.Height = height;
  SetRect(name, rect);
}

// Follows the rule of Assign by hand: the view is compared first, and a string is built only when
// the caption differs.
void ScreenTable::SetCaption(std::string_view name, std::string_view caption) {
  ControlEntry& e = Entry(name);
  e.Set |= kCaptionChanged;
  if (e.Caption == caption) return;
  e.Caption = std::string(caption);
  e.Changed |= kCaptionChanged;
}

// Both colours share one mark, so a change to either makes the window apply the pair.
void ScreenTable::SetColors(std::string_view name, std::int32_t fore, std::int32_t back) {
  ControlEntry& e = Entry(name);
  Assign(e, e.Fore, fore, kColorsChanged);
  Assign(e, e.Back, back, kColorsChanged);
}

void ScreenTable::SetFore(std::string_view name, std::int32_t fore) {
  ControlEntry& e = Entry(name);
  Assign(e, e.Fore, fore, kColorsChanged);
}

void ScreenTable::SetBorder(std::string_view name, bool single) {
  ControlEntry& e = Entry(name);
  Assign(e, e.Border, single, kColorsChanged);
}

void ScreenTable::SetBorderColor(std::string_view name, std::int32_t color) {
  ControlEntry& e = Entry(name);
  Assign(e, e.BorderColor, color, kColorsChanged);
}

void ScreenTable::SetOutline(std::string_view name, FrameOutline shape) {
  ControlEntry& e = Entry(name);
  Assign(e, e.Shape, shape, kColorsChanged);
}

void ScreenTable::SetFont(std::string_view name, std::string_view font, double size) {
  SetFontName(name, font);
  SetFontSize(name, size);
}

void ScreenTable::SetFontSize(std::string_view name, double size) {
  ControlEntry& e = Entry(name);
  Assign(e, e.FontSize, size, kFontChanged);
}

void ScreenTable::SetFontName(std::string_view name, std::string_view font) {
  ControlEntry& e = Entry(name);
  e.Set |= kFontChanged;
  if (e.FontName == font) return;
  e.FontName = std::string(font);
  e.Changed |= kFontChanged;
}

void ScreenTable::SetFontBold(std::string_view name, bool bold) {
  ControlEntry& e = Entry(name);
  Assign(e, e.Bold, bold, kFontChanged);
}

void ScreenTable::SetVisible(std::string_view name, bool visible) {
  ControlEntry& e = Entry(name);
  Assign(e, e.Visible, visible, kVisibleChanged);
}

void ScreenTable::SetEnabled(std::string_view name, bool enabled) {
  ControlEntry& e = Entry(name);
  Assign(e, e.Enabled, enabled, kEnabledChanged);
}

void ScreenTable::SetChecked(std::string_view name, bool checked) {
  ControlEntry& e = Entry(name);
  Assign(e, e.Checked, checked, kCheckedChanged);
}

void ScreenTable::SetToolTip(std::string_view name, std::string_view tip) {
  ControlEntry& e = Entry(name);
  e.Set |= kTipChanged;
  if (e.ToolTip == tip) return;
  e.ToolTip = std::string(tip);
  e.Changed |= kTipChanged;
}

void ScreenTable::SetPicture(std::string_view name, std::string_view file) {
  ControlEntry& e = Entry(name);
  e.Set |= kPictureChanged;
  if (e.Picture == file) return;
  e.Picture = std::string(file);
  e.Changed |= kPictureChanged;
}

void ScreenTable::SetAlign(std::string_view name, TextAlign align) {
  ControlEntry& e = Entry(name);
  Assign(e, e.Align, align, kAlignmentChanged);
}

// Front-to-back order is not a value: a control stays where it was put until
// moved again, so only a request to move it counts as a change.
void ScreenTable::Restack(std::string_view name, std::uint32_t change) {
  // Only the latest request counts: a control raised and then lowered carries kLowered alone.
  ControlEntry& e = Entry(name);
  e.Changed = (e.Changed & ~(kRaised | kLowered)) | change;
  // Dropping the earlier request keeps each name in the list once, at the place of its last
  // request.
  std::erase(stacking_, name);
  stacking_.emplace_back(name);
}

void ScreenTable::Raise(std::string_view name) { Restack(name, kRaised); }

void ScreenTable::Lower(std::string_view name) { Restack(name, kLowered); }

// The top stays as it is. With an anchor at 100, 300 wide, and a control 100 wide, the new left is
// 100 + (300 - 100) / 2 = 200.
void ScreenTable::CentreOn(std::string_view name, std::string_view on) {
  const TwipsRect& anchor = Get(on).Rect;
  const double width = Get(name).Rect.Width;
  Move(name, anchor.Left + (anchor.Width - width) / 2, Get(name).Rect.Top);
}

// The callback must not raise or lower controls: the second loop walks the list such a call would
// alter.
void ScreenTable::TakeChanges(const std::function<void(const std::string&, const ControlEntry&)>& apply) {
  constexpr std::uint32_t kStacking = kRaised | kLowered;
  for (auto& [name, entry] : entries_) {
    // Stacking marks are set aside so that this pass reports values only, then put back for the
    // second pass. A control with both kinds of change is therefore applied twice.
    const std::uint32_t stacking = entry.Changed & kStacking;
    entry.Changed &= ~kStacking;
    if (entry.Changed != 0) apply(name, entry);
    entry.Changed = stacking;
  }
  for (const std::string& name : stacking_) {
    ControlEntry& entry = Entry(name);
    apply(name, entry);
    entry.Changed = 0;
  }
  stacking_.clear();
}

// An entry with only a stacking request counts too.
int ScreenTable::ChangedCount() const {
  int count = 0;
  for (const auto& [name, entry] : entries_) count += entry.Changed != 0 ? 1 : 0;
  return count;
}

// Stacking marks are left out: TakeChanges clears them only for names in the stacking list, so a
// mark without a request would stay.
void ScreenTable::MarkAllChanged() {
  constexpr std::uint32_t kAll = kRectChanged | kCaptionChanged | kColorsChanged | kFontChanged | kVisibleChanged |
                                 kEnabledChanged | kCheckedChanged | kTipChanged | kPictureChanged | kAlignmentChanged;
  for (auto& [name, entry] : entries_) entry.Changed |= kAll;
}

// References obtained from Get dangle after this.
void ScreenTable::Clear() {
  entries_.clear();
  stacking_.clear();
}

ScreenTable& GameScreen() {
  static ScreenTable table;
  return table;
}

std::string Item(std::string_view name, int index) {
  return std::string(name) + "(" + std::to_string(index) + ")";
}

}  // namespace zephra::gamescreen
