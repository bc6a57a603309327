// The three lists of a file chooser drawn by the program itself: the drives,
// the folders of one drive and the files of one folder.
//
// On Linux the mounted file systems stand for the drives: a drive is the
// root folder of a mount ("/", "/home", "/media/usb"), and the drive of a
// path is the deepest mount that holds it. Paths are the file system's bytes
// as Qt decodes them, with '/' between folders; a folder's path never ends
// in '/' except the root "/".
//
// Each list only shows and reports; the dialog that holds them joins them
// (a drive change sets the folder list's path, a folder change the file
// list's path).
#pragma once

#include <QComboBox>
#include <QListWidget>
#include <QString>
#include <QStringList>

namespace zorvak {

// Whether `name` matches the file pattern ("*.BMP", "*.*"), whatever the case
// of either: "*.BMP" takes "a.bmp". "*.*" takes every name, with or without
// an extension, as it does on the drives the patterns come from.
bool file_pattern_matches(const QString& pattern, const QString& name);

// The drive of `path` among `drives`: the longest drive that is the path
// itself or one of its parent folders; empty when none is.
QString drive_of_path(const QString& path, const QStringList& drives);

// A folder path in the lists' form: absolute, cleaned, without a trailing '/'
// except for the root.
QString list_folder_path(const QString& path);

// The drive list: one entry per mounted file system, by its root folder.
class DriveListBox : public QComboBox {
  Q_OBJECT

 public:
  explicit DriveListBox(QWidget* parent = nullptr);

  // The drive chosen (its root folder).
  QString Drive() const;
  // Chooses the drive of `path` without reporting a change.
  void Set_Drive_Of(const QString& path);
  // The drives listed, in their order.
  QStringList drives() const;

 signals:
  // The user chose another drive.
  void Change();
};

// The folder list: the folder and the folders above it, each on its own line
// indented by its depth, then the folders inside it. A double click, or
// Enter, opens the highlighted folder.
class DirListBox : public QListWidget {
  Q_OBJECT

 public:
  explicit DirListBox(QWidget* parent = nullptr);

  QString Path() const { return path_; }
  // Opens the folder and reports Change when it differs from the one shown.
  // Raises the platform error PathNotFound (with the system's text) for a
  // folder that does not exist or cannot be read, leaving the list as it was.
  void Set_Path(const QString& path);
  // The folder of the highlighted line; the folder shown when none is.
  QString highlighted_path() const;

 signals:
  void Change();
  // Enter was pressed (before the list acts on it).
  void KeyPress(int key_ascii);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void refill();
  QString path_;
};

// The file list: the files of one folder whose names match the pattern, in
// name order, case ignored.
class FileListBox : public QListWidget {
  Q_OBJECT

 public:
  explicit FileListBox(QWidget* parent = nullptr);

  QString Path() const { return path_; }
  void Set_Path(const QString& path);
  QString Pattern() const { return pattern_; }
  void Set_Pattern(const QString& pattern);
  // The selected file's name; empty when none is selected.
  QString FileName() const;
  // Lists the folder's files again.
  void Refresh();

 signals:
  // Enter was pressed on the list.
  void KeyPress(int key_ascii);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QString path_;
  QString pattern_ = "*.*";
};

}  // namespace zorvak
