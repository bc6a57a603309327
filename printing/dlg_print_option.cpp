/*
 * Runs the print-or-copy dialog, steered by the menu Tags of the main window. Loading picks a mode
 * and sets the two boxes; their toggled signals write the options into the network, choose the
 * previewed part and raster operation, and redraw the preview image that the sample widget paints.
 * The Print button reads the boxes again, then sends the picture to the printer as vectors or as a
 * bitmap, or copies it, and clears the Tags. The signals must therefore be connected before the
 * form is loaded.
 */
#include "printing/dlg_print_option.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <exception>
#include <functional>
#include <string>

#include "cad/cad_view.h"
#include "graphic/graph_view.h"
#include "messages/calc_file_messages.h"
#include "model/network/network.h"
#include "platform/qt/printer_object.h"
#include "printing/paint_yield.h"
#include "printing/picture_bitmap.h"
#include "printing/picture_rect.h"
#include "printing/print_failure.h"
#include "printing/print_guard.h"
#include "printing/printer.h"
#include "printing/printer_settings.h"
#include "printing/printer_setup.h"
#include "shell/app_state.h"
#include "shell/zorvak60.h"

namespace zorvak {

namespace {

// The preview's side: 1545 twips.
constexpr int kSampleSide = 103;

// Shows the dialog's preview on a white ground.
class SamplePicture : public QWidget {
 public:
  // Keeps a pointer to the dialog's image, not a copy: draw_sample changes the image behind it and
  // then asks for a repaint.
  SamplePicture(QWidget* parent, const QImage* sample) : QWidget(parent), sample_(sample) {
    setFixedSize(kSampleSide, kSampleSide);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (!sample_->isNull()) painter.drawImage(0, 0, *sample_);
  }

 private:
  const QImage* sample_;
};

// What the dialog shows in print and in copy mode; print mode reverses the
// whole picture, copy mode takes the view plain.
constexpr DlgPrint_Option::Mode kPrintMode{"Print Setup", "Print Selection", "Print", "Zoom", true};
// The last field also sets the boxes: false here starts with Reverse off and Zoom on, the opposite
// of print mode.
constexpr DlgPrint_Option::Mode kCopyMode{"Copy Setup", "Copy Selection", "Copy", "Rectangle Zoom", false};

// The picture window the Tag of mnuWindowCom names; null for any other kind.
PictureWindow* active_picture() {
  const std::string window = zorvak60().Tag("mnuWindowCom");
  if (window == "cad") return picture_window(ChildKind::Cad);
  if (window == "graphic") return picture_window(ChildKind::Graphic);
  return nullptr;
}

AreaRect view_window(const PictureView& view) { return {view.View_X0, view.View_Y0, view.View_X1, view.View_Y1}; }

// The whole picture as vectors: its display lists replayed on the printer in
// inches, between the saving and the restoring of the printer's scale.
void vector_print(PrinterObject& printer, const std::function<void(PrinterObject&)>& print) {
  // Only the printing is inside the try, so after a failure the steps below still finish the
  // picture and give the printer its own scale back.
  try {
    Get_Printer_Setting(printer);
    print(printer);
  } catch (const std::exception& e) {
    Msg_Print_Failed("'Print Picture' " + error_number_text(e), e);
  }
  Finish_Picture_Print(printer);
  Restore_Printer_Setting(printer);
  yield_to_paint_events();
}

}  // namespace

DlgPrint_Option::DlgPrint_Option(QWidget* parent) : ProgramDialog(parent) {
  setObjectName("DlgPrint_Option");
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setWindowTitle("Print Setup");
  Frame1 = new QGroupBox("Print Selection", this);
  Frame1->setObjectName("Frame1");
  picSample = new SamplePicture(Frame1, &sample_);
  picSample->setObjectName("picSample");
  Op_RCheck = new QCheckBox("Reverse", Frame1);
  Op_RCheck->setObjectName("Op_RCheck");
  Op_ZCheck = new QCheckBox("Zoom", Frame1);
  Op_ZCheck->setObjectName("Op_ZCheck");
  auto* frame = new QVBoxLayout(Frame1);
  frame->setContentsMargins(24, 24, 24, 12);
  frame->addWidget(picSample, 0, Qt::AlignHCenter);
  frame->addWidget(Op_RCheck);
  frame->addWidget(Op_ZCheck);

  Com_Print = new QPushButton("Print", this);
  Com_Print->setObjectName("Com_Print");
  Com_Print->setDefault(true);
  Com_Cancel = new QPushButton("Cancel", this);
  Com_Cancel->setObjectName("Com_Cancel");
  // The order matches imgIcon, where show_mode shows index 0 for copying and index 1 for printing.
  const char* const icons[] = {":/zorvak/icons/copy.xpm", ":/zorvak/icons/print.xpm"};
  auto* icon_row = new QHBoxLayout;
  for (int i = 0; i < 2; ++i) {
    imgIcon[static_cast<std::size_t>(i)] = new QLabel(this);
    QLabel* icon = imgIcon[static_cast<std::size_t>(i)];
    icon->setObjectName("imgIcon");
    icon->setProperty("Index", i);
    icon->setPixmap(QPixmap(icons[i]).scaled(32, 32, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    icon_row->addWidget(icon);
  }
  icon_row->addStretch();
  PO_Lab = new QLabel("Max : 2MBit", this);
  PO_Lab->setObjectName("PO_Lab");
  auto* buttons = new QVBoxLayout;
  buttons->addWidget(Com_Print);
  buttons->addWidget(Com_Cancel);
  buttons->addSpacing(12);
  buttons->addLayout(icon_row);
  buttons->addWidget(PO_Lab);
  buttons->addStretch();
  auto* form = new QHBoxLayout(this);
  form->addWidget(Frame1);
  form->addLayout(buttons);
  // Keeps the dialog at its layout's size, so it adapts when a mode changes the captions or hides
  // a widget, and the user cannot resize it.
  form->setSizeConstraint(QLayout::SetFixedSize);

  connect(Op_RCheck, &QCheckBox::toggled, this, [this] { Op_RCheck_Click(); });
  connect(Op_ZCheck, &QCheckBox::toggled, this, [this] { Op_ZCheck_Click(); });
  connect(Com_Print, &QPushButton::clicked, this, [this] { Com_Print_Click(); });
  connect(Com_Cancel, &QPushButton::clicked, this, [this] { Com_Cancel_Click(); });
  Form_Load();
}

// Setting a box runs its click handler through the toggled signal, but only when the state
// changes. From two empty boxes, print mode fires Reverse alone and copy mode fires Zoom alone;
// the other option keeps its earlier value in the network until Com_Print_Click writes both.
void DlgPrint_Option::show_mode(const Mode& mode) {
  setWindowTitle(mode.caption);
  Frame1->setTitle(mode.frame);
  Op_RCheck->setChecked(mode.printing);
  Op_ZCheck->setChecked(!mode.printing);
  Com_Print->setText(mode.button);
  Op_ZCheck->setText(mode.zoom);
  PO_Lab->setVisible(!mode.printing);
  imgIcon[0]->setVisible(!mode.printing);
  imgIcon[1]->setVisible(mode.printing);
}

void DlgPrint_Option::Form_Load() {
  // The defaults come before show_mode, because the handlers it sets off replace them; set
  // afterwards, they would undo the mode's preview.
  Sample_Rect = {0.0f, 0.0f, 1.0f, 1.0f};
  Sample_Rop = SRCCOPY;
  ZORVAK60& main = zorvak60();
  if (main.Tag("mnuFileComPrint") == "print") {
    show_mode(kPrintMode);
  } else if (main.Tag("mnuEditComCopy") == "copy") {
    show_mode(kCopyMode);
  }
  // Disabling the box leaves its state as the mode set it: off for printing, on for copying.
  if (main.Tag("mnuWindowCom") == "graphic" && main.Tag("mnuGraphComDim") == "3d") Op_ZCheck->setEnabled(false);
  // Draws even when no box changed and so no handler has drawn the preview.
  draw_sample();
}

void DlgPrint_Option::Op_RCheck_Click() {
  const std::int16_t value = Op_RCheck->isChecked() ? 1 : 0;
  the_network().Print_Reverse = value;
  // The preview follows the option at once: SRCINVERT makes draw_sample invert the finished
  // sample.
  Sample_Rop = value == 1 ? SRCINVERT : SRCCOPY;
  draw_sample();
}

void DlgPrint_Option::Op_ZCheck_Click() {
  const std::int16_t value = Op_ZCheck->isChecked() ? 1 : 0;
  the_network().Print_Zoom = value;
  // Zoom previews the active window's current view, read at this moment; without it the rectangle
  // is 0 to 1 on both sides, the whole picture.
  if (value == 1) {
    const std::string window = zorvak60().Tag("mnuWindowCom");
    if (window == "cad") Sample_Rect = view_window(the_cad_view());
    if (window == "graphic") Sample_Rect = view_window(the_graph_view());
  } else {
    Sample_Rect = {0.0f, 0.0f, 1.0f, 1.0f};
  }
  draw_sample();
}

void DlgPrint_Option::draw_sample() {
  // Cleared first, so that without a window or with an empty part the image stays null and the
  // widget shows plain white.
  sample_ = QImage();
  PictureWindow* window = active_picture();
  if (window != nullptr) {
    const QImage picture = picture_pixels(*window);
    const PicturePlace place = window->shown_place();
    std::int32_t left = 0, top = 0, width = 0, height = 0;
    try {
      Zoom_Rect_To_Scale(static_cast<float>(place.whole.width()), static_cast<float>(place.whole.height()),
                         Sample_Rect.x0, Sample_Rect.y0, Sample_Rect.x1, Sample_Rect.y1, left, top, width, height);
    } catch (const std::exception&) {
      width = height = 0;  // a view beyond any picture's size: no preview
    }
    if (width > 0 && height > 0) {
      // The part of the view outside the picture shows as the white ground.
      QImage part(width, height, QImage::Format_RGB32);
      part.fill(Qt::white);
      // The rectangle is measured in the whole picture, while the pixels at hand begin at
      // place.origin, so the origin is subtracted. With left at 300 and an origin x of 100,
      // copying starts at column 200 of the image.
      QPainter(&part).drawImage(QPoint(0, 0), picture, QRect(QPoint(left, top) - place.origin, QSize(width, height)));
      // The part is stretched to the square without keeping its proportions: 400 by 200 pixels
      // also become 103 by 103.
      sample_ = part.scaled(kSampleSide, kSampleSide, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
      // Inverting comes last, so the white ground around the picture turns black with it.
      if (Sample_Rop == SRCINVERT) sample_.invertPixels();
    }
  }
  picSample->update();
}

void DlgPrint_Option::Com_Print_Click() {
  Network& net = the_network();
  // Both options are written again from the boxes, since a box that never changed has not run its
  // handler.
  net.Print_Reverse = Op_RCheck->isChecked() ? 1 : 0;
  net.Print_Zoom = Op_ZCheck->isChecked() ? 1 : 0;
  hide();
  ZORVAK60& main = zorvak60();
  const std::string window = main.Tag("mnuWindowCom");
  const bool three_d = main.Tag("mnuGraphComDim") == "3d";
  // Read once before the work starts; it selects the branch and later names the failed command in
  // the message.
  const bool printing = main.Tag("mnuFileComPrint") == "print";
  try {
    if (printing) {
      const PrintGuard guard;
      PrinterObject& printer = Printer();
      // The window is tested first, so the printer is set up only when there is a picture to
      // print. A false result from Set_Printer_A4 skips the printing, but the Tags are still reset
      // and the dialog still closes.
      if ((window == "cad" || window == "graphic") && Set_Printer_A4(main.cmnDlgZORVAK, printer)) {
        if (window == "cad" && net.Print_Zoom == 0) {
          vector_print(printer, [](PrinterObject& p) { the_cad_view().Print_CAD(p, 0.0f, 0.0f, 1.0f, 1.0f); });
          // The window is looked up again and may be null; if it is there, its picture is
          // repainted after the printing.
          if (PictureWindow* cad = picture_window(ChildKind::Cad)) cad->picDraw().update();
        } else if (window == "cad") {
          const AreaRect v = view_window(the_cad_view());
          Print_Picture(ChildKind::Cad, printer, v.x0, v.y0, v.x1, v.y1, net.Print_Reverse, net.Print_Zoom);
        } else if (!three_d && net.Print_Zoom == 0) {
          vector_print(printer,
                       [](PrinterObject& p) { the_graph_view().Print_Graphic(p, 0.0f, 0.0f, 1.0f, 1.0f, false); });
          if (PictureWindow* graph = picture_window(ChildKind::Graphic)) graph->picDraw().update();
        } else {
          // Reached by a zoomed 2D graph and by the 3D view, which comes here even with Print_Zoom
          // 0 because it has no vector route.
          const AreaRect v = view_window(the_graph_view());
          Print_Picture(ChildKind::Graphic, printer, v.x0, v.y0, v.x1, v.y1, net.Print_Reverse, net.Print_Zoom);
        }
      }
    } else if (main.Tag("mnuEditComCopy") == "copy") {
      if (window == "cad") {
        // The view window is handed over whether or not Zoom is checked; Print_Zoom goes along as
        // a separate argument.
        const AreaRect v = view_window(the_cad_view());
        Copy_Picture(ChildKind::Cad, v.x0, v.y0, v.x1, v.y1, net.Print_Reverse, net.Print_Zoom);
      } else if (window == "graphic") {
        const AreaRect v = view_window(the_graph_view());
        Copy_Picture(ChildKind::Graphic, v.x0, v.y0, v.x1, v.y1, net.Print_Reverse, net.Print_Zoom);
      }
      yield_to_paint_events();
    }
  } catch (const std::exception&) {
    Msg_Error_On(printing ? "Print command" : "Copy command");
  }
  // Outside the try, so the Tags are also reset after a failure that was reported above.
  main.Set_Tag("mnuFileComPrint", "none");
  main.Set_Tag("mnuEditComCopy", "none");
  accept();
}

// Leaves the menu Tags as they stand; options the handlers have already written to the network are
// not taken back.
void DlgPrint_Option::Com_Cancel_Click() { reject(); }

}  // namespace zorvak
