#pragma once

#include <cstdint>
#include <string>

// Values of the program setup record that the era and park loaders read
// and set; they are saved with the setup record.
namespace zephra::store {

// 99 once the early seasons' double plays were estimated.
std::uint8_t& EraDoublePlayMarker();
// 191 once the seasons after the edition year were filled.
std::uint8_t& EraExtensionMarker();
// The stock park picture given to parks that have none.
std::string DefaultParkPhoto();

}  // namespace zephra::store
