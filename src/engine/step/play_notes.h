#pragma once

// The notes, logs and saves the game step writes around a play: the
// scoresheet and pitcher notes, the film page, the lines after the play, the
// replay review offer, the pitch-log description, the ticker, the window's
// captions, the autosave.
namespace zephra::engine {

void WriteBatterAndPitcherNotes();
void WriteNotesAfterPlay();
void WriteFurtherNotes();
void PrepareReplayReview();
// The sacrifice, the pitchers charged with the runners, the pitch-log
// description of the play and its highlight.
void CompletePlayRecord();
void KeepScoresheetCellForPeer();
void UpdateLeagueTicker();
void CaptionAlignmentButtons();
void AutoSaveAfterPlay();
void ShowPitcherBattingLabel();

}  // namespace zephra::engine
