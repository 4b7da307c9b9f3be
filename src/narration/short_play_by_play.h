#pragma once

namespace zephra::narration {

// The short play-by-play: the play told as its one-line description, a line
// per comma-separated part, with the outs, a called-off steal, a pitchout
// and a throwing error said plainly.
void RebuildShortPlayByPlay();

}  // namespace zephra::narration
