// The network header, node, airway and CAD files.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "model/network/lookup_tables.h"
#include "model/ver5/component_files.h"
#include "model/ver5/import.h"
#include "tests/model/ver5/ver5_test_support.h"

namespace zorvak {
namespace {

// Each test puts an index "m.zvk" and small hand-written component files into the fixture's
// folder, imports them and checks the network. The components listed decide which readers have
// work. The closing line "Ver5" marks the version: without it the import takes the set for version
// 4 and shows a notice, which the test must expect beforehand.
class NetworkFiles : public testing::Ver5Test {
 protected:
  // A small set "m": its index lists the given components; the files are put
  // by the test.
  void index(const std::string& lines) { put("m.zvk", "m\r\n" + lines); }
};

// Three nodes 1-2-3 for the airway tests.
const char* const three_nodes_ntw = "     3     0     0     0\r\n\"01-02-2003\"\r\n\"Three\"\r\n\r\n\r\n\r\n";
// The second field is the elevation. After the positions come the number of neighbours and room
// for five of them: node 2 has 2, the nodes 1 and 3. The header above must count the same three
// nodes.
const char* const three_nodes_nod =
    "     1       0           0           0     1    2    0    0    0    0 \r\n"
    "     2       0         100           0     2    1    3    0    0    0 \r\n"
    "     3       0         200           0     1    2    0    0    0    0 \r\n";
// The airway file of the three nodes: the airways 1-2 and 2-3, each line
// ending in `rest` (the fields after the resistance).
std::string three_nodes_arw(const std::string& rest) {
  // Each airway stands twice, once from either end, with equal values, because the import fails on
  // an airway that has one line only or whose lines disagree. `rest` must end in a line break, as
  // nothing else separates the records.
  return "     1     2       0.500" + rest + "     2     1       0.500" + rest + "     2     3       0.500" + rest +
         "     3     2       0.500" + rest;
}

// The version 4 lines end in a comment where version 5 has shape and height, so the reader has to
// derive both, and the perimeter too when it is 0.
TEST_F(NetworkFiles, Version4AirwaysGetTheirShapeHeightAndPerimeterFromSupportKindAndArea) {
  struct Case {
    std::int16_t kind;
    float area, peri;
    std::int16_t shape;
    float height, derived_peri;
  };
  // The factors multiply the square root of the area. An area of 9 has the root 3, so the round
  // duct gets the height 3.36 and the perimeter 10.62. An area of 0 gives 0 for both and is no
  // failure.
  const Case cases[] = {
      {7, 9.0f, 0.0f, 0, 1.12f * 3.0f, 3.54f * 3.0f},    // an air duct is round
      {0, 9.0f, 0.0f, 1, 0.8915f * 3.0f, 3.74f * 3.0f},  // anything else a horse shoe
      {5, 16.0f, 0.0f, 1, 0.8915f * 4.0f, 3.74f * 4.0f},
      {7, 16.0f, 15.5f, 0, 1.12f * 4.0f, 15.5f},  // a perimeter given stays
      {2, 0.0f, 0.0f, 1, 0.0f, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.kind) + " " + std::to_string(c.area));
    index(".ntw\r\n.nod\r\n.arw\r\n");
    put("m.ntw", three_nodes_ntw);
    put("m.nod", three_nodes_nod);
    char area[16], peri[16];
    // Area and perimeter take six columns each with one decimal, so a case value with more
    // decimals would be rounded in the file and no longer match.
    std::snprintf(area, sizeof area, "%6.1f", static_cast<double>(c.area));
    std::snprintf(peri, sizeof peri, "%6.1f", static_cast<double>(c.peri));
    const std::string rest = std::string(area) + peri + "   100.0   1.0      0.0   1.0" +
                             (c.kind == 7 ? "  7" : "  " + std::to_string(c.kind)) + "  0      0.001600 Comment\r\n";
    put("m.arw", three_nodes_arw(rest));
    services.boxes.expect_text_containing("The Data Ver. # is 4");
    auto net = import_ok("m.zvk");
    EXPECT_EQ(net->Node_NJunc(1), 1);
    // These are the two ends of the airway 1-2. Each end holds its own copy of the airway's
    // values, so both have to be derived.
    for (auto [n, k] : {std::pair<Index, Index>{1, 1}, {2, 1}}) {
      EXPECT_EQ(net->Airway_Shape(n, k), c.shape);
      EXPECT_FLOAT_EQ(net->Airway_Height(n, k), c.height);
      EXPECT_FLOAT_EQ(net->Airway_Peri(n, k), c.derived_peri);
      EXPECT_EQ(net->Airway_Comm(n, k), "Comment     ");
    }
    EXPECT_TRUE(services.boxes.all_expected_shown());
  }
}

TEST_F(NetworkFiles, AVersion5AirwayWithoutPerimeterGetsOneByItsShape) {
  // A code outside the four shapes once failed the reader; it is kept, gives
  // no perimeter, and an export carries it on.
  struct Case {
    std::int16_t shape;
    float factor;
  };
  // The area is 9 in every case, root 3: shape 0 expects 10.62, shape 1 expects 11.22, shapes 2
  // and 3 expect 12. The factor 0 stands for a code that gives no perimeter.
  const Case cases[] = {{0, 3.54f}, {1, 3.74f}, {2, 4.0f}, {3, 4.0f}, {4, 0.0f}, {-1, 0.0f}, {9, 0.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shape);
    index(".ntw\r\n.nod\r\n.arw\r\nVer5\r\n");
    put("m.ntw", three_nodes_ntw);
    put("m.nod", three_nodes_nod);
    char shape[8];
    // The code fills exactly three columns, the sign included (-1 becomes " -1"), so the height
    // after it stays in its place.
    std::snprintf(shape, sizeof shape, "%3d", c.shape);
    const std::string rest =
        "   9.0   0.0   100.0   1.0      0.0   1.0  1  0      0.001600" + std::string(shape) + "   2.8\r\n";
    put("m.arw", three_nodes_arw(rest));
    auto net = import_ok("m.zvk");
    EXPECT_FLOAT_EQ(net->Airway_Peri(1, 1), c.factor * 3.0f);
    EXPECT_EQ(net->Airway_Shape(1, 1), c.shape);
    EXPECT_EQ(net->Airway_Shape(2, 1), c.shape);

    // The second round shows that the writer, which fills in missing perimeters itself, neither
    // changes an unknown code nor writes a perimeter that cannot be read back.
    export_ok(*net, "again");
    auto again = import_ok("again.zvk");
    EXPECT_EQ(again->Airway_Shape(1, 1), c.shape);
    EXPECT_EQ(again->Airway_Shape(2, 1), c.shape);
    EXPECT_TRUE(std::isfinite(again->Airway_Peri(1, 1)));
  }
}

// The writer changes the network it is given. Its perimeters are not those of the reader's
// factors: for an area of 10 the duct gets 11.21, the circumference of a circle of that area,
// where 3.54 times the root would give 11.19, outside the tolerance.
TEST_F(NetworkFiles, TheAirwayWriterFillsAMissingPerimeterInMemoryAndFile) {
  auto net = testing::sample_network();
  net->Airway_Area(1, 1) = 10.0f;
  net->Airway_Peri(1, 1) = 0.0f;
  net->Airway_Area(2, 1) = 10.0f;
  net->Airway_Peri(2, 1) = 0.0f;
  net->Airway_Kind(2, 1) = 7;  // an air duct
  Write_Airway_File(*net, dir.folder(), "m");
  EXPECT_NEAR(net->Airway_Peri(1, 1), 14.57f, 0.005f);
  EXPECT_NEAR(net->Airway_Peri(2, 1), 11.21f, 0.005f);
  const std::vector<std::string> lines = testing::lines_of(dir.read("m.arw"));
  // Two node numbers of 6 columns and a resistance of 12 come first, so the area starts at column
  // 24 and the perimeter follows it, rounded to one decimal.
  EXPECT_EQ(lines[0].substr(24, 12), "  10.0  14.6");
  EXPECT_EQ(lines[1].substr(24, 12), "  10.0  11.2");
}

// The tail is one blank, a comment of exactly 12 characters, another blank, then the picture names
// separated by blanks. A line may end anywhere in it: a short comment is padded to 12 and absent
// pictures are empty.
TEST_F(NetworkFiles, NodeTailsKeepTheirColumns) {
  // Once read with its leading blanks skipped: an empty comment took the first
  // 12 characters of the pictures, and a comma cut the record.
  index(".ntw\r\n.nod\r\nVer5\r\n");
  put("m.ntw", "     4     0     0     0\r\n\"d\"\r\n\"m\"\r\n\r\n\r\n\r\n");
  const std::string numbers = "           0           0     0    0    0    0    0    0";
  // The four tails are a blank comment with two pictures, a comment with a comma and a blank at
  // its end, a comment cut short by the line's end, and no tail at all.
  put("m.nod", "     1     100" + numbers + " " + std::string(12, ' ') + " first_pic.bmp second_pic.bmp \r\n" +
                   "     2      50" + numbers + " East, upper  third,pic.jpg  \r\n" +  //
                   "     3     200" + numbers + " West\r\n" +                          //
                   "     4      60" + numbers + "\r\n");
  auto net = import_ok("m.zvk");
  EXPECT_EQ(net->Node_Comm(1), "            ");
  EXPECT_EQ(net->Node_Picture(1, 1), "first_pic.bmp");
  EXPECT_EQ(net->Node_Picture(1, 2), "second_pic.bmp");
  EXPECT_EQ(net->Node_Comm(2), "East, upper ");
  EXPECT_EQ(net->Node_Picture(2, 1), "third,pic.jpg");
  EXPECT_EQ(net->Node_Comm(3), "West        ");
  EXPECT_EQ(net->Node_Picture(3, 1), "");
  EXPECT_EQ(net->Node_Comm(4), "            ");
  // The elevations are 100, 50, 200 and 60, so neither extreme is in the first or the last record
  // and every record has to be compared.
  EXPECT_EQ(net->Elev_Max, 200);
  EXPECT_EQ(net->Elev_Min, 50);
}

// The frame starts inverted, the maximum below the minimum, and each record narrows it. With no
// record the start values stay, so code using the frame must allow for a maximum below the
// minimum.
TEST_F(NetworkFiles, ANodeFileWithoutRecordsLeavesTheElevationFrameOpen) {
  index(".ntw\r\n.nod\r\nVer5\r\n");
  put("m.ntw", three_nodes_ntw);
  put("m.nod", "\r\n");
  auto net = import_ok("m.zvk");
  EXPECT_EQ(net->Elev_Max, -10000);
  EXPECT_EQ(net->Elev_Min, 10000);
}

// The header counts three nodes and node 2 names node 3 as a neighbour, but the node file has no
// record for it. The airway 2-3 is then dropped at both ends without a failure.
TEST_F(NetworkFiles, AnAirwayIsKeptOnlyWhenTheNodeFileHeldBothItsNodes) {
  index(".ntw\r\n.nod\r\n.arw\r\nVer5\r\n");
  put("m.ntw", three_nodes_ntw);
  put("m.nod",
      "     1       0           0           0     1    2    0    0    0    0 \r\n"
      "     2       0         100           0     2    1    3    0    0    0 \r\n");
  const std::string rest = "   9.0  11.0   100.0   1.0      0.0   1.0  1  0      0.001600  1   2.8\r\n";
  put("m.arw", "     1     2       0.500" + rest + "     2     1       0.500" + rest + "     2     3       0.500" +
                   rest + "     3     2       0.500" + rest);
  auto net = import_ok("m.zvk");
  EXPECT_EQ(net->Node_NJunc(1), 1);
  EXPECT_EQ(net->Node_NJunc(2), 1);
  EXPECT_EQ(net->Node_NJunc(3), 0);
  // The airway left, 1-2, counts in Node_NJunc at both ends but in Node_NRow at node 1 only.
  EXPECT_EQ(net->Node_NRow(1), 1);
  EXPECT_EQ(net->Node_NRow(2), 0);
}

// A node has room for five airways. The node records here give 0 neighbours, yet Node_NJunc ends
// at 5: the count grows with the airway lines read.
TEST_F(NetworkFiles, ASixthAirwayAtANodeFailsTheReaderWhichKeepsTheFirstFive) {
  index(".ntw\r\n.nod\r\n.arw\r\nVer5\r\n");
  put("m.ntw", "     7     0     0     0\r\n\"d\"\r\n\"m\"\r\n\r\n\r\n\r\n");
  std::string nodes, airways;
  const std::string rest = "   9.0  11.0   100.0   1.0      0.0   1.0  1  0      0.001600  1   2.8\r\n";
  for (int n = 1; n <= 7; ++n)
    nodes += "     " + std::to_string(n) + "       0           0           0     0    0    0    0    0    0\r\n";
  for (int m = 2; m <= 7; ++m) airways += "     1     " + std::to_string(m) + "       0.500" + rest;
  put("m.nod", nodes);
  put("m.arw", airways);
  services.boxes.expect_text_containing("Sorry, failed Read Airways File(Ver5) command.");
  auto net = cleared_network();
  const std::vector<std::string> failures = import_failing(*net, "m.zvk");
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_NE(failures[0].find("m.arw, line 6: a sixth airway at node 1"), std::string::npos) << failures[0];
  EXPECT_EQ(net->Node_NJunc(1), 5);
  EXPECT_EQ(net->Junc_Node(1, 5), 6);
  EXPECT_EQ(net->Node_Used(1), 1);
}

TEST_F(NetworkFiles, TheHeaderReadsItsTextsWhole) {
  // Once read up to a comma or a quote, and an empty title took the next one.
  index(".ntw\r\nVer5\r\n");
  put("m.ntw",
      "     0     0     0     0\r\n\"03-15-2024\"\r\n\"Mine \"Deep\", north\"\r\n"
      "\r\nSecond, with a comma\r\n  \"Third\" title\r\n");
  auto net = import_ok("m.zvk");
  EXPECT_EQ(net->Revised_Date, "03-15-2024");
  // The outer quotes go, the inner ones stay, and the name is cut to 12 characters, which end at
  // the comma. Titles keep their quotes and leading blanks, and an empty line still counts as a
  // title.
  EXPECT_EQ(net->Mine_Name, "Mine \"Deep\",");
  EXPECT_EQ(net->Title_Line(1), "");
  EXPECT_EQ(net->Title_Line(2), "Second, with a comma");
  EXPECT_EQ(net->Title_Line(3), "  \"Third\" title");

  auto exported = testing::sample_network();
  // The name has exactly 12 characters, its last blank included, so it can come back equal without
  // padding or cutting.
  exported->Mine_Name = "A, \"B\" mine ";
  exported->Title_Line(1) = "";
  exported->Title_Line(2) = "x, y";
  exported->Title_Line(3) = "\"z\"";
  export_ok(*exported, "titles");
  auto read = import_ok("titles.zvk");
  EXPECT_EQ(read->Mine_Name, exported->Mine_Name);
  for (Index i = 1; i <= 3; ++i) EXPECT_EQ(read->Title_Line(i), exported->Title_Line(i));
}

TEST_F(NetworkFiles, AHeaderThatEndsBeforeItsTitlesLeavesThemEmpty) {
  index(".ntw\r\nVer5\r\n");
  // The last line has no line break and still counts as the first title.
  put("m.ntw", "     2     0     0     0\r\n\"d\"\r\n\"Short\"\r\nOnly title");
  auto net = cleared_network();
  // An old title shows that the reader clears the titles the file lacks instead of leaving what
  // the network held.
  net->Title_Line(2) = "old";
  std::vector<std::string> failures;
  EXPECT_TRUE(Read_Data_Files(*net, dir.file("m.zvk"), dir.folder(), &failures));
  EXPECT_EQ(net->Mine_Name, "Short       ");
  EXPECT_EQ(net->Title_Line(1), "Only title");
  EXPECT_EQ(net->Title_Line(2), "");
  EXPECT_EQ(net->Max_Node_No, 2);
}

// Only the mine name "Sample", padded to 12, gives way to the first line of the CAD file. The date
// then becomes a fixed one, not the 12-31-2000 in the CAD file; with any other name the header's
// name and date stay.
TEST_F(NetworkFiles, TheCadFileSetsTheMineNameOfTheSampleOnly) {
  for (const char* mine : {"Sample      ", "Other mine  "}) {
    SCOPED_TRACE(mine);
    index(".ntw\r\n.cad\r\nVer5\r\n");
    put("m.ntw", std::string("     3     0     0     0\r\n\"01-02-1999\"\r\n\"") + mine + "\"\r\n\r\n\r\n\r\n");
    put("m.cad",
        "Plan name\r\n12-31-2000\r\n    3    0    0\r\n"
        "         0         1         2         3         4         5         6         7         8         9\r\n"
        "    2    0    0    0   0.25000   0.75000\r\n");
    auto net = import_ok("m.zvk");
    const bool sample = std::string(mine) == "Sample      ";
    EXPECT_EQ(net->Mine_Name, sample ? "Plan name   " : mine);
    EXPECT_EQ(net->Revised_Date, sample ? "09-30-2003" : "01-02-1999");
    EXPECT_EQ(net->CAD_Color(10), 9);
    EXPECT_EQ(net->CAD_X(2), 0.25f);
    EXPECT_EQ(net->CAD_Y(2), 0.75f);
    EXPECT_EQ(net->CAD_X(1), 0.0f);  // no junctions, no record
    EXPECT_NE(net->CAD_Exist, 0);
  }
}

// The name is passed without its extension, which the writer adds. The content must equal the
// fixture's CAD file, so it cannot depend on the name.
TEST_F(NetworkFiles, TheCadBackupIsTheCadFileUnderTheNameBakfile) {
  auto net = testing::holdable_rich_network();
  Write_CAD_File(*net, dir.folder(), "bakfile");
  EXPECT_EQ(testing::first_difference(testing::ver5_fixture("rich/rich.cad"), dir.read("bakfile.cad")), "");
}

TEST_F(NetworkFiles, EmptyLinesAfterTheLastRecordAreNoFailure) {
  // Once read as one more record past the end of the file: every component
  // file that an editor left with an empty last line failed its reader.
  put_fixture_set("rich");
  // The lines added are two empty ones and one of blanks only. The index stays as it is, since the
  // rule concerns the component files.
  for (const std::string& file : testing::ver5_fixture_set("rich"))
    if (file != "rich.zvk") put(file, dir.read(file) + "\r\n\r\n  \r\n");
  auto net = import_ok("rich.zvk");
  // Comparing the whole network, not just the success of the import, shows that no empty line was
  // stored as a record of zeros.
  EXPECT_EQ(testing::file_data_differences(*testing::holdable_rich_network(), *net, testing::DataFileKind::Ver5Set),
            std::vector<std::string>{});
}

}  // namespace
}  // namespace zorvak
