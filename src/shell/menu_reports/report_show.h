#pragma once

#include <string>
#include <string_view>
#include <vector>

// How every main-menu report ends: its lines replace the report file and
// the report pipeline shows them under the report's kind.
namespace zephra::shell {

void ShowReportLines(const std::vector<std::string>& lines, std::string_view kind);

}  // namespace zephra::shell
