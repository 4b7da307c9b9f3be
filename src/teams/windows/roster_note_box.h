#pragma once

namespace zephra::teams {

class BBROSTER;

// The note box `PlayerNoteFrame`: a click on the note cell of the "Notes"
// tab opens it; every keystroke stores the note and shows it in the row.
void ConnectNoteBox(BBROSTER& window);

}  // namespace zephra::teams
