/*
 * Collects the records of the graphic window's 2D picture and replays them on screen or paper.
 * Drawing code appends through the Add_ functions to the shared Graph_Lists, and the Show_ and
 * Print_ functions pass that object to the common replay routines. The settings for each replay
 * are built afresh from the network, so a changed label or background colour takes effect at the
 * next replay without rebuilding the lists.
 */
#include "graphic/graph_lists.h"

#include <cmath>
#include <exception>

#include "drawing/list_replay.h"
#include "messages/calc_file_messages.h"
#include "platform/core/error.h"
#include "platform/core/services.h"
#include "platform/qt/picture_canvas.h"
#include "shell/app_state.h"

namespace zorvak {

PictureLists Graph_Lists;

namespace {

// The graphic picture's lists and sizes; `picture`, when given, measures
// itself while its size is unknown.
ListReplay graph_replay(PictureCanvas* picture) {
  const Network& net = the_network();
  // Stays empty for the printer, which has no picture to measure. Otherwise it holds a plain
  // pointer, so the replay settings must not outlive the picture.
  std::function<void()> measure;
  if (picture != nullptr) measure = [picture] { Get_Graphic_Picture_Size(*picture); };
  return {.lists = Graph_Lists,
          .labels_shown = net.Graph_Node_Info != 0,
          .label_colour = net.Graph_Color(8),
          .background = net.Graph_Color(10),
          .turned_texts = false,
          .solid_labels = true,
          .measure = measure};
}

}  // namespace

void Add_Graphic_Line(const std::string& Cmd, float X, float Y, std::int32_t Color, std::int16_t Width) {
  Graph_Lists.add_line(Cmd, X, Y, Color, Width);
}

void Add_Graphic_Circle(const std::string& Cmd, float X, float Y, std::int32_t Color, std::int16_t Width, float Radius,
                        float Start, float End) {
  Graph_Lists.add_circle(Cmd, X, Y, Color, Width, Radius, Start, End);
}

void Add_Graphic_Text(float X, float Y, std::int32_t Color, std::int16_t Length, float Angle, float CharWidth,
                      float CharHeight, const std::string& Text) {
  Graph_Lists.add_text(X, Y, Color, Length, Angle, CharWidth, CharHeight, Text);
}

void Add_Graphic_Label(float X, float Y, std::int16_t Length, float Angle, float CharWidth, float CharHeight,
                       const std::string& Text) {
  Graph_Lists.add_label(X, Y, Length, Angle, CharWidth, CharHeight, Text);
}

void Empty_Graph_Lists() { Graph_Lists.clear(); }

// The user scale is read first, because the switch to pixels changes what the same getters return.
// With the default rounding mode nearbyint takes halves to even, so 640.5 is stored as 640.
void Get_Graphic_Picture_Size(PictureCanvas& picDraw) {
  const std::int16_t mode = picDraw.ScaleMode();
  const float left = picDraw.ScaleLeft(), top = picDraw.ScaleTop();
  const float width = picDraw.ScaleWidth(), height = picDraw.ScaleHeight();
  picDraw.Set_ScaleMode(scale_mode::Pixels);
  Graph_Lists.pic_width = static_cast<std::int32_t>(std::nearbyint(picDraw.ScaleWidth()));
  Graph_Lists.pic_height = static_cast<std::int32_t>(std::nearbyint(picDraw.ScaleHeight()));
  // Back to the scale the lists are drawn in, the user scale with its values.
  if (mode == scale_mode::User)
    picDraw.Scale(left, top, left + width, top + height);
  else
    picDraw.Set_ScaleMode(mode);
}

void Show_Graphic(PictureCanvas& picDraw) {
  try {
    // Declared inside the try, so it is destroyed before the handler puts up its message.
    HourglassPointer hourglass;
    replay_on_picture(picDraw, graph_replay(&picDraw));
  } catch (const std::exception&) {
    Msg_Error_On("Graphic drawing");
  }
}

// Catches nothing itself: a failure reaches the caller, such as mnuGraphNode_Info_Click, which
// reports it.
void Show_Graphic_Label(PictureCanvas& picDraw, const std::string& mode) {
  replay_labels_on_picture(picDraw, graph_replay(&picDraw), mode);
}

void Print_Graphic_Lists(PrinterObject& printer) {
  try {
    HourglassPointer hourglass;
    replay_on_printer(printer, graph_replay(nullptr));
  } catch (const std::exception& e) {
    Msg_Error_On("Graphic printing", reason_of(e), file_of(e, ""));
  }
}

void Print_Graph_Label(PrinterObject& printer, const std::string& mode) {
  replay_labels_on_printer(printer, graph_replay(nullptr), mode);
}

}  // namespace zorvak
