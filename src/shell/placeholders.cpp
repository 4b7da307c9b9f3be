#include "shell/main_window.h"
#include "shell/placeholders.h"

namespace zephra::shell {

void LoadCareerTot() {}  // the career totals of the snapshot panel

}  // namespace zephra::shell
