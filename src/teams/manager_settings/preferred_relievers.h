#pragma once

#include <array>
#include <string>
#include <string_view>

#include "store/records/teams/manager_record.h"

// The preferred relievers of a team: up to three roster slots for each
// score class and inning class, kept in its manager record.
namespace zephra::teams {

inline constexpr std::array<std::string_view, 7> kScoreClassNames = {
    "Behind 4+", "Behind 2-3", "Behind 1", "Tied", "Lead 1", "Lead 2-3", "Lead 4+"};
inline constexpr std::array<std::string_view, 7> kInningClassNames = {
    "1st - 4th Inning", "5th Inning", "6th Inning", "7th Inning", "8th Inning", "9th Inning", "10th Inning & Later"};
inline constexpr std::array<std::string_view, 3> kReliefChoiceTitles = {"1st Choice", "2nd Choice", "3rd Choice"};

// Makes the picked slot choice row + 1 (row 0..2) of the chosen score and
// inning class (list indexes, -1 = none chosen); he leaves any other choice
// of that cell first. Says why and changes nothing without a pick or
// without both classes. True when the cell changed.
bool AssignPreferredReliever(store::ManagerRecord& manager, int pickedSlot, int row, int scoreIndex,
                             int inningIndex);

// Empties all 147 entries, not only the cell shown.
void ClearPreferredRelievers(store::ManagerRecord& manager);

// The names shown for choices 1..3 of the cell: the third name of a player
// of the side's team. An entry that is outside 1..100 or whose player is no
// longer on the team is reset to 0. All blank when a class is not chosen.
std::array<std::string, 3> ReliefChoiceNames(store::ManagerRecord& manager, int side, int scoreIndex,
                                             int inningIndex);

}  // namespace zephra::teams
