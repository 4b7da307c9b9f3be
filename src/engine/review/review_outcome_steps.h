#pragma once

#include <string_view>

// The pieces of an overturned call, each for its kind of play.
namespace zephra::engine {

// A new play line, redrawn on the screen.
void AddReviewLine(std::initializer_list<std::string_view> parts);

// A steal of second the other way round: `nowSafe` for a runner called out.
void OverturnSteal(bool nowSafe);
// A hit down a line becomes a foul ball; `bases` 2..4 is the hit's kind.
void OverturnHitToFoul(int bases);
// The batter safe at first on a close play is out.
void OverturnInfieldSingle();
// The batter out at first on a close play is safe with a single.
void OverturnGroundOut();
// The runner of a close play at a base: `nowSafe` for one called out.
void OverturnBasePlay(bool nowSafe);

}  // namespace zephra::engine
