/*
 * Looks up a pitcher's listed fastball speed by name. The two names are joined into one normalised
 * key in a fixed buffer on the stack, which is then searched for in a table held in key order. The
 * search relies on that order, and the compiler checks it. Nothing here changes after start-up, so
 * lookups share no mutable state.
 */
#include "ratings/hard_throwers.h"

#include <algorithm>
#include <cctype>

namespace zephra::ratings {

namespace {

// Sorted by key for the binary search.
constexpr std::array<HardThrower, kHardThrowerCount> kList{{
    {"BLAITCOMBE,VANCE", 97},
    {"BLEMBROOK,ELLERY", 94},
    {"BLOASKELL,VANCE", 94},
    {"BLOUTCOMBE,NILS", 93},
    {"BLUSBY,AUREL", 95},
    {"BRAICKARD,LOWELL", 94},
    {"BRESSOP,IVO", 94},
    {"BREVIK,ELLERY", 98},
    {"BROAZEK,FENN", 94},
    {"BRONDALE,DAX", 93},
    {"CRAMLEY,DORIAN", 94},
    {"CREASBY,IVO", 94},
    {"CRIRROW,FENN", 94},
    {"DRADGE,KELLAN", 94},
    {"DRASKELL,CASS", 98},
    {"DREAMBROOK,HOLLIS", 94},
    {"DREASKELL,BRAM", 94},
    {"DRESKELL,LOWELL", 98},
    {"DROAVANE,WENDELL", 97},
    {"DROUDGE,MERRITT", 95},
    {"DROUTHORPE,ULRIC", 98},
    {"FLECKARD,MERRITT", 95},
    {"FLOANHOLT,QUENTIN", 95},
    {"FLORVEY,ALDER", 96},
    {"FLOUSBY,AUREL", 94},
    {"FRECKARD,HOLLIS", 98},
    {"FREMMOND,MERRITT", 94},
    {"FROULLISTER,NILS", 96},
    {"FROUNDALE,DORIAN", 94},
    {"GLYRLOW,MERRITT", 96},
    {"GRADWIN,NILS", 94},
    {"GRIDWIN,ALDER", 94},
    {"KLAILLISTER,IVO", 94},
    {"KLASSOP,QUENTIN", 95},
    {"KLENDALE,YATES", 96},
    {"KLINDALE,IVO", 96},
    {"KLUDGE,CYRUS", 96},
    {"KLYDGE,ULRIC", 97},
    {"PLAVANE,CYRUS", 92},
    {"PLEANDALE,TOBIN", 94},
    {"PLOUTHORPE,PELL", 96},
    {"PLYLLISTER,PELL", 94},
    {"PRAILLISTER,ZANE", 94},
    {"PREARVEY,HOLLIS", 96},
    {"PREASSOP,ALDER", 96},
    {"PROASKELL,ZANE", 97},
    {"PROULLISTER,DAX", 100},
    {"PROUMBROOK,ROOK", 95},
    {"PROUMLEY,EMMET", 97},
    {"PROUMMOND,WENDELL", 96},
    {"PRURLOW,PELL", 98},
    {"PRYDWIN,ELLERY", 97},
    {"PRYMBROOK,DAX", 95},
    {"QUIRVEY,AUREL", 93},
    {"QUONHOLT,FENN", 98},
    {"QUOZEK,JORY", 94},
    {"QUUSBY,EMMET", 96},
    {"SKOSBY,YATES", 96},
    {"SKOUNHOLT,GARRICK", 94},
    {"SKYLLISTER,VANCE", 94},
    {"SNAIZEK,BOONE", 94},
    {"SNEASKELL,ROOK", 95},
    {"SNESKELL,CYRUS", 93},
    {"SNOASKELL,GARRICK", 95},
    {"SNOLLISTER,ULRIC", 94},
    {"SNOSKELL,YATES", 93},
    {"SNOUNHOLT,ALDER", 93},
    {"SNUMLEY,IVO", 94},
    {"STAINHOLT,SOREN", 94},
    {"STEACKARD,ALDER", 97},
    {"STIRLOW,JORY", 96},
    {"STOUNDALE,CYRUS", 95},
    {"STOUTCOMBE,HOLLIS", 92},
    {"STOVIK,QUENTIN", 92},
    {"STYSBY,PELL", 96},
    {"THEMBROOK,KELLAN", 95},
    {"THISKELL,ORRIN", 92},
    {"THODGE,HOLLIS", 94},
    {"THORLOW,PELL", 94},
    {"THOUDGE,NILS", 95},
    {"THOUMMOND,YATES", 95},
    {"THYSKELL,BOONE", 95},
    {"THYSSOP,ROOK", 93},
    {"TRADWIN,BRAM", 95},
    {"TRARROW,QUENTIN", 94},
    {"TRATCOMBE,EMMET", 93},
    {"TRECKARD,ROOK", 92},
    {"TRIRLOW,VANCE", 94},
    {"TRUSBY,DAX", 95},
    {"VREATCOMBE,VANCE", 92},
    {"VREVANE,ALDER", 92},
    {"VRIVANE,ULRIC", 94},
    {"VROARVEY,YATES", 92},
    {"VRURVEY,SOREN", 94},
    {"WHACKARD,BOONE", 94},
    {"WHAICKARD,FENN", 93},
    {"WHAILLISTER,CYRUS", 94},
    {"WHAIRLOW,GARRICK", 93},
    {"WHEAMMOND,YATES", 93},
    {"WHOUMLEY,ROOK", 94},
    {"WHUMLEY,EMMET", 95},
    {"WHYMMOND,ZANE", 96},
    {"ZHOATHORPE,ROOK", 95},
    {"ZHOUSKELL,DAX", 94},
    {"ZHUNHOLT,ALDER", 95},
}};

// An entry put in the wrong place stops the build instead of making lookups miss. Order is by
// character code, where the comma comes before the letters, so a short surname precedes a longer
// one that begins with it. A count set higher than the number of entries fails too, since the
// empty keys at the end would break the order.
static_assert(std::ranges::is_sorted(kList, {}, &HardThrower::Key));

// The key's characters: a name trimmed of blanks, in capitals.
void AppendTrimmedUpper(std::string_view name, std::array<char, kMaxKeyLength>& key, std::size_t& length) {
  // Blanks at both ends are dropped, while blanks inside a name stay and must match the list.
  const std::size_t first = name.find_first_not_of(' ');
  // An all-blank name adds nothing to the key.
  if (first == std::string_view::npos) return;
  const std::size_t last = name.find_last_not_of(' ');
  // length carries on from the previous call, so the second name lands behind the comma.
  // Characters beyond the buffer are dropped.
  for (std::size_t i = first; i <= last && length < key.size(); ++i) {
    // toupper is undefined for negative values other than EOF, which a plain char above 127 could
    // be; hence the cast.
    key[length++] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[i])));
  }
}

}  // namespace

// The span views static data and stays valid for the whole run.
std::span<const HardThrower> HardThrowers() { return kList; }

int HardThrowerSpeed(std::string_view lastName, std::string_view firstName) {
  std::array<char, kMaxKeyLength> buffer{};
  std::size_t length = 0;
  AppendTrimmedUpper(lastName, buffer, length);
  // A last name that fills the buffer leaves no room for the comma, and the first name then adds
  // nothing. For example, " Doe" and "Jo " become "DOE,JO".
  if (length < buffer.size()) buffer[length++] = ',';
  AppendTrimmedUpper(firstName, buffer, length);
  const std::string_view key(buffer.data(), length);
  const auto found = std::ranges::lower_bound(kList, key, {}, &HardThrower::Key);
  // lower_bound yields the first key not below the one sought, which for an unlisted name is a
  // neighbour or the end. The end must be ruled out before the key is read.
  return found != kList.end() && found->Key == key ? found->Speed : 0;
}

}  // namespace zephra::ratings
