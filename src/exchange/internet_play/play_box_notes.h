#pragma once

// The remote's box-score notes of the plays the host shows: a home run's
// line, a hit batsman's line and the game-winning run batted in. No message
// carries the host's notes, so the remote writes each the way the host
// does, from what the messages of the play bring: the state before it, the
// batter's and the pitcher's records after it, the distance, the score.
namespace zephra::exchange {

// Before a "PLAYBYPLAY" is taken: the batter and the pitcher of the play,
// their counts so far, the runners on base, the inning, the score.
void NoteStateBeforePlay();
// At the "UPDATE" that follows the play's records: before it is taken the
// lines of a home run and a hit batsman the batter's record now counts;
// once it is taken, the batter who drove in the run that gave his side the
// lead.
void WritePlayNotesBeforeUpdate();
void WritePlayNotesAfterUpdate();

}  // namespace zephra::exchange
