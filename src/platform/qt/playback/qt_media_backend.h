#pragma once

#include <optional>
#include <string>

// Whether Qt Multimedia can make a media player on this machine. Its
// GStreamer backend builds each player's pipeline of GStreamer elements
// without looking whether they exist, and crashes when one is missing; a
// machine with no sound output has nothing to play to.
namespace zephra::platform {

// Why no player can be made here, or nothing when one can. `needsOutput`
// false lets a machine without a sound output make players (their sound
// goes nowhere). The elements are looked for once per run, the outputs at
// each call.
std::optional<std::string> MediaPlayerProblem(bool needsOutput);

// The GStreamer elements Qt's backend builds a player of, missing here;
// empty when all are found or the backend is another one.
std::string MissingGStreamerElements();

}  // namespace zephra::platform
