#pragma once

// The demo league's draft, begun as a user begins one in the draft windows.
namespace zephra::generator {

// In the open league's draft log: `rounds` rounds in an order drawn at
// random ("Random Draft Order"), the club that picks first drafting by hand
// and the computer general managers drafting for the others ("Human",
// "Computer"), and the draft window's "Round-By-Round" mode. The order is
// drawn apart from the program generator, so every later draw is as it
// would be without it. Writes the draft log.
void BeginDemoDraft(int rounds);

}  // namespace zephra::generator
