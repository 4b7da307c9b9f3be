// "Highlights": the viewer reads whatever the file holds, then two plays are
// saved after it. The viewer counts each whole record and a partly written
// last one, shows every highlight in rows no longer than the record's lines,
// reads one past the end as empty and collects each into the package. Every
// whole record the file held must stay as it was, the first new record must
// start at a record boundary past them and the second right after it, the
// file ending on a whole slot, and
// both must read back through the record's field list as they were saved.
#include <algorithm>
#include <cstdlib>

#include "game/parts/league_files/highlight_record.h"
#include "engine/saves/highlights.h"
#include "fuzz/harness/target.h"
#include "postgame/viewers/highlight_package.h"
#include "game/state.h"
#include "store/files/file_layer.h"
#include "store/records/record_file.h"
#include "store/setup/folders_state.h"

namespace zephra::fuzz {
namespace {

constexpr int kPlays = 2;

std::filesystem::path HighlightsPath() { return store::Folders().LeagueFolder / game::kHighlightsFile; }

// The play of the 7th inning with runners on first and third and one out,
// in as many lines as its number times 20 (past the record's 30).
game::HighlightRecord SavePlay(int number) {
  game::GameState& g = game::Game();
  game::HighlightHeader& h = g.Records.CurrentHighlight;
  h.Inning = 7;
  h.Outs = 1;
  h.Bases = "1st & 3rd";
  h.Runs[1] = number;
  h.Runs[2] = 4;
  h.Teams[1] = 1;
  h.Teams[2] = 41;
  h.Month = 10;
  h.Day = 12;
  g.Play.PlayLineCount = number * 20;
  game::HighlightRecord saved;
  saved.Inning = 7;
  saved.Outs = 1;
  saved.Bases = "1st & 3rd";
  saved.VisitorRuns = static_cast<std::uint8_t>(number);
  saved.HomeRuns = 4;
  saved.VisitorTeam = 1;
  saved.HomeTeam = 41;
  saved.Month = 10;
  saved.Day = 12;
  for (int k = 1; k <= g.Play.PlayLineCount; ++k) {
    g.Play.PlayLines[k] = "play " + std::to_string(number) + " line " + std::to_string(k) + std::string(60, '.');
  }
  for (int k = 1; k <= game::kHighlightLines; ++k) {
    saved.Lines[k] = k <= g.Play.PlayLineCount ? g.Play.PlayLines[k].View().substr(0, 50) : std::string_view();
  }
  g.Records.HighlightWorthy = true;
  engine::SaveHighlight();
  return saved;
}

bool Blank(const std::string& row) { return row.find_first_not_of(' ') == std::string::npos; }

void View(std::span<const std::uint8_t> before) {
  const std::size_t length = game::kHighlightRecordLength;
  const int count = postgame::HighlightCount();
  const std::size_t records = static_cast<std::size_t>(count);
  if (records < before.size() / length || records * length > before.size() + length - 1) std::abort();
  postgame::ClearHighlightPackage();
  for (int n = 1; n <= count + 1; ++n) {
    const postgame::HighlightView view = postgame::ReadHighlight(n);
    for (const std::string& row : view.Rows) {
      if (row.size() > 50 || (n > count && !Blank(row))) std::abort();
    }
    if (n <= count) postgame::SaveToHighlightPackage(view, n > 1);
  }
  if (postgame::HighlightPackageEmpty() != (count == 0)) std::abort();
}

void Check(std::span<const std::uint8_t> before) {
  const std::size_t length = game::kHighlightRecordLength;
  const std::size_t whole = before.size() / length;
  std::vector<game::HighlightRecord> saved;
  for (int play = 1; play <= kPlays; ++play) saved.push_back(SavePlay(play));
  const Bytes after = store::ReadWholeFile(HighlightsPath()).value_or(Bytes());
  if (after.size() < whole * length || !std::equal(before.begin(), before.begin() + static_cast<std::ptrdiff_t>(whole * length), after.begin())) {
    std::abort();
  }
  // The first new record follows the file's whole records, or its partly
  // written last one; the other comes next and ends the file on a whole slot.
  const store::RecordFile file(HighlightsPath(), length);
  const std::size_t records = (after.size() + length - 1) / length;
  const std::size_t first = records - kPlays + 1;
  if (first < whole + 1 || first > whole + 2 || after.size() != records * length) {
    std::abort();
  }
  for (int play = 1; play <= kPlays; ++play) {
    if (file.Read<game::HighlightRecord>(static_cast<long>(first) + play - 1) != saved[static_cast<std::size_t>(play - 1)]) std::abort();
  }
}

const Registration kTarget(__FILE__, {.Where = Folder::League,
                                      .File = game::kHighlightsFile,
                                      .MaxLength = 4 * game::kHighlightRecordLength,
                                      .Use =
                                          [](std::span<const std::uint8_t> input) {
                                            View(input);
                                            Check(input);
                                          },
                                      .MoreSeeds = [] {
                                        return std::vector<Bytes>{WrittenFile(Folder::League, game::kHighlightsFile, [] {
                                          for (int play = 1; play <= kPlays; ++play) SavePlay(play);
                                        })};
                                      }});

}  // namespace
}  // namespace zephra::fuzz
