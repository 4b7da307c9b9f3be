#pragma once

// Where the fielder of a ground ball with a runner on first throws when no
// double play was drawn, and the first base of a double play's first out.
namespace zephra::engine {

// The choice of a force play: the base thrown to (1 the sure out at first,
// 2, 3, 4 the force of the lead runner) and whether the pivot man will
// still try the relay to first.
struct ForceChoice {
  int Target = 2;
  bool RelayTry = true;
};

// Applies the throw-target rules in order, each overriding the earlier.
void ChooseForceTarget(ForceChoice& choice);

// The base of a double play's first out: 1..4.
int ChooseDoublePlayBase();

}  // namespace zephra::engine
