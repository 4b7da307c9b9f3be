/*
 * Decodes picture files through one cache that lasts as long as the program, and paints them
 * centred in a framed box. The check for a readable picture and the load share that cache, so
 * doing one after the other decodes an unchanged file once. The cache holds images, and each load
 * makes a new pixmap from one. The box keeps its pixmap at full size and scales it afresh at each
 * paint, so resizing costs no sharpness.
 */
#include "platform/qt/qt_picture_box.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <map>

namespace zephra::platform {

namespace {

std::optional<QImage> Decode(const QString& name) {
  QImageReader reader(name);
  // The format then comes from the bytes, not the name: a JPEG named logo.bmp gives "jpeg" below.
  reader.setDecideFormatFromContent(true);
  const QByteArray format = reader.format();
  if (format != "jpeg" && format != "bmp" && format != "gif") return std::nullopt;
  const QImage image = reader.read();
  if (image.isNull()) return std::nullopt;
  return image;
}

// A decoded picture and the file's size and time when it was decoded.
struct DecodedPicture {
  // No file has size -1, so a new entry always differs and gets decoded.
  qint64 Size = -1;
  QDateTime Modified;
  std::optional<QImage> Picture;
};

// Every refresh asks for the same few pictures: each file is decoded once
// and again only when its size or time changes.
const std::optional<QImage>& Decoded(const std::filesystem::path& file) {
  static const std::optional<QImage> none;
  static std::map<std::filesystem::path, DecodedPicture> decoded;
  const QString name = QFile::decodeName(file.c_str());
  const QFileInfo info(name);
  if (!info.exists()) {
    decoded.erase(file);
    return none;
  }
  // A std::map leaves its entries in place as others are added, so the returned reference holds
  // until a later call finds this file gone.
  DecodedPicture& entry = decoded[file];
  // A failed decode is stored too, so an unreadable file is not tried again until it changes.
  if (entry.Size != info.size() || entry.Modified != info.lastModified()) {
    entry = {info.size(), info.lastModified(), Decode(name)};
  }
  return entry.Picture;
}

}  // namespace

bool PictureReadable(const std::filesystem::path& file) { return Decoded(file).has_value(); }

std::optional<QPixmap> LoadPicture(const std::filesystem::path& file) {
  const std::optional<QImage>& image = Decoded(file);
  if (!image) return std::nullopt;
  return QPixmap::fromImage(*image);
}

PictureBox::PictureBox(QWidget* parent) : QFrame(parent) { setFrameStyle(QFrame::Box | QFrame::Plain); }

bool PictureBox::Load(const std::filesystem::path& file) {
  std::optional<QPixmap> picture = LoadPicture(file);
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
  // A 200x100 picture in a 100x100 area becomes 100x50 and is drawn 25 pixels down; stretched, it
  // fills the area with no offset.
  const QPixmap scaled = picture_.scaled(area.size(), stretched_ ? Qt::IgnoreAspectRatio : Qt::KeepAspectRatio,
                                        Qt::SmoothTransformation);
  painter.drawPixmap(area.x() + (area.width() - scaled.width()) / 2, area.y() + (area.height() - scaled.height()) / 2,
                     scaled);
}

}  // namespace zephra::platform
