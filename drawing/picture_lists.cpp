/*
 * Builds one record per call and appends it to the list of its kind, bringing strings to their
 * fixed length first. The braces fill a record by position, so the order of values here must
 * follow the order of fields in the record types.
 */
#include "drawing/picture_lists.h"

namespace zorvak {

void PictureLists::add_line(const std::string& Cmd, float X, float Y, std::int32_t Color, std::int16_t Width) {
  lines.append({fixed_text(Cmd, kCmdLength), X, Y, Color, Width});
}

void PictureLists::add_circle(const std::string& Cmd, float X, float Y, std::int32_t Color, std::int16_t Width,
                              float Radius, float Start, float End) {
  circles.append({fixed_text(Cmd, kCmdLength), X, Y, Color, Width, Radius, Start, End});
}

void PictureLists::add_text(float X, float Y, std::int32_t Color, std::int16_t Length, float Angle, float CharWidth,
                            float CharHeight, const std::string& Text) {
  texts.append({X, Y, Color, Length, Angle, CharWidth, CharHeight, fixed_text(Text, kTextLength)});
}

// A label takes no colour, unlike a text: the replay supplies one for all labels.
void PictureLists::add_label(float X, float Y, std::int16_t Length, float Angle, float CharWidth, float CharHeight,
                             const std::string& Text) {
  labels.append({X, Y, Length, Angle, CharWidth, CharHeight, fixed_text(Text, kLabelLength)});
}

void PictureLists::clear() {
  lines.clear();
  circles.clear();
  texts.clear();
  labels.clear();
}

}  // namespace zorvak
