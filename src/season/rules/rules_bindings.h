#pragma once

#include <span>
#include <string_view>

#include "platform/setting_field.h"

// Which rule each control of the rules window holds, and when the window
// writes it: at the control's own change ("click") or on Save.
namespace zephra::season {

enum class RuleStore { Click, Save };

// A list (its index) or a check box (0 or 1), by control name.
struct RuleBinding {
  std::string_view Control;
  platform::SettingField Field;
  RuleStore When;
};

std::span<const RuleBinding> RuleBindings();

// The milestone lists: one item per milestone name, each its flag byte.
std::span<const platform::ListItemField> BatterMilestoneItems();
std::span<const platform::ListItemField> PitcherMilestoneItems();

}  // namespace zephra::season
