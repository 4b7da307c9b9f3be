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

// Makes team `team` in side `side` the one the cursor's readers work on.
inline void PointCursorAt(int team, int side) {
  Cursor().CurrentTeam = team;
  Cursor().CurrentSide = side;
}

// Points the cursor at one team and side for the steps of a call that read
// them there, and gives the caller's pair back when the call ends.
class TeamSideScope {
 public:
  TeamSideScope(int team, int side) : team_(Cursor().CurrentTeam), side_(Cursor().CurrentSide) {
    Cursor().CurrentTeam = team;
    Cursor().CurrentSide = side;
  }
  ~TeamSideScope() {
    Cursor().CurrentTeam = team_;
    Cursor().CurrentSide = side_;
  }
  TeamSideScope(const TeamSideScope&) = delete;
  TeamSideScope& operator=(const TeamSideScope&) = delete;

 private:
  int team_;
  int side_;
};

}  // namespace zephra::store
