/*
 * Loads user-interface images from Qt resources by number, and builds the program icon. When the
 * resource is missing, it draws a red disc instead.
 */
#include "ui/qt/ui_images.h"

#include <QFile>
#include <QPainter>
#include <QPixmap>

namespace vantro {

QImage uiImage(int id) {
  // .bmp is tried before .png. Example: id 158 tries ":/ui/158.bmp", then ":/ui/158.png".
  for (const char* suffix : {".bmp", ".png"}) {
    const QString path = QStringLiteral(":/ui/%1%2").arg(id).arg(QLatin1String(suffix));
    if (QFile::exists(path)) return QImage(path);
  }
  return {};
}

QIcon programIcon() {
  const QImage art = uiImage(PROGRAM_ICON);
  if (!art.isNull()) return QIcon(QPixmap::fromImage(art));
  // The fallback is a 32 by 32 transparent pixmap with an antialiased red disc.
  QPixmap drawn(32, 32);
  drawn.fill(Qt::transparent);
  QPainter painter(&drawn);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(QColor(200, 40, 40));
  painter.setPen(Qt::NoPen);
  painter.drawEllipse(3, 2, 26, 26);
  return QIcon(drawn);
}

}  // namespace vantro
