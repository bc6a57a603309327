// The replay of a picture's four display lists onto its picture box or onto
// the printer, shared by the CAD plan and the graphic window's 2D views.
// Lines first, then circles, then the texts with a pen of width 1, then the
// labels while a label kind is chosen: lines lie under circles, texts and
// labels on top. On paper every coordinate and radius is multiplied by the
// picture's print factor and colours go through Print_Color. Each picture
// names its lists and the few points in which its replay differs.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "drawing/picture_lists.h"

namespace zorvak {

class PictureCanvas;
class PrinterObject;

struct ListReplay {
  // The lists, the picture's size in pixels, which fixes the size of a
  // text, and on paper the print factor and the picture's size when its
  // window was loaded, which fixes the printed font.
  const PictureLists& lists;
  bool labels_shown;          // a label kind is chosen
  std::int32_t label_colour;  // the labels' colour in the mode "draw"
  std::int32_t background;    // clears the picture; erases the labels in any other mode
  bool turned_texts;          // texts at their own angle, or all horizontal (labels keep theirs)
  bool solid_labels;          // labels with a solid pen whatever the pen's style was
  // When given, measures the picture into the lists' pic_width and
  // pic_height before the first text or label while either is 0.
  std::function<void()> measure;
};

// One text record on a picture of pic_width x pic_height pixels, at its
// angle or horizontal.
void show_text_record(PictureCanvas& picture, const DrawText& r, bool turned, std::int32_t pic_width,
                      std::int32_t pic_height);

// The whole replay; errors reach the caller.
void replay_on_picture(PictureCanvas& picture, const ListReplay& replay);
void replay_on_printer(PrinterObject& printer, const ListReplay& replay);

// The labels alone, in the label colour for the mode "draw" and in the
// background for any other.
void replay_labels_on_picture(PictureCanvas& picture, const ListReplay& replay, const std::string& mode);
void replay_labels_on_printer(PrinterObject& printer, const ListReplay& replay, const std::string& mode);

}  // namespace zorvak
