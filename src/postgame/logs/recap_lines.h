#pragma once

#include <string>
#include <vector>

#include "store/records/indexed_array.h"

// The game recap as lines, before any writer lays them out: the text recap
// of the game's end, the box page, its printout and the recap file all
// build their lines here and differ only in the options below.
namespace zephra::postgame {

enum class RecapLineKind { Summary, Note, Batter, Winner, Save, Loser };

struct RecapLine {
  int Side = 1;
  // "1st:" on the first innings line of a side in an inning; empty on the
  // later ones and on batter and pitcher lines.
  std::string Inning;
  std::string Text;
  RecapLineKind Kind = RecapLineKind::Summary;
};

// The pitchers of record (slot 0: none) and each side's errors, which
// decide between a perfect game and a no-hitter.
struct RecapDecisions {
  int WinningSide = 0;
  int WinningSlot = 0;
  int LosingSide = 0;
  int LosingSlot = 0;
  int SaveSlot = 0;
  store::Array1<int, 1, 2> TeamErrors{};
};

struct RecapOptions {
  // "Scored 1 run on 2 hits, and an error." where the text recap writes no comma.
  bool CommaBeforeLoneError = false;
  // Summary sentences keep the blank after their full stop.
  bool SummaryTrailingBlank = false;
  // The visitors' abbreviation of a note's score in four characters, or trimmed.
  bool PadNoteAbbreviation = true;
  // Every player of a side is weighed as a batter, not only those who played.
  bool EveryPlayerBats = false;
  bool PitcherLines = true;
  RecapDecisions Decisions;
  // The draws of the pitcher lines: the game's generator or the display one.
  int (*Draw)(int) = nullptr;
};

// Summary and note lines carry an inning column.
bool IsInningsLine(const RecapLine& line);
// The trimmed abbreviation of the side's team.
std::string RecapAbbreviation(int side);

// The recap of the loaded box score and the side tables' game lines, in
// order: innings, batters, then the winner, save and loser lines.
std::vector<RecapLine> BuildRecapLines(const RecapOptions& options);

// The decisions as the box-score record holds them.
RecapDecisions BoxRecapDecisions();

// Where a plain-text writer puts the recap's lines.
class RecapSink {
 public:
  virtual ~RecapSink() = default;
  virtual void Blank() = 0;
  virtual void Put(const RecapLine& line) = 0;
};

// The lines with the plain-text spacing: an empty line after the innings
// section and, when the pitcher lines are asked for, another before them.
void WriteRecapSections(const std::vector<RecapLine>& lines, bool pitcherLines, RecapSink& sink);

}  // namespace zephra::postgame
