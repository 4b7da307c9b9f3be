#pragma once

class QWidget;

// The card's clickable header labels and its developer controls: the
// hidden "A&L" button with the "Projection Adjustment" frame it opens.
namespace zephra::teams {

// The labels `PARKlabel`, `InjuryOutLabel`, `OriginalTeamLabel` and
// `BatsLabel` of `card` open their windows; `activate` rebuilds the card
// once an edit window closes.
void ConnectHeaderClicks(QWidget* card, void (*activate)(QWidget* card));

// The hidden button and the frame, hidden, inside `parent`.
QWidget* BuildProjectionControls(QWidget* parent, void (*refresh)(QWidget* card));

}  // namespace zephra::teams
