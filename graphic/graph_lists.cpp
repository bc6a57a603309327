#include "graphic/graph_lists.h"

namespace zorvak {

DisplayList<DrawLine> Graph_Line_List;
DisplayList<DrawCircle> Graph_Circle_List;
DisplayList<DrawText> Graph_Text_List;
DisplayList<DrawLabel> Graph_Label_List;

void Add_Graphic_Line(const std::string& Cmd, float X, float Y, std::int32_t Color, std::int16_t Width) {
  Graph_Line_List.append(line_record(Cmd, X, Y, Color, Width));
}

void Add_Graphic_Circle(const std::string& Cmd, float X, float Y, std::int32_t Color, std::int16_t Width, float Radius,
                        float Start, float End) {
  Graph_Circle_List.append(circle_record(Cmd, X, Y, Color, Width, Radius, Start, End));
}

void Add_Graphic_Text(float X, float Y, std::int32_t Color, std::int16_t Length, float Angle, float CharWidth,
                      float CharHeight, const std::string& Text) {
  Graph_Text_List.append(text_record(X, Y, Color, Length, Angle, CharWidth, CharHeight, Text));
}

void Add_Graphic_Label(float X, float Y, std::int16_t Length, float Angle, float CharWidth, float CharHeight,
                       const std::string& Text) {
  Graph_Label_List.append(label_record(X, Y, Length, Angle, CharWidth, CharHeight, Text));
}

void Empty_Graph_Lists() {
  Graph_Line_List.clear();
  Graph_Circle_List.clear();
  Graph_Text_List.clear();
  Graph_Label_List.clear();
}

}  // namespace zorvak
