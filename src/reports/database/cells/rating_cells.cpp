/*
 * Fills the cell catalogue with a player's ratings, turning stored codes into numbers, marks or
 * words. Simple ratings come from tables that pair a key with a reader for one member, with one
 * closure shape per table. Most cells read the input's record, but durability and specialty pitch
 * also go to the league player tables, where the latter may write. Codes outside a list's range
 * are kept away from the array lookups.
 */
#include <array>
#include <cctype>
#include <string>

#include "narration/vocabulary/word_lists.h"
#include "reports/database/cells/cell_lines.h"
#include "reports/database/cells/stat_cells.h"
#include "store/league/league_players.h"
#include "ratings/league_player_ratings.h"

namespace zephra::reports {

namespace {

// The league player the cell stands for, when the tables hold him.
store::PlayerRecord* Loaded(const CellInput& in) {
  store::LeaguePlayerTables& tables = store::PlayerTables();
  if (in.Player < 1 || in.Player > static_cast<int>(tables.Players.size())) return nullptr;
  return &tables.LeaguePlayers(in.Player);
}

using ByteOf = int (*)(const store::PlayerRecord&);

// The reader returns int, so narrower stored members are widened before any comparison or
// subtraction.
struct ByteRating {
  const char* Key;
  ByteOf Byte;
};

const std::array<ByteRating, 11> kPlainRatings = {{
    {"HIT AND RUN", [](const store::PlayerRecord& p) -> int { return p.HitAndRun; }},
    {"POWER VS LEFTY", [](const store::PlayerRecord& p) -> int { return p.Power[1]; }},
    {"POWER VS RIGHTY", [](const store::PlayerRecord& p) -> int { return p.Power[2]; }},
    {"BASE RUNNING", [](const store::PlayerRecord& p) -> int { return p.BaseRun; }},
    {"FASTBALL SPEED", [](const store::PlayerRecord& p) -> int { return p.FastballSpeed; }},
    {"HOLD RUNNERS RATE", [](const store::PlayerRecord& p) -> int { return p.HoldRunners; }},
    {"CLUTCH PITCHING", [](const store::PlayerRecord& p) -> int { return p.ClutchPitching; }},
    {"PASSED BALL RATE", [](const store::PlayerRecord& p) -> int { return p.PBRate; }},
    {"CATCHER ARM", [](const store::PlayerRecord& p) -> int { return p.CatcherArm; }},
    {"OUTFIELD ARM", [](const store::PlayerRecord& p) -> int { return p.OutfieldArm; }},
    {"DOUBLE PLAY PIVOT", [](const store::PlayerRecord& p) -> int { return p.DPPivot; }},
}};

// Ratings stored as the rating plus 100; a byte of 99 or less has none.
const std::array<ByteRating, 3> kPlusHundredRatings = {{
    {"SB JUMP", [](const store::PlayerRecord& p) -> int { return p.SBJump; }},
    {"BUNT RATING - HIT", [](const store::PlayerRecord& p) -> int { return p.BuntHit; }},
    {"BUNT RATING - SAC", [](const store::PlayerRecord& p) -> int { return p.BuntSac; }},
}};

// These hold 0, 1 or 2 and are shown as marks, not numbers.
const std::array<ByteRating, 3> kRoleRatings = {{
    {"STARTER RATING", [](const store::PlayerRecord& p) -> int { return p.StarterRating; }},
    {"RELIEF RATING", [](const store::PlayerRecord& p) -> int { return p.ReliefRating; }},
    {"CLOSER RATING", [](const store::PlayerRecord& p) -> int { return p.CloserRating; }},
}};

// Each text ends in a slash because the spray word is joined straight after it; code 100 adds
// nothing.
constexpr std::array<const char*, 5> kBatterTypes = {"", "GB+/", "GB/", "Fly/", "Fly+/"};  // 100..104
constexpr std::array<const char*, 9> kPitcherTypes = {"Standard", "GB+++", "GB++", "GB+", "GB",
                                                      "Fly",      "Fly+",  "Fly++", "Fly+++"};  // 100..108
constexpr std::array<const char*, 3> kRoleMarks = {"-", "+", "++"};

}  // namespace

void AddRatingCells(CellCatalogue& cells) {
  for (const ByteRating& r : kPlainRatings) {
    const ByteOf byte = r.Byte;
    cells[r.Key] = [byte](const CellInput& in) { return CountCell(byte(in.P)); };
  }
  for (const ByteRating& r : kPlusHundredRatings) {
    const ByteOf byte = r.Byte;
    cells[r.Key] = [byte](const CellInput& in) {
      // A byte of 103 shows 3 and 100 shows 0, while 99 gives a blank, so a rating of zero can be
      // told from no rating.
      return byte(in.P) > 99 ? CountCell(byte(in.P) - 100) : std::string();
    };
  }
  for (const ByteRating& r : kRoleRatings) {
    const ByteOf byte = r.Byte;
    cells[r.Key] = [byte](const CellInput& in) {
      const int v = byte(in.P);
      // The range test guards the array index: 0 gives "-", 2 gives "++", and anything else a
      // blank.
      return v >= 0 && v <= 2 ? std::string(kRoleMarks[static_cast<std::size_t>(v)]) : std::string();
    };
  }
  cells["DURABILITY"] = [](const CellInput& in) {
    store::PlayerRecord* loaded = Loaded(in);
    if (!loaded) return CountCell(in.P.Durability);
    // The calculation runs before the rating is read, and the rating is then taken from the
    // table's record, not from in.P, which may be a different object. A player outside the tables
    // shows the stored value.
    ratings::CalcLeagueDurability(in.Player);
    return CountCell(loaded->Durability);
  };
  cells["BATTER TYPE"] = [](const CellInput& in) {
    const int type = in.P.BatterGB;
    // Code 101 with spray 1 reads "GB+/Pull". A code outside 100 to 104 drops the first half, and
    // any spray other than 1 or 2 reads "Spray".
    std::string text = type >= 100 && type <= 104 ? kBatterTypes[static_cast<std::size_t>(type - 100)] : "";
    const int spray = in.P.BatterType;
    return text + (spray == 1 ? "Pull" : spray == 2 ? "Dead" : "Spray");
  };
  cells["PITCHER TYPE"] = [](const CellInput& in) {
    const int type = in.P.PitcherType;
    // Code 100 is "Standard" and 108 "Fly+++"; others are blank.
    return type >= 100 && type <= 108 ? std::string(kPitcherTypes[static_cast<std::size_t>(type - 100)])
                                      : std::string();
  };
  cells["SPECIALTY PITCH"] = [](const CellInput& in) {
    int code = in.P.SpecialtyPitch;
    if (code < 100) {
      code = 100;
      // Showing this cell can change league data: a code below 100 is written back as 100 when the
      // player is loaded. in.P is const, so the write goes through the table.
      if (store::PlayerRecord* loaded = Loaded(in)) loaded->SpecialtyPitch = 100;
    }
    // Together with the lower bound above, this keeps the index within 0 to 10.
    if (code > 110) return std::string();
    std::string name(narration::kPitchTypeNames[static_cast<std::size_t>(code - 100)]);
    // An empty name has no first letter to raise. The cast is needed because toupper is undefined
    // for negative char values.
    if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    return name;
  };
}

}  // namespace zephra::reports
