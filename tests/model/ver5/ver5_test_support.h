// Shared ground of the version 4/5 data-set tests: the fixture sets, a
// network like the rich one within what the format holds, a test folder
// (data_file_support.h) to import from and export to.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "model/network/network.h"
#include "tests/model/data_file_support.h"
#include "tests/support/file_data_differences.h"
#include "tests/support/file_lines.h"

namespace zorvak::testing {

// The bytes of tests/fixtures/ver5/<path>.
std::string ver5_fixture(const std::string& path);
// The names of the files of the fixture set tests/fixtures/ver5/<set>/.
std::vector<std::string> ver5_fixture_set(const std::string& set);

// The rich network of the version 6 tests (tests/model/ver6/rich_network.h)
// within what a version 4/5 set holds: comments of at most 12 characters,
// picture names of 11 characters or more without blanks or gaps (at most 12
// bytes for airways and assist fans), curve coefficients of five significant
// digits. tests/fixtures/ver5/rich/ is its export under the name "rich".
std::unique_ptr<Network> holdable_rich_network();
// The built-in sample network (Init_Data); tests/fixtures/ver5/sample/ is its
// export under the name "sample".
std::unique_ptr<Network> sample_network();

class Ver5Test : public DataFileTest {
 protected:
  // Copies every file of the fixture set into the test folder.
  void put_fixture_set(const std::string& set);
  // Writes a file of the test folder.
  void put(const std::string& name, const std::string& bytes) { dir.write(name, bytes); }
  // Replaces the lines of a file of the test folder by `edit` of them.
  void edit(const std::string& name, const std::function<void(std::vector<std::string>&)>& change);

  // Imports the set of the index file `index` (a file of the test folder) into
  // a cleared network; an unexpected failure fails the test with its reason.
  std::unique_ptr<Network> import_ok(const std::string& index);
  // Imports expecting failures; returns them.
  std::vector<std::string> import_failing(Network& net, const std::string& index);
  // Exports `net` under `name` into the test folder; a failure fails the test.
  void export_ok(Network& net, const std::string& name);
  // The files of the test folder named `name` + an extension, by extension.
  std::map<std::string, std::string> set_files(const std::string& name) const;
};

}  // namespace zorvak::testing
