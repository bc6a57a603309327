// Typing a folder of special files into the file field of the open, save and
// print boxes, key by key through the X server: the box lists the folder and
// the program keeps answering. A reader of /proc/kmsg waits for the next
// kernel message, so a box that opens the files it lists stops the program
// for good; a watchdog turns that into a failure instead of a test that never
// ends.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QPrinter>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

#include "platform/qt/common_dialog.h"
#include "tests/support/modal.h"
#include "tests/support/temp_dir.h"
#include "tests/support/x_server.h"

namespace zorvak {
namespace {

// Ends the test program with a failure when it is still alive after `limit`
// without being dismissed: a program that waits in the kernel cannot report.
class Watchdog {
 public:
  Watchdog(std::chrono::seconds limit, std::string what)
      : thread_([this, limit, what = std::move(what)] {
          std::unique_lock lock(mutex_);
          if (!done_changed_.wait_for(lock, limit, [this] { return done_; })) {
            std::fprintf(stderr, "FAILED: the program stopped answering: %s\n", what.c_str());
            std::fflush(stderr);
            std::_Exit(EXIT_FAILURE);
          }
        }) {}
  ~Watchdog() {
    {
      std::lock_guard lock(mutex_);
      done_ = true;
    }
    done_changed_.notify_one();
    thread_.join();
  }

 private:
  std::mutex mutex_;
  std::condition_variable done_changed_;
  bool done_ = false;
  std::thread thread_;
};

// The field of `box` that completes file names as they are typed.
QLineEdit* file_field(QWidget* box) {
  for (QLineEdit* field : box->findChildren<QLineEdit*>()) {
    if (field->isVisible() && field->isEnabled() && field->completer() != nullptr &&
        field->completer()->model() != nullptr)
      return field;
  }
  return nullptr;
}

QFileSystemModel* file_model(QLineEdit* field) {
  QAbstractItemModel* model = field->completer()->model();
  if (auto* files = qobject_cast<QFileSystemModel*>(model)) return files;
  return field->window()->findChild<QFileSystemModel*>();
}

struct FieldCase {
  const char* name;
  CommonDialog::Box box;
  const char* typed;   // a folder, as the user types it
  const char* folder;  // the folder the field's model then loads
};

class FileField : public ::testing::TestWithParam<FieldCase> {};

TEST_P(FileField, ListsAFolderOfSpecialFilesAndTheProgramKeepsAnswering) {
  const FieldCase& c = GetParam();
  ASSERT_TRUE(testing::server_takes_clicks());
  const Watchdog watchdog(std::chrono::seconds(240), std::string("typing ") + c.typed + " into " + c.name);
  testing::TempDir folder;
  CommonDialog d;
  d.Filter = "ZORVAK Data | *.azv";
  d.InitDir = folder.path().string();
  d.printer().setOutputFormat(QPrinter::PdfFormat);  // the print box's file field is enabled
  d.printer().setOutputFileName(QString::fromStdString(folder.file("print.pdf")));

  bool typed = false;
  bool loaded = false;
  bool answered = false;
  testing::when_modal_shown([&](QWidget* box) {
    QLineEdit* field = file_field(box);
    if (field == nullptr) {
      ADD_FAILURE() << "no file field in the box";
      box->close();
      return;
    }
    QSet<QString> loaded_folders;
    QObject::connect(file_model(field), &QFileSystemModel::directoryLoaded,
                     [&loaded_folders](const QString& path) { loaded_folders.insert(path); });
    // A window manager places and activates the box after it is shown.
    EXPECT_TRUE(QTest::qWaitForWindowActive(box, 20000));
    testing::wait_for_server();
    testing::click_through_server(field->mapToGlobal(field->rect().center()), Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([field] { return field->hasFocus(); }, 20000));
    testing::press_control_through_server('a');
    testing::type_through_server(c.typed);
    // Generous waits: what fails here is a program that never answers again.
    typed = QTest::qWaitFor([field, &c] { return field->text() == c.typed; }, 60000);
    loaded = QTest::qWaitFor([&loaded_folders, &c] { return loaded_folders.contains(c.folder); }, 60000);
    QTimer::singleShot(0, box, [&answered] { answered = true; });
    EXPECT_TRUE(QTest::qWaitFor([&answered] { return answered; }, 60000));
    box->close();
  });
  switch (c.box) {
    case CommonDialog::Box::Open:
      d.ShowOpen();
      break;
    case CommonDialog::Box::Save:
      d.ShowSave();
      break;
    default:
      d.ShowPrinter();
      break;
  }
  EXPECT_TRUE(typed) << "the field does not show what was typed";
  EXPECT_TRUE(loaded) << "the field's completer did not list " << c.folder;
  EXPECT_TRUE(answered);
}

const FieldCase kFieldCases[] = {
    {"OpenBoxProc", CommonDialog::Box::Open, "/proc/", "/proc"},
    {"OpenBoxDev", CommonDialog::Box::Open, "/dev/", "/dev"},
    {"SaveBoxProc", CommonDialog::Box::Save, "/proc/", "/proc"},
    {"SaveBoxDev", CommonDialog::Box::Save, "/dev/", "/dev"},
    {"PrintBoxProc", CommonDialog::Box::Printer, "/proc/", "/proc"},
    {"PrintBoxDev", CommonDialog::Box::Printer, "/dev/", "/dev"},
};

INSTANTIATE_TEST_SUITE_P(Boxes, FileField, ::testing::ValuesIn(kFieldCases),
                         [](const ::testing::TestParamInfo<FieldCase>& info) { return std::string(info.param.name); });

// The print box's "..." button opens a file box on the file typed into its
// field; a special file there is looked up as that box is made.
TEST(FileField, ThePrintBoxsFileBoxOpensOnASpecialFileAndTheProgramKeepsAnswering) {
  ASSERT_TRUE(testing::server_takes_clicks());
  const Watchdog watchdog(std::chrono::seconds(240), "opening the print box's file box on /proc/kmsg");
  testing::TempDir folder;
  CommonDialog d;
  d.printer().setOutputFormat(QPrinter::PdfFormat);
  d.printer().setOutputFileName(QString::fromStdString(folder.file("print.pdf")));
  bool file_box_shown = false;
  testing::when_modal_shown([&](QWidget* box) {
    QLineEdit* field = file_field(box);
    auto* browse = box->findChild<QAbstractButton*>("fileBrowser");
    if (field == nullptr || browse == nullptr) {
      ADD_FAILURE() << "no file field or no \"...\" button in the print box";
      box->close();
      return;
    }
    EXPECT_TRUE(QTest::qWaitForWindowActive(box, 20000));
    testing::wait_for_server();
    testing::click_through_server(field->mapToGlobal(field->rect().center()), Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([field] { return field->hasFocus(); }, 20000));
    testing::press_control_through_server('a');
    testing::type_through_server("/proc/kmsg");
    EXPECT_TRUE(QTest::qWaitFor([field] { return field->text() == "/proc/kmsg"; }, 60000));
    // The completer offers kmsg in a popup, which Escape closes.
    QWidget* offers = field->completer()->popup();
    if (QTest::qWaitFor([offers] { return offers->isVisible(); }, 5000)) {
      testing::press_escape_through_server();
      EXPECT_TRUE(QTest::qWaitFor([offers] { return !offers->isVisible(); }, 20000));
    }
    // The file box runs its own loop inside the click: answer it from a timer.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&file_box_shown] {
      auto* files = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (files == nullptr || !files->isVisible()) return;
      file_box_shown = true;
      files->reject();
    });
    poll.start(10);
    testing::click_through_server(browse->mapToGlobal(browse->rect().center()), Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&file_box_shown] { return file_box_shown; }, 60000));
    box->close();
  });
  d.ShowPrinter();
  EXPECT_TRUE(file_box_shown);
}

}  // namespace
}  // namespace zorvak
