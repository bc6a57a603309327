// Option > Font on the windows and dialogs it serves, Help > Help and the
// About box.
#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "platform/core/error.h"
#include "platform/qt/flex_grid.h"
#include "shell/dlg_about.h"
#include "shell/help_window.h"
#include "shell/zorvak60.h"
#include "tests/shell/fixture_windows.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/modal.h"

namespace zorvak {
namespace {

using testing::FixtureWindow;
using testing::process_events;
using testing::ShellTest;
using testing::use_fixture_window;

struct Chosen {
  const char* name;
  float size;
  bool bold, italic;
};

// The size 13.5 has an exact binary form, so the float kept here and the double from pointSizeF()
// compare equal without a tolerance.
constexpr Chosen kChosen{"DejaVu Sans", 13.5f, true, true};

// A dialog of a window folder with a few controls, loaded hidden on access.
class FixtureDialog {
 public:
  // The registered function captures this object, and the name is kept as a bare pointer, so both
  // must outlive the lookups made through the registry.
  explicit FixtureDialog(const char* name) : name_(name) {
    shell_registry().set_dialog(name, [this]() -> QWidget* {
      // The QPointer turns null when the dialog is destroyed, so a later access builds a new one
      // and counts another load.
      if (dialog_.isNull()) {
        dialog_ = new QDialog;
        dialog_->setObjectName(name_);
        new QLabel("Parameter", dialog_);
        new FlexGrid(dialog_);
        new QPushButton("OK", dialog_);
        ++loads;
      }
      return dialog_;
    });
  }
  // A dialog that was not asked for leaves the pointer null, and deleting null does nothing.
  ~FixtureDialog() { delete dialog_; }
  QDialog* dialog() const { return dialog_; }
  int loads = 0;

 private:
  const char* name_;
  QPointer<QDialog> dialog_;
};

// Gives each of the four kinds a window with the same controls and replaces the font box with a
// scripted one. A test sets `answer`, runs the command and then reads what the box was opened
// with.
class FontTest : public ShellTest {
 protected:
  FontTest() {
    for (ChildKind kind : {ChildKind::Database, ChildKind::Analysis, ChildKind::Graphic, ChildKind::Cad}) {
      use_fixture_window(
          kind,
          [](FixtureWindow& w) {
            w.add<QLabel>("lblTitle").setText("Title");
            w.add<FlexGrid>("grdFlow");
            w.add<QLineEdit>("txtData", 1);
            w.add<QPushButton>("cmdOK");
          },
          &created[static_cast<int>(kind)]);
    }
    // The settings are copied before the answer is written, so they show what the command had put
    // on the box when it opened. A false return stands for Cancel and leaves the font fields as
    // they were.
    zorvak60().cmnDlgZORVAK.set_runner([this](CommonDialog& d, CommonDialog::Box box) {
      boxes.push_back(box);
      title = d.DialogTitle;
      flags = d.Flags;
      cancel_error = d.CancelError;
      if (!answer) return false;
      d.FontName = kChosen.name;
      d.FontSize = kChosen.size;
      d.FontBold = kChosen.bold;
      d.FontItalic = kChosen.italic;
      return true;
    });
  }

  // Looks at the descendants at every depth, including widgets a grid makes for itself, but not at
  // the font of the form itself. The first control that differs is named in the failure.
  static ::testing::AssertionResult has_chosen_font(const QWidget& form) {
    const QList<QWidget*> controls = form.findChildren<QWidget*>();
    // Without this a form with no controls would pass, since the loop would have nothing to
    // compare. Three is what FixtureDialog adds directly: label, grid and button.
    if (controls.size() < 3) return ::testing::AssertionFailure() << "too few controls";
    for (const QWidget* c : controls) {
      const QFont f = c->font();
      if (f.family() != kChosen.name || f.pointSizeF() != kChosen.size || f.bold() != kChosen.bold ||
          f.italic() != kChosen.italic)
        return ::testing::AssertionFailure() << c->metaObject()->className() << " " << c->objectName().toStdString()
                                             << " has " << f.toString().toStdString();
    }
    return ::testing::AssertionSuccess();
  }

  // Windows built so far, indexed by the numeric value of the kind.
  int created[4] = {0, 0, 0, 0};
  std::vector<CommonDialog::Box> boxes;
  std::string title;
  std::int32_t flags = 0;
  bool cancel_error = false;
  bool answer = true;
};

// One value of the mnuWindowCom Tag, with the window and the dialog that Font must then serve.
struct ServedCase {
  const char* tag;
  ChildKind window;
  const char* dialog;  // "" for none
};

// GoogleTest prints the parameter of a failing case with this, so the tag is shown.
std::ostream& operator<<(std::ostream& os, const ServedCase& c) { return os << c.tag; }

class FontServes : public FontTest, public ::testing::WithParamInterface<ServedCase> {};

TEST_P(FontServes, EveryControlOfTheWindowAndItsDialogLoadingTheDialogHidden) {
  const ServedCase c = GetParam();
  // A case without a dialog still registers one, under a name of its own, so that the check of
  // `loads` below has something to count.
  FixtureDialog dialog(*c.dialog != '\0' ? c.dialog : "DlgUnused");
  ZORVAK60& w = zorvak60();
  w.load_child_window(c.window);
  // The command picks its target by this Tag, so the test sets it by hand after loading the
  // window.
  w.Set_Tag("mnuWindowCom", c.tag);

  w.item("mnuOptionComFont")->trigger();

  EXPECT_EQ(boxes, std::vector<CommonDialog::Box>{CommonDialog::Box::Font});
  EXPECT_EQ(flags, 1539);
  EXPECT_TRUE(cancel_error);
  EXPECT_TRUE(has_chosen_font(*w.child_window(c.window)->widget()));
  if (*c.dialog != '\0') {
    ASSERT_NE(dialog.dialog(), nullptr);
    EXPECT_TRUE(has_chosen_font(*dialog.dialog()));
    // Taking the font loads the dialog, but must not bring it onto the screen.
    EXPECT_FALSE(dialog.dialog()->isVisible());
  } else {
    EXPECT_EQ(dialog.loads, 0);
  }
  // The whole history is compared, so the hourglass must be set once and be put back once.
  EXPECT_EQ(services.pointer.history(), (std::vector<std::int16_t>{pointer::Hourglass, pointer::Default}));
}

INSTANTIATE_TEST_SUITE_P(Windows, FontServes,
                         ::testing::Values(ServedCase{"database", ChildKind::Database, ""},
                                           ServedCase{"analysis", ChildKind::Analysis, "DlgCPara"},
                                           ServedCase{"cad", ChildKind::Cad, "DlgRenum_Node"},
                                           ServedCase{"graphic", ChildKind::Graphic, "DlgGPara"}));

// The Tag still names the window after it is unloaded, so the command has to cope with a target
// that is gone while its dialog can still be loaded.
TEST_F(FontTest, AClosedWindowStaysClosedWhileItsDialogTakesTheFont) {
  FixtureDialog dialog("DlgCPara");
  ZORVAK60& w = zorvak60();
  w.load_child_window(ChildKind::Analysis);
  w.unload_child_window(ChildKind::Analysis);
  process_events();
  w.Set_Tag("mnuWindowCom", "analysis");  // closing a window does not change the Tag

  w.mnuOptionComFont_Click();

  EXPECT_EQ(w.child_window(ChildKind::Analysis), nullptr);
  // The one creation is the load at the start of the test; a count of 2 would mean that the
  // command had loaded the window again just to set its font.
  EXPECT_EQ(created[static_cast<int>(ChildKind::Analysis)], 1);
  ASSERT_NE(dialog.dialog(), nullptr);
  EXPECT_TRUE(has_chosen_font(*dialog.dialog()));
  EXPECT_FALSE(dialog.dialog()->isVisible());
}

// No window is loaded and no Tag is set here, so the command has no target: the box runs once, its
// answer is accepted, and still no dialog loads and no error escapes.
TEST_F(FontTest, BeforeAnyWindowWasActivatedTheBoxShowsAndNothingChanges) {
  FixtureDialog dialog("DlgCPara");
  // The box is shared: File > Open left its own title on it.
  zorvak60().cmnDlgZORVAK.DialogTitle = "Open File  - Select '*.azv' -  ";
  zorvak60().mnuOptionComFont_Click();
  EXPECT_EQ(boxes.size(), 1u);
  EXPECT_EQ(title, "");  // the font box's own
  EXPECT_EQ(dialog.loads, 0);
  EXPECT_TRUE(unhandled().empty());
}

TEST_F(FontTest, ACancelledBoxIsSilentAndAFailedOneSaysSo) {
  ZORVAK60& w = zorvak60();
  w.load_child_window(ChildKind::Database);
  w.Set_Tag("mnuWindowCom", "database");
  answer = false;
  w.mnuOptionComFont_Click();
  EXPECT_FALSE(has_chosen_font(*w.child_window(ChildKind::Database)->widget()));
  // An empty history shows that the hourglass waits for an accepted box; on Cancel the pointer is
  // not touched at all.
  EXPECT_TRUE(services.pointer.history().empty());

  // Replaces the fixture's runner with one that raises, to tell a real failure from a Cancel: the
  // first must be reported, the second must stay silent.
  w.cmnDlgZORVAK.set_runner([](CommonDialog&, CommonDialog::Box) -> bool { raise(ErrorCode::OutOfMemory); });
  services.boxes.expect({"Sorry, failed 'Font...' command.", "ZORVAK for Windows", MsgButtons::OkOnly,
                         MsgIcon::Exclamation, MsgDefault::First, false, ""});
  w.mnuOptionComFont_Click();
}

// ---- Help ---------------------------------------------------------------------------------

TEST_F(ShellTest, HelpShowsTheHelpWindow) {
  ZORVAK60& w = zorvak60();
  w.item("mnuHelpComZOR")->trigger();
  ASSERT_NE(help_window(), nullptr);
  EXPECT_TRUE(help_window()->isVisible());
}

// ---- About ----------------------------------------------------------------------------------

struct AboutSeen {
  // Tells after the command whether the box was destroyed. The texts beside it are copies, because
  // the labels are gone by the time they are checked.
  QPointer<QDialog> box;
  std::string caption, title, notice;
  bool centred = false;
};

// The second pass matters: it opens the box again after the first was released, which would fail
// if the command held on to the old one.
TEST_F(ShellTest, AboutShowsAFreshlyLoadedBoxEachTime) {
  ZORVAK60& w = shown_main_window();
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i == 0 ? "first About" : "second About");
    AboutSeen seen;
    // Must be set up before the menu item is triggered, since the modal box holds the command
    // until the callback clicks OK.
    testing::when_modal_shown([&seen](QWidget* modal) {
      auto* about = qobject_cast<DlgAbout*>(modal);
      ASSERT_NE(about, nullptr);
      seen.box = about;
      seen.caption = about->windowTitle().toStdString();
      seen.title = about->lblTitle[0]->text().toStdString();
      seen.notice = about->lblTitle[1]->text().toStdString();
      // Whole-number halving, so an odd remainder rounds down: a box 401 wide with a button 80
      // wide expects x = 160.
      seen.centred = about->cmdOK->x() == (about->width() - about->cmdOK->width()) / 2;
      QTest::mouseClick(about->cmdOK, Qt::LeftButton);
    });
    w.item("mnuHelpComAbout")->trigger();
    process_events();
    EXPECT_EQ(seen.caption, "ZORVAK for Windows");
    EXPECT_EQ(seen.title, "ZORVAK for Windows\nVersion 6.2");
    EXPECT_FALSE(seen.notice.empty());
    EXPECT_TRUE(seen.centred);
    EXPECT_TRUE(seen.box.isNull()) << "the box is released when it unloads";
    EXPECT_EQ(DlgAbout::loaded(), nullptr);
  }
}

}  // namespace
}  // namespace zorvak
