// What the calculation benchmarks share: quiet services and display for runs
// outside a test, and the capacity mine they measure.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/analysis_display.h"
#include "model/network/network.h"
#include "platform/core/services.h"
#include "tests/support/network_generator.h"

namespace zorvak::bench {

// Message boxes counted and answered with one code, a pointer and a clock that
// do nothing; installed while the object lives.
class QuietServices : public MessageBoxService, public MousePointerService, public ClockService {
 public:
  explicit QuietServices(std::int16_t answer_code = answer::Ok);
  QuietServices(const QuietServices&) = delete;
  QuietServices& operator=(const QuietServices&) = delete;

  std::int16_t show(const MessageBoxRequest&) override;
  void beep() override {}
  void set(std::int16_t shape) override { shape_ = shape; }
  std::int16_t get() const override { return shape_; }
  LocalDateTime now() const override { return {}; }

  int boxes_shown = 0;

 private:
  std::int16_t answer_;
  std::int16_t shape_ = pointer::Default;
  ScopedServices scope_;
};

// An analysis window that shows nothing; counts the writes of the temperature
// progress bar (one a turn of the annual loop).
class QuietDisplay : public AnalysisDisplay {
 public:
  int temperature_progress_writes = 0;

 protected:
  void do_set_caption(LabelArray, int, const std::string&) override {}
  void do_set_label_visible(LabelArray, int, bool) override {}
  void do_repaint(LabelArray, int) override {}
  void do_set_percent(int bar, std::int16_t) override {
    if (bar == 1) ++temperature_progress_writes;
  }
  void do_set_enabled(const ControlName&, bool) override {}
  void do_set_visible(const ControlName&, bool) override {}
  void do_set_tag(const std::string&) override {}
};

// The capacity mine: four levels of 9 x 15 nodes, four intake shafts and six
// fan shafts, 550 nodes; numbered row by row, or with Numbering::Given column
// by column inside each level (a wider band).
testing::MineLayout capacity_mine(testing::Numbering numbering = testing::Numbering::RowByRow);

// A mine of 364 nodes, four levels of 6 x 15 nodes, two intake and two fan
// shafts, numbered as the capacity mine.
testing::MineLayout mine_364(testing::Numbering numbering);

// A mine of 292 nodes numbered at random: the widest envelope that still fits
// the store in the user's numbering (about 27000 positions).
testing::MineLayout badly_numbered_mine();

// The capacity mine with the flows of a converged flow run at its starting
// temperatures and the results marked valid, as the climate commands find it.
std::unique_ptr<Network> capacity_mine_with_flows(testing::Numbering numbering, AnalysisDisplay& display);

// The mine of `layout` with the flows of a converged flow run, as above.
std::unique_ptr<Network> mine_with_flows(const testing::MineLayout& layout, AnalysisDisplay& display);

// The capacity mine's plan in CAD positions: each level drawn obliquely below
// the one above it, with the default colours of the CAD and graphic windows
// (CAD_Exist set; the positions are not yet fitted into the unit square).
void lay_out_capacity_plan(Network& net);

// The capacity mine with its flows (a converged run, nothing shown) and its
// plan laid out: what the window benchmarks load.
std::unique_ptr<Network> capacity_plan_with_flows();

}  // namespace zorvak::bench
