/*
 * Keeps the narrator's word table in memory and turns it into comma-separated text and back.
 * Loading reads the file, splits it into one flat list of fields and pairs them up; saving builds
 * the whole text anew and replaces the file. The functions share Narrator().Translations, so an
 * edit is visible to lookups before it reaches the disk.
 */
#include "gamescreen/presentation/narrator/narrator_translations.h"

#include <optional>
#include <vector>

#include "gamescreen/presentation/narrator_state.h"
#include "platform/text_helpers.h"
#include "store/files/file_layer.h"
#include "store/files/file_names.h"
#include "store/setup/edition.h"
#include "store/setup/folders_state.h"

namespace zephra::gamescreen {

namespace {

// Quotes a field only when it needs it: Smith, "Red" becomes "Smith, ""Red""". Blanks at the ends
// do not cause quoting, so Fields drops them when the text is read back.
std::string Field(std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + '"';
}

// The fields of the file in order, each ending at a comma or a line end,
// the blanks around an unquoted field dropped; a quoted field is kept as
// written between its quotes. Empty lines hold no field.
std::vector<std::string> Fields(std::string_view text) {
  std::vector<std::string> fields;
  std::size_t i = 0;
  const auto atLineEnd = [&] { return i >= text.size() || text[i] == '\r' || text[i] == '\n'; };
  while (i < text.size()) {
    if (text[i] == '\r' || text[i] == '\n') {
      ++i;
      continue;
    }
    // One pass for each field. The line end is tested only after a field is stored, so a line such
    // as "Ruiz," gives two fields, the second one empty.
    for (;;) {
      while (i < text.size() && text[i] == ' ') ++i;
      std::string field;
      if (i < text.size() && text[i] == '"') {
        for (++i; i < text.size(); ++i) {
          // The doubled quote must be tested before the single one, or the first of the pair would
          // close the field. Commas and line breaks inside the quotes are kept as text.
          if (text[i] == '"' && i + 1 < text.size() && text[i + 1] == '"') {
            field += '"';
            ++i;
          } else if (text[i] == '"') {
            ++i;
            break;
          } else {
            field += text[i];
          }
        }
        while (i < text.size() && text[i] != ',' && text[i] != '\r' && text[i] != '\n') ++i;
      } else {
        const std::size_t start = i;
        while (!atLineEnd() && text[i] != ',') ++i;
        field = std::string(platform::Trimmed(text.substr(start, i - start)));
      }
      fields.push_back(std::move(field));
      if (atLineEnd()) break;
      ++i;  // the comma
    }
  }
  return fields;
}

bool SameWord(std::string_view a, std::string_view b) {
  return store::SameIgnoringCase(platform::Trimmed(a), platform::Trimmed(b));
}

}  // namespace

std::filesystem::path NarratorTranslationsFile() {
  return store::ResolveFileName(store::Folders().SoundFolder,
                                "ZVQ-Baseball-Translate-" + std::to_string(store::EditionYear) + ".csv");
}

std::string NarratorTranslationsText() {
  std::string text;
  for (const NarratorTranslation& entry : Narrator().Translations) {
    text += Field(entry.Word) + "," + Field(entry.Spoken) + "\r\n";
  }
  return text;
}

void ReadNarratorTranslations(std::string_view text) {
  std::vector<NarratorTranslation>& table = Narrator().Translations;
  table.clear();
  const std::vector<std::string> fields = Fields(text);
  // Fields are paired by position: 0 with 1, 2 with 3. An odd last field becomes a word with an
  // empty spoken form.
  for (std::size_t i = 0; i < fields.size() && table.size() < kMaxNarratorTranslations; i += 2) {
    table.push_back({fields[i], i + 1 < fields.size() ? fields[i + 1] : std::string()});
  }
}

void LoadNarratorTranslations() {
  // Emptied before the read, so the table stays empty when no bytes come back.
  Narrator().Translations.clear();
  const std::optional<std::vector<std::uint8_t>> bytes = store::ReadWholeFile(NarratorTranslationsFile());
  if (!bytes) return;
  ReadNarratorTranslations(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
}

std::string LastTranslationOf(std::string_view name) {
  std::string spoken;
  for (const NarratorTranslation& entry : Narrator().Translations) {
    // The search goes on after a match, which is what makes the last entry win.
    if (SameWord(entry.Word, name)) spoken = entry.Spoken;
  }
  return spoken;
}

std::string SaveNarratorTranslation(std::string_view name, std::string_view translation) {
  const std::string_view word = platform::Trimmed(name);
  const std::string_view spoken = platform::Trimmed(translation);
  if (word.empty() || spoken.empty()) return {};
  std::vector<NarratorTranslation>& table = Narrator().Translations;
  bool found = false;
  // Runs through the whole table so that duplicates of a word all change together.
  for (NarratorTranslation& entry : table) {
    if (!SameWord(entry.Word, word)) continue;
    entry.Spoken = std::string(translation);
    found = true;
  }
  if (!found) {
    // A longer table would lose its last entries at the next load.
    if (table.size() >= kMaxNarratorTranslations) return {};
    table.push_back({std::string(word), std::string(spoken)});
  }
  // The table has already changed here: if the write throws, the edit stays in memory and no
  // message is returned.
  SaveNarratorTranslations();
  return "'" + std::string(word) + "' - '" + std::string(spoken) + "' Saved!";
}

void SaveNarratorTranslations() { store::WriteFileAtomically(NarratorTranslationsFile(), NarratorTranslationsText()); }

}  // namespace zephra::gamescreen
