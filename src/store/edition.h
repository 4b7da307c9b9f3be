#pragma once

namespace zephra::store {

// The edition of the program: once-per-edition steps compare a stored year with it.
inline constexpr int EditionYear = 2026;

}  // namespace zephra::store
