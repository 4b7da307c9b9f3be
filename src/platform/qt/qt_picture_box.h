#pragma once

#include <QPixmap>
#include <QFrame>
#include <filesystem>
#include <optional>

// Pictures of photos, logos and ballparks.
namespace zephra::platform {

// Reads a JPEG, BMP or GIF picture, judged by its contents. A metafile, a
// missing file or any other file is a failed load.
std::optional<QPixmap> LoadPicture(const std::filesystem::path& file);

// The file reads as such a picture; a file is decoded once for as long as
// its size and time stay the same.
bool PictureReadable(const std::filesystem::path& file);

// A picture shown scaled to fit the box, keeping its shape unless the box is
// stretched, inside a thin frame that shows where the picture goes while
// there is none.
class PictureBox : public QFrame {
 public:
  explicit PictureBox(QWidget* parent = nullptr);

  // Shows the picture of `file`. A failed load leaves the box as it was and
  // gives false.
  bool Load(const std::filesystem::path& file);
  void Clear();
  // A stretched box fills itself with the picture, whatever its shape.
  void SetStretched(bool stretched);
  // The file shown; empty when the box is clear.
  const std::filesystem::path& PictureFile() const { return file_; }

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPixmap picture_;
  std::filesystem::path file_;
  bool stretched_ = false;
};

}  // namespace zephra::platform
