// What every procedure of the message catalogue shares: the program's title,
// the line break, the few box styles the catalogue uses, and one call that
// shows a box with them.
//
// Used by the catalogue's own files only (calc_file_messages.cpp,
// data_messages.cpp, cad_position_messages.cpp); other code calls the named
// procedures.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/program_title.h"
#include "platform/core/services.h"

namespace zorvak::msg {

// A line break inside a message: one carriage return and nothing else. A
// std::string, so that a literal joined to it is joined as text and never
// added to as a pointer.
extern const std::string CR;

// Buttons, icon and default button of a box.
struct BoxStyle {
  MsgButtons buttons;
  MsgIcon icon;
  MsgDefault default_button = MsgDefault::First;
};

// The styles of the catalogue, with their style numbers.
inline constexpr BoxStyle OkExclamation{MsgButtons::OkOnly, MsgIcon::Exclamation};           // 48
inline constexpr BoxStyle OkInformation{MsgButtons::OkOnly, MsgIcon::Information};           // 64
inline constexpr BoxStyle OkCancelInformation{MsgButtons::OkCancel, MsgIcon::Information};   // 65
inline constexpr BoxStyle OkCancelQuestion{MsgButtons::OkCancel, MsgIcon::Question};         // 33
inline constexpr BoxStyle YesNoQuestion{MsgButtons::YesNo, MsgIcon::Question};               // 36
inline constexpr BoxStyle YesNoInformation{MsgButtons::YesNo, MsgIcon::Information};         // 68
inline constexpr BoxStyle YesNoCancelQuestion{MsgButtons::YesNoCancel, MsgIcon::Question};   // 35
inline constexpr BoxStyle YesNoCancelQuestionNo{MsgButtons::YesNoCancel, MsgIcon::Question,  // 291
                                                MsgDefault::Second};

enum class Beep : bool { No = false, Yes = true };

// Shows one modal box (after the standard beep when asked) and returns the
// code of the pressed button. `detail` is shown below the text, in UTF-8.
std::int16_t show_box(std::string text, const BoxStyle& style, Beep beep, std::string_view title = kProgramTitle,
                      std::string detail = {});

}  // namespace zorvak::msg
