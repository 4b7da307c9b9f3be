#pragma once

#include <cstdint>

#include "store/records/league/setup_record.h"

namespace zephra::store {

// The team printout's nine include flags (kinds 0..8) are the setup bytes
// 17204..17212: the last entry of `TeamReportsPitchingSort`, the two option
// bytes and the first six of `TeamReportsOptions`.
inline std::uint8_t& TeamReportIncludeFlag(SetupRecord& r, int kind) {
  if (kind == 0) return r.TeamReportsPitchingSort[11];
  if (kind == 1) return r.TeamReportsOption2;
  if (kind == 2) return r.TeamReportsOption3;
  return r.TeamReportsOptions[kind - 3];
}

}  // namespace zephra::store
