// A set whose index lists component files that are not in its folder: the
// import reads what is there, names the missing files in one box and still
// succeeds, and keeps the results marked valid only when both result files
// were read and no listed file is missing. Each case is an exported network
// with results, annual ones, so that Annual_Done is set, with some of its
// files deleted or left out of the index.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "model/ver5/import.h"
#include "platform/core/program_title.h"
#include "tests/model/ver5/ver5_test_support.h"
#include "tests/support/network_diff.h"

namespace zorvak {
namespace {

using Lines = std::vector<std::string>;

// The rich network after an annual calculation: its results are the annual base.
std::unique_ptr<Network> network_with_annual_results() {
  auto net = testing::holdable_rich_network();
  net->Annual_Mode = 1;
  net->Season_Mode = 0;
  net->Annual_Done = -1;
  for (Index n = 1; n <= net->NNode; ++n) {
    net->Node_Temp_Annual(n) = net->Node_Temp(n);
    for (Index k = 1; k <= net->Node_NJunc(n); ++k) net->Airway_Temp_Annual(n, k) = net->Airway_Temp(n, k);
  }
  return net;
}

// The box naming the files, one a line.
MessageBoxRequest missing_files_box(const Lines& files) {
  std::string text = "The index of the data set lists files that are not in its folder:\r";
  for (const std::string& file : files) text += file + "\r";
  text += "The rest of the set is read. Its results are not valid without them: calculate again.";
  return MessageBoxRequest{text, kProgramTitle, MsgButtons::OkOnly, MsgIcon::Exclamation, MsgDefault::First, true, ""};
}

// Whether the difference (network_differences) is in a member whose name
// begins with one of `prefixes`.
bool in_members(const std::string& difference, const Lines& prefixes) {
  return std::any_of(prefixes.begin(), prefixes.end(),
                     [&](const std::string& p) { return difference.rfind(p, 0) == 0; });
}

const Lines flow_results = {"Airway_Flow(",        "Airway_Temp(", "Airway_Hum(", "Airway_Density(",
                            "Airway_Temp_Annual(", "Temp_Max:",    "Temp_Min:"};
const Lines pressure_results = {"Node_Press(", "Node_Press_Old(", "Node_Temp(",  "Node_WBT(",
                                "Node_Hum(",   "Node_TLeng(",     "MFan_Press(", "Node_Temp_Annual("};

Lines joined(Lines a, const Lines& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

struct Case {
  const char* what;
  Lines deleted;       // extensions of the files deleted from the folder
  Lines unlisted;      // extensions left out of the index (their files stay)
  Lines named;         // the files the box names; empty: no box
  bool results_valid;  // Result_Exist and Annual_Done stay set
  Lines may_differ;    // members (name prefixes) in which the import may differ from the whole set's
};

const Case cases[] = {
    {"the whole set", {}, {}, {}, true, {}},
    {"the airflow results missing", {".flw"}, {}, {"mine.flw"}, false, flow_results},
    {"the pressure results missing", {".prs"}, {}, {"mine.prs"}, false, pressure_results},
    {"both result files missing",
     {".prs", ".flw"},
     {},
     {"mine.prs", "mine.flw"},
     false,
     joined(joined(flow_results, pressure_results), {"Annual_Mode:", "Season_Mode:"})},
    // The results were computed on nodes the import does not have: without
    // their nodes the airways are not kept either.
    {"the nodes missing",
     {".nod"},
     {},
     {"mine.nod"},
     false,
     {"Node_", "Airway_", "Junc_", "Max_Node_No:", "Temp_Max:", "Temp_Min:", "Elev_Max:", "Elev_Min:", "MFan_Press(",
      "Rock_Temp_Node("}},
    // Not listed is not missing: no box, but the results are not whole.
    {"the pressure results not listed", {}, {".prs"}, {}, false, pressure_results},
};

class MissingComponents : public testing::Ver5Test {};

TEST_F(MissingComponents, AreNamedAndTheRestIsReadWithoutValidResults) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto built = network_with_annual_results();
    export_ok(*built, "mine");
    auto whole = import_ok("mine.zvk");
    EXPECT_EQ(testing::file_data_differences(*built, *whole, testing::DataFileKind::Ver5Set),
              std::vector<std::string>{});
    EXPECT_EQ(whole->Result_Exist, -1);
    EXPECT_EQ(whole->Annual_Done, -1);

    for (const std::string& extension : c.deleted)
      ASSERT_TRUE(std::filesystem::remove(dir.path() / ("mine" + extension)));
    edit("mine.zvk", [&](Lines& lines) {
      for (const std::string& extension : c.unlisted) std::erase(lines, extension);
    });
    if (!c.named.empty()) services.boxes.expect(missing_files_box(c.named));
    auto net = import_ok("mine.zvk");
    EXPECT_TRUE(services.boxes.all_expected_shown());

    const std::int16_t flag = c.results_valid ? -1 : 0;
    EXPECT_EQ(net->Result_Exist, flag);
    EXPECT_EQ(net->Annual_Done, flag);
    for (const std::string& difference : testing::network_differences(*whole, *net))
      EXPECT_TRUE(in_members(difference, joined(c.may_differ, {"Result_Exist:", "Annual_Done:"}))) << difference;
  }
}

// The files are named after the readers ran and before the notice of a
// version 4 set.
TEST_F(MissingComponents, AreNamedBeforeTheVersion4Notice) {
  put_fixture_set("mine4");
  ASSERT_TRUE(std::filesystem::remove(dir.path() / "mine4.prs"));
  services.boxes.expect(missing_files_box({"mine4.prs"}));
  services.boxes.expect_text_containing("The Data Ver. # is 4");
  auto net = import_ok("mine4.zvk");
  EXPECT_TRUE(services.boxes.all_expected_shown());
  EXPECT_EQ(net->Result_Exist, 0);
}

}  // namespace
}  // namespace zorvak
