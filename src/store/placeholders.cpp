#include "store/setup_markers.h"

namespace zephra::store {

// The setup record keeps this byte and saves it with the setup file.
std::uint8_t& EraDoublePlayMarker() { static std::uint8_t marker = 0; return marker; }
// The setup record keeps this byte and saves it with the setup file.
std::uint8_t& EraExtensionMarker() { static std::uint8_t marker = 0; return marker; }
// The setup record's default park picture name.
std::string DefaultParkPhoto() { return std::string(); }

}  // namespace zephra::store
