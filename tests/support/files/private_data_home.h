#pragma once

namespace zephra::test {

// The tests never read or write the data of the person running them: the
// default data drive becomes a folder of the test process's own (through
// XDG_DATA_HOME, with ZEPHRA_ROOT unset), removed when the process ends.
// Called once in each test program's main, before any test runs.
void UseAPrivateDataHome();

}  // namespace zephra::test
