#pragma once

class QAbstractScrollArea;

namespace zephra::teams {

class BBROSTER;

// The drag picture follows the pointer over `control` while a roster
// player is picked (hidden otherwise, unless `onlyShow`).
void TrackDragPicture(BBROSTER& window, QAbstractScrollArea* control, bool onlyShow = false);

// The lineup card's own drag (a press picks a spot's batter, the release
// trades two spots); the manager strip, pressed, drops the drag; at the
// window's first showing, the lineup lists of the other pages follow the
// drag too and the opponent lineup's double-click opens a batter's card.
void ConnectLineupDrags(BBROSTER& window);

}  // namespace zephra::teams
