// The graphic parameter dialog: what opening shows, typed values rounded as
// their globals keep them, OK's check of all twelve rows that stores all or
// nothing, Default, the redraw in the plan and in 3D (the typed far length
// kept, the scene compiled with the new diameter factor), Cancel and Print.
#include "graphic/dlg_g_para.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <bit>
#include <cmath>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "graphic/graph_dimension.h"
#include "graphic/graph_para.h"
#include "graphic/graph_projections.h"
#include "graphic_dialog_fixture.h"
#include "platform/qt/flex_grid.h"
#include "shell/app_state.h"
#include "tests/printing/close_during_print.h"
#include "tests/shell/recording_data_printing.h"
#include "tests/support/focus.h"
#include "tests/support/save_and_open.h"
#include "tests/support/temp_dir.h"

namespace zorvak {
namespace {

using testing::process_events;

// The twelve globals the dialog stores, and the camera-range flag.
struct Stored {
  std::int32_t ew, ns, elev;
  std::int16_t rot_ew, rot_sn, rot_ver, zoom;
  float times_ew, times_ns, times_elev;
  double far_length;
  std::int16_t dia, range_set;
  bool operator==(const Stored&) const = default;
};

Stored stored() {
  const Network& n = the_network();
  return {n.Trans_EW_Range, n.Trans_NS_Range,   n.Trans_Elev_Range, n.Rot_EW_Range, n.Rot_SN_Range,
          n.Rot_Ver_Range,  n.Zoom_Range,       n.Times_EW,         n.Times_NS,     n.Times_Elev,
          n.Far_Length,     n.Airway_Dia_Times, n.Camera_Range_Set};
}

class GraphParaDialog : public testing::GraphicDialogTest {
 protected:
  GraphParaDialog() {
    testing::set_up_ring_mine();
    Set_Graphic_Frame();
    Network& net = the_network();
    net.Trans_EW_Range = 1500;
    net.Trans_NS_Range = 700;
    net.Trans_Elev_Range = 300;
    net.Rot_EW_Range = 45;
    net.Rot_SN_Range = 60;
    net.Rot_Ver_Range = 120;
    net.Zoom_Range = 15;
    net.Times_EW = 1.0f;
    net.Times_NS = 1.0f;
    net.Times_Elev = 2.5f;
    net.Far_Length = 1234.4;
    net.Airway_Dia_Times = 3;
    net.Camera_Range_Set = 0;
  }

  DlgGPara& open_dialog() {
    dialog = &open<DlgGPara>("DlgGPara");
    EXPECT_TRUE(testing::activate_and_wait(dialog));
    dialog->grdPara->SetFocus();
    process_events();
    return *dialog;
  }

  std::string cell(std::int32_t row) const { return dialog->grdPara->TextMatrix(row, 1); }

  // Types text into the cell of a row and ends with Enter.
  void enter(std::int32_t row, const std::string& text) {
    FlexGrid& grid = *dialog->grdPara;
    grid.SetFocus();
    grid.Set_Row(row);
    QTest::keyClicks(&grid, QString::fromStdString(text.substr(0, 1)));
    ASSERT_TRUE(dialog->txtEdit->isVisible());
    QTest::keyClicks(dialog->txtEdit, QString::fromStdString(text.substr(1)));
    QTest::keyClick(dialog->txtEdit, Qt::Key_Return);
    process_events();
  }

  QPointer<DlgGPara> dialog;
};

TEST_F(GraphParaDialog, OpeningShowsTheTitlesAndTheValuesInTheirFormats) {
  open_dialog();
  EXPECT_EQ(dialog->windowTitle(), "Graphic  Parameters");
  const FlexGrid& grid = *dialog->grdPara;
  EXPECT_EQ(grid.TextMatrix(0, 0), "Trans. E-W Range(m)  /2");
  EXPECT_EQ(grid.TextMatrix(2, 0), "Trans. Elvation Range(m)/2");
  EXPECT_EQ(grid.TextMatrix(7, 0), "E-W  Times(-)");
  EXPECT_EQ(grid.TextMatrix(11, 0), "Airway Diameter Times");
  const std::vector<std::string> shown = {"1500", "700", "300", "45",  "60",   "120",
                                          "15",   "1.0", "1.0", "2.5", "1234", "3"};
  for (std::int32_t row = 0; row < 12; ++row) EXPECT_EQ(cell(row), shown[static_cast<std::size_t>(row)]) << row;
}

struct Typed {
  std::int32_t row;
  const char* text;
  std::int16_t Stored::*field;
  std::int16_t value;
};

void PrintTo(const Typed& t, std::ostream* os) { *os << "row " << t.row << ": " << t.text; }

class GraphParaRounding : public GraphParaDialog, public ::testing::WithParamInterface<Typed> {};

TEST_P(GraphParaRounding, AWholeNumberRowStoresTheNearestHalvesToEven) {
  open_dialog();
  enter(GetParam().row, GetParam().text);
  click(dialog->cmdOK);
  EXPECT_EQ(stored().*(GetParam().field), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Para, GraphParaRounding,
                         ::testing::Values(Typed{3, "90.5", &Stored::rot_ew, 90}, Typed{3, "91.5", &Stored::rot_ew, 92},
                                           Typed{11, "2.5", &Stored::dia, 2}, Typed{6, "12.5", &Stored::zoom, 12}));

struct Refused {
  std::int32_t row;
  const char* text;
  const char* message;
};

void PrintTo(const Refused& r, std::ostream* os) { *os << "row " << r.row << ": " << r.text; }

class GraphParaRefused : public GraphParaDialog, public ::testing::WithParamInterface<Refused> {};

TEST_P(GraphParaRefused, OneBadRowStoresNothingAndKeepsTheDialogOpen) {
  const Stored before = stored();
  open_dialog();
  enter(0, "2000");  // a good row before the bad one
  enter(9, "4.0");   // and one after it
  enter(GetParam().row, GetParam().text);
  services.boxes.expect_text_containing(GetParam().message);
  click(dialog->cmdOK);
  process_events();
  ASSERT_FALSE(dialog.isNull());
  EXPECT_TRUE(services.boxes.all_expected_shown());
  EXPECT_EQ(stored(), before);
  EXPECT_EQ(dialog->grdPara->Row(), GetParam().row);
  EXPECT_EQ(cell(GetParam().row), GetParam().text);
  EXPECT_EQ(show_graphic, 0);
}

INSTANTIATE_TEST_SUITE_P(Para, GraphParaRefused,
                         ::testing::Values(Refused{7, "abc", "Please input numeric data."},
                                           Refused{4, "1,5", "Please input numeric data."},
                                           Refused{3, "40000", "Overflow occured in Graphic parameter!"},
                                           Refused{1, "3e9", "Overflow occured in Graphic parameter!"},
                                           Refused{8, "1e39", "Overflow occured in Graphic parameter!"},
                                           // What a row's use cannot take: a slider of span [1, 1] or none,
                                           // a flat or mirrored picture, airways of no thickness.
                                           Refused{0, "0", "'Trans. E-W Range(m)  /2' in Graphic Parameters"},
                                           Refused{2, "-1", "'Trans. Elvation Range(m)/2' in Graphic Parameters"},
                                           Refused{2, "30000", "from  1  to   21844"},
                                           Refused{6, "0", "'Zoom Angle Range x10' in Graphic Parameters"},
                                           Refused{7, "0.04", "'E-W  Times(-)' in Graphic Parameters"},
                                           // An exaggeration typed is checked as typed, and one that the
                                           // data file would keep as 0 is refused, not stored as 0.
                                           Refused{9, "-0.04", "'Elevation Times(-)' in Graphic Parameters"},
                                           Refused{9, "0.04", "would keep this value as 0."},
                                           Refused{8, "-1", "'N-S  Times(-)' in Graphic Parameters"},
                                           Refused{11, "0", "'Airway Diameter Times' in Graphic Parameters"}));

// What the data file keeps of an exaggeration typed: one decimal. A value
// within its row's range is stored as the file keeps it, so that File > Save
// As and Open give it back and the dialog opened again shows it; one its row
// refuses, or that the file would keep as 0 though it is not 0, leaves the
// stored value as it was.
struct KeptTimes {
  std::int32_t row;
  const char* typed;
  const char* refusal;  // part of the message, or null when accepted
  float stored;         // after OK, and after Save As and Open
  const char* shown;    // the row when the dialog is opened again
};

void PrintTo(const KeptTimes& k, std::ostream* os) { *os << "row " << k.row << ": " << k.typed; }

float Network::*const kTimes[3] = {&Network::Times_EW, &Network::Times_NS, &Network::Times_Elev};

std::uint32_t bits(float v) { return std::bit_cast<std::uint32_t>(v); }

class GraphParaKept : public GraphParaDialog, public ::testing::WithParamInterface<KeptTimes> {};

TEST_P(GraphParaKept, AnExaggerationIsRefusedOrStoredAsSaveAndOpenGiveItBack) {
  const KeptTimes k = GetParam();
  folder.write("zorvak-def.cmt", testing::read_bytes(ZORVAK_DEFAULT_TEMPLATE));
  float Network::*const times = kTimes[k.row - 7];
  Network& net = the_network();
  // The ring's airways with the perimeter a checked network holds: a
  // perimeter of 0 is read back as one derived from the area.
  for (Index n = 1; n <= net.NNode; ++n)
    for (Index j = 1; j <= net.Node_NJunc(n); ++j) net.Airway_Peri(n, j) = 4.0f;
  const float before = net.*times;
  open_dialog();
  enter(k.row, k.typed);
  if (k.refusal != nullptr) services.boxes.expect_text_containing(k.refusal);
  click(dialog->cmdOK);
  process_events();
  EXPECT_TRUE(services.boxes.all_expected_shown());
  EXPECT_EQ(dialog.isNull(), k.refusal == nullptr);
  if (k.refusal != nullptr) {
    EXPECT_EQ(bits(net.*times), bits(before));
    click(dialog->cmdCancel);
    process_events();
  }
  EXPECT_EQ(bits(net.*times), bits(k.stored));
  const std::unique_ptr<Network> opened = testing::saved_and_opened(net, folder);
  EXPECT_EQ(bits((*opened).*times), bits(k.stored));
  open_dialog();
  EXPECT_EQ(cell(k.row), k.shown);
}

INSTANTIATE_TEST_SUITE_P(Para, GraphParaKept,
                         ::testing::Values(KeptTimes{7, "1.26", nullptr, 1.3f, "1.3"},
                                           KeptTimes{8, "2.04", nullptr, 2.0f, "2.0"},
                                           KeptTimes{8, "99.96", nullptr, 100.0f, "100.0"},
                                           KeptTimes{9, "0.06", nullptr, 0.1f, "0.1"},
                                           KeptTimes{9, "0", nullptr, 0.0f, "0.0"},
                                           KeptTimes{9, "0.04", "would keep this value as 0.", 2.5f, "2.5"},
                                           KeptTimes{9, "100.04", "'Elevation Times(-)'", 2.5f, "2.5"},
                                           KeptTimes{7, "0.09", "'E-W  Times(-)'", 1.0f, "1.0"}));

TEST_F(GraphParaDialog, DefaultWritesTheFramesDefaultsAndCancelStoresNothing) {
  const Stored before = stored();
  std::int32_t ew = 0, ns = 0, elev = 0;
  std::int16_t s1 = 0, s2 = 0, s3 = 0, dia = 0;
  double far_length = 0.0;
  Set_Camera_Default(ew, s1, ns, s2, elev, s3, far_length, dia);
  open_dialog();
  click(dialog->Gpara_Default);
  EXPECT_EQ(stored(), before);
  const std::vector<std::string> shown = {std::to_string(ew),
                                          std::to_string(ns),
                                          std::to_string(elev),
                                          "90",
                                          "90",
                                          "180",
                                          "20",
                                          "1.0",
                                          "1.0",
                                          "1.0",
                                          std::to_string(std::lround(far_length)),
                                          "2"};
  for (std::int32_t row = 0; row < 12; ++row) EXPECT_EQ(cell(row), shown[static_cast<std::size_t>(row)]) << row;
  click(dialog->cmdCancel);
  process_events();
  EXPECT_TRUE(dialog.isNull());
  EXPECT_EQ(stored(), before);
  EXPECT_EQ(show_graphic, 0);
}

TEST_F(GraphParaDialog, OkInThePlanProjectsAgainKeepsTheFarLengthAndRedraws) {
  graphic_window();
  ASSERT_EQ(zorvak60().Tag("mnuGraphComDim"), "2dh");
  Set_Graphic_2DH();
  const Network& net = the_network();
  const float width = net.Graph_X(2) - net.Graph_X(1);
  open_dialog();
  enter(8, "3.0");  // N-S stretched three times: the plan is scaled by its N-S extent now
  enter(kFarLengthRow, "777");
  click(dialog->cmdOK);
  EXPECT_EQ(net.Times_NS, 3.0f);
  EXPECT_LT(net.Graph_X(2) - net.Graph_X(1), width * 0.9f);
  EXPECT_EQ(net.Far_Length, 777.0);
  EXPECT_EQ(net.Camera_Range_Set, 1);
  EXPECT_EQ(show_graphic, 1);
}

// Every 2D view is projected again from the new frame before the redraw.
class GraphParaView : public GraphParaDialog, public ::testing::WithParamInterface<int> {};

TEST_P(GraphParaView, OkProjectsTheViewShownAgainAndRedrawsIt) {
  graphic_window();
  mnuGraphDim_Click(static_cast<std::int16_t>(GetParam()));
  process_events();
  Network& net = the_network();
  for (std::int16_t n = 1; n <= 4; ++n) net.Graph_X(n) = net.Graph_Y(n) = -5.0f;
  show_graphic = 0;
  open_dialog();
  click(dialog->cmdOK);
  for (std::int16_t n = 1; n <= 4; ++n) {
    EXPECT_GE(net.Graph_X(n), 0.0f) << n;
    EXPECT_GE(net.Graph_Y(n), 0.0f) << n;
  }
  EXPECT_EQ(show_graphic, 1);
}

INSTANTIATE_TEST_SUITE_P(Para, GraphParaView, ::testing::Values(2, 3, 4));

// The airway is drawn thicker with a larger diameter factor at once.
TEST_F(GraphParaDialog, OkIn3DCompilesTheSceneWithTheNewDiameterFactor) {
  COpenGL& view = one_airway_in_3d();
  const auto drawn = [&view] {
    const QImage image = view.grabFramebuffer();
    int count = 0;
    for (int y = 0; y < image.height(); ++y) count += image.pixelColor(image.width() / 2, y) != QColor(128, 128, 128);
    return count;
  };
  const int before = drawn();
  ASSERT_GT(before, 0);
  open_dialog();
  enter(11, "6");
  enter(kFarLengthRow, "1400");
  click(dialog->cmdOK);
  EXPECT_EQ(the_network().Airway_Dia_Times, 6);
  EXPECT_EQ(the_network().Far_Length, 1400.0);
  EXPECT_GT(drawn(), before);
  EXPECT_EQ(show_graphic, 0);
}

TEST_F(GraphParaDialog, PrintAsksFirstAndPrintsTheGridOnYes) {
  auto printing = std::make_shared<testing::RecordingDataPrinting>();
  shell_registry().set_data_printing(printing);
  open_dialog();
  services.boxes.expect_text_containing("Print out parameter ?", answer::No);
  click(dialog->cmdPrint);
  EXPECT_TRUE(printing->calls.empty());
  services.boxes.expect_text_containing("Print out parameter ?", answer::Yes);
  click(dialog->cmdPrint);
  EXPECT_EQ(printing->calls,
            (std::vector<std::string>{"Prepare_Printer", "Print_Grid grdPara \"3D Graphic Parameters\""}));
}

// A close that comes while Print runs waits for the print's end: the print
// reads the grid to its last row, then the dialog closes.
class GraphParaPrintClose : public GraphParaDialog, public ::testing::WithParamInterface<testing::PrintStage> {};

TEST_P(GraphParaPrintClose, ACloseDuringThePrintWaitsForItsLastRow) {
  open_dialog();
  EXPECT_TRUE(testing::close_waits_for_print({*dialog, *dialog->grdPara, *dialog->cmdPrint, "Print out parameter ?"},
                                             GetParam(), services.boxes, folder));
  EXPECT_TRUE(QTest::qWaitFor([this] { return dialog.isNull(); })) << "the close after the print";
}

INSTANTIATE_TEST_SUITE_P(GraphPara, GraphParaPrintClose,
                         ::testing::Values(testing::PrintStage::Question, testing::PrintStage::Rows),
                         [](const auto& info) { return testing::stage_name(info.param); });

}  // namespace
}  // namespace zorvak
