#include "platform/qt/vector_state.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace zorvak {

#if defined(__x86_64__) || defined(__i386__)
namespace {

// Built for AVX alone, and called only where the processor has it.
__attribute__((target("avx"))) void zero_upper_halves() { _mm256_zeroupper(); }

}  // namespace

void leave_vector_state_clean() {
  if (__builtin_cpu_supports("avx")) zero_upper_halves();
}
#else
void leave_vector_state_clean() {}
#endif

}  // namespace zorvak
