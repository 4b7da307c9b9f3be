/*
 * Packs small archives with WriteZip, unpacks them with LibzipZip and checks both the report and
 * what was written. Archives come from a file or from memory, and output goes to a folder or to an
 * UnzipSink. In each form stored folders are dropped from the names, while entries that point
 * outside the target or are links are refused without stopping the rest. The report keeps apart
 * whether the archive opened, how many files were extracted and which entries were refused.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <span>
#include <string>

#include "platform/libraries/libzip_zip.h"
#include "support/files/temp_folder.h"
#include "support/files/zip_writer.h"
#include "support/files/raw_file.h"

namespace zephra::platform {
namespace {

namespace fs = std::filesystem;

using test::ReadRaw;

TEST(LibzipZipTest, FilesUnpackWithoutTheirStoredFolders) {
  test::TempFolder folder;
  test::WriteZip(folder / "pack.zip", {{"Riverbend.jpg", "park"}, {"parks/old/Lakeport.JPG", "ivy"}, {"parks/", ""}});
  fs::create_directories(folder / "out");
  const UnzipReport report = LibzipZip().ExtractFlat(folder / "pack.zip", folder / "out");
  EXPECT_TRUE(report.Opened);
  // The bare folder entry "parks/" counts neither as extracted nor as refused.
  EXPECT_EQ(report.Extracted, 2);
  EXPECT_TRUE(report.Refused.empty());
  EXPECT_EQ(ReadRaw(folder / "out" / "Riverbend.jpg"), "park");
  EXPECT_EQ(ReadRaw(folder / "out" / "Lakeport.JPG"), "ivy");
  EXPECT_FALSE(fs::exists(folder / "out" / "parks"));
}

TEST(LibzipZipTest, EntriesThatLeaveTheFolderOrAreLinksAreRefusedWhileTheRestUnpacks) {
  test::TempFolder folder;
  const std::string outside = (folder / "outside.txt").string();
  // The first five entries aim at a file outside the target by parent steps, backslashes, an
  // absolute path or a drive letter. The flag on "link.wav" makes it a link, with its target as
  // the content.
  test::WriteZip(folder / "pack.zip", {
                                          {"../outside.txt", "climb"},
                                          {"sounds/../../outside.txt", "climb"},
                                          {"..\\outside.txt", "climb"},
                                          {outside, "absolute"},
                                          {"C:\\outside.txt", "drive"},
                                          {"link.wav", outside, true},
                                          {"cheer.wav", "sound"},
                                      });
  fs::create_directories(folder / "out");
  const UnzipReport report = LibzipZip().ExtractFlat(folder / "pack.zip", folder / "out");
  EXPECT_EQ(report.Extracted, 1);
  std::vector<std::string> refused = report.Refused;
  // Both lists are sorted so that the order of refusal does not matter here.
  std::sort(refused.begin(), refused.end());
  std::vector<std::string> expected = {"../outside.txt", "sounds/../../outside.txt", "..\\outside.txt", outside,
                                       "C:\\outside.txt", "link.wav"};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(refused, expected);
  EXPECT_EQ(ReadRaw(folder / "out" / "cheer.wav"), "sound");
  EXPECT_FALSE(fs::exists(folder / "outside.txt"));
  // Cutting a climbing path down to its last part would put the file here, so this shows that such
  // an entry is refused and not renamed.
  EXPECT_FALSE(fs::exists(folder / "out" / "outside.txt"));
  // symlink_status looks at the link itself. Following it would lead to the missing outside.txt
  // and report nothing there, even if the link had been created.
  EXPECT_FALSE(fs::exists(fs::symlink_status(folder / "out" / "link.wav")));
}

TEST(LibzipZipTest, OneNamedEntryUnpacksAloneAndANameTheArchiveLacksWritesNothing) {
  test::TempFolder folder;
  test::WriteZip(folder / "pack.zip", {{"league/Teamdata", "teams"}, {"BBPLAYER", "players"}, {"../Teamdata", "x"}});
  fs::create_directories(folder / "out");
  // The name is compared with the last part of each path, ignoring case, so "TEAMDATA" finds
  // "league/Teamdata" and the file keeps its stored spelling. "../Teamdata" has the same last part
  // and is reported as refused.
  const UnzipReport one = LibzipZip().ExtractEntry(folder / "pack.zip", folder / "out", "TEAMDATA");
  EXPECT_EQ(one.Extracted, 1);
  EXPECT_EQ(one.Refused, (std::vector<std::string>{"../Teamdata"}));
  EXPECT_EQ(ReadRaw(folder / "out" / "Teamdata"), "teams");
  EXPECT_FALSE(fs::exists(folder / "out" / "BBPLAYER"));
  const UnzipReport none = LibzipZip().ExtractEntry(folder / "pack.zip", folder / "out", "DRAFTLOG");
  // Opened stays true, which tells a name the archive lacks from an archive that can't be read.
  EXPECT_TRUE(none.Opened);
  EXPECT_EQ(none.Extracted, 0);
  EXPECT_FALSE(fs::exists(folder / "Teamdata"));
}

TEST(LibzipZipTest, AFileUnpacksOverALinkInsteadOfThroughIt) {
  test::TempFolder folder;
  std::ofstream(folder / "target.txt") << "keep";
  fs::create_directories(folder / "out");
  // Writing through this link would replace "keep" in the target, so the link has to give way to a
  // new file.
  fs::create_symlink(folder / "target.txt", folder / "out" / "cheer.wav");
  test::WriteZip(folder / "pack.zip", {{"cheer.wav", "sound"}});
  LibzipZip().ExtractFlat(folder / "pack.zip", folder / "out");
  EXPECT_EQ(ReadRaw(folder / "target.txt"), "keep");
  EXPECT_FALSE(fs::is_symlink(folder / "out" / "cheer.wav"));
  EXPECT_EQ(ReadRaw(folder / "out" / "cheer.wav"), "sound");
}

TEST(LibzipZipTest, AMissingOrDamagedArchiveUnpacksNothing) {
  test::TempFolder folder;
  std::ofstream(folder / "bad.zip") << "not a zip";
  for (const char* name : {"missing.zip", "bad.zip"}) {
    // The target folder exists, so the failure comes from the archive alone.
    const UnzipReport report = LibzipZip().ExtractFlat(folder / name, folder.Path());
    EXPECT_FALSE(report.Opened) << name;
    EXPECT_EQ(report.Extracted, 0) << name;
  }
}

// Collects each unpacked file whole.
class MemorySink : public UnzipSink {
 public:
  // A file arrives as Begin, its Write calls and then End. Clearing here keeps bytes from an
  // earlier, perhaps incomplete, file out of this one.
  bool Begin(const std::string& name) override {
    name_ = name;
    bytes_.clear();
    return true;
  }
  bool Write(std::span<const char> bytes) override {
    bytes_.append(bytes.data(), bytes.size());
    return true;
  }
  bool End(bool complete) override {
    // Only a complete file is stored, so a name missing from the map means it never finished. A
    // later file of the same name replaces the earlier one.
    if (complete) files[name_] = bytes_;
    return complete;
  }
  std::map<std::string, std::string> files;

 private:
  std::string name_;
  std::string bytes_;
};

// WriteZip writes to a path, so the archive passes through a temporary folder and its bytes are
// copied out before that folder goes.
std::vector<std::uint8_t> ArchiveBytes(const std::vector<test::ZipEntry>& entries) {
  test::TempFolder folder;
  test::WriteZip(folder / "pack.zip", entries);
  const std::string raw = ReadRaw(folder / "pack.zip");
  return std::vector<std::uint8_t>(raw.begin(), raw.end());
}

TEST(LibzipZipTest, AnArchiveInMemoryUnpacksIntoTheSinkWithTheSameRefusals) {
  const std::vector<std::uint8_t> archive =
      ArchiveBytes({{"parks/Riverbend.jpg", "park"}, {"../outside.txt", "climb"}, {"link.wav", "/etc/passwd", true}});
  MemorySink sink;
  const UnzipReport report = LibzipZip().ExtractFlat(archive, sink);
  EXPECT_TRUE(report.Opened);
  EXPECT_EQ(report.Extracted, 1);
  EXPECT_EQ(sink.files, (std::map<std::string, std::string>{{"Riverbend.jpg", "park"}}));
  EXPECT_EQ(report.Refused.size(), 2u);
  // Kept in a variable because the span below only points at its bytes.
  const std::string damaged = "PK not a zip";
  EXPECT_FALSE(LibzipZip().ExtractFlat(std::span(reinterpret_cast<const std::uint8_t*>(damaged.data()), damaged.size()), sink).Opened);
}

TEST(LibzipZipTest, EntriesPastTheSizeLimitsAreRefused) {
  // The sizes are 101, 60, 60 and 40 bytes.
  const std::vector<std::uint8_t> archive = ArchiveBytes(
      {{"big.wav", std::string(101, 'b')}, {"a.wav", std::string(60, 'a')}, {"c.wav", std::string(60, 'c')},
       {"d.wav", std::string(40, 'd')}});
  MemorySink sink;
  // The limits are 100 bytes for one file and 160 for the archive. 60 + 60 + 40 reaches exactly
  // 160 and is accepted, so a limit may be met but not passed, and the refused 101 bytes do not
  // count towards the sum.
  const UnzipReport report = LibzipZip(UnzipLimits{100, 160}).ExtractFlat(archive, sink);
  EXPECT_EQ(report.Extracted, 3);
  EXPECT_EQ(report.Refused, (std::vector<std::string>{"big.wav"}));
  EXPECT_EQ(sink.files.count("d.wav"), 1u);
  // The third file would take the archive past 110 bytes; the fourth still fits.
  const UnzipReport whole = LibzipZip(UnzipLimits{100, 110}).ExtractFlat(archive, sink);
  // "c.wav" would bring the sum to 120 and adds nothing once refused, so "d.wav" takes it from 60
  // to 100.
  EXPECT_EQ(whole.Refused, (std::vector<std::string>{"big.wav", "c.wav"}));
}

}  // namespace
}  // namespace zephra::platform
