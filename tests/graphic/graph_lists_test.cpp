// The eight display lists of both pictures are emptied by the names File >
// New and the closing of the main window run through the shell registry.
#include "graphic/graph_lists.h"

#include <gtest/gtest.h>

#include "cad/cad_lists.h"
#include "cad/wiring.h"
#include "graphic/wiring.h"
#include "shell/shell_registry.h"

namespace zorvak {
namespace {

TEST(GraphLists, EmptyCadListsAndEmptyGraphListsAreRegisteredAndEmptyTheirFourLists) {
  ShellRegistry registry;
  register_cad(registry);
  register_graphic(registry);

  Add_CAD_Line("M", 0.0f, 0.0f, 0, 1);
  Add_CAD_Circle("C", 0.0f, 0.0f, 0, 1, 0.1f, 0.0f, 0.0f);
  Add_CAD_Text(0.0f, 0.0f, 0, 1, 0.0f, 0.01f, 0.03f, "1");
  Add_CAD_Label(0.0f, 0.0f, 1, 0.0f, 0.01f, 0.03f, "1");
  Graph_Lists.lines.append({"M", 0.0f, 0.0f, 0, 1});
  Graph_Lists.circles.append({"C", 0.0f, 0.0f, 0, 1, 0.1f, 0.0f, 0.0f});
  Graph_Lists.texts.append({});
  Graph_Lists.labels.append({});
  Graph_Lists.labels.append({});

  EXPECT_TRUE(registry.run("Empty_Graph_Lists"));
  EXPECT_EQ(Graph_Lists.lines.UBound() + Graph_Lists.circles.UBound() + Graph_Lists.texts.UBound() +
                Graph_Lists.labels.UBound(),
            0);
  EXPECT_EQ(CAD_Lists.lines.UBound(), 1) << "the CAD lists stay until their own name runs";

  EXPECT_TRUE(registry.run("Empty_CAD_Lists"));
  EXPECT_EQ(
      CAD_Lists.lines.UBound() + CAD_Lists.circles.UBound() + CAD_Lists.texts.UBound() + CAD_Lists.labels.UBound(), 0);
  EXPECT_TRUE(registry.unhandled().empty());
}

}  // namespace
}  // namespace zorvak
