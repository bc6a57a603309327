/*
 * Plays stored records kind by kind, handing each one to a drawing call for the screen or for
 * paper. The screen route keeps the stored coordinates and sizes text by the picture's current
 * size; the paper route scales positions and sizes text by the reference size. Both finish in
 * their label routine, which can also be called alone on top of a drawing that is already there.
 * The lists are only read here, except that the measure callback may fill in the current size on
 * the way.
 */
#include "drawing/list_replay.h"

#include "drawing/print_color.h"
#include "platform/core/services.h"
#include "platform/qt/picture_canvas.h"
#include "platform/qt/printer_object.h"
#include "shell/app_state.h"
#include "shell/text_label.h"

namespace zorvak {

namespace {

// The lists are const here, so the callback must write the size through its own access to them. It
// runs again before the next record if a side is still 0, and not at all when there is no text or
// label to draw.
void measure_if_unmeasured(const ListReplay& replay) {
  if ((replay.lists.pic_width == 0 || replay.lists.pic_height == 0) && replay.measure) replay.measure();
}

std::int32_t label_colour(const ListReplay& replay, const std::string& mode) {
  return mode == "draw" ? replay.label_colour : replay.background;
}

std::int32_t on_paper(std::int32_t colour) { return Print_Color(the_network().Print_Reverse, colour); }

}  // namespace

void show_text_record(PictureCanvas& picture, const DrawText& r, bool turned, std::int32_t pic_width,
                      std::int32_t pic_height) {
  Draw_Text_Label(picture, r.X, r.Y, turned ? r.Angle : 0.0f, drawn_text(r.Text, r.Length), r.Color, r.CharWidth,
                  pic_width, pic_height, 0);
}

void replay_on_picture(PictureCanvas& picture, const ListReplay& replay) {
  picture.Cls();
  picture.Set_BackColor(replay.background);
  PictureRedraw redraw(picture);
  for (std::int16_t i = 1; i <= replay.lists.lines.UBound(); ++i) {
    const DrawLine& r = replay.lists.lines(i);
    draw_line_record(picture, r, 1.0f, r.Color);
  }
  for (std::int16_t i = 1; i <= replay.lists.circles.UBound(); ++i) {
    const DrawCircle& r = replay.lists.circles(i);
    draw_circle_record(picture, r, 1.0f, r.Color);
  }
  // Line and circle records carry widths of their own; text records do not, so one pen width is
  // set for all of them.
  picture.Set_DrawWidth(1);
  for (std::int16_t i = 1; i <= replay.lists.texts.UBound(); ++i) {
    measure_if_unmeasured(replay);
    show_text_record(picture, replay.lists.texts(i), replay.turned_texts, replay.lists.pic_width,
                     replay.lists.pic_height);
  }
  if (replay.labels_shown) replay_labels_on_picture(picture, replay, "draw");
}

void replay_labels_on_picture(PictureCanvas& picture, const ListReplay& replay, const std::string& mode) {
  HourglassPointer hourglass;
  // When replay_on_picture is the caller, its own PictureRedraw is still alive at this point, so
  // the guard has to work nested.
  PictureRedraw redraw(picture);
  picture.Set_DrawWidth(1);
  if (replay.solid_labels) picture.Set_DrawStyle(0);
  // Erasing repeats the drawing with the same positions, angles and sizes and changes only this
  // colour. If the picture size changed in between, the erased text would no longer cover the
  // drawn text.
  const std::int32_t colour = label_colour(replay, mode);
  for (std::int16_t i = 1; i <= replay.lists.labels.UBound(); ++i) {
    measure_if_unmeasured(replay);
    const DrawLabel& r = replay.lists.labels(i);
    Draw_Text_Label(picture, r.X, r.Y, r.Angle, drawn_text(r.Text, r.Length), colour, r.CharWidth,
                    replay.lists.pic_width, replay.lists.pic_height, 0);
  }
}

void replay_on_printer(PrinterObject& printer, const ListReplay& replay) {
  // With a print factor of 8, a record at X = 0.25 goes to 2 on paper.
  const float factor = static_cast<float>(replay.lists.print_factor);
  for (std::int16_t i = 1; i <= replay.lists.lines.UBound(); ++i) {
    const DrawLine& r = replay.lists.lines(i);
    draw_line_record(printer, r, factor, on_paper(r.Color));
  }
  for (std::int16_t i = 1; i <= replay.lists.circles.UBound(); ++i) {
    const DrawCircle& r = replay.lists.circles(i);
    draw_circle_record(printer, r, factor, on_paper(r.Color));
  }
  printer.Set_DrawWidth(1);
  for (std::int16_t i = 1; i <= replay.lists.texts.UBound(); ++i) {
    const DrawText& r = replay.lists.texts(i);
    // Only the position is scaled here. The character width goes in as stored, next to the
    // reference size and the print factor.
    Print_Text_Label(printer, factor * r.X, factor * r.Y, r.Angle, drawn_text(r.Text, r.Length), on_paper(r.Color),
                     r.CharWidth, replay.lists.ref_width, replay.lists.ref_height, 0, replay.lists.print_factor);
  }
  if (replay.labels_shown) replay_labels_on_printer(printer, replay, "draw");
}

void replay_labels_on_printer(PrinterObject& printer, const ListReplay& replay, const std::string& mode) {
  printer.Set_DrawWidth(1);
  if (replay.solid_labels) printer.Set_DrawStyle(0);
  const float factor = static_cast<float>(replay.lists.print_factor);
  const std::int32_t colour = on_paper(label_colour(replay, mode));
  for (std::int16_t i = 1; i <= replay.lists.labels.UBound(); ++i) {
    const DrawLabel& r = replay.lists.labels(i);
    Print_Text_Label(printer, factor * r.X, factor * r.Y, r.Angle, drawn_text(r.Text, r.Length), colour, r.CharWidth,
                     replay.lists.ref_width, replay.lists.ref_height, 0, replay.lists.print_factor);
  }
}

}  // namespace zorvak
