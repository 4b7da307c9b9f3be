#pragma once

#include <string>
#include <string_view>

#include "store/basics/line_writer.h"

// The League Stat Check's lines: a line whose value cannot be formed (a
// divisor of 0) is left out whole and counted.
namespace zephra::shell {

class CheckWriter;

// One line being built; End() adds it to the report unless a value failed.
class CheckLine {
 public:
  explicit CheckLine(CheckWriter& writer) : writer_(writer) {}
  CheckLine& Text(std::string_view text) {
    line_.Write(text);
    return *this;
  }
  CheckLine& Tab(int column) {
    line_.TabTo(column);
    return *this;
  }
  // num / den through the pattern; a den of 0 leaves the line out.
  CheckLine& Value(double num, double den, std::string_view pattern);
  // A count as a bare number: a blank or "-", the digits, a blank.
  CheckLine& Plain(double count);
  // A count as number text: a blank or "-", then the digits.
  CheckLine& Count(double count);
  void End();

 private:
  CheckWriter& writer_;
  store::LineWriter line_;
  bool failed_ = false;
};

class CheckWriter {
 public:
  CheckLine Start() { return CheckLine(*this); }
  void Line(std::string_view text) { out_.Line(text); }
  void Blank() { out_.EndLine(); }
  // The label, real num / den, a blank, replay num / den, as one line.
  void Compare(std::string_view label, double realNum, double realDen, double replayNum, double replayDen,
               std::string_view pattern);
  // A rate per team-game of each stat set.
  void PerGame(std::string_view label, double real, double replay, std::string_view pattern);
  void NoteSkipped() { ++skipped_; }
  int Skipped() const { return skipped_; }
  store::LineWriter& Out() { return out_; }
  // The rates per team-game divide by these.
  double RealGames = 0, ReplayGames = 0;

 private:
  store::LineWriter out_;
  int skipped_ = 0;
};

// The count as number text (a blank or "-", then the digits).
std::string CountText(double count);

}  // namespace zephra::shell
