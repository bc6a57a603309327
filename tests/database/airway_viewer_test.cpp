// The airway viewer: what it shows of an airway, its Calc buttons and checks,
// and what OK stores: any change into both copies of the airway, as the data
// file keeps it, unchanged values without the rounding of their boxes, the
// whole comment, the element kind of the new resistance, and only the airway
// table's row of the airway.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <bit>
#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "database/dlg_view.h"
#include "database/mdi_data.h"
#include "model/derived_data.h"
#include "model/init_data.h"
#include "model/network/lookup_tables.h"
#include "platform/core/services.h"
#include "platform/qt/flex_grid.h"
#include "shell/app_state.h"
#include "tests/database/database_fixture.h"
#include "tests/support/modal.h"
#include "tests/support/network_diff.h"
#include "tests/support/save_and_open.h"

namespace zorvak::testing {
namespace {

class AirwayViewer : public DatabaseTest {
 protected:
  AirwayViewer() { Init_Data(the_network()); }

  // The slot of node 2 that holds the other copy of airway (1, 1).
  static Index twin() { return slot_towards(the_network(), 2, 1); }

  // Sets a value of airway 1 -> 2 in both copies.
  template <class Column, class Value>
  static void set_both(Column& column, Value value) {
    column(1, 1) = value;
    column(2, twin()) = value;
  }

  // Opens the viewer on airway (1, slot) and runs `use` while it is shown;
  // `use` closes it (OK or Cancel), else Cancel does.
  void with_viewer(const std::function<void(DlgView&)>& use, std::int16_t slot = 1) {
    bool ran = false;
    when_modal_shown([&](QWidget* modal) {
      auto* viewer = qobject_cast<DlgView*>(modal);
      ASSERT_NE(viewer, nullptr);
      ran = true;
      use(*viewer);
      if (viewer->isVisible()) QTest::mouseClick(viewer->cmdCancel, Qt::LeftButton);
    });
    std::int16_t node = 1;
    Show_Airway_Viewer(node, slot);
    EXPECT_TRUE(ran);
    process_events();
    EXPECT_EQ(DlgView::loaded(), nullptr);
  }

  static std::string text(QLineEdit* box) { return box->text().toStdString(); }

  // Types one key at the end of a box, as the user does.
  static void type_at_end(QLineEdit* box, char key) {
    box->setFocus();
    box->end(false);
    QTest::keyClick(box, key);
  }
};

TEST_F(AirwayViewer, ShowsTheAirwayOfItsJunctionSlot) {
  Network& net = the_network();
  set_both(net.Airway_Comm, std::string("Main incline"));
  set_both(net.Airway_Heat, 0.5f);  // the data file keeps a heat with one decimal
  net.Airway_Picture(1, 1, 2) = "/pictures/incline.jpg";
  with_viewer([&](DlgView& viewer) {
    EXPECT_EQ(viewer.windowTitle().toStdString(), "Airway Viewer  - Airway 1 -> 2 -");
    EXPECT_EQ(text(viewer.txtData[0]), "1.43E+00");
    EXPECT_EQ(text(viewer.txtData[1]), "10.0");
    EXPECT_EQ(text(viewer.txtData[2]), "11.8");
    EXPECT_EQ(text(viewer.txtData[3]), "100");
    EXPECT_EQ(text(viewer.txtData[5]), "0.5");
    EXPECT_EQ(text(viewer.txtData[7]), "0.001213");
    EXPECT_EQ(text(viewer.txtData[9]), "Main incline");
    EXPECT_EQ(viewer.txtData[8], nullptr);
    EXPECT_EQ(viewer.lblTitle[1]->text(), QString::fromUtf8("&Area (m\u00B2)"));
    ASSERT_EQ(viewer.cboSpprt->count(), 8);
    EXPECT_EQ(viewer.cboSpprt->itemText(0).toStdString(), "0=Steel Support");
    EXPECT_EQ(viewer.cboSpprt->itemText(7).toStdString(), "7=Air Duct");
    EXPECT_EQ(viewer.cboSpprt->currentIndex(), net.Airway_Kind(1, 1));
    ASSERT_EQ(viewer.cboCurve->count(), 3);
    EXPECT_EQ(viewer.cboCurve->itemText(1).toStdString(), " B = M. Curved");
    ASSERT_EQ(viewer.panel.cboView->count(), 3);
    EXPECT_EQ(viewer.panel.cboView->currentIndex(), 0);
    EXPECT_EQ(viewer.panel.cboView->itemText(1).toStdString(), "/pictures/incline.jpg");
    EXPECT_FALSE(viewer.cmdView->isEnabled());
    EXPECT_EQ(viewer.cmdCalc[1]->text().toStdString(), "Calc Length");
    EXPECT_EQ(viewer.cmdCalc[2]->text().toStdString(), "Calc Peri.");
  });
}

TEST_F(AirwayViewer, CalcButtonsWriteTheirBoxes) {
  Network& net = the_network();
  net.Node_EW(1) = 0;
  net.Node_SN(1) = 0;
  net.Node_EW(2) = 300;
  net.Node_SN(2) = 400;
  net.Node_Elev(1) = net.Node_Elev(2) = 0;
  with_viewer([&](DlgView& viewer) {
    QTest::mouseClick(viewer.cmdCalc[0], Qt::LeftButton);
    EXPECT_EQ(text(viewer.txtData[0]), "1.43");
    QTest::mouseClick(viewer.cmdCalc[1], Qt::LeftButton);
    EXPECT_EQ(text(viewer.txtData[3]), "500.0");
    for (int kind = 0; kind <= 7; ++kind) {
      viewer.cboSpprt->setCurrentIndex(kind);
      QTest::mouseClick(viewer.cmdCalc[2], Qt::LeftButton);
      EXPECT_EQ(text(viewer.txtData[2]), kind == 7 ? "11.2" : "14.6") << kind;
    }
    viewer.cboSpprt->setCurrentIndex(1);
    viewer.cboCurve->setCurrentIndex(1);
    QTest::mouseClick(viewer.cmdCalc[4], Qt::LeftButton);
    EXPECT_EQ(text(viewer.txtData[7]), "0.002300");
    viewer.txtData[0]->setText("1.43");
    viewer.txtData[2]->setText("11.8");
    viewer.txtData[3]->setText("100");
    viewer.txtData[7]->setText("0.001213");
    QTest::mouseClick(viewer.cmdCalc[3], Qt::LeftButton);
    EXPECT_EQ(text(viewer.txtData[7]), "0.001212");
  });
  EXPECT_EQ(net.Airway_Length(1, 1), 100.0f);  // Cancel stored nothing
}

struct BoxCheck {
  std::int16_t box;
  const char* text;
  const char* message;  // part of the message, or null when accepted
};

TEST_F(AirwayViewer, CalcChecksEveryBoxFirst) {
  const BoxCheck cases[] = {
      {1, "0.001", "'Area' Box"},  // the data file, with one decimal, would keep it as 0
      {1, "0.1", nullptr},
      {1, "1000", nullptr},
      {1, "0.0009", "'Area' Box"},
      {1, "1000.1", "'Area' Box"},
      {0, "0", nullptr},
      {2, "0", "'Perimeter' Box"},
      {3, "0", "'Length' Box"},
      {6, "101", "'Wet Area' Box"},
      {4, "x", "Please input numeric data."},
  };
  for (const BoxCheck& c : cases) {
    with_viewer([&](DlgView& viewer) {
      viewer.txtData[static_cast<std::size_t>(c.box)]->setText(c.text);
      if (c.message != nullptr) services.boxes.expect_text_containing(c.message);
      QTest::mouseClick(viewer.cmdCalc[4], Qt::LeftButton);
      EXPECT_TRUE(services.boxes.all_expected_shown()) << c.box << " " << c.text;
      // Def. Friction of the sample airway's winding A and support kind 1.
      EXPECT_EQ(text(viewer.txtData[7]), c.message ? "0.001213" : "0.002100") << c.box << " " << c.text;
    });
  }
}

TEST_F(AirwayViewer, OkStoresNothingWhenNothingChanged) {
  const std::unique_ptr<Network> before = the_network().clone();
  with_viewer([&](DlgView& viewer) {
    viewer.txtData[3]->setText("100");  // what it showed
    QTest::mouseClick(viewer.cmdOK, Qt::LeftButton);
  });
  EXPECT_EQ(network_differences(*before, the_network()), std::vector<std::string>{});
}

TEST_F(AirwayViewer, AOneKeyEditIsStoredInBothCopiesAndUntouchedValuesKeepTheirPrecision) {
  Network& net = the_network();
  set_both(net.Airway_Resist, 1.2345f);
  set_both(net.Airway_Length, 100.4f);
  set_both(net.Airway_Time, 2.0f);
  const std::string comment = "Belt road to panel 7";  // 20 characters
  set_both(net.Airway_Comm, comment);
  with_viewer([&](DlgView& viewer) {
    EXPECT_EQ(text(viewer.txtData[9]), comment);
    type_at_end(viewer.txtData[4], '5');
    EXPECT_EQ(text(viewer.txtData[4]), "2.05");
    QTest::mouseClick(viewer.cmdOK, Qt::LeftButton);
  });
  for (const auto& [n, k] : {std::pair<Index, Index>{1, 1}, std::pair<Index, Index>{2, twin()}}) {
    SCOPED_TRACE(n);
    // The data file keeps an age with one decimal.
    EXPECT_EQ(net.Airway_Time(n, k), 2.1f);
    EXPECT_EQ(net.Airway_Resist(n, k), 1.2345f);
    EXPECT_EQ(net.Airway_Length(n, k), 100.4f);
    EXPECT_EQ(net.Airway_Comm(n, k), comment);
  }
}

TEST_F(AirwayViewer, ACalcResultOrAChangedListIsStored) {
  Network& net = the_network();
  with_viewer([&](DlgView& viewer) {
    viewer.cboSpprt->setCurrentIndex(7);
    QTest::mouseClick(viewer.cmdCalc[2], Qt::LeftButton);
    QTest::mouseClick(viewer.cmdOK, Qt::LeftButton);
  });
  EXPECT_EQ(net.Airway_Kind(1, 1), 7);
  EXPECT_EQ(net.Airway_Kind(2, twin()), 7);
  // The perimeter computed, 11.21, as the data file keeps it.
  EXPECT_EQ(net.Airway_Peri(2, twin()), 11.2f);
}

TEST_F(AirwayViewer, AnEditedCommentIsStoredWhole) {
  Network& net = the_network();
  with_viewer([&](DlgView& viewer) {
    viewer.txtData[9]->setText("Return airway, 20 ch");
    QTest::mouseClick(viewer.cmdOK, Qt::LeftButton);
  });
  EXPECT_EQ(net.Airway_Comm(1, 1), "Return airway, 20 ch");
  EXPECT_EQ(net.Airway_Comm(2, twin()), "Return airway, 20 ch");
}

TEST_F(AirwayViewer, OfTwoAirwaysSideBySideOkStoresIntoTheOtherCopyOfTheOneShown) {
  Network& net = the_network();
  // A second airway from node 1 to node 2, held last at node 2.
  net.Node_NJunc(1) = 2;
  net.Junc_Node(1, 2) = 2;
  const Index last = ++net.Node_NJunc(2);
  net.Junc_Node(2, last) = 1;
  for (const auto& [n, k] : {std::pair<Index, Index>{1, 2}, std::pair<Index, Index>{2, last}}) {
    net.Airway_Resist(n, k) = 5.0f;
    net.Airway_Area(n, k) = 4.0f;
    net.Airway_Peri(n, k) = 8.0f;
    net.Airway_Length(n, k) = 100.0f;
    net.Airway_Fric(n, k) = 0.01f;
  }
  with_viewer(
      [&](DlgView& viewer) {
        viewer.txtData[3]->setText("120");
        QTest::mouseClick(viewer.cmdOK, Qt::LeftButton);
      },
      2);
  EXPECT_EQ(net.Airway_Length(1, 2), 120.0f);
  EXPECT_EQ(net.Airway_Length(2, last), 120.0f);
  EXPECT_EQ(net.Airway_Length(1, 1), 100.0f);
  EXPECT_EQ(net.Airway_Length(2, twin()), 100.0f);
}

TEST_F(AirwayViewer, ANewResistanceSetsTheElementKindOfBothCopies) {
  Network& net = the_network();
  with_viewer([&](DlgView& viewer) {
    viewer.txtData[0]->setText("45000");
    QTest::mouseClick(viewer.cmdOK, Qt::LeftButton);
  });
  EXPECT_EQ(net.Airway_Type_Name(net.Airway_Type(1, 1)), "Stop");
  EXPECT_EQ(net.Airway_Type_Name(net.Airway_Type(2, twin())), "Stop");
  // An assist fan's airway keeps its marks.
  net.Airway_Type(1, 1) = element_kind::AssistFan;
  net.Airway_Type(2, twin()) = -element_kind::AssistFan;
  with_viewer([&](DlgView& viewer) {
    viewer.txtData[0]->setText("0.5");
    QTest::mouseClick(viewer.cmdOK, Qt::LeftButton);
  });
  EXPECT_EQ(net.Airway_Resist(1, 1), 0.5f);
  EXPECT_EQ(net.Airway_Type(1, 1), element_kind::AssistFan);
  EXPECT_EQ(net.Airway_Type(2, twin()), -element_kind::AssistFan);
}

TEST_F(AirwayViewer, OkRewritesOnlyTheAirwaysRowOfTheTable) {
  MDIData& window = open_window();
  FlexGrid& grid = *window.grdRoot;
  ASSERT_EQ(grid.TextMatrix(1, 0), "  1 ->   2");
  grid.Set_TextMatrix(2, 4, "777");  // typed, not yet checked
  with_viewer([&](DlgView& viewer) {
    viewer.txtData[3]->setText("250");
    QTest::mouseClick(viewer.cmdOK, Qt::LeftButton);
  });
  EXPECT_EQ(grid.TextMatrix(1, 4), "250");
  EXPECT_EQ(grid.TextMatrix(2, 4), "777");
}

TEST_F(AirwayViewer, AStoredKindOutsideTheListOpensWithoutAChoiceAndIsKeptByOk) {
  Network& net = the_network();
  set_both(net.Airway_Kind, std::int16_t{9});
  with_viewer([&](DlgView& viewer) {
    EXPECT_EQ(viewer.cboSpprt->currentIndex(), -1);
    EXPECT_EQ(viewer.cboSpprt->count(), 8);
    // Def. Friction has no support kind to look up.
    services.boxes.expect_text_containing("Error occured on Calcurate command.");
    QTest::mouseClick(viewer.cmdCalc[4], Qt::LeftButton);
    EXPECT_EQ(text(viewer.txtData[7]), "0.001213");
    viewer.txtData[3]->setText("150");
    QTest::mouseClick(viewer.cmdOK, Qt::LeftButton);
  });
  EXPECT_EQ(net.Airway_Length(2, twin()), 150.0f);
  EXPECT_EQ(net.Airway_Kind(1, 1), 9);
  EXPECT_EQ(net.Airway_Kind(2, twin()), 9);
}

TEST_F(AirwayViewer, AFailedCheckKeepsTheViewerOpenWithTheFocusOnTheBox) {
  const float perimeter = the_network().Airway_Peri(1, 1);
  with_viewer([&](DlgView& viewer) {
    viewer.txtData[2]->setText("0");
    services.boxes.expect_text_containing("'Perimeter' Box");
    QTest::mouseClick(viewer.cmdOK, Qt::LeftButton);
    EXPECT_TRUE(viewer.isVisible());
    // The dialog's own focus widget: whether the window is active is up to
    // the window manager.
    EXPECT_EQ(viewer.focusWidget(), viewer.txtData[2]);
  });
  EXPECT_EQ(the_network().Airway_Peri(1, 1), perimeter);
}

// What the data file keeps of a value typed into a box: the box's limit, and
// then the field of the airway table's column of the same value. A value the
// file cannot keep, or would keep as 0 though it is not 0, is refused naming
// the box, and the viewer stays open with nothing stored; any other is shown,
// and stored into both copies, as the file keeps it, so that File > Save As
// and Open give back exactly what OK stored.
struct KeptBoxCase {
  std::int16_t box;
  const char* typed;
  const char* refusal;  // part of the message refusing it, or null when accepted
  const char* shown;    // the box after the check
  float stored;         // both copies after OK, when accepted
};

void PrintTo(const KeptBoxCase& c, std::ostream* os) { *os << "box " << c.box << " \"" << c.typed << "\""; }

float box_field(const Network& net, std::int16_t box, Index n, Index k) {
  switch (box) {
    case 0:
      return net.Airway_Resist(n, k);
    case 1:
      return net.Airway_Area(n, k);
    case 2:
      return net.Airway_Peri(n, k);
    case 3:
      return net.Airway_Length(n, k);
    case 4:
      return net.Airway_Time(n, k);
    case 5:
      return net.Airway_Heat(n, k);
    case 6:
      return net.Airway_Wet(n, k);
    default:
      return net.Airway_Fric(n, k);
  }
}

std::uint32_t bits(float v) { return std::bit_cast<std::uint32_t>(v); }

const char* const kBoxItems[8] = {"'Resist' Box", "'Area' Box", "'Perimeter' Box", "'Length' Box",
                                  "'Time' Box",   "'Heat' Box", "'Wet Area' Box",  "'Friction Factor' Box"};

class KeptBox : public AirwayViewer, public ::testing::WithParamInterface<KeptBoxCase> {};

TEST_P(KeptBox, IsRefusedNamingTheBoxOrStoredAsSaveAndOpenGiveItBack) {
  const KeptBoxCase c = GetParam();
  folder.write("zorvak-def.cmt", read_bytes(ZORVAK_DEFAULT_TEMPLATE));
  Network& net = the_network();
  const std::unique_ptr<Network> before = net.clone();
  CollectingMessageBox boxes;
  with_viewer([&](DlgView& viewer) {
    const ScopedServices scope{Services{&boxes, nullptr, nullptr, nullptr, nullptr}};
    QLineEdit* box = viewer.txtData[static_cast<std::size_t>(c.box)];
    box->setText(c.typed);
    std::int16_t error = 0;
    viewer.Check_Viewer_Data(error);
    EXPECT_EQ(error, c.refusal != nullptr ? 1 : 0);
    EXPECT_EQ(text(box), c.shown);
    QTest::mouseClick(viewer.cmdOK, Qt::LeftButton);
    EXPECT_EQ(viewer.isVisible(), c.refusal != nullptr);
  });
  if (c.refusal != nullptr) {
    EXPECT_EQ(boxes.texts().size(), 2u) << "the check, and OK's";
    for (const std::string& message : boxes.texts()) {
      EXPECT_NE(message.find(std::string(kBoxItems[c.box]) + " in Airway Viewer"), std::string::npos) << message;
      EXPECT_NE(message.find(c.refusal), std::string::npos) << message;
    }
    EXPECT_EQ(network_differences(*before, net), std::vector<std::string>{});
    return;
  }
  EXPECT_EQ(boxes.texts(), std::vector<std::string>{});
  EXPECT_EQ(bits(box_field(net, c.box, 1, 1)), bits(c.stored));
  EXPECT_EQ(bits(box_field(net, c.box, 2, twin())), bits(c.stored));
  const std::unique_ptr<Network> opened = saved_and_opened(net, folder);
  EXPECT_EQ(bits(box_field(*opened, c.box, 1, slot_towards(*opened, 1, 2))), bits(c.stored));
}

const char* const kAsZero = "would keep this value as 0.";
const char* const kHeatField = "The data file keeps values from 0.0  to 999999.9 here.";

INSTANTIATE_TEST_SUITE_P(
    Viewer, KeptBox,
    ::testing::Values(KeptBoxCase{4, "0.04", kAsZero, "0.04", 0}, KeptBoxCase{2, "0.04", kAsZero, "0.04", 0},
                      KeptBoxCase{0, "0.00000000001", kAsZero, "0.00000000001", 0},
                      KeptBoxCase{7, "0.0000001", kAsZero, "0.0000001", 0},
                      KeptBoxCase{5, "1000000", kHeatField, "1000000", 0},
                      KeptBoxCase{5, "1e39", kHeatField, "1e39", 0}, KeptBoxCase{4, "2.05", nullptr, "2.1", 2.1f},
                      KeptBoxCase{1, "10.05", nullptr, "10.1", 10.1f}, KeptBoxCase{3, "100.04", nullptr, "100", 100.0f},
                      KeptBoxCase{0, "0.0004", nullptr, "0.0004", 0.0004f},
                      KeptBoxCase{7, "0.0012134", nullptr, "0.001213", 0.001213f},
                      KeptBoxCase{6, "55.55", nullptr, "55.6", 55.6f}));

// The note keeps what the data file keeps of a comment: no line break, and no
// character that Windows-1252 lacks (refused as it is typed, as the Basic
// Data fields refuse it).
TEST_F(AirwayViewer, TheNoteRefusesALineBreakAndACharacterTheDataCannotKeep) {
  Network& net = the_network();
  const std::string comment = net.Airway_Comm(1, 1);
  with_viewer([&](DlgView& viewer) {
    viewer.txtData[9]->setText("first\r\nsecond");
    services.boxes.expect_text_containing("'Note' Box in Airway Viewer");
    QTest::mouseClick(viewer.cmdOK, Qt::LeftButton);
    EXPECT_TRUE(services.boxes.all_expected_shown());
    EXPECT_TRUE(viewer.isVisible());
    EXPECT_EQ(viewer.focusWidget(), viewer.txtData[9]);
  });
  EXPECT_EQ(net.Airway_Comm(1, 1), comment);
  with_viewer([&](DlgView& viewer) {
    services.boxes.expect_text_containing("The typed text holds a character that the data cannot keep.");
    viewer.txtData[9]->setText(QString::fromUtf8("Belt \u03A9 road"));
    EXPECT_TRUE(services.boxes.all_expected_shown());
    EXPECT_EQ(text(viewer.txtData[9]), "Belt  road");
    QTest::mouseClick(viewer.cmdOK, Qt::LeftButton);
  });
  EXPECT_EQ(net.Airway_Comm(1, 1), "Belt  road");
  EXPECT_EQ(net.Airway_Comm(2, twin()), "Belt  road");
}

}  // namespace
}  // namespace zorvak::testing
