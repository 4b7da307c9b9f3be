/*
 * Forwards two menu openers to the manager area, so the menu code needs no manager window headers.
 */
#include "manager/windows/default_managers_window.h"
#include "manager/windows/manager_form_window.h"
#include "shell/windows/menus/menu_openers.h"

namespace zephra::shell {

void OpenBBMANAGERform() { manager::ShowBBMANAGERform(); }
void OpenBBDEFAULTMANAGERS() { manager::ShowBBDEFAULTMANAGERS(); }

}  // namespace zephra::shell
