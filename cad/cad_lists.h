// The CAD picture's display lists: the four lists, their appenders, and the
// replay of the lists onto the CAD window's picture box and onto the printer.
//
// The rebuild of the plan (the CAD painters) empties the lists and appends
// records; Show_CAD draws them all, in order, onto picDraw: the background,
// every line, every circle, the texts with a pen of width 1, and the airway
// labels while a label kind is chosen. So lines lie under circles and texts
// and labels on top. A zoom, a redraw of the window and a print only replay.
// Print_CAD_Lists draws the same on the printer, whose scale is then in
// inches: every coordinate and radius times CAD_Lists.print_factor, pen widths and
// angles as they are, colours through Print_Color, texts horizontal in
// Times New Roman.
#pragma once

#include <cstdint>
#include <string>

#include "drawing/picture_lists.h"

namespace zorvak {

class PictureCanvas;
class PrinterObject;

// The CAD picture's lists, its size in pixels now (measured by the CAD
// window) and when the CAD window was loaded, and its print factor.
extern PictureLists CAD_Lists;

// ---- Appending to CAD_Lists: each raises Overflow on the 32768th record of its list --
void Add_CAD_Line(const std::string& Cmd, float X, float Y, std::int32_t Color, std::int16_t Width);
void Add_CAD_Circle(const std::string& Cmd, float X, float Y, std::int32_t Color, std::int16_t Width, float Radius,
                    float Start, float End);
void Add_CAD_Text(float X, float Y, std::int32_t Color, std::int16_t Length, float Angle, float CharWidth,
                  float CharHeight, const std::string& Text);
void Add_CAD_Label(float X, float Y, std::int16_t Length, float Angle, float CharWidth, float CharHeight,
                   const std::string& Text);

// Empties the four lists (File > New, closing the main window).
void Empty_CAD_Lists();

// ---- Replay on the picture (picDraw of the CAD window, in the unit square) -----------
// Clears the picture in CAD_Color(10) and replays the lists under the
// hourglass. A failure ends the replay with the message "Error occured on
// CAD drawing ."; what was drawn stays.
void Show_CAD(PictureCanvas& picDraw);
// One record of a list; errors reach the caller. A line record draws from
// the picture's current position, so a run of records is replayed from its
// "M" on.
void Show_CAD_Line(PictureCanvas& picDraw, std::int16_t i);
void Show_CAD_Circle(PictureCanvas& picDraw, std::int16_t i);
// One text record, at its angle; errors reach the caller.
void Show_CAD_Text(PictureCanvas& picDraw, std::int16_t i);
// Every label, in CAD_Color(8) for the mode "draw" and in the background
// colour CAD_Color(10), erasing them, for any other mode.
void Show_CAD_Label(PictureCanvas& picDraw, const std::string& mode);

// ---- Replay on the printer -------------------------------------------------------------
// Nothing is cleared and the page is not ended. A failure ends the replay
// with the message "Error occured on CAD printing .".
void Print_CAD_Lists(PrinterObject& printer);
void Print_CAD_Label(PrinterObject& printer, const std::string& mode);

}  // namespace zorvak
