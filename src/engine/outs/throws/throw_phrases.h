#pragma once

// The phrases of the throws of a ground ball: each writes one or two play
// lines and the cues of the throw. The caller has decided who throws where
// and whether the out is made; these only tell it.
namespace zephra::engine {

// An infielder's throw to first, joined to the fielding line when it names him.
void DescribeThrowToFirst();
// The out call at first, often merged into the throw line.
void DescribeOutAtFirst();
// The receiver drops the throw.
void DescribeDroppedThrow();
// The fielder races the batter to the bag: no throw to test or tell.
void DescribeRaceToBag();
// The relay or toss to first after a force (current line).
void DescribeTossToFirst();
// The relay to first on a double play (new line).
void DescribeRelayToFirst();
// The throw to second for the force, naming the receiver (current line).
void DescribeForceAtSecond();
// The throw to second for the force, naming the thrower (current line).
void DescribeThrowToSecond();
// The throw to third for the force, naming the receiver (current line).
void DescribeRelayToThird();
// The throw to third for the force, naming the thrower (current line).
void DescribeThrowToThird();
// The throw home for the force (current line).
void DescribeThrowHome();
// The throw home with the thrower's name (current line).
void DescribeFielderThrowHome();

}  // namespace zephra::engine
