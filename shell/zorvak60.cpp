#include "shell/zorvak60.h"

#include <QMdiArea>

#include "platform/qt/text.h"

namespace zorvak {

const char* const kMainCaption = "ZORVAK(Mine Ventilation Network Analysis) for Windows Ver.6";

ZORVAK60::ZORVAK60(QWidget* parent) : QMainWindow(parent), mdi_area_(new QMdiArea(this)) {
  setObjectName("ZORVAK60");
  mdi_area_->setObjectName("mdiArea");
  setCentralWidget(mdi_area_);
  resize(1024, 720);
  MDIForm_Load();
}

void ZORVAK60::MDIForm_Load() { setWindowTitle(to_qstring(kMainCaption)); }

}  // namespace zorvak
