#pragma once

#include <filesystem>

namespace zephra::test {

// The checkout's top folder and the shipped-data folder the build made. They
// live in one compiled file so no other object carries a build's absolute
// path, and checkouts in other folders share cached objects.
const std::filesystem::path& SourceFolder();
const std::filesystem::path& ShippedDataFolder();

}  // namespace zephra::test
