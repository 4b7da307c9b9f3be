#pragma once

class QWidget;

// The season's windows as the main window opens them: each opens modally
// and returns when it closes.
namespace zephra::season {

void OpenBBAUTOPLAY();
void OpenBBRULESFORM();
void OpenBBPLAYOFFS();
void OpenBbLeagueGamesSummary();
void OpenBBplayerGAMELOGS();
// The player card's game log filter; the values stay in the store.
void OpenBBGAMELOGfilter();
// The schedule editor, modally over `parent`.
void ShowScheduleEditor(QWidget* parent);

}  // namespace zephra::season
