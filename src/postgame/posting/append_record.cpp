/*
 * Turns a file's length into the one-based number of the next record to append.
 */
#include "postgame/posting/append_record.h"

#include "store/basics/numbers.h"

namespace zephra::postgame {

// With length 1744, record length 1000 and fraction 0.99, 2.734 is cut to 2 and the result is 3.
int NextAppendRecord(std::uint64_t fileLength, int recordLength, double fraction) {
  return static_cast<int>(store::Int(static_cast<double>(fileLength) / recordLength + fraction)) + 1;
}

}  // namespace zephra::postgame
