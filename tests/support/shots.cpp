/*
 * Writes an image as a PNG into the folder the environment names, creating missing parents and
 * ignoring a failed save.
 */
#include "tests/support/shots.h"

#include <QDir>
#include <QImage>

namespace zorvak::testing {

void save_shot(const QImage& image, const std::string& name) {
  const QString folder = qEnvironmentVariable("ZORVAK_SHOTS");
  if (folder.isEmpty() || image.isNull()) return;
  QDir().mkpath(folder);
  image.save(QDir(folder).filePath(QString::fromStdString(name) + ".png"));
}

}  // namespace zorvak::testing
