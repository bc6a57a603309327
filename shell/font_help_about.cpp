// Option > Font, Help > Help and Help > About of the main window.
#include <QFont>
#include <QWidget>
#include <exception>

#include "messages/calc_file_messages.h"
#include "platform/core/error.h"
#include "platform/core/services.h"
#include "platform/qt/text.h"
#include "shell/command_names.h"
#include "shell/dlg_about.h"
#include "shell/help_window.h"
#include "shell/mdi_child.h"
#include "shell/zorvak60.h"

namespace zorvak {

namespace {

// The child window served by Option > Font for a Tag of mnuWindowCom, and the
// dialog that belongs to it ("" for none).
struct FontTarget {
  const char* tag;
  ChildKind window;
  const char* dialog;
};

const FontTarget kFontTargets[] = {
    {"database", ChildKind::Database, ""},
    {"analysis", ChildKind::Analysis, dialog_name::DlgCPara},
    {"cad", ChildKind::Cad, dialog_name::DlgRenum_Node},
    {"graphic", ChildKind::Graphic, dialog_name::DlgGPara},
};

// Sets the chosen font name, size, bold and italic, in this order, on every
// control below `form`.
void apply_font(QWidget& form, const CommonDialog& chosen) {
  const QString family = to_qstring(chosen.FontName);
  for (QWidget* control : form.findChildren<QWidget*>()) {
    QFont font = control->font();
    if (!family.isEmpty()) font.setFamily(family);
    if (chosen.FontSize > 0.0f) font.setPointSizeF(chosen.FontSize);
    font.setBold(chosen.FontBold);
    font.setItalic(chosen.FontItalic);
    control->setFont(font);
  }
}

}  // namespace

void ZORVAK60::mnuOptionComFont_Click() {
  try {
    cmnDlgZORVAK.CancelError = true;
    cmnDlgZORVAK.DialogTitle.clear();  // the font box's own title, not the last file box's
    cmnDlgZORVAK.Flags = 1539;         // screen and printer fonts, an Apply button, ANSI character sets only
    cmnDlgZORVAK.ShowFont();
  } catch (const RuntimeError& e) {
    if (e.code() != ErrorCode::CancelError) Msg_Failed_Command("'Font...'");
    return;
  } catch (const std::exception&) {
    Msg_Failed_Command("'Font...'");
    return;
  }
  HourglassPointer hourglass;
  const std::string kind = Tag("mnuWindowCom");
  for (const FontTarget& target : kFontTargets) {
    if (kind != target.tag) continue;
    // A window that is closed stays closed; its dialog is loaded, hidden,
    // when it is not, and keeps the font when it is shown later.
    if (MdiChildWindow* window = child_window(target.window); window != nullptr && window->widget() != nullptr)
      apply_font(*window->widget(), cmnDlgZORVAK);
    if (*target.dialog != '\0')
      if (QWidget* dialog = shell_registry().dialog(target.dialog)) apply_font(*dialog, cmnDlgZORVAK);
  }
}

void ZORVAK60::mnuHelpComZOR_Click() {
  try {
    Show_Help_Contents();
  } catch (const std::exception&) {
    // The help shows no message of its own.
  }
}

void ZORVAK60::mnuHelpComAbout_Click() {
  try {
    DlgAbout::instance().exec();
  } catch (const std::exception&) {
    // Nor does the About box.
  }
}

}  // namespace zorvak
