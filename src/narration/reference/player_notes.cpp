#include "narration/reference/player_notes.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "narration/reference/reference_tables.h"
#include "platform/text_helpers.h"
#include "store/state/cursors.h"
#include "store/state/sides.h"

namespace zephra::narration {

namespace {

constexpr std::string_view kPitchingAward = "ACE";

// Players whose notes are their own in some seasons: the table leaves them
// alone there.
struct KeptNote {
  std::string_view Key;
  int Before;  // seasons before this one keep the note; 0 none
  int After;   // seasons after this one keep the note; 0 none
};

constexpr KeptNote kKeptNotes[] = {
    {"Amos - Brannigan", 1967, 0},
    {"Cletus - Farnsworth", 0, 1975},
};

bool NoteKept(std::string_view key, int season) {
  for (const KeptNote& kept : kKeptNotes) {
    if (kept.Key != key) continue;
    if ((kept.Before != 0 && season < kept.Before) || (kept.After != 0 && season > kept.After)) return true;
  }
  return false;
}

using platform::Trimmed;

}  // namespace

const std::vector<std::string>& LoadPlayerNoteTable() {
  static const std::vector<std::string> table = {
      "Lorenzo - Kincaid - MVP - 2017",   "Lorenzo - Kincaid - HOF - 2019", "Andre - Ingleby - ROY - 2012",
      "Andre - Ingleby - ACE - 2016",     "Andre - Ingleby - ACE - 2018",   "Victor - Ellery - ROY - 2014",
      "Nico - Ibarra - ACE - 2017",       "Amos - Brannigan - HOF - 1972",  "Amos - Brannigan - MVP - 1958",
      "Cletus - Farnsworth - ROY - 1968", "Horace - Plumb - HOF - 1939",    "Horace - Plumb - MVP - 1921",
      "Horace - Plumb - MVP - 1924",      "Dewey - Mallow - ACE - 1988",    "Otis - Wheeler - ROY - 1941",
      "Zebulon - Crane - HOF - 2003",
  };
  return table;
}

void ApplyPlayerNotes() {
  const store::Cursors& cursor = store::Cursor();
  const store::PlayerRecord& player = store::Sides().SidePlayers(cursor.CurrentSide, cursor.PlayerSlot);
  store::PlayerRecord2& extended = store::Sides().SidePlayers2(cursor.CurrentSide, cursor.PlayerSlot);
  const std::string key = player.FirstName.Str() + " - " + player.LastName.Str();
  if (NoteKept(key, player.Season)) return;
  std::string note;
  for (const std::string& entry : LoadPlayerNoteTable()) {
    // A key matches the beginning of an entry: a name that begins a longer
    // one takes its entries too.
    if (entry.size() <= 2 || !entry.starts_with(key)) continue;
    std::string_view award = Trimmed(std::string_view(entry).substr(std::min(entry.size(), key.size() + 2), 4));
    if (award == kPitchingAward) award = award.substr(0, 2);
    note += std::string(award) + "-" + entry.substr(entry.size() - 4) + " ";
  }
  extended.Notes = std::string(Trimmed(note));
}

}  // namespace zephra::narration
