// The frame of the version 6 data file: the version line, the 20 sections in
// their order with their comment blocks, and the two entry points.
#include "model/ver6/ver6_file.h"

#include <array>
#include <exception>
#include <memory>

#include "messages/calc_file_messages.h"
#include "model/clear_data.h"
#include "model/conversions/number_parse.h"
#include "model/conversions/text_pieces.h"
#include "model/equipment_nodes_check.h"
#include "model/junction_check.h"
#include "model/kept_cad_positions.h"
#include "model/ver6/ver6_frame.h"
#include "model/ver6/ver6_sections.h"
#include "platform/core/error.h"
#include "platform/core/failure_text.h"
#include "platform/core/services.h"

namespace zorvak {
namespace {

// The sections in file order. A section of several blocks has one comment
// block before each of its data lines or groups of lines.
constexpr std::array<V6Section, 20> sections = {{
    {1, "counts and titles", 4, Read_V6_Header, Write_V6_Header},
    {2, "nodes", 1, Read_V6_Nodes, Write_V6_Nodes},
    {3, "node pictures", 1, Read_V6_Node_Pictures, Write_V6_Node_Pictures},
    {4, "airways", 1, Read_V6_Airways, Write_V6_Airways},
    {5, "airway pictures", 1, Read_V6_Airway_Pictures, Write_V6_Airway_Pictures},
    {6, "intakes", 1, Read_V6_Intakes, Write_V6_Intakes},
    {7, "intake pictures", 1, Read_V6_Intake_Pictures, Write_V6_Intake_Pictures},
    {8, "main fans", 1, Read_V6_Main_Fans, Write_V6_Main_Fans},
    {9, "main fan pictures", 1, Read_V6_Main_Fan_Pictures, Write_V6_Main_Fan_Pictures},
    {10, "main fan curve coefficients", 1, Read_V6_Fan_Coef, Write_V6_Fan_Coef},
    {11, "main fan head-flow points", 1, Read_V6_Fan_HQ, Write_V6_Fan_HQ},
    {12, "assist fans", 1, Read_V6_Assist_Fans, Write_V6_Assist_Fans},
    {13, "assist fan pictures", 1, Read_V6_Assist_Fan_Pictures, Write_V6_Assist_Fan_Pictures},
    {14, "thermal rows", 1, Read_V6_Thermal, Write_V6_Thermal},
    {15, "calculation parameters", 14, Read_V6_Calc_Para, Write_V6_Calc_Para},
    {16, "graphic parameters", 11, Read_V6_Graphic_Para, Write_V6_Graphic_Para},
    {17, "data options", 2, Read_V6_Data_Option, Write_V6_Data_Option},
    {18, "nodal results", 1, Read_V6_Node_Results, Write_V6_Node_Results},
    {19, "airway results", 2, Read_V6_Airway_Results, Write_V6_Airway_Results},
    {20, "CAD colours and positions", 2, Read_V6_CAD, Write_V6_CAD},
}};

constexpr int total_blocks() {
  int total = 0;
  for (const V6Section& s : sections) total += s.blocks;
  return total;
}
static_assert(total_blocks() == 49, "a version 6 file has 49 comment blocks");

std::string in_folder(std::string folder, const char* name) {
  if (!folder.empty() && folder.back() != '/') folder += '/';
  return folder + name;
}

std::string section_context(const V6Section* s) {
  if (s == nullptr) return std::string();
  return "section " + std::to_string(s->number) + " (" + s->content + "): ";
}

void report(std::string* failure, const std::string& text) {
  if (failure != nullptr) *failure = text;
}

// The version is the last character of line 1; only 6 is read.
void check_version_line(const DataLine& line) {
  const std::string digit = right_part(line.text, 1);
  std::int16_t version = 0;
  try {
    version = parse_strict_int16(digit);
  } catch (const RuntimeError& e) {
    // A short line is quoted whole, its last character included; a long one
    // (a file that is no text at all) only by its start.
    const std::string shown =
        line.text.size() <= 40 ? "\"" + printable_text(line.text) + "\"" : quoted_excerpt(line.text);
    raise(e.code(), "line 1: " + shown + " does not end in a version number: this is not a ZORVAK data file");
  }
  if (version != 6) raise(ErrorCode::BadFileMode, "line 1: version " + digit + ", not a version 6 data file");
}

}  // namespace

bool Read_Ver6_Data_File(Network& net, const std::string& path, std::string* failure) {
  const V6Section* current = nullptr;
  try {
    // The new comments go to a temporary file that replaces "UserDef.cmt"
    // only when the whole read succeeded.
    CommentFile comments(in_folder(program_folder().writable_folder(), user_comment_template));
    V6Input data(path);
    check_version_line(data.next());
    net.Data_Version = 6;

    Set_Default_Data(net);
    V6Reading reading{net, data, comments};
    int blocks = 0;
    for (const V6Section& s : sections) {
      current = &s;
      reading.section = &s;
      if (!s.read(reading)) {
        report(failure, section_context(current) + "the section reader stopped the read");
        return false;
      }
      blocks += s.blocks;
      comments.close_blocks_until(blocks);
    }
    current = nullptr;

    Check_Junctions(net);
    check_equipment_nodes(net);
    After_Read_Data(net);
    comments.commit();
    return true;
  } catch (const std::exception& e) {
    // The files were closed on the way here; the comment file left no trace.
    mouse_pointer().set(pointer::Default);
    const std::string reason = section_context(current) + e.what();
    report(failure, reason);
    Msg_Failed_Command("Read Ver.6 Data File", reason, file_of(e, path));
    return false;
  }
}

namespace {

// A save of `net` that writes nothing, its data lines collected in `lines`
// when given. With `positions_left_out`, the CAD positions the file cannot
// keep are tried as 0.
void write_trial(const Network& net, std::string* lines, bool positions_left_out = false) {
  // The writer of section 16 takes the 3D view's colours into its network.
  const std::unique_ptr<Network> copy = net.clone();
  if (positions_left_out) zero_unkept_cad_positions(*copy);
  V6Writing trial{*copy, lines};
  for (const V6Section& s : sections) {
    trial.section = &s;
    try {
      s.write(trial);
    } catch (const RuntimeError& e) {
      raise(e.code(), "a version 6 file cannot hold the data: " + section_context(&s) + e.what());
    }
  }
}

}  // namespace

void check_ver6_savable(const Network& net) {
  // A position of the CAD plan that the file cannot keep does not refuse the
  // data: the data check names its node, and it is mended in the CAD window.
  write_trial(net, nullptr, true);
}

std::string ver6_data_text(const Network& net) {
  std::string lines;
  lines.append(ver6_first_line).push_back('\n');
  write_trial(net, &lines);
  return lines;
}

bool Save_Ver6_Data_File(Network& net, const std::string& path, std::string* failure) {
  const V6Section* current = nullptr;
  try {
    const ProgramFolderService& folders = program_folder();
    // The template is opened first, so a missing one leaves the data file alone.
    TextFileReader tmpl(net.Data_Version == 6 ? in_folder(folders.writable_folder(), user_comment_template)
                                              : in_folder(folders.program_folder(), default_comment_template));
    TextFileWriter data(path);
    data.write_line(ver6_first_line);

    V6Writing writing{net, tmpl, data};
    for (const V6Section& s : sections) {
      current = &s;
      writing.section = &s;
      if (!s.write(writing)) {
        report(failure, section_context(current) + "the section writer stopped the save");
        return false;
      }
    }
    current = nullptr;
    data.close();
    return true;
  } catch (const std::exception& e) {
    mouse_pointer().set(pointer::Default);
    const std::string reason = section_context(current) + e.what();
    report(failure, reason);
    Msg_Failed_Command("Save Ver.6 Data File", reason, file_of(e, path));
    return false;
  }
}

}  // namespace zorvak
