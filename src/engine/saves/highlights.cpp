#include "engine/saves/highlights.h"

#include <algorithm>

#include "engine/saves/autosave.h"
#include "game/parts/highlight_record.h"
#include "game/state.h"
#include "store/file_error.h"
#include "store/numbers.h"
#include "store/records/record_file.h"
#include "store/setup/folders_state.h"

namespace zephra::engine {

namespace {

game::HighlightRecord CurrentPlayHighlight() {
  const game::GameState& g = game::Game();
  const game::HighlightHeader& h = g.Records.CurrentHighlight;
  game::HighlightRecord record;
  const int lines = std::min(g.Play.PlayLineCount, game::kHighlightLines);
  for (int k = 1; k <= game::kHighlightLines; ++k) {
    record.Lines[k] = k <= lines ? g.Play.PlayLines[k].View() : std::string_view();
  }
  record.Inning = store::ClampToByte(h.Inning);
  record.VisitorRuns = store::ClampToByte(h.Runs[1]);
  record.HomeRuns = store::ClampToByte(h.Runs[2]);
  record.Bases = h.Bases.View();
  record.Outs = store::ClampToByte(h.Outs);
  record.VisitorTeam = store::ClampToByte(h.Teams[1]);
  record.HomeTeam = store::ClampToByte(h.Teams[2]);
  record.Month = store::ClampToByte(h.Month);
  record.Day = store::ClampToByte(h.Day);
  return record;
}

}  // namespace

// A file whose length is not a whole number of records gets the new record
// after its partly written last one.
void SaveHighlight() {
  store::RecordFile file(store::Folders().LeagueFolder / game::kHighlightsFile, game::kHighlightRecordLength);
  const double records = static_cast<double>(file.ByteLength()) / static_cast<double>(game::kHighlightRecordLength);
  const long n = static_cast<long>(store::Int(records + 0.9));
  try {
    file.Write(n + 1, CurrentPlayHighlight());
  } catch (const store::FileError& error) {
    TellSaveFailed(error);
  }
  game::Game().Records.HighlightWorthy = false;
}

}  // namespace zephra::engine
