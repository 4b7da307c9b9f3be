#pragma once

class QWidget;

namespace zephra::season::rules_lists {

// Gives the rules window's controls their tooltips, by control name.
void SetRuleTips(QWidget* window);

}  // namespace zephra::season::rules_lists
