/*
 * Turns two folder macros into paths, each built on the first call and returned by reference
 * afterwards.
 */
#include "support/source_folders.h"

namespace zephra::test {

const std::filesystem::path& SourceFolder() {
  static const std::filesystem::path folder = ZEPHRA_SOURCE_DIR;
  return folder;
}

const std::filesystem::path& ShippedDataFolder() {
  static const std::filesystem::path folder = ZEPHRA_SHIPPED_DATA_DIR;
  return folder;
}

}  // namespace zephra::test
