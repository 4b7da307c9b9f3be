#pragma once

#include <filesystem>

#include "platform/talk.h"

// The repairs of a built Negro league season.
namespace zephra::tools::data {

inline constexpr int kCorrectedPitchingSeason = 1924;

// `CorrectPitching`: the 1924 season's pitching taken anew from the newer
// pitching set, onto the players of that name who pitched; duplicate
// entries removed from each club, splits estimated, depth charts rebuilt,
// all in that season's folder, which does not become the active league.
// "Done!".
void CorrectNegroPitching(platform::Talk& talk);

// Removes duplicate entries of one player from the club in side 1, slot by
// slot: an entry that neither fielded nor pitched beside a namesake who
// did, an entry equal to a namesake in at-bats, pitching games and outs,
// and a pitching entry a namesake matches or passes in pitching games and
// at-bats. A removed entry takes team 0 and no longer counts as a namesake.
void RemoveDuplicateEntries(int team);

// `CorrectHandsAndGenericSplits`: the league's players take their
// bats and throws letters from "Negro-League-Master.csv" by name ("B" is
// stored "S"), and each club is finished anew. "DONE!".
void CorrectNegroHandsAndSplits(const std::filesystem::path& league, platform::Talk& talk);

}  // namespace zephra::tools::data
