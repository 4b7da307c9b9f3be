#include "support/files/private_data_home.h"

#include <cstdlib>
#include <memory>

#include "support/files/temp_folder.h"

namespace zephra::test {

void UseAPrivateDataHome() {
  // Lives to the program's end, so the folder goes with the process.
  static const auto home = std::make_unique<TempFolder>();
  setenv("XDG_DATA_HOME", home->Path().c_str(), 1);
  unsetenv("ZEPHRA_ROOT");
}

}  // namespace zephra::test
