#pragma once

class QVBoxLayout;
class QWidget;

// The card's "Fielding" tab: range ratings with the hidden range grid
// behind "?", the fielding lines by position, steals and runs saved.
namespace zephra::teams {

void BuildFieldingPage(QWidget* page, QVBoxLayout* column);

// The hidden range grid starts hidden on every display.
void ShowFieldingControls(QWidget* window);

}  // namespace zephra::teams
