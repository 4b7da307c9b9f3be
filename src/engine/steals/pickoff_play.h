#pragma once

// The pitcher's throw over once it has got the runner.
namespace zephra::engine {

// The pickoff in progress: the base thrown to, its cover and whether the
// runner broke for the next base.
struct Pickoff {
  int Base = 0;
  int Cover = 0;
  int Tagger = 0;
  bool Broke = false;
};

// The throw, the runner breaking for the next base or not, the tag and the
// call, told; sets `Broke`, and `Tagger` when the runner broke.
void TellPickoff(Pickoff& p);

}  // namespace zephra::engine
