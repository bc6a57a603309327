#include "database/picture_commands.h"

#include <QComboBox>
#include <QPointer>
#include <QTabBar>
#include <exception>
#include <string>

#include "database/dlg_cmmn.h"
#include "database/dlg_show.h"
#include "database/mdi_data.h"
#include "messages/calc_file_messages.h"
#include "model/conversions/number_parse.h"
#include "platform/core/error.h"
#include "platform/core/services.h"
#include "platform/qt/flex_grid.h"
#include "platform/qt/text.h"
#include "shell/app_state.h"
#include "shell/zorvak60.h"

namespace zorvak {

namespace {

// Where a picture name of the page shown goes: the picture list that shows
// it, its index there, and the array element it is kept in.
struct PictureSlot {
  std::int16_t list = -1;  // the index of cboView
  int entry = -1;
  std::string* name = nullptr;
};

// The row last clicked in a table grid, as its Tag holds it.
Index clicked_row(const FlexGrid& grid) { return parse_strict_int16(grid.Tag); }

// The slot of the page key, or no list for a page without pictures. Raises
// the platform error when the page has no entry selected, no row clicked, or
// a row or fan outside its array: before anything was changed.
PictureSlot picture_slot(MDIData& w, Network& net, const std::string& key) {
  PictureSlot slot;
  if (key == "network") {
    slot.list = 2;
  } else if (key == "mainfan") {
    slot.list = 1;
  } else if (key == "node" || key == "airway" || key == "Inlet" || key == "assistfan") {
    slot.list = 0;
  } else {
    return slot;
  }
  slot.entry = w.cboView[static_cast<std::size_t>(slot.list)]->currentIndex();
  if (slot.entry < 0) raise(ErrorCode::InvalidCall);
  const Index s = static_cast<Index>(slot.entry + 1);
  if (key == "network") {
    slot.name = &net.Network_Picture(s);
  } else if (key == "mainfan") {
    const int fan = w.tabFan->currentIndex() + 1;
    if (fan < 1 || fan > net.NMain_Fan) raise(ErrorCode::SubscriptOutOfRange);
    slot.name = &net.MFan_Picture(static_cast<Index>(fan), s);
  } else if (key == "node") {
    slot.name = &net.Node_Row_Picture(clicked_row(*w.grdNode), s);
  } else if (key == "airway") {
    slot.name = &net.Airway_Row_Picture(clicked_row(*w.grdRoot), s);
  } else if (key == "Inlet") {
    slot.name = &net.Intake_Row_Picture(clicked_row(*w.grdInlet), s);
  } else {
    slot.name = &net.AFan_Row_Picture(clicked_row(*w.grdAFan), s);
  }
  return slot;
}

// The row of a table grid the View command shows: the row last clicked, or
// the current row when none has been clicked yet.
Index viewed_row(const FlexGrid& grid) {
  if (grid.Tag.empty()) return static_cast<Index>(grid.Row());
  return clicked_row(grid);
}

// The three names of a picture list, as names 1 to 3.
ViewFileNames list_names(const QComboBox& list) {
  ViewFileNames names;
  for (int i = 0; i < capacity::pictures && i < list.count(); ++i)
    names(static_cast<Index>(i + 1)) = from_qstring(list.itemText(i));
  return names;
}

// The data file has no place for the network's own pictures (those of the
// Basic Data page): the first one attached while the database window is open
// says so.
void tell_network_pictures_are_not_saved(MDIData& window) {
  static QPointer<MDIData> told;
  if (told == &window) return;
  told = &window;
  Msg_Network_Picture_Not_Saved();
}

}  // namespace

void mnuDataComAssc_Click() {
  try {
    ZORVAK60& main = zorvak60();
    main.Set_Tag("mnuDataComAssc", "exit");
    DlgCmmn::instance().exec();
    const std::string path = main.Tag("mnuDataComAssc");
    if (path == "exit") return;
    MDIData* w = MDIData::instance();
    if (w == nullptr) return;
    const PictureSlot slot = picture_slot(*w, the_network(), w->tabData_Tag());
    if (slot.name == nullptr) return;
    QComboBox& list = *w->cboView[static_cast<std::size_t>(slot.list)];
    list.removeItem(slot.entry);
    list.insertItem(slot.entry, to_qstring(path));
    list.setCurrentIndex(slot.entry);
    *slot.name = path;
    // As the user's choice of that entry.
    w->cboView_Click(slot.list);
    if (slot.list == 2) tell_network_pictures_are_not_saved(*w);
  } catch (const std::exception&) {
    mouse_pointer().set(pointer::Default);
    Msg_Error_On("Associate menu");
  }
}

void mnuDataComView_Click() {
  try {
    ViewFileNames names;
    if (MDIData* w = MDIData::instance()) {
      const Network& net = the_network();
      const std::string key = w->tabData_Tag();
      if (key == "network") {
        names = list_names(*w->cboView[2]);
      } else if (key == "mainfan") {
        names = list_names(*w->cboView[1]);
      } else if (key == "node") {
        names = view_file_names(net.Node_Row_Picture, viewed_row(*w->grdNode));
      } else if (key == "airway") {
        names = view_file_names(net.Airway_Row_Picture, viewed_row(*w->grdRoot));
      } else if (key == "Inlet") {
        names = view_file_names(net.Intake_Row_Picture, viewed_row(*w->grdInlet));
      } else if (key == "assistfan") {
        names = view_file_names(net.AFan_Row_Picture, viewed_row(*w->grdAFan));
      }
    }
    Show_View_File(names);
  } catch (const std::exception&) {
    Msg_Error_On("Show View menu");
    mouse_pointer().set(pointer::Default);
  }
}

}  // namespace zorvak
