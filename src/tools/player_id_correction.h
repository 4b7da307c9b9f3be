#pragma once

namespace zephra::tools {

// Fills the open league's free-agent pool from the player database.
void CreateFreeAgents();

}  // namespace zephra::tools
