// What a version 4/5 set cannot hold, and how each is lost: one change to the
// holdable rich network at a time, exported and imported again. The value
// changed comes back as the format leaves it, and every other value the set
// carries comes back unchanged: a loss never spills into the fields around it.
#include <gtest/gtest.h>

#include <functional>

#include "tests/model/ver5/ver5_test_support.h"

namespace zorvak {
namespace {

// Each entry holds two edits of the same starting network: one makes the value the format cannot
// keep, the other makes the value expected back. A new entry must list every field its loss moves,
// as when later pictures shift into an earlier slot.
struct Limit {
  const char* what;
  std::function<void(Network&)> change;  // applied to the network exported
  std::function<void(Network&)> read;    // what the import gives instead, applied to the expected network
};

// Sets all three slots of an item, empty ones included, so that no picture name of the fixture
// remains beside those of the case.
void pictures(PictureTable<std::string, capacity::main_fans>& table, Index item, const char* a, const char* b,
              const char* c) {
  table(item, 1) = a;
  table(item, 2) = b;
  table(item, 3) = c;
}

const Limit limits[] = {
    {"a picture name of 10 characters or fewer", [](Network& net) { net.Node_Picture(6, 1) = "north.gif"; },
     [](Network& net) { net.Node_Picture(6, 1) = ""; }},
    {"a picture name with blanks: its words of 10 characters or fewer are skipped and the pictures after it move up",
     [](Network& net) { net.Node_Picture(2, 1) = "shaft bottom.bmp"; },
     [](Network& net) {
       // "shaft" has 5 characters and "bottom.bmp" has 10, so neither word counts as a picture.
       // The fixture's second picture, "pump_room.jpg", becomes the first and leaves slot 2 empty.
       net.Node_Picture(2, 1) = "pump_room.jpg";
       net.Node_Picture(2, 2) = "";
     }},
    {"a picture name with blanks whose last word is long enough reads back as that word",
     [](Network& net) { net.Intake_Picture(1, 1) = "old main_adit.bmp"; },
     [](Network& net) { net.Intake_Picture(1, 1) = "main_adit.bmp"; }},
    {"a gap between pictures closes",
     [](Network& net) { pictures(net.MFan_Picture, 1, "", "north_motor.jpg", "north_plate.gif"); },
     [](Network& net) { pictures(net.MFan_Picture, 1, "north_motor.jpg", "north_plate.gif", ""); }},
    {"an airway picture name longer than 12 bytes is written as \"Not at Ver.5\" and reads back as none",
     [](Network& net) { net.Airway_Picture(2, 3, 1) = "fan_drift_1.jpg"; },
     [](Network& net) {
       // "fan_drift_1.jpg" has 15 bytes. The words written in its place, "Not", "at" and "Ver.5",
       // are too short to be read as pictures, so slots 2 and 3 move up. Together the two limits
       // leave only names of 11 or 12 bytes intact here, such as "fdrift_2.jpg" with 12.
       net.Airway_Picture(2, 3, 1) = "fdrift_2.jpg";
       net.Airway_Picture(2, 3, 2) = "fdrift_3.gif";
       net.Airway_Picture(2, 3, 3) = "";
     }},
    {"an assist-fan picture name longer than 12 bytes likewise",
     [](Network& net) { net.AFan_Picture(1, 1) = "auxiliary_fan.bmp"; },
     [](Network& net) {
       net.AFan_Picture(1, 1) = "aux_plat.jpg";
       net.AFan_Picture(1, 2) = "";
     }},
    {"a comment longer than 12 characters keeps its first 12",
     [](Network& net) {
       net.Node_Comm(6) = "North shaft top";
       // An airway is held under both of its nodes, so its comment is changed in both places; the
       // same pairing is used below for resistance, area and the switch.
       net.Airway_Comm(3, 2) = net.Airway_Comm(4, 1) = "Face east, upper level";
       net.AFan_Comm(1) = "Auxiliary fan in the fan drift";
     },
     [](Network& net) {
       // The cut falls after exactly twelve characters and keeps a blank that ends up last: "North
       // shaft top" becomes "North shaft " with its trailing blank.
       net.Node_Comm(6) = "North shaft ";
       net.Airway_Comm(3, 2) = net.Airway_Comm(4, 1) = "Face east, u";
       net.AFan_Comm(1) = "Auxiliary fa";
     }},
    {"a comment shorter than 12 characters comes back padded to 12", [](Network& net) { net.Intake_Comm(1) = "East"; },
     [](Network& net) { net.Intake_Comm(1) = "East        "; }},
    {"a thermal comment keeps its last 12 characters and loses its leading blanks",
     [](Network& net) {
       net.Thermal_Comm(1) = "Coarse sandstone";
       net.Thermal_Comm(2) = "  Shale";
     },
     [](Network& net) {
       net.Thermal_Comm(1) = "se sandstone";
       net.Thermal_Comm(2) = "Shale";
     }},
    {"numbers keep the decimals of their fields",
     [](Network& net) {
       // Each value has one digit more than its field can carry, so every line shows one rounding:
       // 12.54 comes back as 12.5, 0.0304 as 0.03 and 123.456 as 123.46.
       net.Airway_Resist(4, 3) = net.Airway_Resist(5, 1) = 250.0125f;
       net.Airway_Area(1, 1) = net.Airway_Area(2, 1) = 12.54f;
       net.Rock_Temp_Grad = 0.0304f;
       net.Thermal_Spec_Heat(1) = 0.27f;
       net.Res_Range(3) = 150.5f;
       net.MFan_Coef(1, 0) = 123.456f;
       net.CAD_X(3) = 0.123456f;
     },
     [](Network& net) {
       net.Airway_Resist(4, 3) = net.Airway_Resist(5, 1) = 250.013f;
       net.Airway_Area(1, 1) = net.Airway_Area(2, 1) = 12.5f;
       net.Rock_Temp_Grad = 0.03f;
       net.Thermal_Spec_Heat(1) = 0.3f;
       // 150.5 lies halfway between two whole numbers and goes up to 151; a rule that rounds
       // halves to the even number would give 150.
       net.Res_Range(3) = 151.0f;
       net.MFan_Coef(1, 0) = 123.46f;
       net.CAD_X(3) = 0.12346f;
     }},
    {"a closed airway opens: the set has no switches",
     [](Network& net) { net.Airway_Stop(3, 2) = net.Airway_Stop(4, 1) = 1; },
     [](Network& net) { net.Airway_Stop(3, 2) = net.Airway_Stop(4, 1) = 0; }},
};

class FormatLimits : public testing::Ver5Test {};

TEST_F(FormatLimits, EachLossIsTheFormatsAndTouchesNothingElse) {
  int number = 0;
  for (const Limit& limit : limits) {
    SCOPED_TRACE(limit.what);
    // Every case exports under a name of its own, limit1, limit2 and so on, because all the sets
    // stay in the one folder of the test and must not overwrite each other.
    const std::string name = "limit" + std::to_string(++number);
    auto exported = testing::holdable_rich_network();
    limit.change(*exported);
    export_ok(*exported, name);
    auto imported = import_ok(name + ".zvk");

    // The expected network is a second fresh copy that never passed through a file. The whole of
    // both networks' set data is compared, so a loss that spilled into a neighbouring field would
    // show up as a difference.
    auto expected = testing::holdable_rich_network();
    limit.read(*expected);
    EXPECT_EQ(testing::file_data_differences(*expected, *imported, testing::DataFileKind::Ver5Set),
              std::vector<std::string>{});
    // The switches are compared directly because the format has no place for them, so the case of
    // the closed airway does not depend on what the set comparison covers.
    EXPECT_EQ(imported->Airway_Stop, expected->Airway_Stop);
  }
}

}  // namespace
}  // namespace zorvak
