// The display lists of the CAD and graphic pictures: the four kinds of
// record the painters append (a move or line step, a circle or arc, a short
// text, a label), the list that holds them, and the drawing of one record on
// the picture box or the printer that every replay shares.
//
// A list is indexed from 0; element 0 always exists and is never drawn, the
// records proper are 1 to UBound in the order they were appended. The upper
// bound is a 16-bit Integer, so a list holds at most 32767 records. Text
// fields have fixed lengths: a stored text is padded with blanks or cut.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/error.h"
#include "platform/core/numeric.h"

namespace zorvak {

class DrawingSurface;

// One move ("M": to (X, Y), setting that point) or line ("L": from the
// current position to (X, Y)) step.
struct DrawLine {
  std::string Cmd = " ";  // 1 character
  float X = 0.0f, Y = 0.0f;
  std::int32_t Color = 0;
  std::int16_t Width = 0;  // pen width in device pixels
};

// A circle ("C") or an arc from Start counter-clockwise to End ("A").
struct DrawCircle {
  std::string Cmd = " ";  // 1 character
  float X = 0.0f, Y = 0.0f;
  std::int32_t Color = 0;
  std::int16_t Width = 0;
  float Radius = 0.0f;  // in fractions of the unit square's width
  float Start = 0.0f, End = 0.0f;
};

// A short text in its own colour (node numbers, axis figures).
struct DrawText {
  float X = 0.0f, Y = 0.0f;
  std::int32_t Color = 0;
  std::int16_t Length = 0;  // characters of Text drawn
  float Angle = 0.0f;       // radians, counter-clockwise
  float CharWidth = 0.0f;   // fraction of the picture's width; the height is three times it
  float CharHeight = 0.0f;  // kept, never drawn with
  std::string Text = std::string(6, ' ');
};

// A label whose colour the replay chooses (airway and node information).
struct DrawLabel {
  float X = 0.0f, Y = 0.0f;
  std::int16_t Length = 0;
  float Angle = 0.0f;
  float CharWidth = 0.0f;
  float CharHeight = 0.0f;
  std::string Text = std::string(12, ' ');
};

inline constexpr std::size_t kCmdLength = 1;
inline constexpr std::size_t kTextLength = 6;
inline constexpr std::size_t kLabelLength = 12;

// `text` padded with blanks or cut to `length` characters.
std::string fixed_text(const std::string& text, std::size_t length);

// The first `length` characters of a stored text (the whole text when it is
// shorter); a negative length raises InvalidCall.
std::string drawn_text(const std::string& text, std::int16_t length);

template <class Record>
class DisplayList {
 public:
  std::int16_t UBound() const { return static_cast<std::int16_t>(records_.size() - 1); }

  const Record& operator()(std::int16_t i) const { return records_[checked(i)]; }
  Record& operator()(std::int16_t i) { return records_[checked(i)]; }

  // Appends the record at UBound + 1; past 32767 it raises Overflow and the
  // list stays as it was.
  void append(const Record& record) {
    // The new upper bound is a 16-bit Integer: past 32767 it overflows.
    static_cast<void>(to_int16(static_cast<std::int64_t>(UBound()) + 1));
    records_.push_back(record);
  }

  // Back to element 0 alone.
  void clear() { records_.assign(1, Record{}); }

  // Drops the records above `upper` (0 to UBound), keeping those below.
  void truncate(std::int16_t upper) { records_.resize(checked(upper) + 1); }

 private:
  std::size_t checked(std::int16_t i) const {
    if (i < 0 || i > UBound()) raise(ErrorCode::SubscriptOutOfRange);
    return static_cast<std::size_t>(i);
  }

  std::vector<Record> records_ = std::vector<Record>(1);
};

// Draws one step or one circle on a picture box or the printer: the pen
// width becomes the record's; coordinates and the radius are multiplied by
// `factor` (1 on the picture, the print factor on paper), angles are kept,
// and the colour is `colour`. A command other than "M" and "L", or "C" and
// "A", draws nothing.
void draw_line_record(DrawingSurface& surface, const DrawLine& record, float factor, std::int32_t colour);
void draw_circle_record(DrawingSurface& surface, const DrawCircle& record, float factor, std::int32_t colour);

}  // namespace zorvak
