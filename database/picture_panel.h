// The picture panel that the picture viewer (DlgShow) and the airway viewer
// (DlgView) share: the list of an item's three picture files, the viewport
// that shows the chosen picture at its natural size with scroll bars when it
// does not fit, the dotted light-red rectangle drawn with the left button,
// Copy (the marked pixels to the clipboard as a bitmap) and Max Display.
//
// Each dialog owns one panel and hands its own handlers on to it; the panel's
// controls carry the names the dialogs give them (cboView, picShade, picView,
// hsbControl, vsbControl) as their objectNames, so tests find them.
//
// The viewport is a QScrollArea: its bars reach every pixel of a picture of
// any size, whichever bar appears first. Positions are twips, as the rest of
// the program measures them (Twip_Per_Pixel_X and _Y per screen pixel).
#pragma once

#include <QImage>
#include <QWidget>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

class QComboBox;
class QPushButton;
class QScrollArea;
class QScrollBar;

namespace zorvak {

// The shown picture with the frames drawn on it (named apart from the view
// arithmetic of the CAD and graphic pictures, drawing/picture_view.h, which
// the same program links): white, sized to its picture; the frames lie over
// the picture and are erased without touching it.
class ViewerPicture : public QWidget {
  Q_OBJECT

 public:
  explicit ViewerPicture(QWidget* parent);

  // Shows `picture` (possibly null) and erases every frame.
  void set_picture(const QImage& picture);
  const QImage& picture() const { return picture_; }

  // The frame being dragged, from its press point to `corner` (pixels).
  void drag_frame(QPoint press, QPoint corner);
  // Keeps the dragged frame on the picture.
  void keep_frame(QPoint press, QPoint corner);
  // Erases every frame, the dragged one included.
  void erase_frames();
  // The frames that stay on the picture, and the one being dragged if any.
  const std::vector<QRect>& kept_frames() const { return frames_; }
  bool dragging() const { return dragging_; }

 signals:
  // Left button only: its press while no other is held, then moves while it
  // alone is held and its release; pixels.
  void left_pressed(QPoint at);
  void left_dragged(QPoint at);
  void left_released(QPoint at);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QImage picture_;
  std::vector<QRect> frames_;
  QRect drag_;
  bool dragging_ = false;
};

class PicturePanel {
 public:
  // Builds the panel's controls on `dialog`: the list at `list_place`, the
  // viewport at `viewport` (pixels), framed or not.
  PicturePanel(QWidget& dialog, QRect list_place, QRect viewport, bool framed);

  // Empties the list and fills it with names 1..3 as entries 0..2, empty
  // names included, without showing any.
  void Fill_List(const std::array<std::string, 3>& names);
  // The text of the chosen entry (Windows-1252 bytes).
  std::string Chosen_Name() const;
  // Shows the chosen entry: the view and its bars back at the start, the file
  // decoded (BMP, JPEG or GIF) and shown unscaled. An empty name, a missing
  // file or one that cannot be decoded shows nothing, silently.
  void Show_Chosen();

  // The copy rectangle, left button only; X, Y are picture twips.
  void picView_MouseDown(float X, float Y);
  void picView_MouseMove(float X, float Y);
  void picView_MouseUp(float X, float Y);

  // Erases the frames and puts the marked pixels, corners in either order and
  // cut to the picture, on the clipboard as a bitmap. A rectangle that holds
  // no pixel of the picture (a click without a drag) copies nothing and
  // leaves the clipboard as it is. Raises on an unexpected failure.
  void Copy_Rectangle();
  // Copy as a command: an unexpected failure is reported with Msg_Error_On
  // naming `context`.
  void Copy_Command(const std::string& context);
  // The marked pixels (picture coordinates), empty when none.
  QRect Marked_Pixels() const;

  // Max Display: the picture as decoded, without frames, in DlgMax.
  void Show_Max(QWidget& viewer);

  // The button that Copy runs from: enabled by the first completed rectangle.
  QPushButton* copy_button = nullptr;

  // ---- Controls -------------------------------------------------------------
  QComboBox* cboView = nullptr;
  QScrollArea* picShade = nullptr;
  ViewerPicture* picView = nullptr;
  QScrollBar* hsbControl = nullptr;
  QScrollBar* vsbControl = nullptr;

  // ---- The last rectangle: press and release points, picture twips ---------
  float Sel_X1 = 0, Sel_Y1 = 0, Sel_X2 = 0, Sel_Y2 = 0;

 private:
  QPoint to_pixels(float X, float Y) const;
};

}  // namespace zorvak
