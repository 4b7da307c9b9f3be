#pragma once

#include <string>

#include "postgame/box_file/box_score_state.h"

// The steps of the box-score writer, in the order it runs them.
namespace zephra::postgame::box_save {

void GameSummaryGroup(BoxScoreState& box);
void CaptureTextBoxScore(BoxScoreState& box);
void TeamCells(BoxScoreState& box);
void DecisionNumbersAndRecords(BoxScoreState& box);
void GameNotesAndRunningNotes(BoxScoreState& box);
void GameStateFields(BoxScoreState& box);
void NoteLists(BoxScoreState& box);
void SideTables(BoxScoreState& box);
void PlayerEntries(BoxScoreState& box);
void HeaderAndScheduleGame(BoxScoreState& box);
void DecisionTexts(BoxScoreState& box);
void PitchLog(BoxScoreState& box);
void TextTail(BoxScoreState& box);
void SlotStatusTables(BoxScoreState& box);

// A decision pitcher's text: his box name, a blank and his season wins "-"
// losses; empty for a side or slot outside the game.
std::string PitcherRecordText(int side, int slot);

}  // namespace zephra::postgame::box_save
