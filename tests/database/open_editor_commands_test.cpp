// A value left in a cell's text box when a command changes, checks or refills
// the tables: it lands on the airway it was typed for, under that airway's
// numbers after the command, and no other airway takes it. A box opened with
// nothing typed changes nothing. After the command the tables show the
// network, so that a later data check does not undo it.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "cad/dlg_renum_node.h"
#include "database/data_pages.h"
#include "model/init_data.h"
#include "model/network/lookup_tables.h"
#include "model/node_defaults.h"
#include "platform/qt/flex_grid.h"
#include "shell/app_state.h"
#include "shell/zorvak60.h"
#include "tests/database/database_fixture.h"
#include "tests/support/modal.h"
#include "tests/support/sample_turned_round.h"

namespace zorvak::testing {
namespace {

// Every airway by the comment it carries through renumbering and deletion,
// with its resistance.
using Airways = std::map<std::string, float>;

Airways airways(const Network& net) {
  Airways out;
  for (std::int16_t n = 1; n <= net.NNode; ++n)
    for (std::int16_t k = 1; k <= net.Node_NJunc(n); ++k)
      if (n < net.Junc_Node(n, k)) out[net.Airway_Comm(n, k)] = net.Airway_Resist(n, k);
  return out;
}

// An airway a-b with its comment and resistance, listed under a < b.
void add_airway(Network& net, std::int16_t a, std::int16_t b, float resist) {
  const auto slot = [&net](std::int16_t n, std::int16_t m) {
    for (std::int16_t k = 1; k <= net.Node_NJunc(n); ++k)
      if (net.Junc_Node(n, k) == m) return k;
    const std::int16_t k = ++net.Node_NJunc(n);
    net.Junc_Node(n, k) = m;
    Set_Airway_Default(net, n, k);
    net.Airway_Stop(n, k) = 0;
    return k;
  };
  const std::int16_t ka = slot(a, b);
  const std::int16_t kb = slot(b, a);
  bool listed = false;
  for (std::int16_t r = 1; r <= net.Node_NRow(a); ++r) listed = listed || net.Node_Row_Junc(a, r) == ka;
  if (!listed) net.Node_Row_Junc(a, ++net.Node_NRow(a)) = ka;
  const std::string comment = "a" + std::to_string(a) + std::to_string(b);
  for (const auto& [n, k] : {std::pair{a, ka}, std::pair{b, kb}}) {
    net.Airway_Resist(n, k) = resist;
    net.Airway_Comm(n, k) = comment;
  }
}

constexpr std::int32_t kResistCol = 1;
constexpr std::int32_t kCommentCol = 14;

struct Command {
  const char* name;
  // Scripts the boxes, inputs and dialogs of the command and runs it through
  // the menu; `typed` says whether the open box holds a new value.
  std::function<void(TestServices&, bool typed)> run;
  // The airways the command removes.
  std::vector<std::string> removed;
};

void menu(const char* name) { zorvak60().run_menu_command(name, kNoIndex); }

// The question before a change of the network, and the check its OK runs
// when the tables hold a value no check has stored.
void expect_check_first(TestServices& services, bool typed) {
  if (!typed) return;
  services.boxes.expect_text_containing("Have you done 'Check Data'", answer::Ok);
  services.boxes.expect_text_containing("The data are all right !", answer::Ok);
}

const Command kCommands[] = {
    {"RenumberingNodes",
     [](TestServices& services, bool typed) {
       services.boxes.expect_text_containing("Have you done 'Check Data'", answer::Ok);
       if (typed) services.boxes.expect_text_containing("The data are all right !", answer::Ok);
       services.boxes.expect_text_containing("Change All Network Data?", answer::Yes);
       services.boxes.expect_text_containing("End Optimization of Nodal No.!", answer::Ok);
       when_modal_shown([](QWidget* shown) {
         auto* dialog = qobject_cast<DlgRenum_Node*>(shown);
         ASSERT_NE(dialog, nullptr);
         dialog->cmdStart->click();
         dialog->cmdClose->click();
       });
       menu("mnuCADComRenum_Node");
     },
     {}},
    {"DeleteNode",
     [](TestServices& services, bool typed) {
       services.inputs.expect("6");
       services.boxes.expect_text_containing("Deleted nodal No. is  6 .", answer::Ok);
       expect_check_first(services, typed);
       menu("mnuCADComDel");
     },
     {"a26", "a36"}},
    {"CreateCadData",
     [](TestServices& services, bool typed) {
       services.boxes.expect_text_containing("Clear Present CAD Data", answer::Yes);
       expect_check_first(services, typed);
       services.boxes.expect_text_containing("Generate CAD Data !", answer::Ok);
       menu("mnuGraphComCreate");
     },
     {}},
    {"CheckData",
     [](TestServices& services, bool) {
       services.boxes.expect_text_containing("The data are all right !", answer::Ok);
       menu("mnuDataComCheck");
     },
     {}},
};

template <typename C>
struct CaseOf {
  const C* command;
  bool typed;  // "0.2" typed into the resistance of row 1, else a box opened on its label
};
using Case = CaseOf<Command>;

template <typename C>
std::string case_name(const ::testing::TestParamInfo<CaseOf<C>>& info) {
  return std::string(info.param.command->name) + (info.param.typed ? "AfterTyping" : "WithNothingTyped");
}

// Every command, with a value typed and with nothing typed.
template <typename C, std::size_t N>
std::vector<CaseOf<C>> all_cases(const C (&commands)[N]) {
  std::vector<CaseOf<C>> out;
  for (const C& c : commands)
    for (const bool typed : {true, false}) out.push_back({&c, typed});
  return out;
}

// The chain 1-2-3-4-5 with its intake at node 5 and its surface fan at node 1,
// so that a renumbering turns it round and puts another airway on row 1, and
// node 6 joined to nodes 2 and 3. Each airway has a resistance of its own.
class OpenEditor : public DatabaseTest {
 protected:
  OpenEditor() {
    Network& net = the_network();
    Init_Data(net);
    for (std::int16_t n = 1; n <= 6; ++n) net.Node_Kind(n) = node_kind::Ordinary;
    testing::turn_the_sample_round(net);
    net.NNode = net.Max_Node_No = 6;
    net.Node_Used(6) = 1;
    for (std::int16_t n = 1; n < 5; ++n) add_airway(net, n, static_cast<std::int16_t>(n + 1), 0.25f * n);
    add_airway(net, 2, 6, 1.25f);
    add_airway(net, 3, 6, 1.5f);
    for (std::int16_t n = 1; n <= 6; ++n) {
      net.CAD_X(n) = 0.1f * n;
      net.CAD_Y(n) = n == 6 ? 0.3f : 0.5f;
    }
    net.CAD_Exist = -1;
    before = airways(net);
  }

  // The database, CAD and graphic windows open, the database window in
  // front with a text box open on row 1 of the airway table.
  void open_editor(bool typed) {
    ZORVAK60& main = shown_main_window();
    main.mnuWinSelCom_Click(3);
    main.mnuWinSelCom_Click(2);
    process_events();
    w = &open_window();
    w->tabData->setCurrentIndex(1);
    FlexGrid& grid = *w->grdRoot;
    grid.SetFocus();
    grid.Set_Row(1);
    grid.Set_Col(typed ? kResistCol : 0);
    process_events();
    ASSERT_EQ(grid.TextMatrix(1, kCommentCol), "a12");
    QLineEdit& box = *w->txtEdit[0];
    if (typed) {
      QTest::keyClick(&grid, Qt::Key_0);
      QTest::keyClicks(&box, ".2");
      ASSERT_EQ(box.text(), "0.2");
    } else {
      w->grdRoot_DblClick();
      ASSERT_TRUE(box.isVisible());
    }
    // The user turns to the menu; the box stays open.
    main.setFocus();
    process_events();
    ASSERT_FALSE(box.isHidden());
  }

  // Every row of the airway table shows its airway as the network holds it.
  void expect_table_shows_network() {
    const Network& net = the_network();
    const FlexGrid& grid = *w->grdRoot;
    EXPECT_TRUE(w->txtEdit[0]->isHidden());
    const Airways now = airways(net);
    ASSERT_EQ(grid.Rows() - 1, static_cast<std::int32_t>(now.size()));
    for (std::int32_t r = 1; r < grid.Rows(); ++r) {
      const std::string comment = grid.TextMatrix(r, kCommentCol);
      SCOPED_TRACE("row " + std::to_string(r) + " " + comment);
      ASSERT_EQ(now.count(comment), 1U);
      EXPECT_FLOAT_EQ(std::stof(data_cell(grid, r, kResistCol)), now.at(comment));
    }
  }

  Airways before;
  MDIData* w = nullptr;
};

class OpenEditorCommand : public OpenEditor, public ::testing::WithParamInterface<Case> {};

TEST_P(OpenEditorCommand, TheValueLandsOnItsAirwayAndALaterCheckKeepsTheCommand) {
  const Case& c = GetParam();
  open_editor(c.typed);
  c.command->run(services, c.typed);
  EXPECT_TRUE(services.boxes.all_expected_shown());
  Airways expected = before;
  if (c.typed) expected["a12"] = 0.2f;
  for (const std::string& gone : c.command->removed) expected.erase(gone);
  EXPECT_EQ(airways(the_network()), expected);
  expect_table_shows_network();

  // The tables hold nothing the network does not: a check changes nothing.
  services.boxes.expect_text_containing("The data are all right !", answer::Ok);
  menu("mnuDataComCheck");
  EXPECT_TRUE(services.boxes.all_expected_shown());
  EXPECT_EQ(airways(the_network()), expected);
  expect_table_shows_network();
}

INSTANTIATE_TEST_SUITE_P(EveryCommand, OpenEditorCommand, ::testing::ValuesIn(all_cases(kCommands)),
                         case_name<Command>);

// ---- Commands on the airway table alone -------------------------------------------------
// These change the table without a data check first: the box must be
// written into its own cell before they move, remove or refill rows.

// Every data row of a grid, cell by cell.
using Table = std::vector<std::vector<std::string>>;

Table cells(const FlexGrid& grid) {
  Table out;
  for (std::int32_t r = grid.FixedRows(); r < grid.Rows(); ++r) {
    std::vector<std::string> row;
    for (std::int32_t c = 0; c < grid.Cols(); ++c) row.push_back(grid.TextMatrix(r, c));
    out.push_back(row);
  }
  return out;
}

std::string clipboard_text() { return QGuiApplication::clipboard()->text().toStdString(); }

struct TableCommand {
  const char* name;
  // Scripts the command's boxes and inputs and runs it through the menu.
  std::function<void(TestServices&)> run;
  // Turns `table`, the table with the box written into its cell (row 1,
  // column `col`), into what the command leaves; `shown` is the table as the
  // network last filled it.
  std::function<void(Table& table, const Table& shown, std::int32_t col)> act;
};

const std::vector<std::string> kEmptyRow(15);

const TableCommand kTableCommands[] = {
    {"DeleteRow", [](TestServices&) { menu("mnuEditComDel1"); },
     [](Table& t, const Table&, std::int32_t) { t.erase(t.begin()); }},
    {"DeleteRows",
     [](TestServices& services) {
       services.inputs.expect("2");
       menu("mnuEditComDels");
     },
     [](Table& t, const Table&, std::int32_t) { t.erase(t.begin(), t.begin() + 2); }},
    {"InsertRow", [](TestServices&) { menu("mnuEditComInsert1"); },
     [](Table& t, const Table&, std::int32_t) { t.insert(t.begin() + 1, kEmptyRow); }},
    {"InsertRows",
     [](TestServices& services) {
       services.inputs.expect("2");
       menu("mnuEditComInserts");
     },
     [](Table& t, const Table&, std::int32_t) { t.insert(t.begin() + 1, 2, kEmptyRow); }},
    {"PasteInsert",
     [](TestServices&) {
       QGuiApplication::clipboard()->setText("0.9\r");
       menu("mnuEditComPasteIns");
     },
     [](Table& t, const Table&, std::int32_t col) {
       t.insert(t.begin() + 1, kEmptyRow);
       t[1][col] = "0.9";
     }},
    {"Cut", [](TestServices&) { menu("mnuEditComCut"); },
     [](Table& t, const Table&, std::int32_t col) {
       // The cell goes to the clipboard as the box wrote it.
       EXPECT_EQ(clipboard_text(), t[0][col] + "\r");
       t[0][col].clear();
     }},
    {"ResetDatabase",
     [](TestServices& services) {
       services.boxes.expect_text_containing("The database will be returned", answer::Yes);
       menu("mnuDataReset");
     },
     [](Table& t, const Table& shown, std::int32_t) { t = shown; }},
};

using TableCase = CaseOf<TableCommand>;

class OpenEditorTableCommand : public OpenEditor, public ::testing::WithParamInterface<TableCase> {};

TEST_P(OpenEditorTableCommand, TheBoxIsWrittenIntoItsCellBeforeTheCommandActs) {
  const TableCase& c = GetParam();
  const std::int32_t col = c.typed ? kResistCol : 0;
  open_editor(c.typed);
  const Table shown = cells(*w->grdRoot);
  Table expected = shown;
  if (c.typed) expected[0][kResistCol] = "0.2";
  c.command->run(services);
  EXPECT_TRUE(services.boxes.all_expected_shown());
  c.command->act(expected, shown, col);

  // The user goes back to the table: no box is left to write anywhere.
  MDIData& now = *MDIData::instance();
  EXPECT_TRUE(now.txtEdit[0]->isHidden());
  now.grdRoot->SetFocus();
  process_events();
  EXPECT_EQ(cells(*now.grdRoot), expected);
}

INSTANTIATE_TEST_SUITE_P(EveryCommand, OpenEditorTableCommand, ::testing::ValuesIn(all_cases(kTableCommands)),
                         case_name<TableCommand>);

}  // namespace
}  // namespace zorvak::testing
