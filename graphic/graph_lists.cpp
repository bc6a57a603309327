#include "graphic/graph_lists.h"

namespace zorvak {

DisplayList<DrawLine> Graph_Line_List;
DisplayList<DrawCircle> Graph_Circle_List;
DisplayList<DrawText> Graph_Text_List;
DisplayList<DrawLabel> Graph_Label_List;
std::int16_t Graph_Print_Factor = 1;

void Empty_Graph_Lists() {
  Graph_Line_List.clear();
  Graph_Circle_List.clear();
  Graph_Text_List.clear();
  Graph_Label_List.clear();
}

}  // namespace zorvak
