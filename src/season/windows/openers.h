#pragma once

class QWidget;

// The season's windows as the main window opens them: each opens modally
// and returns when it closes.
namespace zephra::season {

void OpenBBAUTOPLAY();
void OpenBBRULESFORM();
void OpenBBPLAYOFFS();
// The schedule editor, modally over `parent`.
void ShowScheduleEditor(QWidget* parent);

}  // namespace zephra::season
