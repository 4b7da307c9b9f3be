#pragma once

// The program's version: major.minor.revision (2026.06.0024).
namespace zephra::store {

inline constexpr int kProgramMajorVersion = 2026;
inline constexpr int kProgramMinorVersion = 6;
inline constexpr int kProgramRevision = 24;

}  // namespace zephra::store
