/*
 * Gives the player under the cursor his specialty pitch code. His name is looked up in a table of
 * signature pitches, the word found there is turned into a number, and the number is written to
 * his record; anyone not listed gets the fastball code. The two tables are linked only by the
 * spelling of the pitch words.
 */
#include <string>
#include <cstdint>
#include <string_view>

#include "narration/reference/reference_tables.h"
#include "store/state/cursors.h"
#include "store/state/sides.h"

namespace zephra::narration {

namespace {

struct SignaturePitch {
  std::string_view Key;  // "Last,First"
  std::string_view Word;
};

// The first entry with the player's key gives his pitch, so a key listed
// twice keeps its first pitch.
constexpr SignaturePitch kSignaturePitches[] = {
    {"Ingleby,Andre", "SLIDER"},    {"Carrow,Victor", "CURVE"}, {"Nunley,Xavier", "CHANGE"},
    {"Marchetti,Xavier", "CUTTER"}, {"Upton,Eli", "SPLIT"},     {"Kowalczyk,Grant", "SLIDER"},
    {"Valcourt,Ivan", "KNUCKLE"},   {"Everly,Yuri", "SCREW"},   {"Carrow,Milo", "SPLITTER"},
    {"Ibarra,Nico", "CUTTER"},      {"Brannigan,Amos", "SPIT"}, {"Mallow,Dewey", "SINKER"},
    {"Quill,Barnaby", "FORKBALL"},  {"Crane,Zebulon", "CURVE"}, {"Crane,Zebulon", "SLIDER"},
};

struct PitchCode {
  std::string_view Word;
  int Code;
};

// SPLIT and SPLITTER share 108, so either spelling may be used in the table above.
constexpr PitchCode kPitchCodes[] = {
    {"CHANGE", 101}, {"CURVE", 102}, {"KNUCKLE", 103},  {"SCREW", 104},  {"SLIDER", 105},   {"SPIT", 106},
    {"CUTTER", 107}, {"SPLIT", 108}, {"SPLITTER", 108}, {"SINKER", 109}, {"FORKBALL", 110},
};
constexpr int kFastball = 100;

int CodeOf(std::string_view word) {
  for (const PitchCode& pitch : kPitchCodes) {
    if (pitch.Word == word) return pitch.Code;
  }
  // A misspelled word in the signature table ends up here too and gives a fastball without any
  // error.
  return kFastball;
}

}  // namespace

void SetPitchRepertoire() {
  const store::Cursors& cursor = store::Cursor();
  store::PlayerRecord& player = store::Sides().SidePlayers(cursor.CurrentSide, cursor.PlayerSlot);
  // Must be built exactly like the table keys: last name first, no space after the comma, same
  // case.
  const std::string key = player.LastName.Str() + "," + player.FirstName.Str();
  // Not in the code table, so CodeOf falls back to 100.
  std::string_view word = "FAST";
  for (const SignaturePitch& pitch : kSignaturePitches) {
    if (pitch.Key == key) {
      word = pitch.Word;
      // Stops at the first entry: a key listed with CURVE and then SLIDER gets 102, not 105.
      break;
    }
  }
  // The codes run from 100 to 110 and fit the byte; a new one must stay below 256.
  player.SpecialtyPitch = static_cast<std::uint8_t>(CodeOf(word));
}

}  // namespace zephra::narration
