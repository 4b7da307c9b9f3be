/*
 * Reaches into the live setup record: markers come back as writable references, the picture name
 * as a copy.
 */
#include "store/setup/setup_markers.h"

#include "store/setup/setup_state.h"

namespace zephra::store {

std::uint8_t& EraDoublePlayMarker() { return Setup().EraDoublePlayMarker; }

std::uint8_t& EraExtensionMarker() { return Setup().EraExtensionMarker; }

std::string DefaultParkPhoto() { return Setup().DefaultParkPhoto.Str(); }

}  // namespace zephra::store
