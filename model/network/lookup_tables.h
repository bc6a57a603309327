// The network's constant tables and codes: names and letters shown for the
// codes of the data, the standard friction factors, and the default values
// that the start-up defaults and the data-file defaults share.
//
// Init_Data copies the name tables into the network (Season_Name ...), so
// what the windows and messages read is always the network's own copy.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace zorvak {

// A colour as the data hold it: red + 256 x green + 65536 x blue.
constexpr std::int32_t rgb(int red, int green, int blue) { return red + 256 * green + 65536 * blue; }

// Node_Kind codes.
namespace node_kind {
inline constexpr std::int16_t Ordinary = 0;
inline constexpr std::int16_t Intake = 1;
inline constexpr std::int16_t SurfaceFan = 2;  // suction node equals discharge node
inline constexpr std::int16_t FanSuction = 3;  // suction node of a fan whose discharge node is another
}  // namespace node_kind

// Airway_Type codes (element kinds), index into Airway_Type_Name.
namespace element_kind {
inline constexpr std::int16_t Open = 0;
inline constexpr std::int16_t Door = 1;
inline constexpr std::int16_t AssistFan = 2;  // +2 at the suction end, -2 at the discharge end
inline constexpr std::int16_t Regulator = 3;
inline constexpr std::int16_t TwoDoors = 4;
inline constexpr std::int16_t Stop = 5;
inline constexpr std::int16_t Close = 6;  // named only; no writer stores it
}  // namespace element_kind

namespace lookup {

// Season_Name by Month_Index 0..12; month 12 names the same step as 0. The
// blank after "early Summer" is part of the name.
inline constexpr std::array<std::string_view, 13> season_names = {
    "early Winter", "mid Winter",  "late Winter",  "early Spring", "mid Spring",  "late Spring", "early Summer ",
    "mid Summer",   "late Summer", "early Autumn", "mid Autumn",   "late Autumn", "early Winter"};

// Wind_Letter by winding 0..2, Shape_Letter by cross-section shape 0..3.
inline constexpr std::array<std::string_view, 3> wind_letters = {"A", "B", "C"};
inline constexpr std::array<std::string_view, 4> shape_letters = {"C", "H", "S", "R"};

// Support_Name by support kind 0..7.
inline constexpr std::array<std::string_view, 8> support_names = {"Steel Support", "Wood Support",   "Smooth Lining",
                                                                  "Rough Lining",  "Lining+St.Sup.", "Non - Support",
                                                                  "Leak",          "Air Duct"};

// Airway_Type_Name by element kind 0..6.
inline constexpr std::array<std::string_view, 7> element_kind_names = {"Open",   "Door", "A.Fan", "Regu.",
                                                                       "2Doors", "Stop", "Close"};

// Standard friction factors, [winding 0..2][support kind 0..7] as Fric_Table.
inline constexpr std::array<std::array<float, 8>, 3> standard_friction = {{
    {0.0016f, 0.0021f, 0.0003f, 0.0005f, 0.00065f, 0.0014f, 0.01f, 0.0002f},  // A
    {0.0018f, 0.0023f, 0.0005f, 0.0007f, 0.00088f, 0.0016f, 0.01f, 0.0004f},  // B
    {0.0021f, 0.0026f, 0.0008f, 0.001f, 0.0011f, 0.0019f, 0.01f, 0.0006f},    // C
}};

// Res_Range 0..3 as the start-up defaults set them: the thresholds (murgue) of
// "Stop", "2Doors", "Door" and "Regu.".
inline constexpr std::array<float, 4> res_range_defaults = {40000.0f, 20000.0f, 10000.0f, 200.0f};

// Colours of the drawing items 1..10 (index 0 unused), the same for the
// graphic and the CAD window: node circle, airway line, node number, intake,
// main fan, assist fan, air door, marking number, grid line, background.
inline constexpr std::array<std::int32_t, 11> default_colours = {0,
                                                                 rgb(0, 255, 255),
                                                                 rgb(255, 255, 255),
                                                                 rgb(255, 255, 0),
                                                                 rgb(0, 255, 0),
                                                                 rgb(0, 255, 255),
                                                                 rgb(255, 0, 0),
                                                                 rgb(0, 255, 0),
                                                                 rgb(192, 192, 192),
                                                                 rgb(0, 0, 128),
                                                                 rgb(0, 0, 0)};

// Colours of the 3D view: the airways, the grid line and the background.
inline constexpr std::int32_t default_gl_material_colour = rgb(160, 80, 0);
inline constexpr std::int32_t default_gl_grid_colour = rgb(0, 0, 0);
inline constexpr std::int32_t default_gl_back_colour = rgb(128, 128, 128);

}  // namespace lookup

// The default calculation parameters, shared by the start-up defaults and the
// data-file defaults.
namespace calc_defaults {
inline constexpr float Flow_Tolerance = 0.1f;
inline constexpr float Init_Press_Coeff = 0.3f;
inline constexpr float Accel_Coeff = 1.4f;
inline constexpr float Intake_Temp = 9.0f;
inline constexpr float Temp_Diff = 26.6f;
inline constexpr float Intake_Hum = 60.0f;
inline constexpr float Intake_WBT = 5.6f;
inline constexpr float Rock_Temp_Datum = 17.0f;
inline constexpr float Rock_Temp_Grad = 0.03f;
inline constexpr float Rock_Conduct = 3.0f;
inline constexpr float Rock_Diffus = 0.006f;
inline constexpr std::int16_t Datum_Elev = 0;
inline constexpr std::int16_t Month_Index = 10;  // "mid Autumn"
inline constexpr std::int16_t Wet_Model = 1;
}  // namespace calc_defaults

}  // namespace zorvak
