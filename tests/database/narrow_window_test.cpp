// The database window made narrow (Window > Tile with four windows open) or
// as small as the user can drag it: on every page each caption, value, field
// and button is shown whole, or beyond a scroll bar that says there is more.
#include <gtest/gtest.h>

#include <QTabWidget>
#include <string>
#include <vector>

#include "database/mdi_data.h"
#include "model/init_data.h"
#include "shell/app_state.h"
#include "tests/database/database_fixture.h"
#include "tests/support/cut_texts.h"
#include "tests/support/shots.h"

namespace zorvak::testing {
namespace {

class NarrowDatabaseWindow : public DatabaseTest {
 protected:
  NarrowDatabaseWindow() { Init_Data(the_network()); }
};

TEST_F(NarrowDatabaseWindow, ShowsEveryPageWholeOrBeyondAScrollBar) {
  MDIData& w = open_window();
  for (int page = 0; page < w.tabData->count(); ++page) {
    w.tabData->setCurrentIndex(page);
    process_events();
    for (const NamedSize& s : narrow_sizes(w)) {
      SCOPED_TRACE(s.name + " page " + std::to_string(page));
      w.setGeometry(QRect(QPoint(0, 0), s.size));
      process_events();
      save_shot(w.grab().toImage(), "database_window_" + std::to_string(page) + "_" + s.name);
      EXPECT_EQ(cut_texts(w), std::vector<std::string>{});
    }
  }
}

}  // namespace
}  // namespace zorvak::testing
