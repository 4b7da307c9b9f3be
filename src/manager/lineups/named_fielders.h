#pragma once

#include <span>
#include <string_view>

namespace zephra::manager {

// Players the lineup builder favours in left field on the road and in
// right field at home. Keyed by first and last name, trimmed.
struct NamedFielderRow {
  std::string_view FirstName;
  std::string_view LastName;
};

std::span<const NamedFielderRow> NamedFielderRows();

}  // namespace zephra::manager
