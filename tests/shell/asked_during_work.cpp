/*
 * Triggers a close, File New or File Open from a timer while other work runs the event loop, and
 * afterwards checks that the request took effect. The constructor prepares the file and the answer
 * of the Open box, queue() posts the request and notes whether anything changed at once, and
 * expect_it_happens() runs the events that let it through. The calls must come in that order, and
 * the object must outlive the queued timer, which uses it.
 */
#include "tests/shell/asked_during_work.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

#include "database/mdi_data.h"
#include "model/init_data.h"
#include "model/ver6/ver6_file.h"
#include "platform/qt/common_dialog.h"
#include "shell/app_state.h"
#include "shell/zorvak60.h"
#include "tests/shell/shell_fixture.h"

namespace zorvak::testing {

namespace {
// Both names are filled with blanks to twelve characters; the comparisons are exact, so the blanks
// count.
constexpr const char* kSample = "Sample      ";
constexpr const char* kOther = "Other mine  ";
}  // namespace

std::string asked_name(Asked asked) { return asked == Asked::Close ? "Close" : asked == Asked::New ? "New" : "Open"; }

AskedDuringWork::AskedDuringWork(Asked asked, TestServices& services, TempDir& folder)
    : what_(asked), services_(services), open_path_(folder.file("other.azv")) {
  auto other = Network::create();
  Init_Data(*other);
  other->Mine_Name = kOther;
  EXPECT_TRUE(Save_Ver6_Data_File(*other, open_path_));
  zorvak60().cmnDlgZORVAK.set_runner([path = open_path_](CommonDialog& d, CommonDialog::Box box) {
    // Any box other than Open is cancelled.
    if (box != CommonDialog::Box::Open) return false;
    d.FileName = path;
    return true;
  });
}

void AskedDuringWork::queue() {
  QTimer::singleShot(0, [this] {
    asked_ = true;
    ZORVAK60* main = &zorvak60();
    switch (what_) {
      case Asked::Close:
        main->close();
        break;
      case Asked::New:
        main->item("mnuFileComNew")->trigger();
        break;
      case Asked::Open:
        main->item("mnuFileComOpen")->trigger();
        break;
    }
    // The address is compared first: if the window were gone, `main` would not be dereferenced.
    as_before_ = zorvak60_if_loaded() == main && main->isVisible() && the_network().Mine_Name == kSample;
  });
}

void AskedDuringWork::expect_it_happens() {
  // Taken before the events run; it turns null when that window is deleted, even if a new one
  // replaces it.
  const QPointer<MDIData> window(MDIData::instance());
  if (what_ == Asked::Close) services_.boxes.expect_text_containing("Do you really want to exit the application?");
  process_events();
  process_events();
  EXPECT_TRUE(services_.boxes.all_expected_shown());
  switch (what_) {
    case Asked::Close:
      EXPECT_EQ(zorvak60_if_loaded(), nullptr);
      break;
    case Asked::New:
      // New closes the database window and opens it anew on the sample.
      EXPECT_TRUE(window.isNull());
      ASSERT_NE(MDIData::instance(), nullptr);
      EXPECT_EQ(MDIData::instance()->txtMine->text().toStdString(), kSample);
      break;
    case Asked::Open:
      EXPECT_EQ(the_network().Mine_Name, kOther);
      ASSERT_NE(MDIData::instance(), nullptr);
      EXPECT_EQ(MDIData::instance()->txtMine->text().toStdString(), kOther);
      break;
  }
}

}  // namespace zorvak::testing
