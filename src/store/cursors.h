#pragma once

namespace zephra::store {

// The program-wide cursors that routines read instead of parameters. A
// routine that changes one for its own loop restores it.
struct Cursors {
  int CurrentSide = 1;  // 1..4
  int CurrentTeam = 0;  // 1..80, 201..240
  int PlayerSlot = 0;   // 1..101
  int StatSet = 1;      // 1..3
  int HandIndex = 1;    // 1 against left-handers, 2 against right-handers
  int CurrentPosition = 1;  // field position 1..9, 10 the designated hitter
  int TeamNumber = 0;  // loop counter over team numbers
  int LoopIndex = 0;
  int LoopIndex2 = 0;
  bool operator==(const Cursors&) const = default;
};

Cursors& Cursor();

// For a call given its side as an argument whose inner steps still read
// `CurrentSide`: sets it for the call's length and puts the caller's back.
class SideCursor {
 public:
  explicit SideCursor(int side) : kept_(Cursor().CurrentSide) { Cursor().CurrentSide = side; }
  ~SideCursor() { Cursor().CurrentSide = kept_; }
  SideCursor(const SideCursor&) = delete;
  SideCursor& operator=(const SideCursor&) = delete;

 private:
  int kept_;
};

}  // namespace zephra::store
