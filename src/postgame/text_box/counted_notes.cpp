/*
 * Writes the notes that list players with a count for the game and for the season, such as errors,
 * home runs or pickoffs. WriteCountedNote finds the note's row in a table, adds up both sides to
 * see whether there is anything to print, then counts each slot again, words it with Entry and
 * passes it to EntryList for separators and wrapping. Runs batted in and pickoffs have writers of
 * their own. Counting is not purely reading: PoorPlays may correct stored counts, and
 * LowerWildPitchStarts changes the game-start snapshot.
 */
#include "postgame/text_box/counted_notes.h"

#include <array>
#include <string>

#include "game/parts/fixed_line.h"
#include "game/parts/game_start_snapshot.h"
#include "game/state.h"
#include "postgame/text_box/number_texts.h"
#include "postgame/text_box/text_box_context.h"
#include "postgame/text_box/text_box_layout.h"

namespace zephra::postgame::text_box {

namespace {

// A player's count of the game and of the season.
struct Counted {
  int Game = 0;
  // In a playoff game the functions below fill this with the playoff total, not the regular
  // season's.
  int Season = 0;
};

bool Playoff() { return game::Game().PlayoffGame; }

const store::PlayerRecord& Player(int side, int slot) { return store::Sides().SidePlayers(side, slot); }
const store::PlayoffStatsRecord& PlayoffLine(int side, int slot) { return store::Sides().SidePlayoffStats(side, slot); }

template <class Field>
Counted Batting(int side, int slot, Field field) {
  const store::PlayerRecord& p = Player(side, slot);
  // Stat set 3 holds the game and set 2 the season, and the two hands are added in both.
  if (!Playoff()) return {field(p.Batting(3, 1)) + field(p.Batting(3, 2)), field(p.Batting(2, 1)) + field(p.Batting(2, 2))};
  const auto& now = PlayoffLine(side, slot).PlayoffBatting;
  const auto& then = game::GameStart().PlayoffStatsAtGameStart(side, slot);
  const int season = field(now[1]) + field(now[2]);
  // The playoff lines hold running totals, so the game's share is what was added since the start.
  // With 3 and 2 now against 2 and 2 at the start, the season is 5 and the game 1.
  return {season - field(then[1]) - field(then[2]), season};
}

template <class Field>
Counted Extra(int side, int slot, Field field) {
  if (!Playoff()) return {field(Player(side, slot).BattingExtra[3]), field(Player(side, slot).BattingExtra[2])};
  const int season = field(PlayoffLine(side, slot).PlayoffBattingExtra);
  return {season - field(game::GameStart().PlayoffExtraAtGameStart(side, slot)), season};
}

template <class Field>
Counted Pitching(int side, int slot, Field field) {
  if (!Playoff()) return {field(Player(side, slot).Pitching[3]), field(Player(side, slot).Pitching[2])};
  const int season = field(PlayoffLine(side, slot).PlayoffPitching);
  return {season - field(game::GameStart().PlayoffPitchingAtGameStart(side, slot)), season};
}

template <class Field>
Counted Fielding(int side, int slot, int firstPosition, Field field) {
  Counted c;
  // The first position is the caller's choice: errors and great plays count from 1, outfield
  // assists from 7, so an infielder's assists stay out of that note.
  for (int pos = firstPosition; pos <= 9; ++pos) {
    if (!Playoff()) {
      c.Game += field(Player(side, slot).Fielding(pos, 3));
      c.Season += field(Player(side, slot).Fielding(pos, 2));
    } else {
      const int season = field(PlayoffLine(side, slot).PlayoffFielding[pos]);
      c.Game += season - field(game::GameStart().PlayoffFieldingAtGameStart(side, slot)[pos]);
      c.Season += season;
    }
  }
  return c;
}

Counted Errors(int side, int slot) {
  // The braces let the counter widen to int but would not compile if the conversion could lose a
  // value. Working in int also lets a playoff subtraction go below zero instead of wrapping.
  return Fielding(side, slot, 1, [](const store::FieldingStatLine& f) { return int{f.E}; });
}
Counted Doubles(int side, int slot) {
  return Batting(side, slot, [](const store::BattingStatLine& b) { return int{b.Doubles}; });
}
Counted Triples(int side, int slot) {
  return Batting(side, slot, [](const store::BattingStatLine& b) { return int{b.Triples}; });
}
Counted HomeRuns(int side, int slot) {
  return Batting(side, slot, [](const store::BattingStatLine& b) { return int{b.HR}; });
}
Counted RunsBattedIn(int side, int slot) {
  return Batting(side, slot, [](const store::BattingStatLine& b) { return int{b.RBI}; });
}
Counted SacrificeFlies(int side, int slot) {
  return Batting(side, slot, [](const store::BattingStatLine& b) { return int{b.SF}; });
}
Counted SacrificeHits(int side, int slot) {
  return Batting(side, slot, [](const store::BattingStatLine& b) { return int{b.SH}; });
}
Counted StolenBases(int side, int slot) {
  return Extra(side, slot, [](const store::BattingExtraLine& e) { return int{e.SB}; });
}
Counted CaughtStealing(int side, int slot) {
  return Extra(side, slot, [](const store::BattingExtraLine& e) { return int{e.CS}; });
}
Counted WildPitches(int side, int slot) {
  return Pitching(side, slot, [](const store::PitchingStatLine& p) { return int{p.WP}; });
}
Counted Balks(int side, int slot) {
  return Pitching(side, slot, [](const store::PitchingStatLine& p) { return int{p.BK}; });
}
Counted GreatPlays(int side, int slot) {
  return Fielding(side, slot, 1, [](const store::FieldingStatLine& f) { return int{f.Great}; });
}
Counted OutfieldAssists(int side, int slot) {
  constexpr int kLeftField = 7;
  return Fielding(side, slot, kLeftField, [](const store::FieldingStatLine& f) { return int{f.A}; });
}

Counted PassedBalls(int side, int slot) {
  if (!Playoff()) return {Player(side, slot).PassedBalls[3], Player(side, slot).PassedBalls[2]};
  const int season = PlayoffLine(side, slot).PlayoffPassedBalls;
  return {season - game::GameStart().PlayoffPassedBallsAtGameStart(side, slot), season};
}

// A game's poor-play count out of 0..10 is set to 0 before it is counted;
// a season without any shows the game's.
Counted PoorPlays(int side, int slot) {
  Counted c;
  if (!Playoff()) {
    auto& poor = store::Sides().SidePlayers2(side, slot).PoorPlays;
    for (int pos = 1; pos <= 9; ++pos) {
      // The correction is stored, so the first pass, which adds up the side, already leaves the
      // value that the entries use later.
      if (poor(pos, 3) > kPoorPlaysCap || poor(pos, 3) < 0) poor(pos, 3) = 0;
      c.Game += poor(pos, 3);
      c.Season += poor(pos, 2);
    }
  } else {
    auto& now = store::Sides().SidePlayoffStats(side, slot).PlayoffPoorPlays;
    const auto& then = game::GameStart().PlayoffPoorPlaysAtGameStart(side, slot);
    for (int pos = 1; pos <= 9; ++pos) {
      const int game = now[pos] - then[pos];
      if (game > kPoorPlaysCap || game < 0) now[pos] = 0;
      c.Game += now[pos] - then[pos];
      c.Season += now[pos];
    }
  }
  if (c.Season == 0) c.Season = c.Game;
  return c;
}

enum class EntryForm { Standard, HomeRun, CaughtStealing, PassedBall };

// How a side's total is taken: over every slot, over the team's players,
// over the players who entered the game, or the side's errors.
enum class SideTotal { AllSlots, TeamPlayers, EnteredPlayers, TeamErrors };

struct CountedNoteRow {
  CountedNote Note;
  std::string_view Label;
  // A plain function pointer is enough, because the game and its snapshot are reached through
  // global accessors; what a counter needs beyond side and slot must be fixed inside it.
  Counted (*Count)(int side, int slot);
  EntryForm Form;
  SideTotal Total;
  int Wrap;  // 0: the note never wraps
};

// WriteCountedNote uses the note's value as the index into this table, so the rows must stand in
// the order of the enumerators.
constexpr std::array<CountedNoteRow, 14> kCountedNotes{{
    {CountedNote::Errors, kErrorsLabel, Errors, EntryForm::Standard, SideTotal::TeamErrors, 0},
    {CountedNote::Doubles, kDoublesLabel, Doubles, EntryForm::Standard, SideTotal::AllSlots, 0},
    {CountedNote::Triples, kTriplesLabel, Triples, EntryForm::Standard, SideTotal::AllSlots, 0},
    {CountedNote::HomeRuns, kHomeRunsLabel, HomeRuns, EntryForm::HomeRun, SideTotal::AllSlots, 0},
    {CountedNote::StolenBases, kStolenBasesLabel, StolenBases, EntryForm::Standard, SideTotal::AllSlots, 0},
    {CountedNote::CaughtStealing, kCaughtStealingLabel, CaughtStealing, EntryForm::CaughtStealing, SideTotal::AllSlots,
     0},
    {CountedNote::SacrificeFlies, kSacrificeFliesLabel, SacrificeFlies, EntryForm::Standard, SideTotal::AllSlots,
     kSacrificeFliesWrap},
    {CountedNote::SacrificeHits, kSacrificeHitsLabel, SacrificeHits, EntryForm::Standard, SideTotal::AllSlots,
     kLongListWrap},
    {CountedNote::WildPitches, kWildPitchesLabel, WildPitches, EntryForm::Standard, SideTotal::AllSlots, kLongListWrap},
    {CountedNote::Balks, kBalksLabel, Balks, EntryForm::Standard, SideTotal::AllSlots, kLongListWrap},
    {CountedNote::PassedBalls, kPassedBallsLabel, PassedBalls, EntryForm::PassedBall, SideTotal::EnteredPlayers, 0},
    {CountedNote::GreatPlays, kGreatPlaysLabel, GreatPlays, EntryForm::Standard, SideTotal::AllSlots, 0},
    {CountedNote::PoorPlays, kPoorPlaysLabel, PoorPlays, EntryForm::Standard, SideTotal::AllSlots, 0},
    {CountedNote::OutfieldAssists, kOutfieldAssistsLabel, OutfieldAssists, EntryForm::Standard, SideTotal::TeamPlayers,
     0},
}};

constexpr bool RowsFollowTheNotes() {
  for (std::size_t i = 0; i < kCountedNotes.size(); ++i) {
    // A swapped or misplaced row stops the build. The loop runs over the rows that exist, so a
    // note added at the end of the enum still needs its row put in by hand.
    if (kCountedNotes[i].Note != static_cast<CountedNote>(i)) return false;
  }
  return true;
}
static_assert(RowsFollowTheNotes(), "a note's row sits at the note's own place");

bool Entered(int side, int slot) { return game::Game().Players.GameEntryCodes(side, slot) > 0; }

bool Counts(const CountedNoteRow& row, int side, int slot) {
  if (row.Total == SideTotal::TeamPlayers) return store::IsTeamPlayer(side, slot);
  if (row.Total == SideTotal::EnteredPlayers) return Entered(side, slot);
  return true;
}

int SideTotalOf(const CountedNoteRow& row, int side) {
  // The errors total is the game's own team counter, whereas the entries come from the players'
  // fielding lines.
  if (row.Total == SideTotal::TeamErrors) return game::Game().Counts.TeamErrors[side];
  int total = 0;
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    if (Counts(row, side, slot)) total += row.Count(side, slot).Game;
  }
  return total;
}

// A wild pitch taken off a playoff line can leave its start copy above it;
// the copy comes down so the game's count is never negative.
void LowerWildPitchStarts(int side) {
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    std::uint8_t& then = game::GameStart().PlayoffPitchingAtGameStart(side, slot).WP;
    const std::uint8_t now = PlayoffLine(side, slot).PlayoffPitching.WP;
    // With 3 in the snapshot and 2 in the playoff line, the snapshot becomes 2 and the game's
    // count is 0 instead of -1.
    if (then > now) then = now;
  }
}

std::string Entry(EntryForm form, int side, int slot, const Counted& c) {
  const std::string_view name = BoxName(side, slot);
  // A game count of 1 is left unsaid. In the standard form 1 for the game and 12 for the season
  // give "Smith(12)", and 2 give "Smith 2(12)".
  const std::string game = c.Game > 1 ? Trimmed(c.Game) : std::string();
  const std::string season = "(" + Trimmed(c.Season) + ")";
  switch (form) {
    case EntryForm::Standard: return std::string(name) + (game.empty() ? "" : " " + game) + season;
    case EntryForm::HomeRun: return std::string(game::TrimmedText(name)) + (game.empty() ? "" : " " + game) + season;
    // The blank after the name is written here even when the game count is left out, giving "Smith
    // (12)" for a single one.
    case EntryForm::CaughtStealing: return std::string(name) + " " + game + season;
    case EntryForm::PassedBall:
      // In a playoff game this form shows no season count at all.
      return std::string(game::TrimmedText(name)) + " " + game + (Playoff() ? std::string() : season);
  }
  return {};
}

// The entries of a note: separators, and the wrap onto a new line once the
// entries written on a line are longer than the note's wrap length.
class EntryList {
 public:
  EntryList(store::LineWriter& page, int wrap) : page_(page), wrap_(wrap) {}
  void Restart() {
    // Setting the count to 0 makes the next entry take the first separator again, and clearing the
    // text gives the next side a full line before it wraps.
    entries_ = 0;
    wrapText_.clear();
  }
  void Add(std::string_view entry, std::string_view firstSeparator, std::string_view separator) {
    // The test looks at what was written before this entry, so a line can run past the limit by
    // its last entry. Separators are not counted. After a wrap the new line starts with the indent
    // and then the separator, because the list goes on.
    if (wrap_ > 0 && static_cast<int>(wrapText_.size()) > wrap_) {
      wrapText_.clear();
      page_.EndLine();
      page_.Write(kWrapIndent);
    }
    page_.Write(entries_ == 0 ? firstSeparator : separator);
    page_.Write(entry);
    wrapText_ += entry;
    ++entries_;
  }

 private:
  store::LineWriter& page_;
  int wrap_;
  int entries_ = 0;
  std::string wrapText_;
};

std::string PickoffText(int (*game)(int, int), int (*season)(int, int)) {
  std::string text;
  for (int side = 1; side <= 2; ++side) {
    for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
      // Both sides go into one list, with no mark between them.
      if (!store::IsTeamPlayer(side, slot) || game(side, slot) <= 0) continue;
      text += game::TrimmedText(Player(side, slot).LastName.Raw());
      if (game(side, slot) > 1) text += " " + Trimmed(game(side, slot));
      text += "(" + Trimmed(season(side, slot)) + "), ";
    }
  }
  text = std::string(game::TrimmedText(text));
  // Every entry ends in a comma and a blank; the trim takes the blank and this takes the comma.
  // Even the shortest entry, such as "(5),", has four characters, so the length test does not hold
  // back a real one.
  if (text.size() > 3 && text.back() == ',') text.pop_back();
  return text;
}

void WritePickoffNote(store::LineWriter& page, std::string_view label, int (*game)(int, int), int (*season)(int, int)) {
  const std::string text = PickoffText(game, season);
  if (text.empty()) return;
  page.Write(label);
  page.Line(text);
}

}  // namespace

void WriteCountedNote(store::LineWriter& page, CountedNote note) {
  const CountedNoteRow& row = kCountedNotes[static_cast<std::size_t>(note)];
  // Element 0 is a filler, so that sides 1 and 2 can be used as indexes directly.
  std::array<int, 3> totals{0, SideTotalOf(row, 1), SideTotalOf(row, 2)};
  // Without any count the note leaves no trace on the page, not even its label or an empty line.
  if (totals[1] + totals[2] <= 0) return;
  page.Write(row.Label);
  EntryList entries(page, row.Wrap);
  // The list is not restarted between the sides, so this separator appears once and the home
  // side's entries follow the visitors' after a comma.
  const std::string_view firstSeparator = note == CountedNote::HomeRuns ? " " : "";
  for (int side = 1; side <= 2; ++side) {
    if (totals[static_cast<std::size_t>(side)] <= 0) continue;
    // This has to come before the side's entries are counted, since they subtract the snapshot it
    // changes.
    if (note == CountedNote::WildPitches && Playoff()) LowerWildPitchStarts(side);
    for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
      // The entries repeat the filter of the side's total, so a player without an entry code is
      // not listed for a passed ball.
      if (row.Total == SideTotal::EnteredPlayers && !Entered(side, slot)) continue;
      const Counted c = row.Count(side, slot);
      if (c.Game >= 1) entries.Add(Entry(row.Form, side, slot, c), firstSeparator, ", ");
    }
  }
  page.EndLine();
}

void WriteRunsBattedInNote(store::LineWriter& page) {
  std::array<int, 3> totals{};
  for (int side = 1; side <= 2; ++side) {
    for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
      const int game = RunsBattedIn(side, slot).Game;
      // In a playoff game a player whose difference is negative is passed over, so he cannot
      // cancel another player's runs and hide the note.
      if (!Playoff() || game > 0) totals[static_cast<std::size_t>(side)] += game;
    }
  }
  if (totals[1] + totals[2] <= 0) return;
  page.Write(kRunsBattedInLabel);
  EntryList entries(page, kRunsBattedInWrap);
  for (int side = 1; side <= 2; ++side) {
    // The restart comes before the test for an empty side. Each side with runs then opens with its
    // abbreviation and " - ", and wraps by its own length.
    entries.Restart();
    if (totals[static_cast<std::size_t>(side)] <= 0) continue;
    page.TabTo(kNoteListColumn);
    page.Write(SideAbbreviation(side) + " ");
    for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
      const Counted c = RunsBattedIn(side, slot);
      if (c.Game >= 1) entries.Add(Entry(EntryForm::Standard, side, slot, c), " - ", ", ");
    }
  }
  page.EndLine();
}

void WritePickoffNotes(store::LineWriter& page) {
  // These lambdas capture nothing, which is what lets them convert to the function pointers the
  // note takes. Pickoffs are read from stat sets 3 and 2 in playoff games as well.
  WritePickoffNote(
      page, kPitcherPickoffsLabel, [](int side, int slot) { return int{Player(side, slot).Pitching[3].Pickoffs}; },
      [](int side, int slot) { return int{Player(side, slot).Pitching[2].Pickoffs}; });
  WritePickoffNote(
      page, kCatcherPickoffsLabel,
      [](int side, int slot) { return int{store::Sides().SidePlayers2(side, slot).CatcherPickoffs[3]}; },
      [](int side, int slot) { return int{store::Sides().SidePlayers2(side, slot).CatcherPickoffs[2]}; });
}

}  // namespace zephra::postgame::text_box
