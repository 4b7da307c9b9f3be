#pragma once

class QVBoxLayout;
class QWidget;

// The card's "Manager" and "Usage" pages: the per-player manager settings
// and the pace grids.
namespace zephra::teams {

void BuildManagerPage(QWidget* page, QVBoxLayout* column);
void BuildUsagePage(QWidget* page, QVBoxLayout* column);

// Copies the "Manager" tab's state onto its controls.
void ShowManagerPage(QWidget* window);

}  // namespace zephra::teams
