/*
 * Covers the photo tools around a player's picture: suggesting files for a name, laying them out
 * in columns, naming and assigning photos for a club, importing assignments from another league
 * and deleting stunted picture files. The naming tests change the side's player table in memory,
 * while the import and cleaning tests build small folders under the fixture's temporary folder and
 * check what is left on disk.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "store/records/players/player_record.h"
#include "store/records/record_file.h"
#include "store/state/sides.h"
#include "support/fixtures/store_test.h"
#include "teams/league_tools/photos/photo_import.h"
#include "teams/league_tools/photos/picture_cleaning.h"
#include "teams/league_tools/photos/player_photos.h"

namespace zephra::teams {
namespace {

namespace fs = std::filesystem;

constexpr int kSide = 1;
constexpr int kClub = 12;

class PlayerPhotosTest : public test::StoreTest {
 protected:
  // The photo state outlives a single test, so it is put back to its defaults on both sides:
  // before, to start from a known state, and after, so that no later test inherits a list from
  // here.
  void SetUp() override {
    StoreTest::SetUp();
    Photos() = PhotoState{};
  }
  void TearDown() override {
    Photos() = PhotoState{};
    StoreTest::TearDown();
  }
  static store::PlayerRecord Named(const char* first, const char* last, const char* photo = "") {
    store::PlayerRecord p;
    p.FirstName = first;
    p.LastName = last;
    p.PhotoFile = photo;
    return p;
  }
  // Record numbers start at 1, so players[0] becomes record 1, the number ReadPlayer takes.
  static void WritePlayers(const fs::path& folder, const std::vector<store::PlayerRecord>& players) {
    fs::create_directories(folder);
    store::RecordFile file(folder / store::kPlayerFile, store::kPlayerRecordLength);
    for (std::size_t i = 0; i < players.size(); ++i) file.Write(static_cast<long>(i + 1), players[i]);
  }
  static store::PlayerRecord ReadPlayer(const fs::path& folder, int n) {
    return store::RecordFile(folder / store::kPlayerFile, store::kPlayerRecordLength).Read<store::PlayerRecord>(n);
  }
  // Writes exactly count bytes, since binary mode adds none. The cleaning test depends on this
  // because its limit lies between 10 and 11 bytes.
  static void WriteBytes(const fs::path& file, std::size_t count) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << std::string(count, 'x');
  }
};

TEST_F(PlayerPhotosTest, ThePhotosWithBothNamesComeFirst) {
  const std::vector<std::string> names = {"Kent_Jo.jpg", "jo kent 2.jpg", "Kent.bmp", "Kentish_Al.jpg",
                                          "Smith_Jo.jpg", "KENT_JO_1957.jpg", "Kent-Pat.jpg"};
  // Names are trimmed and compared without case. Files with both names keep their list order in
  // front, then come those with the last name alone, again in list order. "Kentish_Al" still
  // counts as a Kent, while "Smith_Jo" shares just the first name and is left out.
  EXPECT_EQ(SuggestedPhotos(names, "Jo ", " Kent"),
            (std::vector<std::string>{"Kent_Jo.jpg", "jo kent 2.jpg", "KENT_JO_1957.jpg", "Kent.bmp",
                                      "Kentish_Al.jpg", "Kent-Pat.jpg"}));
}

TEST_F(PlayerPhotosTest, PhotosFillThreeColumnsInThirds) {
  // Positions count from 1, and reaching a third already moves a photo on: 3 of 9 is in column 2
  // and 6 of 9 in column 3. With 1000 photos, 333 is still short of a third and 334 is past it.
  // With 3 photos the first one starts in column 2.
  const struct {
    std::size_t i, count;
    int column;
  } cases[] = {{1, 3, 2}, {2, 3, 3}, {1, 9, 1}, {3, 9, 2}, {6, 9, 3}, {333, 1000, 1}, {334, 1000, 2}, {667, 1000, 3}};
  for (const auto& c : cases) EXPECT_EQ(PhotoColumn(c.i, c.count), c.column) << c.i << " of " << c.count;
}

TEST_F(PlayerPhotosTest, DefaultNamesAndAssignToAllChangeOnlyTheClubsPlayers) {
  // These are references into the side's table, so the checks below see each change without
  // another read. Assigning a whole record also resets team and season, which is why both are set
  // afterwards.
  store::PlayerRecord& own = store::Sides().SidePlayers(kSide, 3);
  own = Named("F", "L", "Old.jpg");
  own.Team = kClub;
  own.Season = 1957;
  store::PlayerRecord& other = store::Sides().SidePlayers(kSide, 4);
  other = Named("A", "B", "Keep.jpg");
  other.Team = 99;
  const struct {
    bool prefix;
    const char* suffix;
    const char* type;
    const char* name;
  } cases[] = {{true, "", "jpg", "1957-L_F.jpg"}, {true, "X", "jpg", "L_FX.jpg"}, {false, "", "bmp", "L_F.bmp"}};
  // A suffix takes the place of the year: with the prefix on, "X" gives "L_FX.jpg" and not
  // "1957-L_FX.jpg". The loop runs on the same player, so each pass must replace the name left by
  // the one before.
  for (const auto& c : cases) {
    PhotoNameFormat format;
    format.Order = PhotoNameOrder::LastFirst;
    format.YearPrefix = c.prefix;
    format.Type = c.type;
    DefaultClubPhotoNames(kSide, kClub, format, c.suffix);
    EXPECT_EQ(own.PhotoFile.Str(), c.name);
  }
  PhotoNameFormat example;
  example.YearSuffix = true;
  EXPECT_EQ(PhotoFormatExample(example, ""), "John_Smith-1957.jpg");
  EXPECT_EQ(PhotoFormatExample(example, "X"), "John_SmithX.jpg");
  AssignPhotoToClub(kSide, kClub, "Team.jpg");
  EXPECT_EQ(own.PhotoFile.Str(), "Team.jpg");
  EXPECT_EQ(other.PhotoFile.Str(), "Keep.jpg");
}

TEST_F(PlayerPhotosTest, TheImportCopiesTheLastNamesakesPhotoAndCountsEveryMatch) {
  const fs::path source = folder_.Path() / "past";
  const fs::path target = folder_.Path() / "league";
  WritePlayers(source, {Named("Jo", "Kent", "Kent1.jpg"), Named("JO", "KENT", "Kent2.jpg"), Named("Al", "Ray", "Ray.jpg"),
                        Named("Bo", "Dee", "Dee.jpg")});
  WritePlayers(target, {Named("jo", "kent", "x.jpg"), Named("Al", "Ray", "Ray.jpg"), Named("Albert", "Ray", "a.jpg"),
                        Named("Cy", "Moe", "Moe.jpg")});
  // The count is of matching pairs, not of changed players: "jo kent" meets two namesakes and "Al
  // Ray" one, which makes 3. The later namesake overwrites the earlier, so Kent2.jpg stays. Ray
  // counts although his photo was the same already.
  EXPECT_EQ(ImportPhotoAssignments(source, target), 3);
  EXPECT_EQ(ReadPlayer(target, 1).PhotoFile.Str(), "Kent2.jpg");
  EXPECT_EQ(ReadPlayer(target, 2).PhotoFile.Str(), "Ray.jpg");
  EXPECT_EQ(ReadPlayer(target, 3).PhotoFile.Str(), "a.jpg") << "another first name";
  EXPECT_EQ(ReadPlayer(target, 4).PhotoFile.Str(), "Moe.jpg");
  EXPECT_EQ(ImportPhotoAssignments(folder_.Path() / "none", target), 0);
}

TEST_F(PlayerPhotosTest, CleaningDeletesOnlyShortPicturesOfTheFourFolders) {
  const fs::path root = folder_.Path();
  const PictureFolders folders{root / "TeamLogos", root / "Uniforms", root / "Ballparks", root / "PlayerPhotos"};
  const struct {
    fs::path file;
    std::size_t bytes;
    bool kept;
  } files[] = {
      {folders.Photos / "ten.jpg", 10, false},   {folders.Photos / "eleven.jpg", 11, true},
      {folders.Photos / "a.gi", 2, true},        {folders.Photos / "notes.txt", 0, false},
      {folders.Logos / "logo.jpg", 3, false},    {folders.Logos / "logo.gif", 3, true},
      {folders.Uniforms / "u.BMP", 10, false},   {folders.Ballparks / "park.wmf", 1, false},
      {folders.Ballparks / "park2.jpg", 50, true}, {root / "outside.jpg", 1, true},
  };
  for (const auto& f : files) WriteBytes(f.file, f.bytes);
  EXPECT_EQ(CleanPictureFolders(folders), 5);
  for (const auto& f : files) EXPECT_EQ(fs::exists(f.file), f.kept) << f.file;
  EXPECT_TRUE(Photos().PhotoListLoaded == false) << "the photo list is read again after a deletion";
}

}  // namespace
}  // namespace zephra::teams
