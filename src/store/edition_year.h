#pragma once

namespace zephra::store {

// The season this edition of the program was made for.
inline constexpr int EditionYear = 2026;

}  // namespace zephra::store
