#pragma once

#include <QColor>
#include <cstdint>

class QWidget;

// The team colours of the league files (0x00BBGGRR) on the roster screen's
// controls.
namespace zephra::teams {

QColor ColorFromBgr(std::int32_t bgr);

// Text colour `fore` on background `back`.
void SetControlColors(QWidget* control, std::int32_t fore, std::int32_t back);

}  // namespace zephra::teams
