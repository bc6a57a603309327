/*
 * Turns four margins typed as percentages into a shift and rescale of the CAD positions of nodes 1
 * to NNode. The menu command opens the single modal dialog, and its OK handler does the work: it
 * reads all boxes, checks the lower bound, tries the move on every node without storing anything,
 * and only then writes the positions. The trial and the real move share one formula, so the stored
 * values are exactly those that were checked. The CAD lists are rebuilt before the redraw that
 * shows them.
 */
#include "cad/dlg_frame.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <cstdint>
#include <exception>
#include <optional>

#include "cad/make_cad_lists.h"
#include "messages/cad_position_messages.h"
#include "messages/calc_file_messages.h"
#include "messages/data_messages.h"
#include "model/conversions/number_parse.h"
#include "model/kept_cad_positions.h"
#include "model/network/network.h"
#include "platform/core/program_title.h"
#include "platform/core/services.h"
#include "platform/qt/text.h"
#include "shell/app_state.h"
#include "shell/command_names.h"
#include "shell/shell_registry.h"
#include "shell/zorvak60.h"

namespace zorvak {

namespace {

QPointer<DlgFrame> g_frame;

// At -50 a side's divisor 1 + share is 0.5, so it stays well above zero; -100 would divide by
// zero.
constexpr int kLowest = -50;

// The whole number a box holds, or nothing when its text is not a number or
// the number is beyond a 16-bit whole number.
std::optional<int> margin_of(const QLineEdit& box) {
  // Text that looks numeric can still make the conversion throw, for instance a value past 16
  // bits; both cases end as an empty result, so the caller needs one message.
  const std::string text = from_qstring(box.text());
  if (!is_numeric(text)) return std::nullopt;
  try {
    return parse_strict_int16(text);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

// The margins times 0.01.
struct Shares {
  double u, d, l, r;
};
Shares shares_of(const FrameMargins& m) { return {m.up * 0.01, m.down * 0.01, m.left * 0.01, m.right * 0.01}; }

// One coordinate moved by a frame: (v + a) / (1 + a) / (1 + b), with a and b
// the shares of its two sides.
float framed(float v, double a, double b) { return static_cast<float>((v + a) / (1.0 + a) / (1.0 + b)); }

// Whether a frame may move a coordinate from `from` to `to`.
bool frame_may_move(float from, float to) {
  // A kept target is accepted from anywhere. Otherwise the start must be beyond too and the
  // distance must not grow, so margins of 0 do not refuse a node that is already outside.
  if (cad_position_kept(to)) return true;
  return !cad_position_kept(from) && distance_beyond_kept(to) <= distance_beyond_kept(from);
}

// The box of the first margin that spreads the drawing (a negative one), else
// the first box.
std::size_t first_spreading(const std::array<int, 4>& value) {
  for (std::size_t i = 0; i < value.size(); ++i)
    if (value[i] < 0) return i;
  return 0;
}

// Runs one step of the redraw; a failure there is passed over, the new
// positions stay and the dialog still closes.
template <typename Step>
void passing_over_failure(Step step) {
  try {
    step();
  } catch (const std::exception&) {
  }
}

}  // namespace

void Frame_CAD_Positions(Network& net, const FrameMargins& margins) {
  // With Up and Down both 25, y = 0 becomes 0.25 / 1.25 / 1.25 = 0.16 and y = 1 becomes 1.25 /
  // 1.25 / 1.25 = 0.8.
  const Shares s = shares_of(margins);
  for (Index n = 1; n <= net.NNode; ++n) {
    net.CAD_Y(n) = framed(net.CAD_Y(n), s.u, s.d);
    net.CAD_X(n) = framed(net.CAD_X(n), s.l, s.r);
  }
}

std::int16_t First_Node_Framed_Beyond(const Network& net, const FrameMargins& margins) {
  const Shares s = shares_of(margins);
  for (std::int16_t n = 1; n <= net.NNode; ++n) {
    const float x = net.CAD_X(n), y = net.CAD_Y(n);
    // One refused coordinate is enough to refuse the node. With Left at -50, x = 0.4 would go to
    // (0.4 - 0.5) / 0.5 = -0.2.
    if (!frame_may_move(x, framed(x, s.l, s.r)) || !frame_may_move(y, framed(y, s.u, s.d))) return n;
  }
  return 0;
}

void mnuCADComFrm_Click() {
  try {
    zorvak60().Set_Tag("mnuCADCom", "exit");
    DlgFrame::instance().exec();
  } catch (const std::exception&) {
    mouse_pointer().set(pointer::Default);
    Msg_Error_On("Edit Frame menu");
  }
}

DlgFrame& DlgFrame::instance() {
  if (g_frame.isNull()) {
    // The pointer empties itself when the dialog is destroyed, so the next call builds a new one
    // with its boxes at 0.
    g_frame = new DlgFrame;
    g_frame->Form_Load();
  }
  return *g_frame;
}

DlgFrame* DlgFrame::loaded() { return g_frame.data(); }

DlgFrame::DlgFrame() : FormDialog(nullptr) {
  setObjectName("DlgFrame");
  setWindowTitle("CAD  Frame");
  // A fixed dialog: a title and a close box, nothing to minimise or resize.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setWindowModality(Qt::ApplicationModal);

  // This order is fixed: the OK handler reads boxes 0 to 3 as up, down, left and right.
  const char* const kNames[4] = {"1 . &Up       Space", "2 . &Down  Space", "3 . &Left     Space", "4 . &Right  Space"};
  auto* boxes = new QGridLayout;
  for (std::size_t i = 0; i < txtValue.size(); ++i) {
    const int row = static_cast<int>(i);
    txtValue[i] = new QLineEdit(this);
    txtValue[i]->setObjectName("txtValue");
    txtValue[i]->setProperty("Index", row);
    txtValue[i]->setAlignment(Qt::AlignRight);
    txtValue[i]->setFixedWidth(80);
    lblName[i] = new QLabel(kNames[i], this);
    lblName[i]->setObjectName("lblName");
    lblName[i]->setProperty("Index", row);
    // The buddy lets the label's underlined letter move the focus to its box.
    lblName[i]->setBuddy(txtValue[i]);
    lblPercent[i] = new QLabel("%", this);
    lblPercent[i]->setObjectName("lblPercent");
    lblPercent[i]->setProperty("Index", row);
    boxes->addWidget(lblName[i], row, 0);
    boxes->addWidget(txtValue[i], row, 1);
    boxes->addWidget(lblPercent[i], row, 2);
  }

  cmdOK = new QPushButton("OK", this);
  cmdOK->setObjectName("cmdOK");
  cmdOK->setDefault(true);
  cmdCancel = new QPushButton("Cancel", this);
  cmdCancel->setObjectName("cmdCancel");
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdOK);
  buttons->addWidget(cmdCancel);

  auto* whole = new QVBoxLayout(this);
  whole->addLayout(boxes);
  whole->addSpacing(8);
  whole->addLayout(buttons);
  // Must follow the filling of the layouts, because the size hint is computed from them.
  setFixedSize(sizeHint());

  connect(cmdOK, &QPushButton::clicked, this, &DlgFrame::cmdOK_Click);
  connect(cmdCancel, &QPushButton::clicked, this, &DlgFrame::cmdCancel_Click);
}

void DlgFrame::Form_Load() {
  for (QLineEdit* box : txtValue) box->setText("0");
}

void DlgFrame::select_box(std::size_t i) {
  txtValue[i]->setFocus();
  txtValue[i]->selectAll();
}

void DlgFrame::cmdOK_Click() {
  std::array<int, 4> value{};
  // Every box is parsed before any range is checked, so a word in the fourth box is reported ahead
  // of -60 in the first.
  for (std::size_t i = 0; i < txtValue.size(); ++i) {
    const std::optional<int> margin = margin_of(*txtValue[i]);
    if (!margin) {
      Msg_Numeric_Data();
      select_box(i);
      return;
    }
    value[i] = *margin;
  }
  for (std::size_t i = 0; i < value.size(); ++i) {
    if (value[i] >= kLowest) continue;
    message_box().show(
        {"More than -50%", kProgramTitle, MsgButtons::OkOnly, MsgIcon::Exclamation, MsgDefault::First, false, ""});
    message_box().beep();
    select_box(i);
    return;
  }
  const FrameMargins margins{value[0], value[1], value[2], value[3]};
  // Last check before the network changes; up to here each return leaves all positions as they
  // were.
  if (const std::int16_t node = First_Node_Framed_Beyond(the_network(), margins); node != 0) {
    Msg_Frame_Beyond_File(node, lowest_kept_cad_position(), highest_kept_cad_position());
    select_box(first_spreading(value));
    return;
  }
  Frame_CAD_Positions(the_network(), margins);
  // The two steps are guarded separately, so the redraw is still tried when rebuilding the lists
  // fails.
  passing_over_failure(Make_CAD_Lists);
  passing_over_failure([] { shell_registry().run(command_name::Show_CAD); });
  accept();
}

void DlgFrame::cmdCancel_Click() { reject(); }

void DlgFrame::Form_Unload() {
  // Cleared at once because deleteLater frees the dialog only later, from the event loop; until
  // then instance() would hand out a dialog about to vanish.
  if (g_frame == this) g_frame = nullptr;
  deleteLater();
}

}  // namespace zorvak
