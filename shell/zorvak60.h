// The main window: an MDI frame that holds the database, analysis, CAD and
// graphic windows.
#pragma once

#include <QMainWindow>

class QMdiArea;

namespace zorvak {

class ZORVAK60 : public QMainWindow {
  Q_OBJECT

 public:
  explicit ZORVAK60(QWidget* parent = nullptr);

  QMdiArea* mdiArea() const { return mdi_area_; }

  // Load handler: sets the caption and the initial menu state.
  void MDIForm_Load();

 private:
  QMdiArea* mdi_area_;
};

// The caption of the main window.
extern const char* const kMainCaption;

}  // namespace zorvak
