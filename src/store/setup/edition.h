#pragma once

namespace zephra::store {

// The edition of the program. Per-edition files (the sound settings) and
// once-per-edition steps (unpacking the media packages, edition notes of
// windows) key on it.
inline constexpr int EditionYear = 2026;

}  // namespace zephra::store
