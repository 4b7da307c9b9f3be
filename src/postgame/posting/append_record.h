#pragma once

#include <cstdint>

namespace zephra::postgame {

// The record an append to a league file takes: Int(length / recordLength +
// fraction) + 1, so a last record written shorter than the record length
// still counts as a whole one.
int NextAppendRecord(std::uint64_t fileLength, int recordLength, double fraction);

}  // namespace zephra::postgame
