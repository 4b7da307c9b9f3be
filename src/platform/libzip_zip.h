#pragma once

#include "platform/zip.h"

namespace zephra::platform {

// Zip archives through libzip.
class LibzipZip : public Zip {
 public:
  UnzipReport ExtractFlat(const std::filesystem::path& archive,
                          const std::filesystem::path& folder) override;
};

}  // namespace zephra::platform
