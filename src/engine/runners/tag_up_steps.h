#pragma once

// The steps of the tag-ups after a fly or line out ("FO-CONTINUE"), shared
// by their files.
namespace zephra::engine {

// The safe chance of every base for a runner tagging up, from the depth and
// place of the catch, the thrower, the runners and the park.
void ComputeTagUpSafeChances();

// The computer's rules: send the lead runner, throw on him, send the
// trailing runner on the throw, cut the throw off.
bool ComputerSendsTaggingRunner();
bool ComputerThrowsOnTaggingRunner();
bool ComputerSendsTrailingTagger();
bool ComputerCutsTagUpThrow();

// The throw on the lead runner, and the throw cut off to play on the
// trailing runner.
void ResolveTagUpThrow();
void ResolveTagUpCutoff();

}  // namespace zephra::engine
