/*
 * Builds the film of a game page by page in memory and writes it to a file of fixed-length
 * records. SetFilmPageHeading has to run before a play changes the score, outs or bases, because
 * AddFilmPage later copies that stored heading beside the play's lines. WriteGameFilm then brings
 * the file up to date, using the name, page count and written pages kept in the game's saves to
 * avoid rewriting older pages.
 */
#include "postgame/saves/game_film.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "game/parts/number_text.h"
#include "game/quiet_step.h"
#include "game/state.h"
#include "narration/state.h"
#include "postgame/saves/save_names.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/records/record_codec.h"
#include "store/records/record_file.h"
#include "store/setup/folders_state.h"

namespace zephra::postgame {

namespace {

std::string_view Abbreviation(int side) {
  const int team = store::Sides().SideTeam[side];
  // A side without a valid team number gets an empty abbreviation, and the team table is not
  // indexed with it.
  if (team < 1 || team > store::kMaxTeamNumber) return {};
  return game::TrimmedText(store::Teams(team).Abbreviation.Raw());
}

std::string_view InningOrdinal(int inning) {
  const auto& ordinals = narration::Names().OrdinalTexts;
  // An inning outside the table of ordinals leaves its place in the heading empty.
  return ordinals.Contains(inning) ? std::string_view(ordinals[inning]) : std::string_view();
}

std::array<std::uint8_t, 2> CountBytes(int count) {
  // Low byte first: a count of 300 is 0x012C and becomes 0x2C, 0x01.
  return {static_cast<std::uint8_t>(count & 0xFF), static_cast<std::uint8_t>((count >> 8) & 0xFF)};
}

// Pages first..last in one write: the bytes between one page's packed
// record and the next slot keep what the file holds there (zeros past its end).
void WritePages(store::RecordFile& file, int first, int last) {
  const game::GameSaves& saves = game::Game().Saves;
  const std::size_t packed = store::PackedSize<game::GameFilmRecord>();
  std::vector<std::uint8_t> bytes =
      file.ReadBytes(first, static_cast<std::size_t>(last - first) * game::kFilmRecordLength + packed);
  for (int page = first; page <= last; ++page) {
    const std::size_t at = static_cast<std::size_t>(page - first) * game::kFilmRecordLength;
    store::EncodeRecord(saves.FilmPages[page], bytes.data() + at);
  }
  file.WriteBytes(first, bytes);
}

}  // namespace

void SetFilmPageHeading() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  game::FixedLine<55>& heading = g.Saves.FilmPageHeading;
  heading = Abbreviation(1);
  heading += " ";
  heading += game::NumberText(c.TeamRuns[1]).View();
  heading += " ";
  heading += Abbreviation(2);
  heading += " ";
  heading += game::NumberText(c.TeamRuns[2]).View();
  heading += "   ";
  heading += c.BattingSide == 1 ? "Top" : "Bottom";
  heading += " ";
  heading += InningOrdinal(c.Inning);
  heading += "   Out: ";
  heading += game::NumberText(c.Outs).View();
  heading += "   On: ";
  heading += Text(c.BaseSituation);
}

void AddFilmPage() {
  game::GameState& g = game::Game();
  game::GameSaves& saves = g.Saves;
  // At capacity the count stands still, so the assignments below overwrite the last page.
  if (saves.FilmPageCount < game::kFilmPageCapacity) ++saves.FilmPageCount;
  game::GameFilmRecord& page = saves.FilmPages[saves.FilmPageCount];
  page.Heading = saves.FilmPageHeading.View();
  const game::CurrentPlay& play = g.Play;
  for (int k = 1; k <= game::kFilmPlayLines; ++k) {
    page.Lines[k] = k <= play.PlayLineCount ? game::TrimmedText(play.PlayLines[k].View()) : std::string_view("-");
  }
}

void WriteGameFilm() {
  game::GameSaves& saves = game::Game().Saves;
  saves.FilmFileName = GameFilmFileName();
  const int count = std::clamp(saves.FilmPageCount, 0, game::kFilmPageCapacity);
  if (count == 0) return;
  store::RecordFile file(store::Folders().LeagueFolder / saves.FilmFileName, game::kFilmRecordLength);
  // A new name or a vanished file makes the notes of earlier writes worthless. Zeroing them has
  // every page written again.
  if (saves.FilmWrittenName != saves.FilmFileName || !file.Exists()) {
    saves.FilmWrittenName = saves.FilmFileName;
    saves.FilmPagesWritten = 0;
    saves.FilmCountWritten = 0;
  }
  // Each page carries the film's total, so pages already in memory must change whenever one is
  // added.
  for (int n = 1; n <= count; ++n) saves.FilmPages[n].PageCount = static_cast<std::int16_t>(count);
  // Pages already in the file need only their count; the last page is
  // written again, as a full film replaces it.
  const int kept = std::min(saves.FilmPagesWritten, count - 1);
  // With 10 pages written and 11 now in the film, kept is 10: pages 1 to 10 get the new count and
  // page 11 is written whole. In a full film of 300 the count no longer changes, so only page 300
  // is written.
  if (kept >= 1 && saves.FilmCountWritten != count) {
    file.WriteBytesAtEach(1, kept, game::kFilmPageCountOffset, CountBytes(count));
  }
  WritePages(file, kept + 1, count);
  // Noted after the writes, since the next call relies on these figures to decide which pages it
  // may leave alone.
  saves.FilmPagesWritten = count;
  saves.FilmCountWritten = count;
}

}  // namespace zephra::postgame
