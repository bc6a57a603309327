// The vector registers after 256-bit work and after Qt's painting, once the
// windows mark them clean for the engine.
#include "platform/qt/vector_state.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include "tests/support/vector_registers.h"

namespace zorvak {
namespace {

using testing::upper_vector_halves_in_use;

TEST(VectorState, AfterWorkOn256BitRegistersAndQtsFillsTheyAreLeftClean) {
  if (!upper_vector_halves_in_use().has_value()) GTEST_SKIP() << "the processor does not tell";
  testing::put_upper_vector_halves_in_use();
  ASSERT_EQ(upper_vector_halves_in_use(), true);
  leave_vector_state_clean();
  EXPECT_EQ(upper_vector_halves_in_use(), false);
  // Qt's fills (its AVX2 routine where the processor has it).
  QImage picture(640, 480, QImage::Format_RGB32);
  for (const QColor& colour : {QColor(Qt::white), QColor(10, 20, 30)}) {
    picture.fill(colour);
    leave_vector_state_clean();
    EXPECT_EQ(upper_vector_halves_in_use(), false) << colour.name().toStdString();
  }
}

}  // namespace
}  // namespace zorvak
