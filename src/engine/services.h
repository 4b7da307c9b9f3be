#pragma once

// Steps of the game loop that the outcome decision calls around a pitch.
namespace zephra::engine {

// Autosaves the situation before the pitch, for undoing the last play.
void SavePreviousPlay();

// Lets the weather of the game change at the start of a half inning.
void UpdateGameWeather();

// Fills the pitch-log entry at `PitchLogCount` with the situation before the
// pitch; the caller raises the count first.
void RecordPitchLog();

// Closes the current pitch-log entry and opens the next one.
void AdvancePitchLog();

// Makes up the balls and strikes that led to a result decided in one draw,
// and adds those pitches to the pitcher's count.
void SimulateCountForResult();

}  // namespace zephra::engine
