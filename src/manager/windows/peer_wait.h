#pragma once

// How long a machine of an internet game waits for its peer's message
// before it asks its user whether to keep waiting; one who stops goes on
// without it (a question then counts as answered No).
namespace zephra::manager {

inline constexpr double kPeerWaitSeconds = 120;

}  // namespace zephra::manager
