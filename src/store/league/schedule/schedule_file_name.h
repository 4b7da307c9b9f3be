#pragma once

#include <string>
#include <string_view>

namespace zephra::store {

// The schedule file a rules name asks for: a plain file name ending ".SKD"
// (any case) inside the league folder. Anything else, a path among them,
// gives "SKED.SKD"; rejected is set when a name was given but refused.
struct ScheduleFileChoice {
  std::string Name;
  bool Rejected = false;
};
ScheduleFileChoice ChooseScheduleFile(std::string_view requested);

// Sets the open league's `ScheduleFileName` from its rules, and tells the
// user once per refused name that the default is used instead.
void SetScheduleFileName();

}  // namespace zephra::store
