// The colour dialog opened from the CAD and from the graphic window: the items
// listed, Default, Mono, the colour picker, what OK stores and redraws in
// each kind and dimension (a new airway colour in the next 3D frame), and
// Cancel.
#include "graphic/dlg_color.h"

#include <gtest/gtest.h>

#include <QColorDialog>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <array>

#include "cad/cad_lists.h"
#include "graphic/colour_tables.h"
#include "graphic_dialog_fixture.h"
#include "model/init_data.h"
#include "platform/qt/colour.h"
#include "shell/app_state.h"
#include "tests/support/modal.h"

namespace zorvak {
namespace {

using testing::process_events;

constexpr std::int32_t rgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }

// Every colour the dialog may store: CAD 1..10, graphic 1..10, the three 3D.
struct StoredColours {
  std::array<std::int32_t, 23> values{};
  bool operator==(const StoredColours&) const = default;
};

StoredColours stored_colours() {
  const Network& net = the_network();
  StoredColours s;
  for (int k = 1; k <= 10; ++k) {
    s.values[static_cast<std::size_t>(k - 1)] = net.CAD_Color(k);
    s.values[static_cast<std::size_t>(k + 9)] = net.Graph_Color(k);
  }
  s.values[20] = net.GL_View.MaterialColor;
  s.values[21] = net.GL_Graphic.GridColor;
  s.values[22] = net.GL_View.BackColor;
  return s;
}

class ColourDialog : public testing::GraphicDialogTest {
 protected:
  ColourDialog() {
    Init_Data(the_network());
    // Colours that are neither the defaults nor the black-and-white set.
    Network& net = the_network();
    for (int k = 1; k <= 10; ++k) {
      net.CAD_Color(k) = rgb(k, 1, 1);
      net.Graph_Color(k) = rgb(k, 2, 2);
    }
    net.GL_View.MaterialColor = rgb(11, 3, 3);
    net.GL_Graphic.GridColor = rgb(12, 3, 3);
    net.GL_View.BackColor = rgb(13, 3, 3);
  }

  DlgColor& open_for(const std::string& kind) {
    shown_main_window();
    zorvak60().Set_Tag("mnuWindowCom", kind);
    dialog = &open<DlgColor>("DlgColor");
    return *dialog;
  }

  // Picks colour `chosen` for item k with the colour picker.
  void pick(int k, const QColor& chosen) {
    dialog->cboColor->setCurrentIndex(k - 1);
    testing::when_modal_shown([chosen](QWidget* modal) {
      auto* picker = qobject_cast<QColorDialog*>(modal);
      ASSERT_NE(picker, nullptr);
      picker->setCurrentColor(chosen);
      picker->accept();
    });
    click(dialog->cmdColor);
  }

  QColor sample() const { return dialog->lblColor->palette().color(QPalette::Window); }

  QPointer<DlgColor> dialog;
};

TEST_F(ColourDialog, TheCadWindowListsTenItemsAndTheGraphicWindowThirteen) {
  open_for("cad");
  EXPECT_EQ(dialog->windowTitle(), "Graphic Color Setting");
  ASSERT_EQ(dialog->cboColor->count(), 10);
  EXPECT_EQ(dialog->cboColor->itemText(1), "Airway Line");
  EXPECT_EQ(dialog->cboColor->itemText(9), "Back Color");
  EXPECT_EQ(dialog->cboColor->currentIndex(), 0);
  EXPECT_EQ(sample(), QColor(1, 1, 1));
  click(dialog->cmdCancel);
  process_events();
  EXPECT_TRUE(dialog.isNull());

  open_for("graphic");
  ASSERT_EQ(dialog->cboColor->count(), 13);
  EXPECT_EQ(dialog->cboColor->itemText(1), "Airway Line (2D)");
  EXPECT_EQ(dialog->cboColor->itemText(12), "Back Color (3D)");
  EXPECT_EQ(sample(), QColor(1, 2, 2));
  dialog->cboColor->setCurrentIndex(10);
  EXPECT_EQ(sample(), QColor(11, 3, 3));
}

TEST_F(ColourDialog, DefaultThenOkInTheCadWindowStoresTheDefaultsAndRebuildsThePicture) {
  const StoredColours before = stored_colours();
  open_for("cad");
  click(dialog->cmdDefault);
  EXPECT_EQ(sample(), qcolor_of(Default_Colour(1)));
  click(dialog->cmdOK);
  const Network& net = the_network();
  for (int k = 1; k <= 10; ++k) EXPECT_EQ(net.CAD_Color(k), Default_Colour(k)) << k;
  // The graphic and 3D colours are not the CAD window's.
  StoredColours graphic_part = stored_colours();
  for (std::size_t i = 10; i < 23; ++i) EXPECT_EQ(graphic_part.values[i], before.values[i]) << i;
  // The lists were rebuilt with the new grid colour, then replayed.
  bool new_grid = false;
  for (std::int16_t i = 1; i <= CAD_Lists.lines.UBound(); ++i)
    new_grid |= CAD_Lists.lines(i).Color == Default_Colour(9);
  EXPECT_TRUE(new_grid);
  EXPECT_EQ(show_cad, 1);
  EXPECT_EQ(show_graphic, 0);
}

TEST_F(ColourDialog, MonoThenOkInA2DViewStoresEveryGraphicItemAndRedrawsThePlan) {
  graphic_window();
  open_for("graphic");
  click(dialog->cmdMono);
  EXPECT_EQ(sample(), QColor(0, 0, 0));
  click(dialog->cmdOK);
  const Network& net = the_network();
  for (int k = 1; k <= 10; ++k) EXPECT_EQ(net.Graph_Color(k), Mono_Colour(k)) << k;
  EXPECT_EQ(net.Graph_Color(10), rgb(255, 255, 255));
  // The 3D colours edited in a 2D view are kept for the next 3D start.
  EXPECT_EQ(net.GL_View.MaterialColor, rgb(0, 0, 0));
  EXPECT_EQ(net.GL_Graphic.GridColor, rgb(0, 0, 0));
  EXPECT_EQ(net.GL_View.BackColor, rgb(255, 255, 255));
  EXPECT_EQ(net.CAD_Color(1), rgb(1, 1, 1));
  EXPECT_EQ(show_graphic, 1);
}

TEST_F(ColourDialog, ThePickerSetsTheSelectedItemAndCancelStoresNothing) {
  const StoredColours before = stored_colours();
  open_for("graphic");
  pick(3, QColor(10, 20, 30));
  EXPECT_EQ(dialog->Working_Colour(3), rgb(10, 20, 30));
  EXPECT_EQ(sample(), QColor(10, 20, 30));
  // A cancelled picker changes nothing.
  testing::when_modal_shown([](QWidget* modal) { qobject_cast<QDialog*>(modal)->reject(); });
  click(dialog->cmdColor);
  EXPECT_EQ(dialog->Working_Colour(3), rgb(10, 20, 30));
  click(dialog->cmdDefault);
  click(dialog->cmdMono);
  click(dialog->cmdCancel);
  EXPECT_EQ(stored_colours(), before);
  EXPECT_EQ(show_graphic, 0);
}

TEST_F(ColourDialog, ANewAirwayColourShowsInTheNext3DFrame) {
  COpenGL& view = one_airway_in_3d();
  const QColor before = centre_pixel(view);
  ASSERT_GT(before.red(), before.blue());

  open_for("graphic");
  pick(11, QColor(0, 80, 160));
  pick(13, QColor(0, 64, 0));
  click(dialog->cmdOK);
  const QImage frame = view.grabFramebuffer();
  const QColor after = frame.pixelColor(frame.width() / 2, frame.height() / 2);
  EXPECT_GT(after.blue(), after.red());
  EXPECT_EQ(frame.pixelColor(2, 2), QColor(0, 64, 0));
  EXPECT_EQ(show_graphic, 0);
}

}  // namespace
}  // namespace zorvak
