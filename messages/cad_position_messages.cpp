#include "messages/cad_position_messages.h"

#include <string>

#include "messages/message_box_style.h"
#include "model/conversions/number_text.h"

namespace zorvak {

using msg::Beep;
using msg::CR;
using msg::show_box;

namespace {

// " The data file keeps CAD positions from -999.9999  to  9999.999 ."
std::string kept_positions(float lowest, float highest) {
  return " The data file keeps CAD positions from " + plain_text(lowest) + "  to  " + plain_text(highest) + " .";
}

}  // namespace

void Msg_Frame_Beyond_File(const std::int16_t& node, const float& lowest, const float& highest) {
  show_box("This frame moves Node " + plain_text(node) + " beyond the CAD positions of the data file." + CR + CR +
               kept_positions(lowest, highest) + CR + "Change the margins !",
           msg::OkExclamation, Beep::Yes);
}

void Msg_CAD_Position_Not_Kept(const std::int16_t& node, const float& x, const float& y, const float& lowest,
                               const float& highest) {
  show_box("CAD position of Node " + plain_text(node) + ":  " + plain_text(x) + ",  " + plain_text(y) + CR + CR +
               kept_positions(lowest, highest) + CR + "The CAD window fits the plan into its picture when it opens," +
               CR + "and CAD > Edit Frame moves every node.",
           msg::OkExclamation, Beep::Yes);
}

}  // namespace zorvak
