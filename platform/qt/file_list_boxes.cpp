/*
 * Fills three list widgets from the file system and reports the user's choices as signals. Folder
 * paths first pass through list_folder_path, so the drive lookup and the test for a changed folder
 * can compare plain strings. A path enters through Set_Drive_Of or Set_Path, which refresh the
 * display from it. In the folder list each line carries its full path as item data, because its
 * text is only an indented name.
 */
#include "platform/qt/file_list_boxes.h"

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QStorageInfo>
#include <algorithm>

#include "platform/core/error.h"
#include "platform/qt/text.h"

namespace zorvak {

namespace {

constexpr int kPathRole = Qt::UserRole;

// Whether `drive` is `path` itself or one of its parent folders.
bool holds(const QString& drive, const QString& path) {
  // The root needs its own case: "/" + '/' would be "//", which no cleaned path starts with.
  if (drive == "/") return path.startsWith('/');
  // The added '/' keeps "/home" from holding "/homework", while "/home/docs" passes.
  return path == drive || path.startsWith(drive + '/');
}

}  // namespace

bool file_pattern_matches(const QString& pattern, const QString& name) {
  if (pattern == "*.*" || pattern == "*") return true;
  // The converted pattern is anchored at both ends, so "*.BMP" takes "a.bmp" but not "a.bmp.bak".
  const QRegularExpression re(QRegularExpression::wildcardToRegularExpression(pattern),
                              QRegularExpression::CaseInsensitiveOption);
  return re.match(name).hasMatch();
}

QString drive_of_path(const QString& path, const QStringList& drives) {
  QString best;
  // For "/home/docs", both "/" (1 character) and "/home" (5) hold the path, and the longer wins.
  for (const QString& drive : drives)
    if (holds(drive, path) && drive.size() > best.size()) best = drive;
  return best;
}

QString list_folder_path(const QString& path) {
  // A relative path is taken from the process's current folder, and so is an empty one. Cleaning
  // works on the text alone: ".." is folded but symbolic links are not resolved.
  QString clean = QDir::cleanPath(QDir(path).absolutePath());
  while (clean.size() > 1 && clean.endsWith('/')) clean.chop(1);
  return clean;
}

// ---- Drives --------------------------------------------------------------------------

DriveListBox::DriveListBox(QWidget* parent) : QComboBox(parent) {
  QStringList roots;
  for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
    if (volume.isValid()) roots << list_folder_path(volume.rootPath());
  // With the root always listed, every absolute path has a drive.
  if (!roots.contains("/")) roots << "/";
  roots.removeDuplicates();
  std::sort(roots.begin(), roots.end());
  addItems(roots);
  // activated comes only from the user's choice, so setCurrentIndex in Set_Drive_Of raises no
  // Change.
  connect(this, &QComboBox::activated, this, &DriveListBox::Change);
}

QString DriveListBox::Drive() const { return currentText(); }

QStringList DriveListBox::drives() const {
  QStringList all;
  for (int i = 0; i < count(); ++i) all << itemText(i);
  return all;
}

void DriveListBox::Set_Drive_Of(const QString& path) {
  const int index = findText(drive_of_path(path, drives()));
  if (index >= 0) setCurrentIndex(index);
}

// ---- Folders --------------------------------------------------------------------------

DirListBox::DirListBox(QWidget* parent) : QListWidget(parent) {
  // A folder that cannot be opened leaves the list as it is.
  connect(this, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    try {
      // toString makes a copy of the path, which matters because refill deletes every item, this
      // one included.
      Set_Path(item->data(kPathRole).toString());
    } catch (const RuntimeError&) {
    }
  });
}

void DirListBox::Set_Path(const QString& path) {
  const QString folder = list_folder_path(path);
  const QFileInfo info(folder);
  // Both checks come before path_ is touched, so a raise leaves path and lines unchanged.
  if (!info.isDir()) zorvak::raise(ErrorCode::PathNotFound, "Path not found: " + path_from_qstring(folder));
  // Listing a folder needs read permission, and reaching what is inside it needs execute
  // permission.
  if (!info.isReadable() || !info.isExecutable())
    zorvak::raise(ErrorCode::PermissionDenied, "Permission denied: " + path_from_qstring(folder));
  // Compared before path_ is overwritten. Setting the same folder again still rereads it, but
  // without Change.
  const bool changed = folder != path_;
  path_ = folder;
  refill();
  if (changed) emit Change();
}

void DirListBox::refill() {
  clear();
  // The folders from the root down to the one shown, then the ones inside it.
  QStringList chain;
  // Climbs from the shown folder and prepends each step: "/home/docs" gives "/", "/home",
  // "/home/docs".
  for (QString p = path_; !p.isEmpty();) {
    chain.prepend(p);
    if (p == "/") break;
    const QString parent = QFileInfo(p).path();
    p = parent == p ? QString() : parent;
  }
  int depth = 0;
  for (const QString& p : chain) {
    const QString name = p == "/" ? QString("/") : QFileInfo(p).fileName();
    auto* item = new QListWidgetItem(QString(depth * 2, ' ') + name, this);
    item->setData(kPathRole, p);
    ++depth;
  }
  // Highlights the shown folder, which is the last line only until its subfolders are added below.
  setCurrentRow(count() - 1);
  const QDir dir(path_);
  for (const QString& name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase)) {
    auto* item = new QListWidgetItem(QString(depth * 2, ' ') + name, this);
    item->setData(kPathRole, dir.filePath(name));
  }
}

QString DirListBox::highlighted_path() const {
  const QListWidgetItem* item = currentItem();
  return item == nullptr ? path_ : item->data(kPathRole).toString();
}

void DirListBox::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    // Both Enter keys report 13 and stop here, so the base class does not act on them too.
    emit KeyPress(13);
    return;
  }
  QListWidget::keyPressEvent(event);
}

// ---- Files ---------------------------------------------------------------------------

FileListBox::FileListBox(QWidget* parent) : QListWidget(parent) {
  setSelectionMode(QAbstractItemView::SingleSelection);
}

void FileListBox::Set_Path(const QString& path) {
  path_ = list_folder_path(path);
  Refresh();
}

void FileListBox::Set_Pattern(const QString& pattern) {
  pattern_ = pattern;
  Refresh();
}

QString FileListBox::FileName() const {
  // The selection is asked, not the current item, since a line can be current without being
  // selected.
  const QList<QListWidgetItem*> chosen = selectedItems();
  return chosen.isEmpty() ? QString() : chosen.front()->text();
}

void FileListBox::Refresh() {
  clear();
  // An empty QDir path would mean the process's current folder, so a pattern set before any folder
  // lists nothing.
  if (path_.isEmpty()) return;
  const QDir dir(path_);
  for (const QString& name : dir.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase))
    if (file_pattern_matches(pattern_, name)) addItem(name);
  setCurrentRow(-1);
  clearSelection();
}

void FileListBox::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    emit KeyPress(13);
    return;
  }
  QListWidget::keyPressEvent(event);
}

}  // namespace zorvak
