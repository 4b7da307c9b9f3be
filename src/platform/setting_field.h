#pragma once

#include <string_view>

// Settings as window controls see them. A setting is reached through two
// plain functions, so tables binding controls to settings can be constants
// of the core while the window layer fills and stores the controls.
namespace zephra::platform {

// A whole-number setting: a list index, a check box (0 or 1), a slider
// value or a colour.
struct SettingField {
  int (*Read)() = nullptr;
  void (*Write)(int) = nullptr;
};

// One item of a multi-select list and the setting that records whether it
// is selected.
struct ListItemField {
  std::string_view Text;
  SettingField Field;
};

}  // namespace zephra::platform
