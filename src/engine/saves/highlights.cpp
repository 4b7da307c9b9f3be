#include "engine/saves/highlights.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <span>

#include "engine/saves/autosave.h"
#include "game/parts/league_files/highlight_record.h"
#include "game/state.h"
#include "store/files/file_error.h"
#include "store/files/file_layer.h"
#include "store/files/file_names.h"
#include "store/basics/numbers.h"
#include "store/records/record_codec.h"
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

struct HighlightsFile {
  std::filesystem::path Folder;
  std::filesystem::path Path;
};

HighlightsFile& Kept() {
  static HighlightsFile file;
  return file;
}

// Found once per game, so a save in the middle of a game allocates nothing.
const std::filesystem::path& HighlightsPath() {
  if (Kept().Folder.native() != store::Folders().LeagueFolder.native()) FindHighlightsFile();
  return Kept().Path;
}

}  // namespace

void FindHighlightsFile() {
  HighlightsFile& file = Kept();
  file.Folder = store::Folders().LeagueFolder;
  file.Path = store::ResolveFileName(file.Folder, game::kHighlightsFile);
}

// A file whose length is not a whole number of records (an older save's)
// gets the new record after its partly written last one.
void SaveHighlight() {
  const std::filesystem::path& path = HighlightsPath();
  const std::uint64_t length = store::Files().FileSize(path).value_or(0);
  const double records = static_cast<double>(length) / static_cast<double>(game::kHighlightRecordLength);
  const long n = static_cast<long>(store::Int(records + 0.9));
  // The record fills its whole slot, zeros past its packed bytes, so the
  // file stays a whole number of records.
  static std::array<std::uint8_t, game::kHighlightRecordLength> bytes;
  store::EncodeRecord(CurrentPlayHighlight(), bytes.data());
  try {
    store::Files().WriteAt(path, static_cast<std::uint64_t>(n) * game::kHighlightRecordLength, bytes);
  } catch (const store::FileError& error) {
    TellSaveFailed(error);
  }
  game::Game().Records.HighlightWorthy = false;
}

}  // namespace zephra::engine
