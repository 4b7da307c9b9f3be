/*
 * Keeps one count of report writes for the whole program, starting at 0.
 */
#include "store/report_file.h"

namespace zephra::store {

namespace {

unsigned& Count() {
  static unsigned count = 0;
  return count;
}

}  // namespace

void NoteReportWritten() { ++Count(); }

unsigned ReportWriteCount() { return Count(); }

}  // namespace zephra::store
