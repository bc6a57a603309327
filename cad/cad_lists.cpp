/*
 * Holds the CAD picture's display lists in one object and hands appending and replaying on to the
 * shared drawing code. The appenders fill CAD_Lists; whole-picture and label replays go through
 * cad_replay, which joins the lists with the network's present colours and label kind. Show_CAD
 * and Print_CAD_Lists turn a failure into a message, while the single-record and label functions
 * let it reach their caller.
 */
#include "cad/cad_lists.h"

#include <exception>

#include "drawing/list_replay.h"
#include "messages/calc_file_messages.h"
#include "platform/core/error.h"
#include "platform/core/services.h"
#include "platform/qt/picture_canvas.h"
#include "shell/app_state.h"

namespace zorvak {

// Shared by the appenders and by both the screen and the printer replay, so a record added here
// shows up in either.
PictureLists CAD_Lists;

namespace {

// The CAD picture's lists and sizes; no measuring, the CAD window measures.
ListReplay cad_replay() {
  // Read anew for each replay, so a changed colour or label kind counts from the next one on; kind
  // 0 means no labels.
  const Network& net = the_network();
  return {.lists = CAD_Lists,
          .labels_shown = net.CAD_Airway_Info != 0,
          .label_colour = net.CAD_Color(8),
          .background = net.CAD_Color(10),
          .turned_texts = true,
          .solid_labels = false,
          .measure = {}};
}

}  // namespace

// ---- Appending -----------------------------------------------------------------------

void Add_CAD_Line(const std::string& Cmd, float X, float Y, std::int32_t Color, std::int16_t Width) {
  CAD_Lists.add_line(Cmd, X, Y, Color, Width);
}

void Add_CAD_Circle(const std::string& Cmd, float X, float Y, std::int32_t Color, std::int16_t Width, float Radius,
                    float Start, float End) {
  CAD_Lists.add_circle(Cmd, X, Y, Color, Width, Radius, Start, End);
}

void Add_CAD_Text(float X, float Y, std::int32_t Color, std::int16_t Length, float Angle, float CharWidth,
                  float CharHeight, const std::string& Text) {
  CAD_Lists.add_text(X, Y, Color, Length, Angle, CharWidth, CharHeight, Text);
}

// A label carries no colour, unlike a text: the replay supplies it, so the same record can be
// drawn and later erased.
void Add_CAD_Label(float X, float Y, std::int16_t Length, float Angle, float CharWidth, float CharHeight,
                   const std::string& Text) {
  CAD_Lists.add_label(X, Y, Length, Angle, CharWidth, CharHeight, Text);
}

void Empty_CAD_Lists() { CAD_Lists.clear(); }

// ---- Replay on the picture -------------------------------------------------------------

void Show_CAD(PictureCanvas& picDraw) {
  try {
    // Lives inside the try block, so it is already destroyed when the handler shows its message.
    HourglassPointer hourglass;
    replay_on_picture(picDraw, cad_replay());
  } catch (const std::exception&) {
    Msg_Error_On("CAD drawing ");
  }
}

void Show_CAD_Line(PictureCanvas& picDraw, std::int16_t i) {
  const DrawLine& r = CAD_Lists.lines(i);
  draw_line_record(picDraw, r, 1.0f, r.Color);
}

void Show_CAD_Circle(PictureCanvas& picDraw, std::int16_t i) {
  const DrawCircle& r = CAD_Lists.circles(i);
  draw_circle_record(picDraw, r, 1.0f, r.Color);
}

void Show_CAD_Text(PictureCanvas& picDraw, std::int16_t i) {
  // Uses the picture size stored in the lists, so that must have been measured before a text is
  // shown.
  show_text_record(picDraw, CAD_Lists.texts(i), true, CAD_Lists.pic_width, CAD_Lists.pic_height);
}

void Show_CAD_Label(PictureCanvas& picDraw, const std::string& mode) {
  replay_labels_on_picture(picDraw, cad_replay(), mode);
}

// ---- Replay on the printer ---------------------------------------------------------------

void Print_CAD_Lists(PrinterObject& printer) {
  try {
    HourglassPointer hourglass;
    replay_on_printer(printer, cad_replay());
  } catch (const std::exception& e) {
    // Unlike the screen's message, this one also passes on the reason and the file taken from the
    // exception.
    Msg_Error_On("CAD printing ", reason_of(e), file_of(e, ""));
  }
}

void Print_CAD_Label(PrinterObject& printer, const std::string& mode) {
  replay_labels_on_printer(printer, cad_replay(), mode);
}

}  // namespace zorvak
