#pragma once

// What the play box shows a person who must call.
namespace zephra::engine {

// Fills the play box with the calls allowed in the situation, hands the
// narrator the texts of the last play and plays the sounds of the moment.
void FillPlayBox();

// The results the manual entry may choose in the situation.
void FillManualResultList();

}  // namespace zephra::engine
