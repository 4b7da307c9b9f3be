#pragma once

#include <span>
#include <string_view>

#include "platform/setting_field.h"

// Which setting each control of the game preferences holds, and when the
// window stores it.
namespace zephra::gamescreen {

// When a control is stored:
// - BeforeLimit, ChalkboardIcons, AfterLimit, Remaining: by `SaveSettings`,
//   in that order; storing stops after the chalkboard icons when too many
//   are chosen, and after the fielder, photo and display lists when the
//   visitors' scoreboard name has no choice;
// - OwnThenSave: by its own change, then `SaveSettings` (which stores it too);
// - AtOnce: by its own change only;
// - ByOk: by the OK button only;
// - ByOkOutsideInternet: by the OK button, outside internet games.
enum class StorePhase {
  BeforeLimit,
  ChalkboardIcons,
  AfterLimit,
  Remaining,
  OwnThenSave,
  AtOnce,
  ByOk,
  ByOkOutsideInternet,
};

// A list (its index), a check box (0 or 1) or a slider, by control name.
struct ControlBinding {
  std::string_view Control;
  platform::SettingField Field;
  StorePhase Phase;
};

// A multi-select list whose items each hold one setting.
struct ItemListBinding {
  std::string_view Control;
  std::span<const platform::ListItemField> Items;
  int SelectedValue;  // stored for a selected item
  StorePhase Phase;
};

// An option group: the control array "Control(0)".."Control(Count - 1)".
struct OptionGroupBinding {
  std::string_view Control;
  int Count;
  platform::SettingField Field;
  StorePhase Phase;
};

// What a colour button's choice changes besides its setting.
enum class ColorKind { Report, OpeningMenu, Scoreboard, PlayByPlay };

struct ColorBinding {
  std::string_view Control;
  platform::SettingField Field;
  ColorKind Kind;
};

std::span<const ControlBinding> ControlBindings();
std::span<const ItemListBinding> ItemListBindings();
std::span<const OptionGroupBinding> OptionGroupBindings();
std::span<const ColorBinding> ColorBindings();

// The items of one multi-select list; empty for a name that is none.
std::span<const platform::ListItemField> ListItems(std::string_view control);

}  // namespace zephra::gamescreen
