#pragma once

namespace zephra::engine {

// The game era of the rules and the balls for a walk and strikes for a
// strikeout of an old era: the chosen era's season, or the season both
// teams share before 1889 when each plays in its own era.
void ApplyEraRules();

}  // namespace zephra::engine
