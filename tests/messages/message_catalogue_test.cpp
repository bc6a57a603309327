// Every procedure of the message catalogue against the box it must show: the
// exact bytes of the text, the title, buttons, icon, default button and beep,
// and what it hands back for the pressed button. The expected texts are
// written out here by hand, wording and misspellings as the program has them.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "messages/cad_position_messages.h"
#include "messages/calc_file_messages.h"
#include "messages/data_messages.h"
#include "model/init_data.h"
#include "tests/support/fake_services.h"
#include "tests/support/raised.h"

namespace zorvak {
namespace {

using testing::ScriptedMessageBox;
using testing::TestServices;

// Names the bare bool in the expected boxes. The beep is part of the compared request, so a box
// that beeps when it should stay quiet fails its case even if every word is right.
constexpr bool kBeep = true;
constexpr bool kNoBeep = false;
// Seeded before the call so that a procedure which never writes its argument hands back -99, not
// an uninitialised value that might match the expected answer by chance.
constexpr std::int16_t kUnset = -99;  // an answer variable before the call

// Builds a request by position, and the order of the members differs from the order of these
// parameters: the title is second there and last here. If the members of MessageBoxRequest are
// reordered, follow it here; text and title are both strings, so swapping them would still
// compile. The closing empty string leaves the box without detail lines, and callers that need
// them set detail afterwards.
MessageBoxRequest box(std::string text, MsgButtons buttons, MsgIcon icon, bool beep,
                      MsgDefault default_button = MsgDefault::First, std::string title = "ZORVAK for Windows") {
  // Text and title are taken by value and moved on, so a shared constant such as kReplaceAnnual is
  // copied at the call and stays intact for the next case.
  return MessageBoxRequest{std::move(text), std::move(title), buttons, icon, default_button, beep, ""};
}
// The beep stays a parameter because exclamation boxes occur both ways: 'Memory will be over'
// beeps, while 'Sorry, failed ... command.' does not.
MessageBoxRequest ok_exclamation(std::string text, bool beep) {
  return box(std::move(text), MsgButtons::OkOnly, MsgIcon::Exclamation, beep);
}
// The box of a failed command with its detail lines.
MessageBoxRequest failed_with_detail(const std::string& command, std::string detail) {
  // The command goes in exactly as given, so any quotes belong to the argument: "'Save As...'"
  // gives "Sorry, failed 'Save As...' command.", while "Save Node File" appears without quotes.
  MessageBoxRequest request = ok_exclamation("Sorry, failed " + command + " command.", kNoBeep);
  // Detail is kept apart from the text because the two differ in encoding and line ends: the text
  // is Windows-1252 with \r between lines, the detail is UTF-8 with \n.
  request.detail = std::move(detail);
  return request;
}
// Beeps without a choice. An information box that stays silent, such as the one about the picture
// files of the network, has to be built with box() directly.
MessageBoxRequest ok_information(std::string text) {
  return box(std::move(text), MsgButtons::OkOnly, MsgIcon::Information, kBeep);
}
// The default button stays the first one, OK, even for the deletion questions that use this
// helper. A change of default in one of those procedures therefore fails its case.
MessageBoxRequest ok_cancel_information(std::string text) {
  return box(std::move(text), MsgButtons::OkCancel, MsgIcon::Information, kBeep);
}
// Yes is the default button here. A question whose default is another button, as in
// kUseResultsBox, cannot use this helper.
MessageBoxRequest yes_no_question(std::string text) {
  return box(std::move(text), MsgButtons::YesNo, MsgIcon::Question, kBeep);
}

// The airway grid of the database window, with the labels of a few rows.
class FakeAirwayGrid : public AirwayRowSource {
 public:
  // The row is recorded before the lookup, so a wrong row still shows up in asked. The at() call
  // throws std::out_of_range for a row without a label, where operator[] would quietly return an
  // empty one and blur the cause of the failure.
  std::string airway_row_label(std::int16_t row) override {
    asked.push_back(row);
    return labels.at(row);
  }
  // The two labels are spaced differently on purpose of the checks: "1-2" and "10 - 11" must both
  // reach the message unchanged, which shows that the procedure does not format the label itself.
  std::map<std::int16_t, std::string> labels{{12, "1-2"}, {1, "10 - 11"}};
  // Rows in the order they were requested, repeats included, so a test can also see that the label
  // was fetched once only.
  std::vector<std::int16_t> asked;
};

// What a procedure may read: the network (in its starting state) and the grid.
struct World {
  // Empty until the fixture's constructor fills it. A case may dereference it without a check
  // because its callable runs only from the test body, after that constructor.
  std::unique_ptr<Network> net;
  FakeAirwayGrid grid;
};

using Answer = std::optional<std::int16_t>;

// One row of the table. The fake box is told to expect the request and to return the pressed
// button; the callable then runs the procedure, and its result is compared with answer. Pressed
// and answer are separate because a procedure may translate the button: Msg_Check_Recommended
// turns Yes into 1, and Msg_Save_Changes turns Ok into Cancel.
struct Case {
  // Becomes the last part of the test's name, so it must be non-empty, unique within its list and
  // made of letters, digits and underscores only; GoogleTest rejects other names when it registers
  // the tests.
  std::string name;
  std::function<Answer(World&)> call;  // runs the procedure; returns its answer argument, if it has one
  MessageBoxRequest expected;
  // The default suits boxes with a single OK button, whose procedures hand nothing back. Cases
  // with a choice state the button explicitly.
  std::int16_t pressed = answer::Ok;
  // Empty means that the procedure has no answer argument. It must agree with the wrapper: asks()
  // returns a value each time, so a case built with it that leaves this field out fails.
  Answer answer = std::nullopt;
};

// GoogleTest uses this to print the parameter of a failed case. Without it the report would show a
// dump of the object's bytes in place of the name.
std::ostream& operator<<(std::ostream& os, const Case& c) { return os << c.name; }

// Runs a procedure with an answer argument and returns what it left there.
template <class F>
std::function<Answer(World&)> asks(F procedure) {
  // The procedure is captured by value because the returned function is stored in a Case and runs
  // long after asks() has returned; a reference to the parameter would dangle.
  return [procedure](World& w) -> Answer {
    // A new variable for each run, so no answer can be carried over from an earlier case.
    std::int16_t a = kUnset;
    procedure(w, a);
    return a;
  };
}
// Runs a procedure without one.
template <class F>
std::function<Answer(World&)> tells(F procedure) {
  return [procedure](World& w) -> Answer {
    procedure(w);
    // The empty optional equals only another empty one, so it matches a Case whose answer was left
    // at its default and no other.
    return std::nullopt;
  };
}

// Lines are separated by a lone \r, as the procedures send them; a \n in its place would fail the
// comparison. The text is shared by three cases that differ only in the button pressed.
const std::string kUseResults =
    "Calculation results are existing!\r"
    "Do you want to use results data as initial value ?\r"
    "If you select 'Yes' button, set results data.\r"
    "Or you select 'No' button, set arbitrary data.\r"
    "When set arbitrary data, present results data will be lost!\r"
    "Or you select 'Cancel' button, do not analyze pressure.";
// The second of Yes, No and Cancel is the default, so pressing Enter picks No. This constant must
// stay below kUseResults: objects at namespace scope in one source file are initialised from top
// to bottom, and the text would not yet be constructed if the order were reversed.
const MessageBoxRequest kUseResultsBox =
    box(kUseResults, MsgButtons::YesNoCancel, MsgIcon::Question, kBeep, MsgDefault::Second);

// The blank between "Temp.," and the line break is part of the expected bytes. An editor or
// formatter that trims it would make both Replace_Annual cases fail.
const std::string kReplaceAnnual =
    "Annual Temp. Data will be replaced with Monthly Data!\r"
    "[Recommendation : before calculate Monthly Temp., \r"
    "save calculation results.]\r"
    "If you select 'Yes' button, start Calculation.\r"
    "Or 'No' button, stop calculation.";

// Differs from the other Yes/No boxes in three ways that the comparison covers: it has its own
// title, an information icon in place of the question mark, and no beep. That is why it is spelled
// out with box() and not with yes_no_question().
const MessageBoxRequest kCheckRecommendedBox =
    box("You have not checked Network Data.\r"
        "Doing Check Data is recommended to revise Data.\r"
        "Do you want to do Check Data ?",
        MsgButtons::YesNo, MsgIcon::Information, kNoBeep, MsgDefault::First, "Check Data");

// The default button is the first, Yes, so Enter saves the data. Four cases use this box, one of
// them with a button that it does not offer.
const MessageBoxRequest kSaveChangesBox =
    box("Network Data have been changed since they were read or saved last!\r"
        "Do you want to save the Data ?\r"
        "If you select 'Yes' button, save the Data.\r"
        "Or you select 'No' button, the changed Data will be lost.\r"
        "Or you select 'Cancel' button, return to the Data.",
        MsgButtons::YesNoCancel, MsgIcon::Question, kBeep);

// The doubled \r puts a blank line between the two choices. This text is expected when
// Graph_Opened is 1.
const std::string kCadFromPicture =
    "Gnerate rough CAD data from graphic picture (Yes)\r\r"
    "Drawing CAD with mouse pointing for each node (No)";
// The counterpart for Graph_Opened equal to 0. Only the named source of the data differs from the
// text above, so a procedure that picked the wrong branch is caught by that one phrase.
const std::string kCadFromCoordinates =
    "Gnerate rough CAD data from E-W,N-S data (Yes)\r\r"
    "Drawing CAD with mouse pointing for each node (No)";

// The text ends with a line break after its last sentence, which counts in the comparison like any
// other character.
const MessageBoxRequest kDoCheckDataBox =
    box("Have you done 'Check Data' command in Database Window Menu ?\r"
        "When you input new data and do not execute 'Check Data',\r"
        "the input data will be not refrected on the new data base.\r"
        "When you click 'OK', 'Check Data' will be done.\r",
        MsgButtons::OkCancel, MsgIcon::Question, kBeep);

// The list holds callables and expected boxes; building it runs no procedure. Each callable is
// invoked later by the parameterized test, when the fakes and a fresh network are in place.
std::vector<Case> calculation_cases() {
  return {
      {"Push_Button", tells([](World&) { Msg_Push_Button(); }), ok_information("After confirmation, push button !")},
      {"Use_Results_Yes", asks([](World&, std::int16_t& a) { Msg_Use_Results(a); }), kUseResultsBox, answer::Yes,
       answer::Yes},
      {"Use_Results_No", asks([](World&, std::int16_t& a) { Msg_Use_Results(a); }), kUseResultsBox, answer::No,
       answer::No},
      {"Use_Results_Cancel", asks([](World&, std::int16_t& a) { Msg_Use_Results(a); }), kUseResultsBox, answer::Cancel,
       answer::Cancel},
      {"Memory_Over", tells([](World&) { Msg_Memory_Over(); }),
       ok_exclamation("Memory will be over \rfor press. & flow calculation.\rDo optimize nodal No.!", kBeep)},
      {"Divergence", tells([](World&) { Msg_Divergence(); }),
       ok_exclamation("This calclation was interrupted by divergence of results !\r"
                      "[Recommendation: Check Data, especially Intake, fan-set & fan-flow-direc. nodal no. !]\r",
                      kBeep)},
      {"Iteration_Limit", tells([](World&) { Msg_Iteration_Limit(100); }),
       ok_exclamation("This calclation was interrupted by the number of iterations (>100) !\r"
                      "[Recommendation: Check data, especially Intake, fan-set & fan-flow-direc. nodal no. !]\r",
                      kBeep)},
      {"Calc_Error", tells([](World&) { Msg_Calc_Error("Least Square"); }),
       ok_exclamation("Calculation Error about Least Square occurred, please check data !\r"
                      "[ Recommendation: For security of data, \r"
                      "save data as another group!]",
                      kBeep)},
      // The airways whose flow kept turning round, up to ten of them named.
      {"Annual_Not_Settled_Airways", tells([](World&) {
         // Twelve airways, two more than the message names. The loop makes 1-21, 2-22 and so on up
         // to 12-32; the text must stop after 10-30 and close with "and 2 more".
         std::vector<std::pair<std::int16_t, std::int16_t>> airways;
         // The sum n + 20 has type int, so it is cast back to the 16-bit type of the pair
         // explicitly.
         for (std::int16_t n = 1; n <= 12; ++n) airways.emplace_back(n, static_cast<std::int16_t>(n + 20));
         // The arguments after the list describe what moved most. They are left at zero and empty
         // here because a list of turning airways decides the wording by itself.
         Msg_Annual_Not_Settled(240, airways, 0, {}, 0.0f);
       }),
       ok_exclamation("Calculation Error about Annual Temp. and Flow Iteration#(> 240) occurred, please check data !\r"
                      "The temperatures and flows did not settle: the flow kept turning round in airways 1-21, 2-22, "
                      "3-23, 4-24, 5-25, 6-26, 7-27, 8-28, 9-29, 10-30 and 2 more.\r"
                      "Its own air drives such a flow the other way whichever way it goes: change the airway (its "
                      "resistance, a door or a regulator) and calculate again.\r"
                      "The results of before the calculation are kept.\r"
                      "[ Recommendation: For security of data, \rsave data as another group!]",
                      kBeep)},
      {"Annual_Not_Settled_Airway", tells([](World&) {
         // A single entry switches the wording to the singular "airway 36-37" and leaves out the
         // "and ... more" part.
         Msg_Annual_Not_Settled(120, {{36, 37}}, 0, {}, 0.0f);
       }),
       ok_exclamation("Calculation Error about Annual Temp. and Flow Iteration#(> 120) occurred, please check data !\r"
                      "The temperatures and flows did not settle: the flow kept turning round in airway 36-37.\r"
                      "Its own air drives such a flow the other way whichever way it goes: change the airway (its "
                      "resistance, a door or a regulator) and calculate again.\r"
                      "The results of before the calculation are kept.\r"
                      "[ Recommendation: For security of data, \rsave data as another group!]",
                      kBeep)},
      // No flow turned: what moved most, a node or an airway.
      {"Annual_Not_Settled_Node", tells([](World&) { Msg_Annual_Not_Settled(100, {}, 45, {}, 0.234f); }),
       ok_exclamation("Calculation Error about Annual Temp. and Flow Iteration#(> 100) occurred, please check data !\r"
                      "The temperatures and flows did not settle: Node No. 45 still moved by 0.23 \260C in the last "
                      "turn.\rThe results of before the calculation are kept.\r"
                      "[ Recommendation: For security of data, \rsave data as another group!]",
                      kBeep)},
      {"Annual_Not_Settled_Airway_Moved", tells([](World&) {
         // Both a node (45) and an airway (74-92) are passed, and the text names only the airway:
         // a given airway takes precedence over the node. The movement is shown with two decimals,
         // so 0.014 reads 0.01.
         Msg_Annual_Not_Settled(100, {}, 45, {74, 92}, 0.014f);
       }),
       ok_exclamation("Calculation Error about Annual Temp. and Flow Iteration#(> 100) occurred, please check data !\r"
                      "The temperatures and flows did not settle: the air of airway 74-92 still moved by 0.01 \260C "
                      "in the last turn.\rThe results of before the calculation are kept.\r"
                      "[ Recommendation: For security of data, \rsave data as another group!]",
                      kBeep)},
      {"Save_Annual", tells([](World&) { Msg_Save_Annual(); }),
       ok_information("Recommendation: Save Annual calculation results,\r"
                      "before calculation of Monthly Temp. & Hum.")},
      {"Seasonal_Needs_Annual", tells([](World&) { Msg_Seasonal_Needs_Annual(); }),
       ok_information("Seasonal Temp. can be calculated after calculation of Annual Flow Temperature!\r")},
      {"Replace_Annual_Yes", asks([](World&, std::int16_t& a) { Msg_Replace_Annual(a); }),
       yes_no_question(kReplaceAnnual), answer::Yes, answer::Yes},
      {"Replace_Annual_No", asks([](World&, std::int16_t& a) { Msg_Replace_Annual(a); }),
       yes_no_question(kReplaceAnnual), answer::No, answer::No},
      {"Temp_Complete", asks([](World&, std::int16_t& a) { Msg_Temp_Complete(a); }),
       yes_no_question("Temp. & Hum. calculations are complete!\rCalculate Press. & Flow for Monthly Temp. ?"),
       answer::No, answer::No},
      {"Calc_Complete_MidAutumn", tells([](World& w) {
         // Index 10 has to read "mid Autumn". The two blanks after "for" in the expected text are
         // intentional and part of the comparison.
         w.net->Month_Index = 10;
         Msg_Calc_Complete(*w.net);
       }),
       ok_information("Flow, Temp. & Hum. calculation are complete\rfor  mid Autumn")},
      {"Calc_Complete_EarlySummerKeepsItsBlank", tells([](World& w) {
         // Index 6 has to read "early Summer " with a blank at its end, unlike "mid Autumn". The
         // case keeps anyone from trimming the names of the seasons unnoticed.
         w.net->Month_Index = 6;
         Msg_Calc_Complete(*w.net);
       }),
       ok_information("Flow, Temp. & Hum. calculation are complete\rfor  early Summer ")},
      // An underground fan beyond its last point, a surface fan (one node)
      // below its first; a head that rounds to zero shows no minus.
      {"Fan_Outside_Points", tells([](World&) {
         // Each entry gives the fan's number, its two nodes, its flow, the limit of its curve,
         // whether it lies beyond the last point (true) or below the first (false), and its head.
         // Flows are shown with one decimal and heads with two: 656.98 becomes 657.0 and -1.0349
         // becomes -1.03.
         Msg_Fan_Outside_Points({{5, 235, 236, 656.98, 397.8, true, -1.0349},
                                 {12, 40, 40, 25.04, 30.0, false, 45.2},
                                 {3, 7, 2, 101.25, 100.0, true, -0.001}});
       }),
       ok_exclamation("Main fan 5 (235-236) works at 657.0 m3/min, beyond the last point of its curve "
                      "(397.8 m3/min); its head there is -1.03 mmAq.\r"
                      "Main fan 12 (40) works at 25.0 m3/min, below the first point of its curve (30.0 m3/min); "
                      "its head there is 45.20 mmAq.\r"
                      "Main fan 3 (7-2) works at 101.3 m3/min, beyond the last point of its curve (100.0 m3/min); "
                      "its head there is 0.00 mmAq.\r"
                      "[Recommendation: Check the head-flow points of the fan: outside them its curve is only "
                      "continued by a straight line !]",
                      kBeep)},
      // A surface fan (one node) and an underground fan driven backwards.
      {"Fan_Backwards", tells([](World&) {
         // The two forms of the node label again, with negative flows: 14 and 14 give "(14)", 30
         // and 31 give "(30-31)". -35.24 rounds to -35.2 and -1200.06 to -1200.1.
         Msg_Fan_Backwards({{2, 14, 14, -35.24}, {7, 30, 31, -1200.06}});
       }),
       ok_exclamation("Main fan 2 (14) would deliver -35.2 m3/min: the air would go backwards through it.\r"
                      "Main fan 7 (30-31) would deliver -1200.1 m3/min: the air would go backwards through it.\r"
                      "[Recommendation: The other fans or natural ventilation overpower it at these resistances: "
                      "check its curve, its revolution ratio or the network !]",
                      kBeep)},
  };
}

// Covers the two places where a message can carry file names and reasons: in the text itself,
// limited to Windows-1252, or in the detail below it. The cases with a reason or file missing
// check that no empty line or bare "File:" label is left behind.
std::vector<Case> file_and_general_cases() {
  return {
      {"Error_On", tells([](World&) { Msg_Error_On("Copy command"); }),
       ok_exclamation("Sorry !\rError occured on Copy command.", kNoBeep)},
      {"Failed_Command", tells([](World&) { Msg_Failed_Command("'Save As...'"); }),
       ok_exclamation("Sorry, failed 'Save As...' command.", kNoBeep)},
      {"Failed_Command_Reason", tells([](World&) {
         // The reason comes first and the path follows on its own line after "File: ", both in the
         // detail. The text of the box stays the same as for a failure without a reason.
         Msg_Failed_Command("Read Ver.6 Data File", "line 17, columns 6-13: 551 is outside 0..550", "/data/mine.azv");
       }),
       failed_with_detail("Read Ver.6 Data File",
                          "line 17, columns 6-13: 551 is outside 0..550\nFile: /data/mine.azv")},
      // The reason is Windows-1252 (an e acute, a per-mille sign), the path
      // UTF-8 already; control characters in either show as '?'.
      {"Failed_Command_Reason_Text", tells([](World&) {
         Msg_Failed_Command("Save Ver.6 Data File", "caf\xE9 \x89PNG\r\n\x1a\x81", "/data/Gr\xC3\xBCn\n.azv");
       }),
       failed_with_detail("Save Ver.6 Data File", "caf\xC3\xA9 \xE2\x80\xB0PNG????\nFile: /data/Gr\xC3\xBCn?.azv")},
      {"Failed_Command_Reason_Without_File",
       tells([](World&) { Msg_Failed_Command("Read Node Data File", "the file is empty", ""); }),
       failed_with_detail("Read Node Data File", "the file is empty")},
      {"Failed_Command_File_Without_Reason",
       tells([](World&) { Msg_Failed_Command("Save Node File", "", "/data/mine.nod"); }),
       failed_with_detail("Save Node File", "File: /data/mine.nod")},
      {"Not_Written_After_Check", tells([](World&) { Msg_Not_Written_After_Check("'Save As...'"); }),
       failed_with_detail("'Save As...'", "The data check did not pass: nothing was written.")},
      {"Check_Recommended_Yes", asks([](World&, std::int16_t& a) { Msg_Check_Recommended(a); }), kCheckRecommendedBox,
       answer::Yes, 1},
      {"Check_Recommended_No", asks([](World&, std::int16_t& a) { Msg_Check_Recommended(a); }), kCheckRecommendedBox,
       answer::No, 0},
      {"Check_Recommended_ClosedOtherwise", asks([](World&, std::int16_t& a) { Msg_Check_Recommended(a); }),
       kCheckRecommendedBox, answer::Cancel, 0},
      {"Version4_Data", tells([](World&) { Msg_Version4_Data(); }),
       ok_information("The Data Ver. # is 4, then it is changed to Ver.5 when it is saved.\r"
                      "However, you should add Airway Shapes and Hights in Data-Base Airway Folder.\r"
                      "And, you should confirm Data Options in the Data-Base Menu.\r"
                      "\r"
                      "Recomendation: Please save as different file name.\r")},
      {"Missing_Set_Files", tells([](World&) {
         // Each file gets a line of its own, in the order of the list.
         Msg_Missing_Set_Files({"mine.prs", "mine.flw"});
       }),
       ok_exclamation("The index of the data set lists files that are not in its folder:\r"
                      "mine.prs\r"
                      "mine.flw\r"
                      "The rest of the set is read. Its results are not valid without them: calculate again.",
                      kBeep)},
      {"File_Not_Found", tells([](World&) { Msg_File_Not_Found("/data/mine.azv"); }),
       ok_information("Not found \"/data/mine.azv\"file.\rPlease Try Again.")},
      // A path is UTF-8: Windows-1252 in the text; exactly, below it, when the code page lacks a character.
      {"File_Not_Found_Latin", tells([](World&) {
         // The literal is split after \xA9 because a hex escape takes every hex digit that
         // follows: written in one piece, the 'e' of "es" would be read as part of the escape. The
         // expected text is split after \xE9 for the same reason.
         Msg_File_Not_Found(
             "/donn\xC3\xA9"
             "es/a.azv");
       }),
       ok_information("Not found \"/donn\xE9"
                      "es/a.azv\"file.\rPlease Try Again.")},
      {"File_Not_Found_Cyrillic", tells([](World&) { Msg_File_Not_Found("/\xD0\x96/a.azv"); }),
       [] {
         // The two bytes D0 96 are one Cyrillic letter that Windows-1252 lacks, so the text shows
         // a single '?' for it, not one for each byte.
         MessageBoxRequest r = ok_information("Not found \"/?/a.azv\"file.\rPlease Try Again.");
         // The detail repeats the whole path in UTF-8, not just the lost letter. The Latin case
         // above expects no detail, so it must appear only when the conversion loses something.
         r.detail = "/\xD0\x96/a.azv";
         return r;
       }()},
      {"View_File_Missing", tells([](World&) { Msg_View_File_Missing(); }),
       ok_information("Not found view file.\rPlease Try Again.")},
      {"Save_Changes_Yes", asks([](World&, std::int16_t& a) { Msg_Save_Changes(a); }), kSaveChangesBox, answer::Yes,
       answer::Yes},
      {"Save_Changes_No", asks([](World&, std::int16_t& a) { Msg_Save_Changes(a); }), kSaveChangesBox, answer::No,
       answer::No},
      {"Save_Changes_Cancel", asks([](World&, std::int16_t& a) { Msg_Save_Changes(a); }), kSaveChangesBox,
       answer::Cancel, answer::Cancel},
      // A box closed some other way leaves everything as it is.
      {"Save_Changes_ClosedOtherwise", asks([](World&, std::int16_t& a) { Msg_Save_Changes(a); }), kSaveChangesBox,
       answer::Ok, answer::Cancel},
      {"Network_Picture_Not_Saved", tells([](World&) { Msg_Network_Picture_Not_Saved(); }),
       box("The Picture Files of the Network are not saved in the Data File.\r"
           "Import them again after the Data File is opened.",
           MsgButtons::OkOnly, MsgIcon::Information, kNoBeep)},
      {"Airway_Total_IsTheCapacity", tells([](World& w) {
         // The network is given three nodes so that a figure derived from its contents could not
         // come out as 2750; the message has to report the fixed capacity.
         w.net->NNode = 3;
         Msg_Airway_Total();
       }),
       ok_exclamation("Total Number of Airway is 2750.", kBeep)},
      {"CAD_Generate_Mode_FromPicture", asks([](World& w, std::int16_t& a) {
         // Set explicitly, although the network has just been initialised, because this flag alone
         // decides between the two texts and the case should not depend on its starting value.
         w.net->Graph_Opened = 1;
         Msg_CAD_Generate_Mode(*w.net, a);
       }),
       yes_no_question(kCadFromPicture), answer::Yes, answer::Yes},
      {"CAD_Generate_Mode_FromCoordinates", asks([](World& w, std::int16_t& a) {
         // The other branch: 0 leads to the text about E-W,N-S data. This case also presses No, so
         // the pair covers both answers.
         w.net->Graph_Opened = 0;
         Msg_CAD_Generate_Mode(*w.net, a);
       }),
       yes_no_question(kCadFromCoordinates), answer::No, answer::No},
      {"Delete_Node", asks([](World&, std::int16_t& a) { Msg_Delete_Node(12, a); }),
       ok_cancel_information("Deleted nodal No. is  12 .\rAre you sure ?"), answer::Cancel, answer::Cancel},
      {"Do_Check_Data", asks([](World&, std::int16_t& a) { Msg_Do_Check_Data(a); }), kDoCheckDataBox, answer::Ok,
       answer::Ok},
  };
}

// Mostly fixed texts with one number or name inserted. The two fan cases, #3 and #15, check that
// the number is written without padding for one digit as well as for two.
std::vector<Case> data_check_cases() {
  return {
      {"Data_OK", tells([](World&) { Msg_Data_OK(); }), ok_information("The data are all right !")},
      {"Overflow", tells([](World&) { Msg_Overflow("Assist Fan Data Check"); }),
       ok_exclamation("Overflow occured in Assist Fan Data Check!", kNoBeep)},
      {"Max_IsTheNodeCapacity", tells([](World& w) {
         // Five nodes in the network must not change the "(Max 550)" of the message, which states
         // the capacity and not the present count.
         w.net->NNode = 5;
         Msg_Max();
       }),
       ok_exclamation("(Max 550)", kBeep)},
      {"Five_Connections", tells([](World&) { Msg_Five_Connections(); }),
       ok_exclamation("Total connected No. is five points.", kBeep)},
      {"Same_Node_Number", tells([](World&) { Msg_Same_Node_Number(); }),
       ok_exclamation("Nodes have Same Number.", kBeep)},
      {"Input_Node_Number", tells([](World&) { Msg_Input_Node_Number(); }),
       ok_exclamation("Input Node Number.", kBeep)},
      {"Airway_Undefined", tells([](World&) { Msg_Airway_Undefined(); }),
       ok_exclamation("The airway No. can't define!", kBeep)},
      {"Single_Airway_Node", tells([](World&) { Msg_Single_Airway_Node(7); }),
       ok_exclamation("The number of connected airways at Node No. 7 is only one.\r"
                      "Set Intake node or Fan Set node at the node.",
                      kBeep)},
      {"Flow_Direction_Node", tells([](World&) { Msg_Flow_Direction_Node(); }),
       ok_exclamation("Can't set the flow direction node.\rChange the node No. !", kBeep)},
      {"Fan_Data_Short", tells([](World&) { Msg_Fan_Data_Short(3); }),
       ok_exclamation("The data of flow and head are shortage !( Fan #3 )", kBeep)},
      {"Fan_Data_Short_TwoDigits", tells([](World&) { Msg_Fan_Data_Short(15); }),
       ok_exclamation("The data of flow and head are shortage !( Fan #15 )", kBeep)},
      {"Node_Double_Booked", tells([](World&) { Msg_Node_Double_Booked("Intake"); }),
       ok_exclamation("Node is double booked with other Intake set !", kBeep)},
  };
}

// The spacing around numbers differs between neighbouring messages and is checked as it stands:
// adding an airway gives " 3 ->  14." after "is", with a second blank and a full stop, while
// deleting one gives "3 ->  14" with neither. Sharing one formatter between the two procedures
// would break one of them.
std::vector<Case> row_editing_cases() {
  return {
      {"Add_Airway_Ok", asks([](World&, std::int16_t& a) { Msg_Add_Airway(3, 14, a); }),
       ok_cancel_information("Add airway is  3 ->  14."), answer::Ok, answer::Ok},
      {"Add_Airway_Cancel", asks([](World&, std::int16_t& a) { Msg_Add_Airway(3, 14, a); }),
       ok_cancel_information("Add airway is  3 ->  14."), answer::Cancel, answer::Cancel},
      {"Delete_Airway", asks([](World&, std::int16_t& a) { Msg_Delete_Airway(3, 14, a); }),
       ok_cancel_information("Deleted airway is 3 ->  14"), answer::Cancel, answer::Cancel},
      {"Delete_Line", asks([](World&, std::int16_t& a) { Msg_Delete_Line(4, "Intake Folder", a); }),
       ok_cancel_information("Delete line #4 in Intake Folder!"), answer::Ok, answer::Ok},
      {"Cell_Readonly", tells([](World&) { Msg_Cell_Readonly(); }),
       ok_exclamation("This sel can't input data.", kBeep)},
      // The character, outside the code page, stands in UTF-8 below the text.
      {"Character_Not_Stored", tells([](World&) { Msg_Character_Not_Stored("\xF0\x9F\x98\x80", 0x1F600); }),
       [] {
         // The lambda is called on the spot, only to set the detail: ok_exclamation() has no
         // parameter for it, and a Case needs the finished request as a single expression.
         MessageBoxRequest r = ok_exclamation(
             "The typed text holds a character that the data cannot keep.\r"
             "Replace it, or press Esc to leave the cell as it was.",
             kBeep);
         // The detail holds the character in quotes and its code point in upper-case hex: the
         // bytes F0 9F 98 80 and 0x1F600 give U+1F600. The two are passed to the procedure
         // separately, so a caller has to keep them in step.
         r.detail = "\"\xF0\x9F\x98\x80\" (U+1F600)";
         return r;
       }()},
      {"Field_Character_Not_Stored", tells([](World&) { Msg_Field_Character_Not_Stored("\xE2\x9C\x93", 0x2713); }),
       [] {
         // The wording differs from the cell's message because the outcome does: a field goes on
         // without the character, whereas a cell waits for a replacement or Esc.
         MessageBoxRequest r = ok_exclamation(
             "The typed text holds a character that the data cannot keep.\r"
             "The field keeps its text without it.",
             kBeep);
         r.detail = "\"\xE2\x9C\x93\" (U+2713)";
         return r;
       }()},
      {"Input_Airway_Row", tells([](World& w) { Msg_Input_Airway_Row(w.grid, 12); }),
       ok_exclamation("Please input airway 1-2 data on row No. 12", kBeep)},
      {"Input_Node_Row", tells([](World&) { Msg_Input_Node_Row(3); }),
       ok_exclamation("Please input nodal data on row No. 3", kBeep)},
      {"Input_Wrong", tells([](World&) { Msg_Input_Wrong(2, "Thermal Folder"); }),
       ok_exclamation("Input data on 2 in Thermal Folder is Wrong!\r", kBeep)},
      {"Rows_Not_Kept", tells([](World&) { Msg_Rows_Not_Kept("Assist Fan Folder", 20, 16, 84); }),
       ok_exclamation("The Assist Fan Folder holds 20 rows: 16 pasted rows were kept and 84 were left out.", kBeep)},
      {"No_Airway", tells([](World&) { Msg_No_Airway(); }),
       ok_exclamation("There is no airway in the network !\rPlease input airway data in Airway Folder.", kBeep)},
      {"Node_Unreached", tells([](World&) { Msg_Node_Unreached(7); }),
       ok_exclamation("No intake and no surface main fan reaches Node No. 7.\r"
                      "Join its airways to the network, or set an Intake node or a surface fan's node among them: "
                      "an underground main fan fixes no pressure.",
                      kBeep)},
      {"Fan_Node_Dead_End", tells([](World&) { Msg_Fan_Node_Dead_End(5, 2); }),
       ok_exclamation("The number of connected airways at Node No. 5 is only one: Main Fan No. 2 is underground.\r"
                      "Join another airway to the node (at the fan's discharge node an Intake node also does): an "
                      "underground main fan only moves the air between its airways.",
                      kBeep)},
  };
}

// Two number styles meet here. Msg_Value_Range puts a blank where a minus would stand and drops
// the zero before the point, so 0.4 reads " .4" and -2000 takes the blank's place.
// Msg_Value_Not_Kept writes 0.1 in full and shows seven significant digits at most: 99999992 reads
// 99999990.0, and 1e-7 is written out as 0.0000001, without an exponent.
std::vector<Case> value_cases() {
  return {
      {"Enter", tells([](World&) { Msg_Enter("Fan No."); }), ok_exclamation("Enter the Fan No. !", kBeep)},
      {"Not_Input", tells([](World&) { Msg_Not_Input("Suction Node", "Assist Fan Folder"); }),
       ok_exclamation("Suction Node has not inputed.\rPlease input Suction Node in Assist Fan Folder.", kBeep)},
      {"Node_Range_FiveNodes", tells([](World& w) {
         // The upper end of the range follows the network's node count, so five nodes must give "
         // 1 -  5". This is the opposite of Msg_Max, which ignores that count.
         w.net->NNode = 5;
         Msg_Node_Range(*w.net, "Suction Node", "Assist Fan Folder");
       }),
       ok_exclamation("Nodal No. range =  1 -  5 in Assist Fan Folder\r"
                      "'Suction Node' data is out of range.\r"
                      "Please reinput this data.",
                      kBeep)},
      {"Node_Range_FullNetwork", tells([](World& w) {
         // The same message with the count at 550, the figure that Msg_Max reports as the maximum.
         // It also shows that three digits are written without padding or cutting.
         w.net->NNode = 550;
         Msg_Node_Range(*w.net, "Node", "Intake Folder");
       }),
       ok_exclamation("Nodal No. range =  1 -  550 in Intake Folder\r"
                      "'Node' data is out of range.\r"
                      "Please reinput this data.",
                      kBeep)},
      {"Node_Not_Existing", tells([](World&) { Msg_Node_Not_Existing(17, "Intake Folder"); }),
       ok_exclamation("Node No.17 in Intake Folder is not existing !", kBeep)},
      {"Airway_Not_Existing", tells([](World&) { Msg_Airway_Not_Existing(3, 14, "Assist Fan Folder"); }),
       ok_exclamation("The airway  3- 14 in Assist Fan Folder is Not Existing!", kBeep)},
      {"Value_Range", tells([](World&) { Msg_Value_Range(20.0f, 1500.0f, "'Length' Column", "Airway Folder"); }),
       ok_exclamation("'Length' Column in Airway Folder\r"
                      "\r"
                      " The value should be from  20  to   1500 .\r"
                      "Change value !",
                      kBeep)},
      {"Value_Range_FractionLosesItsZero",
       tells([](World&) { Msg_Value_Range(0.4f, 99999.0f, "'Area' Column", "Airway Folder"); }),
       ok_exclamation("'Area' Column in Airway Folder\r"
                      "\r"
                      " The value should be from  .4  to   99999 .\r"
                      "Change value !",
                      kBeep)},
      {"Value_Range_Int_NegativeLimit",
       tells([](World&) { Msg_Value_Range_Int(-2000, 2000, "'Elevation' Column", "Node Folder"); }),
       ok_exclamation("'Elevation' Column in Node Folder\r"
                      "\r"
                      " The value should be from -2000  to   2000 .\r"
                      "Change value !",
                      kBeep)},
      {"Positive_Value", tells([](World&) { Msg_Positive_Value("'Resistance' Column"); }),
       ok_exclamation("'Resistance' Column\r\rPlease Input Positive Value.", kBeep)},
      {"Change_Revolution", tells([](World&) { Msg_Change_Revolution(" Driving "); }),
       ok_exclamation("Change the Driving revolution rate !", kBeep)},
      {"Wrong_Input", tells([](World&) { Msg_Wrong_Input("Support Column"); }),
       ok_exclamation("Wrong your input data !\rPlease select data in Support Column", kBeep)},
      {"Numeric_Data", tells([](World&) { Msg_Numeric_Data(); }),
       ok_exclamation("Please input numeric data.", kNoBeep)},
      {"Value_Not_Kept_InARow",
       tells([](World&) { Msg_Value_Not_Kept(0.1f, 999999.9f, "'Heat' Column", "Airway Folder", 3); }),
       ok_exclamation("'Heat' Column in Airway Folder, row 3\r"
                      "\r"
                      " The data file keeps values from 0.1  to 999999.9 here.\r"
                      "Change value !",
                      kBeep)},
      {"Value_Not_Kept_InAField",
       tells([](World&) { Msg_Value_Not_Kept(0.1f, 20000.0f, "'Limit Flow'", "Main Fan No.2", 0); }),
       ok_exclamation("'Limit Flow' in Main Fan No.2\r"
                      "\r"
                      " The data file keeps values from 0.1  to 20000.0 here.\r"
                      "Change value !",
                      kBeep)},
      {"Value_Kept_As_Zero",
       tells([](World&) { Msg_Value_Kept_As_Zero(1, "'Perimeter' Column", "Airway Folder", 12); }),
       ok_exclamation("'Perimeter' Column in Airway Folder, row 12\r"
                      "\r"
                      " The data file keeps 1 decimal here and would keep this value as 0.\r"
                      "Change value !",
                      kBeep)},
      {"Value_Kept_As_Zero_InAWholeNumberField",
       tells([](World&) { Msg_Value_Kept_As_Zero(0, "'Elevation' Column", "Node Folder", 3); }),
       ok_exclamation("'Elevation' Column in Node Folder, row 3\r"
                      "\r"
                      " The data file keeps whole numbers here and would keep this value as 0.\r"
                      "Change value !",
                      kBeep)},
      {"Value_Not_Kept_ASmallResistance",
       tells([](World&) { Msg_Value_Not_Kept(1e-7f, 99999992.0f, "'Resistance' Column", "Airway Folder", 1); }),
       ok_exclamation("'Resistance' Column in Airway Folder, row 1\r"
                      "\r"
                      " The data file keeps values from 0.0000001  to 99999990.0 here.\r"
                      "Change value !",
                      kBeep)},
      {"Numeric_Data_In", tells([](World&) { Msg_Numeric_Data_In("'Head' Column", "Assist Fan Folder", 2); }),
       ok_exclamation("Please input numeric data.\r\r'Head' Column in Assist Fan Folder, row 2", kNoBeep)},
      {"CAD_Nodes_Placed_One", tells([](World&) { Msg_CAD_Nodes_Placed({3}, -999.9999f, 9999.999f); }),
       ok_exclamation("Node 3:  CAD positions beyond the data file.\r"
                      "\r"
                      " The data file keeps CAD positions from -999.9999  to  9999.999 .\r"
                      "The plan is fitted over the other nodes, and this one stands at its edge.\r"
                      "CAD > Move Node moves it where it belongs.",
                      kBeep)},
      {"CAD_Nodes_Placed_Many", tells([](World&) {
         // Fourteen nodes, 20 to 33. The message names the first twelve, up to 31, and sums up the
         // others as "2 more". The limit differs from the ten airways named by
         // Msg_Annual_Not_Settled. With several nodes the closing lines also change from "this
         // one" and "it" to "these" and "them".
         std::vector<std::int16_t> nodes;
         for (std::int16_t n = 20; n <= 33; ++n) nodes.push_back(n);
         Msg_CAD_Nodes_Placed(nodes, -999.9999f, 9999.999f);
       }),
       ok_exclamation("Nodes 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31 and 2 more:  CAD positions beyond the "
                      "data file.\r"
                      "\r"
                      " The data file keeps CAD positions from -999.9999  to  9999.999 .\r"
                      "The plan is fitted over the other nodes, and these stand at its edge.\r"
                      "CAD > Move Node moves them where they belong.",
                      kBeep)},
      {"CAD_Plan_Refitted_AsTheyAre", tells([](World&) {
         // The flag selects the last sentence: false says that the plan is fitted over the
         // positions as they are, true that it is laid out anew. Five nodes stay under the limit
         // for naming, so no "more" follows.
         Msg_CAD_Plan_Refitted({1, 2, 3, 4, 5}, false, -999.9999f, 9999.999f);
       }),
       ok_exclamation("Nodes 1, 2, 3, 4, 5:  CAD positions beyond the data file.\r"
                      "\r"
                      " The data file keeps CAD positions from -999.9999  to  9999.999 .\r"
                      "The file keeps none of the plan's positions, so the plan is fitted over them as they are.",
                      kBeep)},
      {"CAD_Plan_Refitted_LaidOut", tells([](World&) { Msg_CAD_Plan_Refitted({3}, true, -999.9999f, 9999.999f); }),
       ok_exclamation("Node 3:  CAD positions beyond the data file.\r"
                      "\r"
                      " The data file keeps CAD positions from -999.9999  to  9999.999 .\r"
                      "The file keeps none of the plan's positions, and they cannot be fitted,\r"
                      "so the plan is laid out as Create CAD Data lays it out.",
                      kBeep)},
      {"Text_Not_Kept", tells([](World&) { Msg_Text_Not_Kept("'Comment' Column", "Node Folder", 4); }),
       ok_exclamation("'Comment' Column in Node Folder, row 4\r"
                      "\r"
                      "The data file keeps a text on one line, and a line of its own may not begin with \"*\".\r"
                      "Change the text !",
                      kBeep)},
  };
}

// GoogleTest constructs this anew for each case, so the changes that a case makes to the network,
// such as NNode or Month_Index, and the boxes it records do not reach the next one.
class MessageCatalogue : public ::testing::TestWithParam<Case> {
 protected:
  MessageCatalogue() {
    // The network has to exist before Init_Data can put it into its starting state. Cases then set
    // only the members that their message depends on.
    world_.net = Network::create();
    Init_Data(*world_.net);
  }
  // Declared before world_, so the fakes are constructed first and destroyed last. The procedures
  // take no service as an argument, which means the fake box must already be in place when a case
  // calls one.
  TestServices services_;
  World world_;
};

// The one test body behind all the tables. A new message needs only a new Case in one of the
// lists, unless it shows no box or raises an error; those go to the separate tests at the end.
TEST_P(MessageCatalogue, ShowsItsOneBoxAndHandsBackTheAnswer) {
  const Case& c = GetParam();
  // Has to come before the call: the procedure needs the scripted button as soon as it shows its
  // box.
  services_.boxes.expect(c.expected, c.pressed);
  Answer got = c.call(world_);
  // An ASSERT and not an EXPECT, because the next check reads element 0. If no box was shown, the
  // test must stop here and not index an empty list. It also catches a procedure that shows a
  // second box.
  ASSERT_EQ(services_.boxes.shown().size(), 1u);
  // The fake compares the whole request; the text again here for a readable diff.
  EXPECT_EQ(services_.boxes.shown()[0].text, c.expected.text);
  // Compares optionals, so both the presence and the value count: for a procedure without an
  // answer both sides are empty, and an untouched argument appears as -99.
  EXPECT_EQ(got, c.answer);
}

// Replaces GoogleTest's default numbering, so a failure is reported under the case's own name and
// inserting a row does not rename the tests after it.
std::string case_name(const ::testing::TestParamInfo<Case>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Calculation, MessageCatalogue, ::testing::ValuesIn(calculation_cases()), case_name);
INSTANTIATE_TEST_SUITE_P(FileAndGeneral, MessageCatalogue, ::testing::ValuesIn(file_and_general_cases()), case_name);
INSTANTIATE_TEST_SUITE_P(DataCheck, MessageCatalogue, ::testing::ValuesIn(data_check_cases()), case_name);
INSTANTIATE_TEST_SUITE_P(RowEditing, MessageCatalogue, ::testing::ValuesIn(row_editing_cases()), case_name);
INSTANTIATE_TEST_SUITE_P(Values, MessageCatalogue, ::testing::ValuesIn(value_cases()), case_name);

// Complements the Input_Airway_Row case, which checks the whole box for row 12 but not which rows
// were requested. Here the text is matched only in part, and the interest lies in the calls to the
// grid.
TEST(MessageCatalogueEdges, AirwayRowLabelIsReadFromTheGivenRow) {
  TestServices services;
  FakeAirwayGrid grid;
  services.boxes.expect_text_containing("Please input airway 10 - 11 data on row No. 1");
  Msg_Input_Airway_Row(grid, 1);
  // The braces make a vector with the single element 1, not one of a given size. Equality
  // therefore demands exactly one request, for row 1; a second lookup of the same row would fail.
  EXPECT_EQ(grid.asked, std::vector<std::int16_t>{1});
}

// Both procedures are called without a prior check for an empty list, so they themselves must stay
// silent. No expectation is scripted, and the record of shown boxes has to remain empty after both
// calls.
TEST(MessageCatalogueEdges, AnEmptyListOfFansShowsNoBox) {
  TestServices services;
  Msg_Fan_Outside_Points({});
  Msg_Fan_Backwards({});
  EXPECT_TRUE(services.boxes.shown().empty());
}

// The index is checked when the name of the season is looked up, and that has to happen before the
// box is shown; otherwise the user would see a message with a missing season and then an error.
TEST(MessageCatalogueEdges, SeasonOutsideItsTableRaisesBeforeAnyBox) {
  TestServices services;
  auto net = Network::create();
  Init_Data(*net);
  // One value below zero and one above capacity::seasons. Both are given the 16-bit type
  // explicitly, because a braced list in a range-based for needs elements of one type and the sum
  // alone would not have it.
  for (std::int16_t month : {std::int16_t{-1}, static_cast<std::int16_t>(capacity::seasons + 1)}) {
    net->Month_Index = month;
    // The error is compared by its code, so a failure of another kind does not pass. The streamed
    // month tells which of the two values went wrong.
    EXPECT_EQ(testing::raised_error([&] { Msg_Calc_Complete(*net); }), ErrorCode::SubscriptOutOfRange) << month;
  }
  // Checked once after the loop, which covers both values: neither may have shown a box before
  // raising.
  EXPECT_TRUE(services.boxes.shown().empty());
}

// A message box that fails to show.
class FailingMessageBox : public MessageBoxService {
 public:
  // Throws a standard exception, unlike the program's own errors with an ErrorCode, to stand for a
  // failure that comes from the display and not from the data.
  std::int16_t show(const MessageBoxRequest&) override { throw std::runtime_error("no display"); }
  void beep() override {}
};

// A caller that catches the exception may still read its variable. It must find 0 there, the same
// value as after No, so a failed box is not taken for consent to the data check.
TEST(MessageCatalogueEdges, CheckRecommendationLeavesNoYesWhenTheBoxFails) {
  // Declared before the scope that holds its address, so it is destroyed after it and the pointer
  // stays valid for as long as the services are installed.
  FailingMessageBox failing;
  // Only the message box is supplied and the other four services are null, so the procedure under
  // test must get by without them.
  ScopedServices scope(Services{&failing, nullptr, nullptr, nullptr, nullptr});
  // Starts at 1, the value for Yes. With 0 the last check would pass even if the procedure never
  // touched the variable.
  std::int16_t answer = 1;
  EXPECT_THROW(Msg_Check_Recommended(answer), std::runtime_error);
  // The exception passes through the procedure, so the 0 has to be written before the box is shown
  // or while the failure is handled; an assignment placed only after a successful return from the
  // box would leave the 1 standing.
  EXPECT_EQ(answer, 0);
}

}  // namespace
}  // namespace zorvak
