// Whole sets through an export, an import and a second export: the sample
// network and a network like the rich one of the version 6 tests, within what
// a version 4/5 set holds. The first export is the fixture set byte for byte,
// the import gives back every value the set carries, the second export is
// byte-identical to the first, and no message box is shown on the way (the
// scripted message box fails any test that shows one unasked).
#include <gtest/gtest.h>

#include <functional>

#include "model/network/lookup_tables.h"
#include "tests/model/ver5/ver5_test_support.h"
#include "tests/support/network_diff.h"

namespace zorvak {
namespace {

using testing::first_difference;

struct SetCase {
  const char* name;  // the fixture set and the project name
  std::function<std::unique_ptr<Network>()> build;
};

const SetCase sets[] = {
    {"sample", testing::sample_network},
    {"rich", testing::holdable_rich_network},
};

class RoundTrip : public testing::Ver5Test {
 protected:
  // Every file of the fixture set equals the file of the test folder.
  void expect_fixture_set(const std::string& set) {
    const std::map<std::string, std::string> written = set_files(set);
    std::size_t expected_files = 0;
    for (const std::string& file : testing::ver5_fixture_set(set)) {
      ++expected_files;
      const std::string extension = file.substr(file.find('.'));
      const auto it = written.find(extension);
      if (it == written.end()) {
        ADD_FAILURE() << file << " was not written";
        continue;
      }
      EXPECT_EQ(first_difference(testing::ver5_fixture(set + "/" + file), it->second), "") << file;
    }
    EXPECT_EQ(written.size(), expected_files);
  }
};

TEST_F(RoundTrip, ExportWritesTheFixtureSet) {
  for (const SetCase& c : sets) {
    SCOPED_TRACE(c.name);
    auto net = c.build();
    export_ok(*net, c.name);
    expect_fixture_set(c.name);
  }
}

TEST_F(RoundTrip, ExportImportExportIsByteIdenticalAndTheImportKeepsWhatTheSetCarries) {
  for (const SetCase& c : sets) {
    SCOPED_TRACE(c.name);
    auto built = c.build();
    export_ok(*built, c.name);
    const std::map<std::string, std::string> first_files = set_files(c.name);

    auto first = import_ok(std::string(c.name) + ".zvk");
    EXPECT_EQ(testing::file_data_differences(*built, *first, testing::DataFileKind::Ver5Set),
              std::vector<std::string>{});

    const auto imported = first->clone();  // before the export sets Thermal_Exist
    export_ok(*first, c.name);
    const std::map<std::string, std::string> second_files = set_files(c.name);
    ASSERT_EQ(second_files.size(), first_files.size());
    for (const auto& [extension, bytes] : first_files)
      EXPECT_EQ(first_difference(bytes, second_files.at(extension)), "") << extension;

    auto second = import_ok(std::string(c.name) + ".zvk");
    EXPECT_EQ(testing::network_differences(*imported, *second), std::vector<std::string>{});
    EXPECT_TRUE(services.boxes.shown().empty());
  }
}

TEST_F(RoundTrip, VariantsOfTheRichNetworkSurviveToo) {
  struct Variant {
    const char* name;
    std::function<void(Network&)> change;
  };
  const Variant variants[] = {
      {"annual results",
       [](Network& net) {
         net.Annual_Mode = 1;
         net.Season_Mode = 0;
         net.Annual_Done = -1;
         for (Index n = 1; n <= net.NNode; ++n) {
           net.Node_Temp_Annual(n) = net.Node_Temp(n);
           for (Index k = 1; k <= net.Node_NJunc(n); ++k) net.Airway_Temp_Annual(n, k) = net.Airway_Temp(n, k);
         }
       }},
      {"given temperatures, no results, no CAD positions, no thermal rows",
       [](Network& net) {
         net.Season_Mode = 0;
         net.Result_Exist = 0;
         net.CAD_Exist = 0;
         net.NThermal = 0;
       }},
      {"a 3D view with a camera of its own",
       [](Network& net) {
         net.GL_View.TranslateX = 12.5f;
         net.GL_View.TranslateY = -3.0f;
         net.GL_View.TranslateZ = -900.0f;
         net.GL_View.RotateX = -10.0f;
         net.GL_View.RotateY = 5.0f;
         net.GL_View.RotateZ = 270.5f;
         net.GL_View.Zoom = 1.25f;
       }},
  };
  int number = 0;
  for (const Variant& v : variants) {
    SCOPED_TRACE(v.name);
    const std::string name = "variant" + std::to_string(++number);
    auto built = testing::holdable_rich_network();
    v.change(*built);
    export_ok(*built, name);
    const std::map<std::string, std::string> first_files = set_files(name);
    auto first = import_ok(name + ".zvk");
    EXPECT_EQ(testing::file_data_differences(*built, *first, testing::DataFileKind::Ver5Set),
              std::vector<std::string>{});
    export_ok(*first, name);
    EXPECT_EQ(set_files(name), first_files);
  }
}

TEST_F(RoundTrip, AVersion4SetImportsWithItsDerivedDataAndExportsAsVersion5) {
  put_fixture_set("mine4");
  services.boxes.expect_text_containing("The Data Ver. # is 4, then it is changed to Ver.5 when it is saved.");
  auto old = import_ok("mine4.zvk");
  EXPECT_TRUE(services.boxes.all_expected_shown());
  EXPECT_EQ(old->Data_Version, 4);
  EXPECT_EQ(old->NNode, 3);
  EXPECT_EQ(old->Mine_Name, "Old mine    ");
  EXPECT_EQ(old->Title_Line(1), "Version 4 set");
  // The airways: a steel support (kind 5) is a horse shoe, an air duct round.
  EXPECT_EQ(old->Airway_Shape(1, 1), 1);
  EXPECT_FLOAT_EQ(old->Airway_Height(1, 1), 0.8915f * 4.0f);
  EXPECT_FLOAT_EQ(old->Airway_Peri(1, 1), 3.74f * 4.0f);
  EXPECT_EQ(old->Airway_Shape(2, 2), 0);
  EXPECT_FLOAT_EQ(old->Airway_Height(2, 2), 1.12f * 3.0f);
  EXPECT_FLOAT_EQ(old->Airway_Peri(3, 1), 3.54f * 3.0f);
  EXPECT_EQ(old->Airway_Comm(2, 2), "Duct        ");
  // The result files have no keyword line.
  EXPECT_NE(old->Result_Exist, 0);
  EXPECT_EQ(old->Node_Press(2), -10.5);
  EXPECT_EQ(old->MFan_Press(1), 25.0);
  EXPECT_EQ(old->Airway_Flow(2, 2), 40.0f);
  EXPECT_EQ(old->Temp_Max, 15);
  EXPECT_EQ(old->Temp_Min, 11);
  // The graphic file gives only the colours; the camera ranges are the fixed ones.
  EXPECT_EQ(old->Trans_EW_Range, 0);
  EXPECT_EQ(old->Trans_NS_Range, -50);
  EXPECT_EQ(old->Trans_Elev_Range, 800);
  EXPECT_EQ(old->Graph_Color(2), 16777215);
  EXPECT_EQ(old->Camera_Set, 0);
  EXPECT_EQ(old->Node_Kind(1), node_kind::Intake);
  EXPECT_EQ(old->Node_Kind(3), node_kind::SurfaceFan);
  EXPECT_EQ(old->MFan_NPoint(1), 3);
  EXPECT_EQ(old->MFan_Coef(1, 2), -1.25e-6f);

  const auto imported = old->clone();
  export_ok(*old, "mine5");
  EXPECT_EQ(old->Data_Version, 4);          // the export leaves it
  auto converted = import_ok("mine5.zvk");  // version 5: no message
  EXPECT_EQ(converted->Data_Version, 5);
  EXPECT_EQ(testing::file_data_differences(*imported, *converted, testing::DataFileKind::Ver5Set),
            std::vector<std::string>{});
}

}  // namespace
}  // namespace zorvak
