#pragma once

class QComboBox;

namespace zephra::platform {

// A drop-down list as wide as `characters` characters, however long its
// items (rows of hyphens, long commands); its open list stays wide enough
// to read every item.
void FitListToWidth(QComboBox* list, int characters);

}  // namespace zephra::platform
