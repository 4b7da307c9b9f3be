#pragma once

#include <array>
#include <string_view>

// The statistic and record-book names that are not built from a rule.
namespace zephra::narration {

struct StatName {
  int code = 0;
  std::string_view name;   // the long name of lists and headings
  std::string_view title;  // the short column title
};

extern const std::array<StatName, 139> kStatColumnNames;

struct CategoryName {
  int category = 0;
  std::string_view name;
};

extern const std::array<CategoryName, 116> kRecordCategoryNames;

}  // namespace zephra::narration
