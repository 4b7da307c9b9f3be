#pragma once

class QPushButton;

namespace zephra::teams {

class BBROSTER;

// "View Opponent" (`button`), and the opponent's lineup frame that the
// "Opp" label opens on hovering; a click on the label shows the opposing
// pitcher's card.
void ConnectOpponentView(BBROSTER& window, QPushButton* button);

// The peer's lineup is ready while the window is open: its
// "   Opponent Is Ready!   " label shows at once, in front.
void ShowOpponentReady(BBROSTER& window);

}  // namespace zephra::teams
