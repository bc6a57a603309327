#include "platform/qt/file_fields.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QIcon>
#include <QLineEdit>
#include <QMimeDatabase>
#include <QMimeType>
#include <QWidget>

namespace zorvak {

namespace {

// Icons and type names from the file's name, never from its content.
class NameOnlyFileIcons final : public QFileIconProvider {
 public:
  using QFileIconProvider::icon;

  QIcon icon(const QFileInfo& info) const override {
    if (info.isRoot()) return icon(QAbstractFileIconProvider::Drive);
    if (info.isDir()) return icon(QAbstractFileIconProvider::Folder);
    const QIcon themed = QIcon::fromTheme(by_name(info).iconName());
    return themed.isNull() ? QFileIconProvider::icon(QAbstractFileIconProvider::File) : themed;
  }

  // The base names folders, drives and links without opening them.
  QString type(const QFileInfo& info) const override {
    if (!info.isFile()) return QFileIconProvider::type(info);
    const QMimeType mime = by_name(info);
    return mime.comment().isEmpty() ? mime.name() : mime.comment();
  }

 private:
  QMimeType by_name(const QFileInfo& info) const {
    return mimes_.mimeTypeForFile(info.fileName(), QMimeDatabase::MatchExtension);
  }

  QMimeDatabase mimes_;
};

// The one provider, owned by the application so that it outlives every model.
class IconsHolder final : public QObject {
 public:
  using QObject::QObject;
  NameOnlyFileIcons icons;
};

QAbstractFileIconProvider* name_only_icons() {
  static IconsHolder* holder = nullptr;
  if (holder == nullptr) {
    holder = new IconsHolder(qApp);
    QObject::connect(holder, &QObject::destroyed, [] { holder = nullptr; });
  }
  return &holder->icons;
}

void guard_models(QObject& window) {
  for (QFileSystemModel* model : window.findChildren<QFileSystemModel*>()) {
    if (model->iconProvider() != name_only_icons()) model->setIconProvider(name_only_icons());
  }
}

// Guards the models of each window as it is shown, before its event loop
// delivers what its models have gathered.
class ShownWindowGuard final : public QObject {
 public:
  explicit ShownWindowGuard(QObject* parent) : QObject(parent) { qApp->installEventFilter(this); }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow()) {
      guard_models(*watched);
    }
    return false;
  }
};

// The print box's "..." button opens a file box on the path of its file
// field, and that box looks the selected file up while it is being made,
// before any guard can reach it. The button opens a guarded box instead.
void browse_through_guarded_box(QWidget& box) {
  auto* browse = box.findChild<QAbstractButton*>("fileBrowser");
  auto* field = box.findChild<QLineEdit*>("filename");
  if (browse == nullptr || field == nullptr) return;
  QObject::disconnect(browse, &QAbstractButton::clicked, nullptr, nullptr);
  QObject::connect(browse, &QAbstractButton::clicked, field, [field] {
    QFileDialog files(field->window(), QFileDialog::tr("Print To File ..."));
    guess_file_types_by_name(files);
    files.setAcceptMode(QFileDialog::AcceptSave);
    files.setOption(QFileDialog::DontConfirmOverwrite);
    const QFileInfo current(field->text());
    if (!field->text().isEmpty()) {
      files.setDirectory(current.absolutePath());
      files.selectFile(current.fileName());
    }
    if (files.exec() == QDialog::Accepted && !files.selectedFiles().isEmpty())
      field->setText(QDir::toNativeSeparators(files.selectedFiles().first()));
  });
}

}  // namespace

void guess_file_types_by_name(QWidget& box) {
  guard_models(box);
  browse_through_guarded_box(box);
  new ShownWindowGuard(&box);
}

}  // namespace zorvak
