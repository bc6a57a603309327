// The colour items of the pictures: the ten items of the CAD and of the 2D
// graphic picture (entries 1 to 10 of CAD_Color and Graph_Color, the tenth
// the background) and the three colours of the 3D view (items 11 to 13:
// GL_View's MaterialColor, GL_Graphic's GridColor, GL_View's BackColor), in
// the order the colour dialog lists them, with their captions, their default
// colours and the black-and-white set.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace zorvak {

inline constexpr int kColourItems = 13;
inline constexpr int kPictureColourItems = 10;  // items 1 to 10: the 2D pictures'

struct ColourItem {
  std::string_view cad_caption;  // empty for the 3D items, which the CAD picture lacks
  std::string_view graphic_caption;
};

// Items 1 to 13 (index 0 unused).
inline constexpr std::array<ColourItem, kColourItems + 1> kColourItemCaptions = {{
    {"", ""},
    {"Node Circle", "Node Circle"},
    {"Airway Line", "Airway Line (2D)"},
    {"Nodal Number", "Nodal Number"},
    {"Inlet", "Inlet"},
    {"Main Fan", "Main Fan"},
    {"Assist Fan", "Assist Fan"},
    {"Air Door", "Air Door"},
    {"Marking Number", "Marking Number"},
    {"Grid Line", "Grid Line (2D)"},
    {"Back Color", "Back Color (2D)"},
    {"", "Airway Line (3D)"},
    {"", "Grid Line (3D)"},
    {"", "Back Color (3D)"},
}};

// The default colour of item k (1 to 13), the start-up value of the data
// model; anything else raises SubscriptOutOfRange.
std::int32_t Default_Colour(int k);

// The colour of item k (1 to 13) in the black-and-white set: black drawings
// on white backgrounds (items 10 and 13 white, every other item black).
std::int32_t Mono_Colour(int k);

}  // namespace zorvak
