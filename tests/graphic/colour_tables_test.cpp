// The colour items of the pictures against their table: captions of the CAD
// and graphic pictures, default colours and the black-and-white set.
#include "graphic/colour_tables.h"

#include <gtest/gtest.h>

#include "model/network/lookup_tables.h"
#include "platform/core/error.h"

namespace zorvak {
namespace {

// One expected row, written out here by hand rather than read from the tables under test. An empty
// caption, as in the CAD column of rows 11 to 13, is compared like any other text.
struct Item {
  int k;
  const char* cad;
  const char* graphic;
  int red, green, blue;  // default
  // Picks white (0xFFFFFF) or black (0) in the black-and-white set. Only the two background rows,
  // 10 and 13, are white.
  bool mono_white;
};

// Transcribed from the table of the colour items.
constexpr Item kItems[] = {
    {1, "Node Circle", "Node Circle", 0, 255, 255, false},
    {2, "Airway Line", "Airway Line (2D)", 255, 255, 255, false},
    {3, "Nodal Number", "Nodal Number", 255, 255, 0, false},
    {4, "Inlet", "Inlet", 0, 255, 0, false},
    {5, "Main Fan", "Main Fan", 0, 255, 255, false},
    {6, "Assist Fan", "Assist Fan", 255, 0, 0, false},
    {7, "Air Door", "Air Door", 0, 255, 0, false},
    {8, "Marking Number", "Marking Number", 192, 192, 192, false},
    {9, "Grid Line", "Grid Line (2D)", 0, 0, 128, false},
    {10, "Back Color", "Back Color (2D)", 0, 0, 0, true},
    {11, "", "Airway Line (3D)", 160, 80, 0, false},
    {12, "", "Grid Line (3D)", 0, 0, 0, false},
    {13, "", "Back Color (3D)", 128, 128, 128, true},
};

TEST(ColourTables, CaptionsDefaultsAndTheMonoSetOfEveryItem) {
  for (const Item& item : kItems) {
    // Names the row in each failure below, since the checks themselves print no item number.
    SCOPED_TRACE(::testing::Message() << "item " << item.k);
    EXPECT_EQ(kColourItemCaptions[item.k].cad_caption, item.cad);
    EXPECT_EQ(kColourItemCaptions[item.k].graphic_caption, item.graphic);
    // Red sits in the lowest byte. Row 11 gives 160 + 256 * 80 + 65536 * 0 = 20640.
    EXPECT_EQ(Default_Colour(item.k), item.red + 256 * item.green + 65536 * item.blue);
    EXPECT_EQ(Mono_Colour(item.k), item.mono_white ? 0xFFFFFF : 0);
  }
}

TEST(ColourTables, TheDefaultsAreTheDataModelsOwn) {
  // Both tables are indexed from 1. Items 11 to 13 are single constants in the data model, so they
  // are compared one by one after the loop.
  for (int k = 1; k <= kPictureColourItems; ++k) EXPECT_EQ(Default_Colour(k), lookup::default_colours[k]) << k;
  EXPECT_EQ(Default_Colour(11), lookup::default_gl_material_colour);
  EXPECT_EQ(Default_Colour(12), lookup::default_gl_grid_colour);
  EXPECT_EQ(Default_Colour(13), lookup::default_gl_back_colour);
}

TEST(ColourTables, ItemsOutsideOneToThirteenAreRefused) {
  // The nearest numbers past both ends, and a negative one.
  for (int k : {0, 14, -1}) {
    EXPECT_THROW(Default_Colour(k), RuntimeError) << k;
    EXPECT_THROW(Mono_Colour(k), RuntimeError) << k;
  }
}

}  // namespace
}  // namespace zorvak
