#pragma once

class QVBoxLayout;
class QWidget;

// The grids of the card's "Batting", "Pitching" and "vs Team" tabs, placed
// on their pages by control name.
namespace zephra::teams {

void BuildBattingPage(QWidget* page, QVBoxLayout* column);
void BuildPitchingPage(QWidget* page, QVBoxLayout* column);
// The "Batting" and "Pitching" pages of `vsTeamTab`, each a heading strip
// above its table; a click on a strip sorts the table under it.
void BuildVsTeamPage(QWidget* page, QVBoxLayout* column);

// A page of a heading strip above its table; a click on the strip runs
// `click` with the column and shows the table again.
QWidget* HeadingStripPage(QWidget* parent, const char* stripName, const char* gridName, void (*click)(int column));

// Every grid the card's core filled onto the table of its name, and the
// open page of `vsTeamTab`.
void ShowStatGrids(QWidget* window);

}  // namespace zephra::teams
