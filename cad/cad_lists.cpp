#include "cad/cad_lists.h"

#include <exception>

#include "cad/print_color.h"
#include "messages/calc_file_messages.h"
#include "platform/core/services.h"
#include "platform/qt/picture_canvas.h"
#include "platform/qt/printer_object.h"
#include "shell/app_state.h"
#include "shell/text_label.h"

namespace zorvak {

DisplayList<DrawLine> CAD_Line_List;
DisplayList<DrawCircle> CAD_Circle_List;
DisplayList<DrawText> CAD_Text_List;
DisplayList<DrawLabel> CAD_Label_List;

std::int32_t CAD_Pic_Width = 0;
std::int32_t CAD_Pic_Height = 0;
std::int32_t CAD_Ref_Width = 0;
std::int32_t CAD_Ref_Height = 0;
std::int16_t CAD_Print_Factor = 1;

namespace {

// The colour of the labels for a replay mode: "draw" shows, any other erases.
std::int32_t label_colour(const std::string& mode) { return the_network().CAD_Color(mode == "draw" ? 8 : 10); }

}  // namespace

// ---- Appending -----------------------------------------------------------------------

void Add_CAD_Line(const std::string& Cmd, float X, float Y, std::int32_t Color, std::int16_t Width) {
  CAD_Line_List.append(line_record(Cmd, X, Y, Color, Width));
}

void Add_CAD_Circle(const std::string& Cmd, float X, float Y, std::int32_t Color, std::int16_t Width, float Radius,
                    float Start, float End) {
  CAD_Circle_List.append(circle_record(Cmd, X, Y, Color, Width, Radius, Start, End));
}

void Add_CAD_Text(float X, float Y, std::int32_t Color, std::int16_t Length, float Angle, float CharWidth,
                  float CharHeight, const std::string& Text) {
  CAD_Text_List.append(text_record(X, Y, Color, Length, Angle, CharWidth, CharHeight, Text));
}

void Add_CAD_Label(float X, float Y, std::int16_t Length, float Angle, float CharWidth, float CharHeight,
                   const std::string& Text) {
  CAD_Label_List.append(label_record(X, Y, Length, Angle, CharWidth, CharHeight, Text));
}

void Empty_CAD_Lists() {
  CAD_Line_List.clear();
  CAD_Circle_List.clear();
  CAD_Text_List.clear();
  CAD_Label_List.clear();
}

// ---- Replay on the picture -------------------------------------------------------------

void Show_CAD(PictureCanvas& picDraw) {
  try {
    HourglassPointer hourglass;
    picDraw.Cls();
    picDraw.Set_BackColor(the_network().CAD_Color(10));
    for (std::int16_t i = 1; i <= CAD_Line_List.UBound(); ++i) Show_CAD_Line(picDraw, i);
    for (std::int16_t i = 1; i <= CAD_Circle_List.UBound(); ++i) Show_CAD_Circle(picDraw, i);
    picDraw.Set_DrawWidth(1);
    for (std::int16_t i = 1; i <= CAD_Text_List.UBound(); ++i) Show_CAD_Text(picDraw, i);
    if (the_network().CAD_Airway_Info != 0) Show_CAD_Label(picDraw, "draw");
  } catch (const std::exception&) {
    Msg_Error_On("CAD drawing ");
  }
}

void Show_CAD_Line(PictureCanvas& picDraw, std::int16_t i) {
  const DrawLine& r = CAD_Line_List(i);
  draw_line_record(picDraw, r, 1.0f, r.Color);
}

void Show_CAD_Circle(PictureCanvas& picDraw, std::int16_t i) {
  const DrawCircle& r = CAD_Circle_List(i);
  draw_circle_record(picDraw, r, 1.0f, r.Color);
}

void Show_CAD_Text(PictureCanvas& picDraw, std::int16_t i) {
  const DrawText& r = CAD_Text_List(i);
  Draw_Text_Label(picDraw, r.X, r.Y, r.Angle, drawn_text(r.Text, r.Length), r.Color, r.CharWidth, CAD_Pic_Width,
                  CAD_Pic_Height, 0);
}

void Show_CAD_Label(PictureCanvas& picDraw, const std::string& mode) {
  HourglassPointer hourglass;
  picDraw.Set_DrawWidth(1);
  const std::int32_t colour = label_colour(mode);
  for (std::int16_t i = 1; i <= CAD_Label_List.UBound(); ++i) {
    const DrawLabel& r = CAD_Label_List(i);
    Draw_Text_Label(picDraw, r.X, r.Y, r.Angle, drawn_text(r.Text, r.Length), colour, r.CharWidth, CAD_Pic_Width,
                    CAD_Pic_Height, 0);
  }
}

// ---- Replay on the printer ---------------------------------------------------------------

void Print_CAD_Lists(PrinterObject& printer) {
  try {
    HourglassPointer hourglass;
    for (std::int16_t i = 1; i <= CAD_Line_List.UBound(); ++i) Print_CAD_Line(printer, i);
    for (std::int16_t i = 1; i <= CAD_Circle_List.UBound(); ++i) Print_CAD_Circle(printer, i);
    printer.Set_DrawWidth(1);
    for (std::int16_t i = 1; i <= CAD_Text_List.UBound(); ++i) Print_CAD_Text(printer, i);
    if (the_network().CAD_Airway_Info != 0) Print_CAD_Label(printer, "draw");
  } catch (const std::exception&) {
    Msg_Error_On("CAD printing ");
  }
}

void Print_CAD_Line(PrinterObject& printer, std::int16_t i) {
  const DrawLine& r = CAD_Line_List(i);
  draw_line_record(printer, r, static_cast<float>(CAD_Print_Factor), Print_Color(the_network().Print_Reverse, r.Color));
}

void Print_CAD_Circle(PrinterObject& printer, std::int16_t i) {
  const DrawCircle& r = CAD_Circle_List(i);
  draw_circle_record(printer, r, static_cast<float>(CAD_Print_Factor),
                     Print_Color(the_network().Print_Reverse, r.Color));
}

void Print_CAD_Text(PrinterObject& printer, std::int16_t i) {
  const DrawText& r = CAD_Text_List(i);
  const float factor = static_cast<float>(CAD_Print_Factor);
  Print_Text_Label(printer, factor * r.X, factor * r.Y, r.Angle, drawn_text(r.Text, r.Length),
                   Print_Color(the_network().Print_Reverse, r.Color), r.CharWidth, CAD_Ref_Width, CAD_Ref_Height, 0,
                   CAD_Print_Factor);
}

void Print_CAD_Label(PrinterObject& printer, const std::string& mode) {
  printer.Set_DrawWidth(1);
  const float factor = static_cast<float>(CAD_Print_Factor);
  const std::int32_t colour = Print_Color(the_network().Print_Reverse, label_colour(mode));
  for (std::int16_t i = 1; i <= CAD_Label_List.UBound(); ++i) {
    const DrawLabel& r = CAD_Label_List(i);
    Print_Text_Label(printer, factor * r.X, factor * r.Y, r.Angle, drawn_text(r.Text, r.Length), colour, r.CharWidth,
                     CAD_Ref_Width, CAD_Ref_Height, 0, CAD_Print_Factor);
  }
}

}  // namespace zorvak
