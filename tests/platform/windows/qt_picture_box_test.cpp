/*
 * Pictures are written to a temporary folder and read back through LoadPicture, PictureReadable
 * and PictureBox. A load that fails gives an empty optional or false, and the tests cover the
 * accepted formats, the refused ones and a file that changes between two reads. PictureBox keeps
 * the path of its last good load until Clear.
 */
#include "platform/qt/qt_picture_box.h"

#include <QImage>
#include <gtest/gtest.h>

#include "support/files/raw_file.h"
#include "support/files/temp_folder.h"

namespace zephra::platform {
namespace {

// A failed ASSERT_TRUE leaves only this helper, not the test that called it. The format is passed
// separately from the file name, so a test can store BMP contents under a .jpg name.
void SavePicture(const std::filesystem::path& file, const char* format) {
  QImage image(8, 6, QImage::Format_RGB32);
  image.fill(Qt::darkGreen);
  ASSERT_TRUE(image.save(QString::fromStdString(file.string()), format));
}

TEST(PictureBoxTest, JpegBmpAndGifPicturesLoad) {
  test::TempFolder folder;
  // Qt reads GIF pictures but does not write them: one white pixel.
  constexpr unsigned char kPixel[] = {
      'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0x80, 0, 0, 0xff, 0xff, 0xff, 0, 0, 0, '!', 0xf9, 4,
      1, 0, 0, 0, 0, ',', 0, 0, 0, 0, 1, 0, 1, 0, 0, 2, 2, 'D', 1, 0, ';'};
  // The length is given because the bytes contain zeros, at which a string built from the pointer
  // alone would end.
  test::WriteRaw(folder / "pixel.gif", std::string(reinterpret_cast<const char*>(kPixel), sizeof kPixel));
  ASSERT_TRUE(LoadPicture(folder / "pixel.gif").has_value());
  EXPECT_EQ(LoadPicture(folder / "pixel.gif")->size(), QSize(1, 1));
  for (const char* format : {"JPG", "BMP"}) {
    const std::filesystem::path file = folder / (std::string("park.") + format);
    SavePicture(file, format);
    const std::optional<QPixmap> picture = LoadPicture(file);
    ASSERT_TRUE(picture.has_value()) << format;
    EXPECT_EQ(picture->size(), QSize(8, 6));
  }
  // The contents decide, not the name.
  SavePicture(folder / "renamed.jpg", "BMP");
  EXPECT_TRUE(LoadPicture(folder / "renamed.jpg").has_value());
}

TEST(PictureBoxTest, MetafilesAndOtherFilesAreFailedLoads) {
  test::TempFolder folder;
  // A placeable metafile header, then a metafile header.
  std::string metafile("\xD7\xCD\xC6\x9A", 4);
  // The first header is 4 + 18 = 22 bytes and the second 6 + 12 = 18. Both need explicit lengths
  // to keep their zero bytes.
  metafile += std::string(18, '\0');
  metafile += std::string("\x01\x00\x09\x00\x00\x03", 6) + std::string(12, '\0');
  test::WriteRaw(folder / "logo.wmf", metafile);
  test::WriteRaw(folder / "bad.jpg", "not a picture at all, only words");
  SavePicture(folder / "park.png", "PNG");
  EXPECT_FALSE(LoadPicture(folder / "logo.wmf").has_value());
  EXPECT_FALSE(LoadPicture(folder / "bad.jpg").has_value());
  // The PNG is a sound picture that Qt itself has just written, so this refusal is about the
  // format and not about damage.
  EXPECT_FALSE(LoadPicture(folder / "park.png").has_value());
  EXPECT_FALSE(LoadPicture(folder / "missing.jpg").has_value());
}

TEST(PictureBoxTest, AFileIsReadAgainOnlyWhenItChanges) {
  test::TempFolder folder;
  const std::filesystem::path file = folder / "photo.jpg";
  SavePicture(file, "BMP");
  EXPECT_TRUE(PictureReadable(file));
  EXPECT_EQ(LoadPicture(file)->size(), QSize(8, 6));
  // Another size of file is another picture, whatever its time.
  const auto time = std::filesystem::last_write_time(file);
  test::WriteRaw(file, "not a picture at all, only words");
  // With the old time put back, only the size of the file tells that it has changed.
  std::filesystem::last_write_time(file, time);
  EXPECT_FALSE(PictureReadable(file));
  QImage wide(12, 6, QImage::Format_RGB32);
  wide.fill(Qt::red);
  ASSERT_TRUE(wide.save(QString::fromStdString(file.string()), "BMP"));
  EXPECT_EQ(LoadPicture(file)->size(), QSize(12, 6));
  std::filesystem::remove(file);
  EXPECT_FALSE(PictureReadable(file));
}

TEST(PictureBoxTest, AFailedLoadLeavesThePictureShown) {
  test::TempFolder folder;
  SavePicture(folder / "day.bmp", "BMP");
  PictureBox box;
  ASSERT_TRUE(box.Load(folder / "day.bmp"));
  EXPECT_EQ(box.PictureFile(), folder / "day.bmp");
  // The failed load returns false and leaves the earlier path in place.
  EXPECT_FALSE(box.Load(folder / "missing.jpg"));
  EXPECT_EQ(box.PictureFile(), folder / "day.bmp");
  box.Clear();
  EXPECT_TRUE(box.PictureFile().empty());
}

}  // namespace
}  // namespace zephra::platform
