// The display lists of one picture drawn in the unit square (the CAD plan, the
// graphic window's 2D views) and the sizes their replay needs. The painters
// of a picture append records to its lists; its replay (drawing/list_replay.h)
// draws them on the picture box or the printer. Each picture window keeps one
// set: CAD_Lists (cad/cad_lists.h) and Graph_Lists (graphic/graph_lists.h).
#pragma once

#include <cstdint>
#include <string>

#include "drawing/display_list.h"

namespace zorvak {

struct PictureLists {
  DisplayList<DrawLine> lines;
  DisplayList<DrawCircle> circles;
  DisplayList<DrawText> texts;
  DisplayList<DrawLabel> labels;

  // The size of the picture box in pixels now (0 until measured; it fixes the
  // size of a text) and when its window was loaded (the size texts are
  // printed for).
  std::int32_t pic_width = 0;
  std::int32_t pic_height = 0;
  std::int32_t ref_width = 0;
  std::int32_t ref_height = 0;
  // The print factor: the unit square prints as a square of this many
  // inches. Set by the printer set-up before a vector print.
  std::int16_t print_factor = 1;

  // Appending: each raises Overflow on the 32768th record of its list, which
  // then stays as it was. Texts are padded or cut to their fixed lengths.
  void add_line(const std::string& Cmd, float X, float Y, std::int32_t Color, std::int16_t Width);
  void add_circle(const std::string& Cmd, float X, float Y, std::int32_t Color, std::int16_t Width, float Radius,
                  float Start, float End);
  void add_text(float X, float Y, std::int32_t Color, std::int16_t Length, float Angle, float CharWidth,
                float CharHeight, const std::string& Text);
  void add_label(float X, float Y, std::int16_t Length, float Angle, float CharWidth, float CharHeight,
                 const std::string& Text);

  // Empties the four lists; the sizes stay.
  void clear();
};

}  // namespace zorvak
