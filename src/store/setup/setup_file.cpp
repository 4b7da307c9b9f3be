#include "store/setup/setup_file.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "platform/dialogs.h"
#include "store/files/file_layer.h"
#include "store/files/file_names.h"
#include "store/records/stamp_marker.h"
#include "store/records/record_file.h"
#include "store/setup/data_folders.h"
#include "store/setup/edition.h"
#include "store/setup/kept_folders.h"
#include "store/setup/recent_leagues.h"
#include "store/setup/setup_upgrades.h"
#include "store/setup/sound_defaults.h"
#include "store/state/state.h"

namespace zephra::store {

namespace fs = std::filesystem;

namespace {

fs::path SetupPath() { return ResolveFileName(Folders().DataRoot, kSetupFile); }

fs::path SoundsPath() { return ResolveFileName(Folders().DataRoot, SoundSettingsFileName(EditionYear)); }

// The first count bytes of a file (fewer when it is shorter, none when it is
// missing). False when the file is there but cannot be read.
// Whether the record's texts are ones this program writes.
bool SetupRecordReadable(const SetupRecord& r) {
  if (!r.LastLeagueFolder.Readable() || !r.PhraseFileName.Readable() || !r.ExportGamesName.Readable() ||
      !r.ScreenName.Readable() || !r.EncyclopediaSearchFirstName.Readable() || !r.EncyclopediaSearchLastName.Readable()) {
    return false;
  }
  const auto all = [](const auto& texts) {
    return std::all_of(texts.begin(), texts.end(), [](const auto& text) { return text.Readable(); });
  };
  return all(r.LeaderReportNames) && all(r.ReportLayoutNames) && all(r.EncyclopediaNames);
}

bool ReadPrefix(const fs::path& path, std::size_t count, std::vector<std::uint8_t>& bytes) {
  return Files().Read(path, 0, count, bytes) != ReadStatus::Failed;
}

template <class Record>
void WriteIfChanged(const fs::path& path, std::size_t recordLength, const Record& record, fs::path& pathOnDisk,
                    std::vector<std::uint8_t>& bytesOnDisk) {
  const std::vector<std::uint8_t> bytes = EncodeRecord(record);
  if (path == pathOnDisk && bytes == bytesOnDisk && Files().FileSize(path)) return;
  RecordFile(path, recordLength).WriteBytes(1, bytes);
  pathOnDisk = path;
  bytesOnDisk = bytes;
}

void WriteSetupRecord() {
  SetupState& s = SetupFiles();
  WriteIfChanged(SetupPath(), kSetupRecordLength, s.Record, s.SetupPathOnDisk, s.SetupBytesOnDisk);
}

void WriteSoundRecord() {
  SetupState& s = SetupFiles();
  WriteIfChanged(SoundsPath(), kSoundSettingsRecordLength, s.Sounds, s.SoundsPathOnDisk, s.SoundsBytesOnDisk);
}

}  // namespace

std::string SoundSettingsFileName(int editionYear) {
  return kSoundSettingsFilePrefix + std::to_string(editionYear) + ".dat";
}

void LoadSetupFile() {
  ReadActiveLeague(true);

  SetupState& s = SetupFiles();
  const fs::path setupPath = SetupPath();
  const fs::path soundsPath = SoundsPath();
  std::vector<std::uint8_t> setupBytes;
  std::vector<std::uint8_t> soundBytes;
  if (!ReadPrefix(setupPath, PackedSize<SetupRecord>(), setupBytes) ||
      !ReadPrefix(soundsPath, PackedSize<SoundSettingsRecord>(), soundBytes)) {
    platform::CurrentDialogs().ShowMessage(
        "The program settings in " + Folders().DataRoot.string() +
            " cannot be read. Zephra keeps the settings it has and changes no saved file.",
        "Program Settings");
    CheckLeagueFolder();
    return;
  }
  DecodeRecord(setupBytes.data(), setupBytes.size(), s.Record);
  // A settings file this program did not write (random bytes, another
  // file in its place) is set aside whole and the defaults used, never
  // saved back with its bytes partly kept.
  if (!SetupRecordReadable(s.Record)) {
    const fs::path aside = fs::path(setupPath).concat(".damaged");
    Files().Rename(setupPath, aside);
    platform::CurrentDialogs().ShowMessage("The program settings file " + setupPath.string() +
                                               " is damaged. It is kept as " + aside.string() +
                                               " and Zephra starts with its default settings.",
                                           "Program Settings");
    setupBytes.clear();
    s.Record = SetupRecord{};
    DecodeRecord(setupBytes.data(), setupBytes.size(), s.Record);
  }
  DecodeRecord(soundBytes.data(), soundBytes.size(), s.Sounds);
  s.SetupPathOnDisk = setupPath;
  s.SetupBytesOnDisk = std::move(setupBytes);
  s.SoundsPathOnDisk = soundsPath;
  s.SoundsBytesOnDisk = std::move(soundBytes);

  if (StampOnce(s.Sounds.SoundSettingsMarker, kSoundDefaultsApplied)) {
    DefaultSounds();
    WriteSoundRecord();
  }

  CheckLeagueFolder();
  SetupRecord& r = s.Record;
  // Only a league is remembered: neither the Seasons folder that stands in
  // for none nor what a damaged list of recent leagues names, nor the league
  // a start opens because the list cannot be read. One of the data folder
  // this one was copied from is not kept.
  if (r.LastLeagueFolderMarker != 11 && !RecentListUnread()) {
    if (IsLeagueFolder(Folders().LeagueFolder)) {
      r.LastLeagueFolder.Set(Folders().LeagueFolder.string());
    } else if (const KeptFolder kept = InRootInUse(r.LastLeagueFolder.Str()); !kept.otherRoot.empty()) {
      r.LastLeagueFolder.Set(kept.folder.string());
    }
  }
  DataTree().ToolsLeagueFolder = Folders().LeagueFolder;
  MakeFolder(DataTree().ToolsLeagueFolder);

  CorrectRecentEraSeasons(r);
  UpgradeSetupRecord(r);
  SaveSetupFile();
}

void SaveSetupFile() {
  WriteSetupRecord();
  WriteSoundRecord();
}

void SaveSoundSettings() { WriteSoundRecord(); }

}  // namespace zephra::store
