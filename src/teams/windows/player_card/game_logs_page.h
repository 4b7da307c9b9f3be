#pragma once

class QVBoxLayout;
class QWidget;

// The card's "Game Logs" tab: the batting and pitching logs under their
// heading strips, and the boxes that choose which games they list.
namespace zephra::teams {

void BuildGameLogsPage(QWidget* page, QVBoxLayout* column);

// The filter boxes and the opponent list as the setup and the card hold
// them; the logs themselves are shown with the card's other grids.
void ShowGameLogControls(QWidget* window);

}  // namespace zephra::teams
