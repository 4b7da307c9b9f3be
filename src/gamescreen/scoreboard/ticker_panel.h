#pragma once

// The out-of-town scoreboard panel of the game window.
namespace zephra::gamescreen {

// Its grid's first column, in twips; the other two share the rest.
inline constexpr double kTickerInningColumn = 500;

// Lays the panel out under the scoreboard: half again as wide, centred,
// with its caption, close label and grid inside. It is not shown here.
void LayOutTickerPanel();

}  // namespace zephra::gamescreen
