#pragma once

namespace zephra::engine {

// A short delay told in lines: an animal, a fan with a kiss for somebody,
// or an intruder chased and tackled.
void DescribeFieldInterruption();

// After a play that leaves nothing to run, very rarely the field is
// interrupted; the play then makes a highlight.
void CheckFieldInterruption();

}  // namespace zephra::engine
