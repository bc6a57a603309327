#include "tests/support/accepted_network.h"

#include <fstream>
#include <iterator>
#include <memory>

#include "model/kept_cad_positions.h"
#include "model/ver6/ver6_file.h"
#include "tests/support/file_lines.h"
#include "tests/support/network_diff.h"
#include "tests/support/network_finite.h"
#include "tests/support/network_invariants.h"

namespace zorvak::testing {
namespace {

std::string bytes_of(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The lines of a version 6 file that are no comment lines.
std::vector<std::string> data_lines(const std::string& bytes) {
  std::vector<std::string> kept;
  for (const std::string& line : lines_of(bytes))
    if (line.empty() || line[0] != '*' || line.rfind("**", 0) == 0) kept.push_back(line);
  return kept;
}

// Appends the breaches of `net`, each after `which`; true when there was none.
bool sound(const Network& net, const std::string& which, std::vector<std::string>& faults) {
  const std::size_t before = faults.size();
  for (const std::string& breach : network_invariant_breaches(net)) faults.push_back(which + ": " + breach);
  for (const std::string& value : non_finite_values(net)) faults.push_back(which + " holds " + value);
  return faults.size() == before;
}

}  // namespace

std::vector<std::string> accepted_network_faults(const Network& net, const Network& cleared,
                                                 const std::string& folder) {
  std::vector<std::string> faults;
  if (!sound(net, "the network accepted", faults)) return faults;

  const std::unique_ptr<Network> first = net.clone();  // a save takes the 3D view's colours into its network
  // A position of the CAD plan that the file cannot keep is read as it
  // stands, for the data check to name and the user to mend: the copy saved
  // holds it mended.
  zero_unkept_cad_positions(*first);
  const std::string saved = folder + "accepted.azv";
  std::string failure;
  if (!Save_Ver6_Data_File(*first, saved, &failure)) return {"the network accepted does not save: " + failure};

  const std::unique_ptr<Network> again = cleared.clone();
  if (!Read_Ver6_Data_File(*again, saved, &failure)) return {"the file saved does not read back: " + failure};
  if (!sound(*again, "the network read back", faults)) return faults;
  const std::string saved_again = folder + "read-back.azv";
  if (!Save_Ver6_Data_File(*again, saved_again, &failure)) return {"the network read back does not save: " + failure};
  const std::vector<std::string> lines = data_lines(bytes_of(saved));
  const std::vector<std::string> lines_again = data_lines(bytes_of(saved_again));
  if (lines != lines_again)
    return {"the network read back saves other data: " + first_difference(joined(lines), joined(lines_again))};

  const std::unique_ptr<Network> third = cleared.clone();
  if (!Read_Ver6_Data_File(*third, saved_again, &failure))
    return {"the second file saved does not read back: " + failure};
  for (const std::string& d : network_differences(*again, *third))
    faults.push_back("the second file saved reads back otherwise: " + d);
  return faults;
}

}  // namespace zorvak::testing
