/*
 * Packs the text, the chosen style and the beep choice into one request for the platform's message
 * box service and passes back the code that service returns.
 */
#include "messages/message_box_style.h"

#include <utility>

namespace zorvak::msg {

const std::string CR{"\r"};

std::int16_t show_box(std::string text, const BoxStyle& style, Beep beep, std::string_view title, std::string detail) {
  MessageBoxRequest request;
  request.text = std::move(text);
  request.title = std::string(title);
  request.buttons = style.buttons;
  request.icon = style.icon;
  request.default_button = style.default_button;
  request.beep = beep == Beep::Yes;
  request.detail = std::move(detail);
  return message_box().show(request);
}

}  // namespace zorvak::msg
