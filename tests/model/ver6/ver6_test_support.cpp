#include "tests/model/ver6/ver6_test_support.h"

#include <sstream>

#include "model/clear_data.h"
#include "model/conversions/number_format.h"
#include "model/conversions/number_parse.h"
#include "model/init_data.h"
#include "model/ver6/ver6_file.h"

namespace zorvak::testing {

std::string ver6_fixture(const std::string& name) {
  return read_bytes(std::string(ZORVAK_FIXTURES_DIR) + "/ver6/" + name);
}

std::string default_template_bytes() { return read_bytes(ZORVAK_DEFAULT_TEMPLATE); }

std::vector<std::string> lines_of(const std::string& bytes) {
  std::vector<std::string> lines;
  std::string line;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
      lines.push_back(line);
      line.clear();
      ++i;
    } else {
      line += bytes[i];
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

std::vector<std::string> non_comment_lines(const std::string& bytes) {
  std::vector<std::string> kept;
  for (const std::string& line : lines_of(bytes))
    if (line.empty() || line[0] != '*' || line.rfind("**", 0) == 0) kept.push_back(line);
  return kept;
}

std::string crlf(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

Ver6Test::Ver6Test() {
  services.folder.set(dir.folder());
  dir.write("zorvak-def.cmt", default_template_bytes());
}

std::unique_ptr<Network> Ver6Test::opened_network() {
  auto net = Network::create();
  Init_Data(*net);
  Clear_All_Data(*net);
  return net;
}

std::string Ver6Test::put_fixture(const std::string& name) { return put_file(name, ver6_fixture(name)); }

std::string Ver6Test::put_file(const std::string& name, const std::string& bytes) {
  dir.write(name, bytes);
  return dir.file(name);
}

std::unique_ptr<Network> Ver6Test::read_ok(const std::string& path) {
  auto net = opened_network();
  std::string failure;
  EXPECT_TRUE(Read_Ver6_Data_File(*net, path, &failure)) << failure;
  return net;
}

void Ver6Test::save_ok(Network& net, const std::string& path) {
  std::string failure;
  EXPECT_TRUE(Save_Ver6_Data_File(net, path, &failure)) << failure;
}

namespace {

// Collects the differences of one comparison.
class Differences {
 public:
  template <class T>
  void same(const std::string& what, const T& expected, const T& actual) {
    if (!(expected == actual)) {
      std::ostringstream s;
      s << what << ": expected " << expected << ", read " << actual;
      list_.push_back(s.str());
    }
  }
  // A float as its field writes it.
  void written(const std::string& what, float expected, const char* pattern, float actual) {
    same(what, parse_strict_float(format_number(expected, pattern)), actual);
  }
  std::vector<std::string> list() const { return list_; }

 private:
  std::vector<std::string> list_;
};

std::string at(const char* name, Index i) { return std::string(name) + "(" + std::to_string(i) + ")"; }
std::string at(const char* name, Index i, Index j) {
  return std::string(name) + "(" + std::to_string(i) + ", " + std::to_string(j) + ")";
}

}  // namespace

std::vector<std::string> file_data_differences(const Network& e, const Network& a) {
  Differences d;
  d.same("NNode", e.NNode, a.NNode);
  d.same("NMain_Fan", e.NMain_Fan, a.NMain_Fan);
  d.same("NIntake", e.NIntake, a.NIntake);
  d.same("NAssist_Fan", e.NAssist_Fan, a.NAssist_Fan);
  d.same("Revised_Date", e.Revised_Date, a.Revised_Date);
  d.same("Mine_Name", e.Mine_Name, a.Mine_Name);
  for (Index i = 1; i <= capacity::title_lines; ++i) d.same(at("Title_Line", i), e.Title_Line(i), a.Title_Line(i));

  for (Index n = 1; n <= e.NNode; ++n) {
    d.same(at("Node_NJunc", n), e.Node_NJunc(n), a.Node_NJunc(n));
    if (e.Node_NJunc(n) <= 0) continue;  // a node without airways is not written
    d.same(at("Node_Elev", n), e.Node_Elev(n), a.Node_Elev(n));
    d.same(at("Node_EW", n), e.Node_EW(n), a.Node_EW(n));
    d.same(at("Node_SN", n), e.Node_SN(n), a.Node_SN(n));
    d.same(at("Node_Comm", n), e.Node_Comm(n), a.Node_Comm(n));
    d.same(at("Node_Used", n), e.Node_Used(n), a.Node_Used(n));
    d.same(at("Node_NRow", n), e.Node_NRow(n), a.Node_NRow(n));
    for (Index p = 1; p <= capacity::pictures; ++p)
      d.same(at("Node_Picture", n, p), e.Node_Picture(n, p), a.Node_Picture(n, p));
    for (Index k = 1; k <= capacity::junction_slots; ++k) {
      d.same(at("Junc_Node", n, k), e.Junc_Node(n, k), a.Junc_Node(n, k));
      d.same(at("Node_Row_Junc", n, k), e.Node_Row_Junc(n, k), a.Node_Row_Junc(n, k));
    }
    for (Index k = 1; k <= e.Node_NJunc(n); ++k) {
      d.written(at("Airway_Resist", n, k), e.Airway_Resist(n, k), "######0.000", a.Airway_Resist(n, k));
      d.written(at("Airway_Area", n, k), e.Airway_Area(n, k), "##0.0", a.Airway_Area(n, k));
      d.written(at("Airway_Peri", n, k), e.Airway_Peri(n, k), "###0.0", a.Airway_Peri(n, k));
      d.written(at("Airway_Length", n, k), e.Airway_Length(n, k), "####0.0", a.Airway_Length(n, k));
      d.written(at("Airway_Time", n, k), e.Airway_Time(n, k), "##0.0", a.Airway_Time(n, k));
      d.written(at("Airway_Heat", n, k), e.Airway_Heat(n, k), "####0.0", a.Airway_Heat(n, k));
      d.written(at("Airway_Wet", n, k), e.Airway_Wet(n, k), "##0.0", a.Airway_Wet(n, k));
      d.same(at("Airway_Kind", n, k), e.Airway_Kind(n, k), a.Airway_Kind(n, k));
      d.same(at("Airway_Wind", n, k), e.Airway_Wind(n, k), a.Airway_Wind(n, k));
      d.written(at("Airway_Fric", n, k), e.Airway_Fric(n, k), "#####0.000000", a.Airway_Fric(n, k));
      d.same(at("Airway_Shape", n, k), e.Airway_Shape(n, k), a.Airway_Shape(n, k));
      d.written(at("Airway_Height", n, k), e.Airway_Height(n, k), "#0.0", a.Airway_Height(n, k));
      d.same(at("Airway_Comm", n, k), e.Airway_Comm(n, k), a.Airway_Comm(n, k));
      d.same(at("Airway_Type", n, k), e.Airway_Type(n, k), a.Airway_Type(n, k));
      for (Index p = 1; p <= capacity::pictures; ++p)
        d.same("Airway_Picture(" + std::to_string(n) + ", " + std::to_string(k) + ", " + std::to_string(p) + ")",
               e.Airway_Picture(n, k, p), a.Airway_Picture(n, k, p));
    }
  }

  for (Index i = 1; i <= e.NIntake; ++i) {
    d.same(at("Intake_Node", i), e.Intake_Node(i), a.Intake_Node(i));
    d.same(at("Intake_Comm", i), e.Intake_Comm(i), a.Intake_Comm(i));
    for (Index p = 1; p <= capacity::pictures; ++p)
      d.same(at("Intake_Picture", i, p), e.Intake_Picture(i, p), a.Intake_Picture(i, p));
    d.same(at("Node_Kind of intake", i), e.Node_Kind(e.Intake_Node(i)), a.Node_Kind(a.Intake_Node(i)));
  }
  return d.list();
}

}  // namespace zorvak::testing
