// A set whose components are not of one network: its header missing, files
// of two networks side by side, results of another network. The import
// refuses it, naming the file, before any reader works on counts that are
// not the set's, and leaves no results marked valid.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>

#include "model/ver5/import.h"
#include "platform/core/program_title.h"
#include "tests/model/ver5/ver5_test_support.h"

namespace zorvak {
namespace {

using Lines = std::vector<std::string>;
namespace fs = std::filesystem;

MessageBoxRequest failed_import(const std::string& detail) {
  MessageBoxRequest box;
  box.text = "Sorry, failed Import Ver.4 and 5 Data command.";
  box.title = kProgramTitle;
  box.icon = MsgIcon::Exclamation;
  box.detail = detail;
  return box;
}

class SetAgreement : public testing::Ver5Test {
 protected:
  // Imports the set of `index`, expecting exactly the one failure whose box
  // is `box`; returns the network it was read into.
  std::unique_ptr<Network> refused(const std::string& index, const MessageBoxRequest& box) {
    services.boxes.expect(box);
    auto net = cleared_network();
    const std::vector<std::string> failures = import_failing(*net, index);
    EXPECT_EQ(failures.size(), 1u) << ::testing::PrintToString(failures);
    EXPECT_TRUE(services.boxes.all_expected_shown());
    EXPECT_EQ(net->Result_Exist, 0);
    EXPECT_EQ(net->Annual_Done, 0);
    return net;
  }
};

// Every later reader takes its counts and node numbers from the header:
// without it they failed one after another ("6 is outside 0..5"), and the
// header itself was never named.
TEST_F(SetAgreement, ASetWithoutItsNetworkHeaderIsRefusedNamingIt) {
  const std::string cannot = ": the nodes, airways and results of the set cannot be read without its counts";
  struct Case {
    const char* what;
    std::function<void()> change;
    std::string detail;
  };
  const Case cases[] = {
      {"the header deleted", [&] { fs::remove(dir.path() / "rich.ntw"); },
       "the network header rich.ntw, which the index lists, is not in its folder" + cannot +
           "\nFile: " + dir.file("rich.ntw")},
      {"the header listed under a name the folder does not hold",
       [&] { edit("rich.zvk", [](Lines& lines) { lines.at(1) = ".ntwx"; }); },
       "the network header rich.ntwx, which the index lists, is not in its folder" + cannot +
           "\nFile: " + dir.file("rich.ntwx")},
      {"the header not listed", [&] { edit("rich.zvk", [](Lines& lines) { lines.erase(lines.begin() + 1); }); },
       "the index lists no network header (.ntw)" + cannot + "\nFile: " + dir.file("rich.zvk")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    put_fixture_set("rich");
    c.change();
    refused("rich.zvk", failed_import(c.detail));
  }
}

// An export that failed part-way once left the index, header and nodes of a
// new mine beside the airways, results and parameters of the old one: the
// import read 8 nodes, 3 of them without an airway, with the old mine's
// results marked valid.
TEST_F(SetAgreement, ASetMixedFromTwoNetworksIsRefusedNamingTheFile) {
  auto old_mine = testing::sample_network();  // 5 nodes
  old_mine->Result_Exist = -1;
  old_mine->CAD_Exist = -1;
  export_ok(*old_mine, "rich");
  const std::map<std::string, std::string> old_files = set_files("rich");
  put_fixture_set("rich");  // the new mine, 8 nodes
  for (const char* extension : {".arw", ".gpr", ".cad", ".cpr", ".prs", ".flw", ".opt"})
    put(std::string("rich") + extension, old_files.at(extension));
  refused("rich.zvk",
          failed_import("node 6 of rich.nod has no airway in rich.arw: the files of the set are of different "
                        "networks\nFile: " +
                        dir.file("rich.arw")));
}

// The airflow results name the airways they belong to: once the lines of
// airways the network lacks were skipped, under results marked valid.
TEST_F(SetAgreement, AirflowResultsOfAnotherNetworkAreRefusedNamingTheFile) {
  put_fixture_set("rich");
  edit("rich.flw", [](Lines& lines) {
    lines.at(4).replace(0, 12, "     2     5");
    lines.at(10).replace(0, 12, "     5     2");
  });
  refused("rich.zvk", failed_import("the airflow results are not those of the network of the set: rich.flw, line "
                                    "5: airway 2-5 is not in the network\nFile: " +
                                    dir.file("rich.flw")));
}

}  // namespace
}  // namespace zorvak
