/*
 * Turns three tables of the historical database into numbered note lines. NoteWriter indexes the
 * people once, by key to name a winner and by full name to find a debut, and the votes and awards
 * are matched against it. Inductions come first and awards continue the same numbering. The awards
 * table is walked twice, since the pitching award must be settled over all rows before any row can
 * be coded. BuildAwardNotes works on texts alone; BuildAwardsAndHallOfFameNotes does the reading,
 * writing and messages around it.
 */
#include "tools/data/honours/award_notes.h"

#include <array>
#include <optional>
#include <unordered_map>

#include "platform/talk.h"
#include "platform/text_helpers.h"
#include "platform/upper_case.h"
#include "store/basics/numbers.h"
#include "store/files/file_layer.h"
#include "store/files/file_names.h"
#include "store/setup/text_items.h"
#include "tools/data/kit/csv_rows.h"
#include "tools/data/kit/input_folders.h"
#include "tools/data/kit/tool_run.h"
#include "tools/data/negro_league/switch_hitters.h"

namespace zephra::tools::data {

namespace {

struct AwardName {
  std::string_view Name;  // upper-cased
  std::string_view Code;
};
constexpr std::array<AwardName, 2> kNotedAwards{{
    {"MOST VALUABLE PLAYER", "MVP"},
    {"ROOKIE OF THE YEAR", "ROY"},
}};
constexpr std::string_view kPitchingAwardCode = "ACE";
constexpr std::string_view kAwardEnding = " AWARD";

struct Person {
  std::string First;
  std::string Last;
};

std::string Trim(std::string_view text) { return std::string(platform::TrimmedText(text)); }

// The text is read only when a file size is reported; no size and a failed read end in the same
// ToolStop.
std::string ReadTable(std::string_view name) {
  const std::filesystem::path file = store::ResolveFileName(InputFolder(InputSet::HistoricalDatabase), name);
  const std::optional<std::string> text =
      store::Files().FileSize(file) ? store::ReadTextFile(file) : std::optional<std::string>{};
  if (!text) throw ToolStop("The file " + file.string() + " is missing!");
  return *text;
}

// Both indexes are filled in the constructor and do not change afterwards. Their keys are
// upper-cased, built from trimmed items. Find prepares its key the same way, but DebutOf expects a
// name that is already upper-cased.
class NoteWriter {
 public:
  explicit NoteWriter(std::string_view people) {
    CsvRows rows(people, 24, "people.csv");
    rows.SkipHeader();
    while (rows.Next()) {
      Person person{Trim(rows.Item(14)), Trim(rows.Item(15))};
      const std::string debut = Trim(rows.Item(21));
      // A person without a debut stays out of debuts_ but still enters people_, so he can be named
      // in a note.
      if (!debut.empty()) {
        const std::string name = platform::UpperCase(person.First + " " + person.Last);
        const auto [at, added] = debuts_.emplace(name, debut);
        // Dates written year first sort as text in time order, so "1890-08-06" is less than
        // "1911-04-12". When the name was already there, emplace changed nothing and `at` is the
        // existing entry.
        if (!added && debut < at->second) at->second = debut;
      }
      // The first person of a key is the one a note names.
      people_.emplace(platform::UpperCase(Trim(rows.Item(1))), std::move(person));
    }
  }

  // The debut ("1890-08-06") of the earliest person of that full name,
  // upper-cased; nothing for a name no person with a debut has.
  std::optional<std::string> DebutOf(const std::string& fullName) const {
    const auto found = debuts_.find(fullName);
    return found == debuts_.end() ? std::optional<std::string>{} : found->second;
  }

  // Returns null for an unknown key. The pointer leads into people_ and holds as long as the
  // writer lives.
  const Person* Find(std::string_view key) const {
    const auto found = people_.find(platform::UpperCase(Trim(key)));
    return found == people_.end() ? nullptr : &found->second;
  }

  // The caller has already raised the number, so a name that is left out still uses it up: the
  // lines may go from 7 to 9.
  void Add(int number, const Person& person, std::string_view code, std::string_view year, AwardNotes& notes) const {
    if (!ListableName(person.First) || !ListableName(person.Last)) {
      notes.LeftOut.push_back(person.First + " " + person.Last);
      return;
    }
    notes.Lines.push_back(std::to_string(number) + ": " + person.First + " - " + person.Last + " - " +
                          std::string(code) + " - " + Trim(year));
  }

 private:
  std::unordered_map<std::string, Person> people_;
  std::unordered_map<std::string, std::string> debuts_;
};

// The pitching award is named after a player: its name is a person's full
// name and " AWARD". Other awards are named after players too; the
// pitching award's namesake is the earliest of them to have played.
std::string PitchingAwardOf(const NoteWriter& writer, std::string_view awards) {
  std::string chosen;
  std::string earliest;
  CsvRows won(awards, 6, "AwardsPlayers.csv");
  while (won.Next()) {
    const std::string name = platform::UpperCase(Trim(won.Item(2)));
    if (!name.ends_with(kAwardEnding) || name == chosen) continue;
    // Cuts off the six characters of the ending: "ADA QUILL AWARD" looks up "ADA QUILL".
    const std::optional<std::string> debut = writer.DebutOf(name.substr(0, name.size() - kAwardEnding.size()));
    // An award whose name is no person with a debut drops out here. On equal debuts the award met
    // first stays chosen.
    if (!debut || (!chosen.empty() && *debut >= earliest)) continue;
    chosen = name;
    earliest = *debut;
  }
  return chosen;
}

}  // namespace

std::string_view AwardCode(std::string_view award, std::string_view pitchingAward) {
  const std::string name = platform::UpperCase(Trim(award));
  for (const AwardName& noted : kNotedAwards) {
    if (noted.Name == name) return noted.Code;
  }
  // PitchingAwardOf returns an empty name when no award fits, and the first test keeps an empty
  // award name from matching it.
  if (!name.empty() && name == platform::UpperCase(Trim(pitchingAward))) return kPitchingAwardCode;
  return {};
}

AwardNotes BuildAwardNotes(std::string_view people, std::string_view hallOfFame, std::string_view awards) {
  const NoteWriter writer(people);
  AwardNotes notes;
  int number = 0;
  CsvRows votes(hallOfFame, 9, "HallOfFame.csv");
  while (votes.Next()) {
    // The table holds votes of every outcome, and only a "Y" is an induction. The header row needs
    // no skipping, since its item 7 is a column title.
    if (platform::UpperCase(Trim(votes.Item(7))) != "Y") continue;
    ++number;
    if (const Person* person = writer.Find(votes.Item(1))) writer.Add(number, *person, "HOF", votes.Item(2), notes);
  }
  const std::string pitchingAward = PitchingAwardOf(writer, awards);
  CsvRows won(awards, 6, "AwardsPlayers.csv");
  while (won.Next()) {
    const std::string_view code = AwardCode(won.Item(2), pitchingAward);
    if (code.empty()) continue;
    const Person* person = writer.Find(won.Item(1));
    if (person == nullptr) continue;
    ++number;
    writer.Add(number, *person, code, won.Item(3), notes);
  }
  return notes;
}

void BuildAwardsAndHallOfFameNotes(platform::Talk& talk) {
  // All three tables are read before anything is built, so a missing one leaves an earlier notes
  // file untouched.
  const std::string people = ReadTable("people.csv");
  const std::string hallOfFame = ReadTable("HallOfFame.csv");
  const std::string awards = ReadTable("AwardsPlayers.csv");
  const AwardNotes notes = BuildAwardNotes(people, hallOfFame, awards);
  std::string text;
  for (const std::string& line : notes.Lines) text += line + "\r\n";
  const std::filesystem::path file = InputFolder(InputSet::HistoricalDatabase) / kAwardNotesFile;
  store::WriteFileAtomically(file, text);
  if (!notes.LeftOut.empty()) {
    std::string names = "Left out, the name holds a quote, comma or line break:";
    for (const std::string& name : notes.LeftOut) names += "\n" + name;
    talk.Message(names);
  }
  TellDone(talk, "The awards file " + file.string() + " was created!");
}

}  // namespace zephra::tools::data
