/*
 * Moves version 4/5 data sets between the fixture tree, a test's own folder and Network objects.
 * Fixture files are copied as bytes into the folder, where a test may edit them before the import
 * helpers read the set into a network. Exports go the other way, and set_files hands back the
 * resulting bytes so that they can be compared with a fixture.
 */
#include "tests/model/ver5/ver5_test_support.h"

#include <algorithm>
#include <filesystem>

#include "model/init_data.h"
#include "model/ver5/export.h"
#include "model/ver5/import.h"
#include "tests/model/ver6/rich_network.h"

namespace zorvak::testing {

namespace fs = std::filesystem;

std::string ver5_fixture(const std::string& path) {
  return read_bytes(std::string(ZORVAK_FIXTURES_DIR) + "/ver5/" + path);
}

std::vector<std::string> ver5_fixture_set(const std::string& set) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(std::string(ZORVAK_FIXTURES_DIR) + "/ver5/" + set))
    names.push_back(entry.path().filename().string());
  // A directory iterator gives names in no specified order; sorting makes the result the same on
  // every machine.
  std::sort(names.begin(), names.end());
  return names;
}

std::unique_ptr<Network> holdable_rich_network() {
  auto net = rich_network();
  net->Node_Comm(6) = "North top";
  net->Node_Comm(8) = "South top";
  net->Node_Picture(2, 1) = "shaft_bottom.bmp";
  net->Node_Picture(2, 2) = "pump_room.jpg";
  net->Node_Picture(6, 1) = "north_top.gif";
  net->Airway_Picture(1, 1, 1) = "shaft_1.bmp";
  net->Airway_Picture(2, 1, 1) = "shaft_1.bmp";
  net->Airway_Picture(2, 3, 1) = "fdrift_1.jpg";
  net->Airway_Picture(2, 3, 2) = "fdrift_2.jpg";
  net->Airway_Picture(2, 3, 3) = "fdrift_3.gif";
  net->Intake_Picture(1, 1) = "main_adit.bmp";
  net->MFan_Picture(1, 1) = "north_fan.bmp";
  net->MFan_Picture(1, 2) = "north_motor.jpg";
  net->MFan_Picture(1, 3) = "north_plate.gif";
  net->MFan_Picture(2, 1) = "south_fan.bmp";
  net->MFan_Coef(1, 0) = 123.46f;
  net->AFan_Comm(1) = "Auxiliary";
  net->AFan_Picture(1, 1) = "aux_fan.bmp";
  net->AFan_Picture(1, 2) = "aux_plat.jpg";
  return net;
}

std::unique_ptr<Network> sample_network() {
  auto net = Network::create();
  Init_Data(*net);
  return net;
}

void Ver5Test::put_fixture_set(const std::string& set) {
  for (const std::string& name : ver5_fixture_set(set)) put(name, ver5_fixture(set + "/" + name));
}

void Ver5Test::edit(const std::string& name, const std::function<void(std::vector<std::string>&)>& change) {
  std::vector<std::string> lines = lines_of(dir.read(name));
  // The callback changes the vector in place, so it may alter, add or drop lines; the file is then
  // rewritten whole from what it leaves.
  change(lines);
  put(name, joined(lines));
}

std::unique_ptr<Network> Ver5Test::import_ok(const std::string& index) {
  auto net = cleared_network();
  std::vector<std::string> failures;
  // EXPECT rather than ASSERT: the function returns a value, and after a failed read the next
  // check still runs and prints the reasons collected in `failures`.
  EXPECT_TRUE(Read_Data_Files(*net, dir.file(index), dir.folder(), &failures));
  EXPECT_EQ(failures, std::vector<std::string>{});
  return net;
}

std::vector<std::string> Ver5Test::import_failing(Network& net, const std::string& index) {
  std::vector<std::string> failures;
  // The network belongs to the caller, who can look afterwards at what the failed read left in it.
  EXPECT_FALSE(Read_Data_Files(net, dir.file(index), dir.folder(), &failures));
  return failures;
}

void Ver5Test::export_ok(Network& net, const std::string& name) {
  std::string failure;
  EXPECT_TRUE(Save_Data_Files(net, dir.folder(), name, &failure)) << failure;
}

std::map<std::string, std::string> Ver5Test::set_files(const std::string& name) const {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::directory_iterator(dir.path())) {
    const std::string file = entry.path().filename().string();
    // The first test wants the name and its dot at the very start, the second no further dot. For
    // "rich", "rich.x" is kept under the key ".x", dot included, while "rich2.x" and "rich.x.y"
    // are passed over.
    if (file.rfind(name + ".", 0) == 0 && file.find('.', name.size() + 1) == std::string::npos)
      files[file.substr(name.size())] = read_bytes(entry.path());
  }
  return files;
}

}  // namespace zorvak::testing
