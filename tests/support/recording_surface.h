// Recording stand-ins for the picture box and the printer: every call is
// kept, in order, as one line of text with its arguments ("Set_DrawWidth 2",
// "PSet 0.5 0.25 255", "Line_To 1 1 255", "Arc 0.5 0.5 0.1 0 0 1.5708",
// "Line 0 0 1 1 B"), whole numbers in full and others in %g; an omitted
// colour is left out. Reading a
// property records nothing. The properties keep what was set, so the code
// under test reads back its own values; the scale is only kept, never applied.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/qt/drawing_surface.h"

namespace zorvak::testing {

// A number as the log writes it.
std::string log_number(double value);

// The drawing surface of Interface, recorded.
template <class Interface>
class RecordingSurface : public Interface {
 public:
  const std::vector<std::string>& log() const { return log_; }
  void clear_log() { log_.clear(); }

  std::int16_t ScaleMode() const override { return mode_; }
  void Set_ScaleMode(std::int16_t mode) override {
    record("Set_ScaleMode", {static_cast<double>(mode)});
    mode_ = mode;
  }
  float ScaleLeft() const override { return left_; }
  void Set_ScaleLeft(float v) override { set("Set_ScaleLeft", left_, v); }
  float ScaleTop() const override { return top_; }
  void Set_ScaleTop(float v) override { set("Set_ScaleTop", top_, v); }
  float ScaleWidth() const override { return width_; }
  void Set_ScaleWidth(float v) override { set("Set_ScaleWidth", width_, v); }
  float ScaleHeight() const override { return height_; }
  void Set_ScaleHeight(float v) override { set("Set_ScaleHeight", height_, v); }
  void Scale(float x1, float y1, float x2, float y2) override {
    record("Scale", {x1, y1, x2, y2});
    mode_ = 0;
    left_ = x1;
    top_ = y1;
    width_ = x2 - x1;
    height_ = y2 - y1;
  }

  std::int16_t DrawWidth() const override { return draw_width_; }
  void Set_DrawWidth(std::int16_t v) override {
    record("Set_DrawWidth", {static_cast<double>(v)});
    draw_width_ = v;
  }
  std::int16_t DrawStyle() const override { return draw_style_; }
  void Set_DrawStyle(std::int16_t v) override {
    record("Set_DrawStyle", {static_cast<double>(v)});
    draw_style_ = v;
  }
  std::int32_t ForeColor() const override { return fore_colour_; }
  void Set_ForeColor(std::int32_t v) override {
    record("Set_ForeColor", {static_cast<double>(v)});
    fore_colour_ = v;
  }
  float CurrentX() const override { return x_; }
  void Set_CurrentX(float v) override { set("Set_CurrentX", x_, v); }
  float CurrentY() const override { return y_; }
  void Set_CurrentY(float v) override { set("Set_CurrentY", y_, v); }

  void PSet(float x, float y, DrawingSurface::Colour colour = std::nullopt) override {
    record("PSet", with_colour({x, y}, colour));
    move_to(x, y);
  }
  void Line(float x1, float y1, float x2, float y2, DrawingSurface::Colour colour = std::nullopt,
            bool box = false) override {
    record("Line", with_colour({x1, y1, x2, y2}, colour), box ? " B" : "");
    move_to(x2, y2);
  }
  void Line_To(float x2, float y2, DrawingSurface::Colour colour = std::nullopt) override {
    record("Line_To", with_colour({x2, y2}, colour));
    move_to(x2, y2);
  }
  void Circle(float x, float y, float radius, DrawingSurface::Colour colour = std::nullopt) override {
    record("Circle", with_colour({x, y, radius}, colour));
    move_to(x, y);
  }
  void Arc(float x, float y, float radius, DrawingSurface::Colour colour, float start, float end) override {
    std::vector<double> args = with_colour({x, y, radius}, colour);
    args.push_back(start);
    args.push_back(end);
    record("Arc", args);
    move_to(x, y);
  }

 protected:
  void record(const std::string& op, const std::vector<double>& args, const std::string& tail = "") {
    std::string line = op;
    for (double a : args) line += " " + log_number(a);
    log_.push_back(line + tail);
  }
  void move_to(float x, float y) {
    x_ = x;
    y_ = y;
  }

 private:
  void set(const char* op, float& field, float value) {
    record(op, {value});
    field = value;
  }
  static std::vector<double> with_colour(std::vector<double> args, DrawingSurface::Colour colour) {
    if (colour) args.push_back(*colour);
    return args;
  }

  std::vector<std::string> log_;
  std::int16_t mode_ = 1, draw_width_ = 1, draw_style_ = 0;
  float left_ = 0.0f, top_ = 0.0f, width_ = 1.0f, height_ = 1.0f, x_ = 0.0f, y_ = 0.0f;
  std::int32_t fore_colour_ = 0;
};

}  // namespace zorvak::testing
