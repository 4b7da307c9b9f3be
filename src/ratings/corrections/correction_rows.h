#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The rows of the built-in player corrections: data the row engine reads.
// A row names its player by a key, holds conditions that must all hold and
// writes fixed values, floors or caps; some rows then recompute total lines.
namespace zephra::ratings {

// How a row's key is compared. The four name keys are built from the
// trimmed first and last names; the capital ones from the names in capitals,
// so they match a name stored in any letter case. The single-field keys
// compare one trimmed field; `City` the trimmed city of the club being loaded.
enum class KeyForm : std::uint8_t {
  JoinedCapital,  // ADAQUILL
  SpacedCapital,  // ADA QUILL
  Joined,         // AdaQuill
  Spaced,         // Ada Quill
  FirstNameCapital,
  FirstName,
  LastName,
  ShortName,
  City,
  ManagerName,  // the trimmed manager name of the club being loaded
};

// The lines of stat set 1 a row may touch.
enum class Line : std::uint8_t { BattingLeft, BattingRight, BattingTotals, AgainstLeft, AgainstRight, AgainstTotals };

// The counters of a line: the ten that totals are recomputed from, then runs
// batted in and intentional walks.
enum class Counter : std::uint8_t {
  AtBats,
  Hits,
  Doubles,
  Triples,
  HomeRuns,
  Walks,
  Strikeouts,
  HitByPitch,
  SacrificeHits,
  SacrificeFlies,
  RunsBattedIn,
  IntentionalWalks,
};
inline constexpr int kRecomputedCounters = 10;

enum class PitchingField : std::uint8_t {
  WildPitches,
  Balks,
  Games,
  GamesStarted,
  GamesFinished,
  CompleteGames,
  Saves,
  Wins,
  Losses,
  Runs,
  EarnedRuns,
  Shutouts,
  BattersFaced,
  OutsRecorded,
};

enum class ExtraField : std::uint8_t { Games, RunsScored, StolenBases, CaughtStealing, DoublePlaysGrounded };

enum class FieldingField : std::uint8_t { Games, Putouts, Assists, Errors, DoublePlays };

// Whole-number fields of the player outside his lines.
enum class PlayerField : std::uint8_t {
  Season,
  Age,
  HomePark,
  PlayerTeamNumber,
  Durability,
  BatterType,
  PitcherType,
  BaseRunRating,
  CatcherArm,
  OutfieldArm,
  DPPivotRating,
  AvailableFromMonth,
  AvailableFromDay,
  AvailableToMonth,
  AvailableToDay,
  InactiveStartMonth,  // of the inactive period `Where` (0 = the first)
  InactiveStartDay,
  InactiveStopMonth,
  InactiveStopDay,
  StealJumpRating,
  BuntSacRating,
  FastballSpeed,
  PassedBallRating,
  PassedBalls,  // of the real season
  CaughtStealingSecond,
  CaughtStealingThird,
  CaughtStealingHome,
};

// Fields of the player's extended record.
enum class ExtendedField : std::uint8_t { Salary, HeightFeet, HeightInches, Weight };

// One whole-number field of the player being corrected.
struct FieldRef {
  enum class Kind : std::uint8_t { Line, Pitching, Extra, Fielding, Range, Player, Extended } What = Kind::Player;
  std::uint8_t Which = 0;     // the counter or field of its kind
  std::uint8_t Where = 0;     // the line, the position 1..9 or the inactive period 1..5
  bool operator==(const FieldRef&) const = default;
};

constexpr FieldRef Of(Line line, Counter counter) {
  return {FieldRef::Kind::Line, static_cast<std::uint8_t>(counter), static_cast<std::uint8_t>(line)};
}
constexpr FieldRef Of(PitchingField field) { return {FieldRef::Kind::Pitching, static_cast<std::uint8_t>(field), 0}; }
constexpr FieldRef Of(ExtraField field) { return {FieldRef::Kind::Extra, static_cast<std::uint8_t>(field), 0}; }
constexpr FieldRef Of(int position, FieldingField field) {
  return {FieldRef::Kind::Fielding, static_cast<std::uint8_t>(field), static_cast<std::uint8_t>(position)};
}
constexpr FieldRef RangeAt(int position) { return {FieldRef::Kind::Range, 0, static_cast<std::uint8_t>(position)}; }
constexpr FieldRef Of(PlayerField field) { return {FieldRef::Kind::Player, static_cast<std::uint8_t>(field), 0}; }
constexpr FieldRef InPeriod(PlayerField field, int period) {
  return {FieldRef::Kind::Player, static_cast<std::uint8_t>(field), static_cast<std::uint8_t>(period)};
}
constexpr FieldRef Of(ExtendedField field) { return {FieldRef::Kind::Extended, static_cast<std::uint8_t>(field), 0}; }

enum class Compare : std::uint8_t { Equal, NotEqual, Below, AtMost, Above, AtLeast };

// A test of a field's current value against a number.
struct Condition {
  FieldRef Field;
  Compare Test = Compare::Equal;
  int Value = 0;
};

// Set writes the value; Floor raises a smaller value to it; Cap lowers a
// larger one to it.
enum class Write : std::uint8_t { Set, Floor, Cap };

struct Assignment {
  FieldRef Field;
  Write How = Write::Set;
  int Value = 0;
};

enum class TextField : std::uint8_t { FirstName, LastName, ShortName, Bats, Throws, ClubManagerName };

struct TextAssignment {
  TextField Field = TextField::FirstName;
  std::string Text;
};

// Bits of the ten recomputed counters, in Counter order.
inline constexpr std::uint16_t kAllTenCounters = (1u << kRecomputedCounters) - 1;
constexpr std::uint16_t CounterBit(Counter counter) {
  return static_cast<std::uint16_t>(1u << static_cast<unsigned>(counter));
}

struct CorrectionRow {
  KeyForm Form = KeyForm::Joined;
  std::string Key;
  std::vector<std::string> OtherKeys;  // further spellings that share the row's fix
  std::vector<Condition> Conditions;
  // Conditions on the club being loaded; a row holding any applies only
  // while the club is a team number 1..240.
  int TeamSeason = 0;  // 0 = any
  int TeamSeasonBefore = 0;  // 0 = any
  std::string City;    // empty = any
  std::string CityStart;  // the untrimmed city begins with it; empty = any
  std::string NotAbbreviation;  // the club's trimmed abbreviation differs; empty = any
  // The trimmed city of the team of the player's side; empty = any.
  std::string SideCity;
  int BornBefore = 0;  // season minus age below it; 0 = any
  bool TransactionDates = false;  // only while the league uses transaction dates
  bool OnceOnly = false;  // only while the corrections have not yet marked the player
  std::vector<TextAssignment> Texts;
  std::vector<Assignment> Values;
  // Counters of the total lines set to the sum of their two rows afterwards.
  std::uint16_t RecomputeBatting = 0;
  std::uint16_t RecomputeAgainst = 0;
  // The batters faced set afterwards from the totals against.
  bool BattersFacedFromAgainst = false;
};

// A name of the 1979 shutout list, by spaced key: the first equal name wins.
struct ShutoutRow {
  std::string Key;
  int Shutouts = 0;
};

// The tables of the load-time corrections, in the order they run: the
// entry table's rows before and after its 1979 shutout list, then the main
// table's two blocks, between which the general rules run.
struct PlayerCorrectionTables {
  std::vector<CorrectionRow> EntryFirstRows;
  std::vector<ShutoutRow> Shutouts1979;
  std::vector<CorrectionRow> EntryRows;
  std::vector<CorrectionRow> MainFirstBlock;
  std::vector<CorrectionRow> MainSecondBlock;
};

// A row of the first-name table, found by its first spelling equal to the
// player's spaced key; only the first row holding a spelling counts.
struct FirstNameRow {
  std::vector<std::string> Keys;
  std::vector<Condition> Conditions;  // on the player's season
  std::string FirstName;  // empty = kept
  std::string LastName;
  std::string ShortName;
  // A row that chooses its first name by the real-season at-bats: exactly
  // `AtBats` gives `FirstNameAtThoseAtBats`, any other number `FirstName`.
  int AtBats = -1;  // -1 = no choice
  std::string FirstNameAtThoseAtBats;
};

// Trimmed last names that become another.
struct LastNameRow {
  std::vector<std::string> Keys;
  std::string LastName;
};

struct FirstNameTables {
  std::vector<FirstNameRow> Rows;
  std::vector<LastNameRow> LastNames;
  std::string Key1920;  // spaced key of the 1920 pitcher whose games are fixed; empty = none
};

}  // namespace zephra::ratings
