#pragma once

class QVBoxLayout;
class QWidget;

// The card's "History" tab: the encyclopedia, kind and seasons lists, the
// batting, pitching and fielding grids and "View/Print History".
namespace zephra::teams {

void BuildHistoryPage(QWidget* page, QVBoxLayout* column);

// The lists' choices, the sub-tabs and the label as the core left them.
void ShowHistoryControls(QWidget* window);

}  // namespace zephra::teams
