/*
 * Loads a picture file into a framed widget and paints it centred within the frame. The pixmap is
 * kept at its full size and rescaled at each paint, so resizing or switching the stretch loses no
 * detail.
 */
#include "platform/qt_picture_box.h"

#include <QFile>
#include <QImageReader>
#include <QPainter>

namespace zephra::platform {

std::optional<QPixmap> LoadPicture(const std::filesystem::path& file) {
  QImageReader reader(QFile::decodeName(file.c_str()));
  // The content decides the format, not the file's ending, so a misnamed JPEG still passes the
  // check below.
  reader.setDecideFormatFromContent(true);
  const QByteArray format = reader.format();
  if (format != "jpeg" && format != "bmp" && format != "gif") return std::nullopt;
  const QImage image = reader.read();
  if (image.isNull()) return std::nullopt;
  return QPixmap::fromImage(image);
}

PictureBox::PictureBox(QWidget* parent) : QFrame(parent) { setFrameStyle(QFrame::Box | QFrame::Plain); }

bool PictureBox::Load(const std::filesystem::path& file) {
  std::optional<QPixmap> picture = LoadPicture(file);
  // A failed load leaves the former picture and its path in place.
  if (!picture) return false;
  picture_ = std::move(*picture);
  file_ = file;
  update();
  return true;
}

void PictureBox::Clear() {
  picture_ = QPixmap();
  file_.clear();
  update();
}

void PictureBox::SetStretched(bool stretched) {
  stretched_ = stretched;
  update();
}

QSize PictureBox::sizeHint() const { return {160, 100}; }

void PictureBox::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  if (picture_.isNull()) return;
  QPainter painter(this);
  const QRect area = contentsRect();
  const QPixmap scaled = picture_.scaled(area.size(), stretched_ ? Qt::IgnoreAspectRatio : Qt::KeepAspectRatio,
                                        Qt::SmoothTransformation);
  // Half of the spare room goes on each side: a 100 by 50 picture in a 200 by 200 area scales to
  // 200 by 100 and starts 50 down.
  painter.drawPixmap(area.x() + (area.width() - scaled.width()) / 2, area.y() + (area.height() - scaled.height()) / 2,
                     scaled);
}

}  // namespace zephra::platform
