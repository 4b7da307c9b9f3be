#pragma once

// Substitutions made between plays and the notes they leave.
namespace zephra::engine {

void ApplyPendingSubstitutions();
void DescribeLineupChanges();

}  // namespace zephra::engine
