#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/talk.h"

// The list of the Negro league master file's switch hitters, as data the
// player corrections read: "Last First" one a line.
namespace zephra::tools::data {

// Whether a name can stand in a line of a list or a note: no quote, comma
// or line break.
bool ListableName(std::string_view name);

// The keys of the master rows whose bats letter is "B"; names that cannot
// stand in the list are left out into leftOut.
std::vector<std::string> SwitchHitterKeys(std::vector<std::string>& leftOut);

// `CreateSwitchHitterListCommand`: writes the program folder's switch-hitter
// list whole, tells the names left out, then "Done!".
void CreateSwitchHitterList(platform::Talk& talk);

}  // namespace zephra::tools::data
