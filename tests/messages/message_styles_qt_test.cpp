// Each box style of the message catalogue shown once by the real Qt message
// box: its title, icon, buttons and default button as the user sees them, and
// the answer that a click hands back to the procedure.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "messages/calc_file_messages.h"
#include "messages/data_messages.h"
#include "platform/qt/qt_services.h"
#include "tests/support/modal.h"
#include "tests/support/shots.h"

namespace zorvak {
namespace {

using Answer = std::optional<std::int16_t>;

// One row of the table: call runs a message procedure, title, icon, buttons and default_button are
// what the box must then show, pressed is the button the test clicks, and answer is what call must
// return after that click. The test body holds no knowledge of a particular message, so a new
// style needs only a new row.
struct StyleCase {
  std::string name;
  // A procedure without an answer argument makes this return nullopt; the others return the
  // variable that they passed to the procedure.
  std::function<Answer(Network&)> call;  // one procedure of the style; its answer argument, if any
  QString title;
  QMessageBox::Icon icon;
  std::vector<QMessageBox::StandardButton> buttons;
  QMessageBox::StandardButton default_button;
  // Must also be listed in buttons, because the test looks this button up in the box and stops the
  // callback when the lookup gives null.
  QMessageBox::StandardButton pressed;
  Answer answer;
};

// GoogleTest finds this operator through the namespace of StyleCase and prints the row's name with
// it; without it a failing row would be shown as raw bytes.
std::ostream& operator<<(std::ostream& os, const StyleCase& c) { return os << c.name; }

class MessageStyles : public ::testing::TestWithParam<StyleCase> {};

// The callback is registered before c.call because the box exists only while that call runs.
// Inside it the box is compared with the row and then clicked, and the click decides the answer
// that c.call brings back for the last check.
TEST_P(MessageStyles, ShowAsAskedAndAnswerTheClick) {
  const StyleCase& c = GetParam();
  QtMessageBox qt_box;
  // Holds a pointer to qt_box, so qt_box is declared first and destroyed last. The other four
  // services are null, which limits the rows to procedures that need nothing but a message box.
  ScopedServices scope(Services{&qt_box, nullptr, nullptr, nullptr, nullptr});
  // Made afresh for each row, though only the YesNoQuestion row passes it on to its procedure.
  auto net = Network::create();
  // Proves that the callback ran on a message box. The rows without an answer expect nullopt,
  // which they would also get if no box ever appeared.
  bool seen = false;
  testing::when_modal_shown([&](QWidget* w) {
    auto* box = qobject_cast<QMessageBox*>(w);
    // ASSERT leaves only the callback, not the test; a modal widget of another class ends here
    // with seen still false, so the check after the call fails too.
    ASSERT_NE(box, nullptr);
    seen = true;
    EXPECT_EQ(box->windowTitle(), c.title);
    EXPECT_EQ(box->icon(), c.icon);
    std::vector<QMessageBox::StandardButton> buttons;
    for (QAbstractButton* b : box->buttons()) buttons.push_back(box->standardButton(b));
    // Qt lays buttons out in an order that depends on the platform, so both lists are sorted by
    // enum value before they are compared. A missing, extra or repeated button still makes them
    // differ.
    std::sort(buttons.begin(), buttons.end());
    // A copy, since the row is const and sorting works in place.
    std::vector<QMessageBox::StandardButton> expected = c.buttons;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(buttons, expected);
    // defaultButton() gives a QPushButton pointer and button() a QAbstractButton pointer; the cast
    // brings both to one type, and the check is that they are the same object.
    EXPECT_EQ(static_cast<QAbstractButton*>(box->defaultButton()), box->button(c.default_button));
    // The screen as the user sees the box, for a person to look at.
    if (QTest::qWaitForWindowExposed(box) && box->screen() != nullptr)
      testing::save_shot(box->screen()->grabWindow(0).toImage(), "message-" + c.name);
    QAbstractButton* pressed = box->button(c.pressed);
    ASSERT_NE(pressed, nullptr);
    // Has to come last: the click closes the box, so its properties and the picture must be taken
    // before it.
    pressed->click();
  });
  // The callback captured c and seen by reference and runs during this call, while both are still
  // alive.
  Answer got = c.call(*net);
  EXPECT_TRUE(seen);
  EXPECT_EQ(got, c.answer);
}

// Title of every row except the one that expects "Check Data".
const QString kTitle = "ZORVAK for Windows";

// Half of the rows press a button other than the default, so a procedure that merely reported the
// default button would fail there. The last lambda turns each name into the test's suffix, so
// names must be unique and use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Catalogue, MessageStyles,
                         ::testing::Values(StyleCase{"OkExclamation",
                                                     [](Network&) -> Answer {
                                                       Msg_Error_On("Copy command");
                                                       return std::nullopt;
                                                     },
                                                     kTitle,
                                                     QMessageBox::Warning,
                                                     {QMessageBox::Ok},
                                                     QMessageBox::Ok,
                                                     QMessageBox::Ok,
                                                     std::nullopt},
                                           StyleCase{"OkInformation",
                                                     [](Network&) -> Answer {
                                                       Msg_Data_OK();
                                                       return std::nullopt;
                                                     },
                                                     kTitle,
                                                     QMessageBox::Information,
                                                     {QMessageBox::Ok},
                                                     QMessageBox::Ok,
                                                     QMessageBox::Ok,
                                                     std::nullopt},
                                           StyleCase{"OkCancelInformation",
                                                     [](Network&) -> Answer {
                                                       // A start value that the procedure has to replace:
                                                       // if it left the argument alone, -99 would come back
                                                       // and be compared with the expected answer. The rows
                                                       // below do the same.
                                                       std::int16_t a = -99;
                                                       Msg_Delete_Line(4, "Intake Folder", a);
                                                       return a;
                                                     },
                                                     kTitle,
                                                     QMessageBox::Information,
                                                     {QMessageBox::Ok, QMessageBox::Cancel},
                                                     QMessageBox::Ok,
                                                     QMessageBox::Cancel,
                                                     answer::Cancel},
                                           StyleCase{"OkCancelQuestion",
                                                     [](Network&) -> Answer {
                                                       // Same two buttons as the row before, but Ok is
                                                       // pressed here, so between them the rows cover both
                                                       // answers of an Ok and Cancel box.
                                                       std::int16_t a = -99;
                                                       Msg_Do_Check_Data(a);
                                                       return a;
                                                     },
                                                     kTitle,
                                                     QMessageBox::Question,
                                                     {QMessageBox::Ok, QMessageBox::Cancel},
                                                     QMessageBox::Ok,
                                                     QMessageBox::Ok,
                                                     answer::Ok},
                                           StyleCase{"YesNoQuestion",
                                                     [](Network& net) -> Answer {
                                                       std::int16_t a = -99;
                                                       Msg_CAD_Generate_Mode(net, a);
                                                       return a;
                                                     },
                                                     kTitle,
                                                     QMessageBox::Question,
                                                     {QMessageBox::Yes, QMessageBox::No},
                                                     QMessageBox::Yes,
                                                     QMessageBox::No,
                                                     answer::No},
                                           StyleCase{"YesNoInformationCheckData",
                                                     [](Network&) -> Answer {
                                                       // The expected answer in this row is the plain
                                                       // number 1 instead of an answer:: constant.
                                                       std::int16_t a = -99;
                                                       Msg_Check_Recommended(a);
                                                       return a;
                                                     },
                                                     "Check Data",
                                                     QMessageBox::Information,
                                                     {QMessageBox::Yes, QMessageBox::No},
                                                     QMessageBox::Yes,
                                                     QMessageBox::Yes,
                                                     1},
                                           StyleCase{"YesNoCancelQuestionDefaultNo",
                                                     [](Network&) -> Answer {
                                                       // The only row whose default is not the first button
                                                       // listed: No is the default, while Cancel is the one
                                                       // pressed.
                                                       std::int16_t a = -99;
                                                       Msg_Use_Results(a);
                                                       return a;
                                                     },
                                                     kTitle,
                                                     QMessageBox::Question,
                                                     {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel},
                                                     QMessageBox::No,
                                                     QMessageBox::Cancel,
                                                     answer::Cancel},
                                           StyleCase{"YesNoCancelQuestion",
                                                     [](Network&) -> Answer {
                                                       // Icon, buttons and pressed button match the row
                                                       // before; only the default differs, Yes instead of
                                                       // No, which shows that the default belongs to the
                                                       // procedure and not to the set of buttons.
                                                       std::int16_t a = -99;
                                                       Msg_Save_Changes(a);
                                                       return a;
                                                     },
                                                     kTitle,
                                                     QMessageBox::Question,
                                                     {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel},
                                                     QMessageBox::Yes,
                                                     QMessageBox::Cancel,
                                                     answer::Cancel}),
                         [](const ::testing::TestParamInfo<StyleCase>& info) { return info.param.name; });

}  // namespace
}  // namespace zorvak
