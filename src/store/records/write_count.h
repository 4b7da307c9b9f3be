#pragma once

// Every write of a record file is counted, so a table computed from the
// league's files can tell whether anything was written since.
namespace zephra::store {

unsigned long RecordWritesSoFar();
void NoteRecordWrite();

}  // namespace zephra::store
