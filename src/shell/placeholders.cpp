#include "shell/opening_screen_flags.h"

namespace zephra::shell {

bool NewsRefreshed() { return false; }  // set by the opening screen's news and by autoplay

}  // namespace zephra::shell
