// What the processor records of its vector registers: whether the upper
// halves of the 256-bit registers are in use, read with XGETBV (its record
// of the state components in use), for tests of the code that marks them
// unused before the engine runs.
#pragma once

#include <optional>

#if defined(__x86_64__)
#include <cpuid.h>
#endif

namespace zorvak::testing {

// Whether the upper halves of the 256-bit vector registers are in use;
// nothing where the processor does not tell (no AVX, or no XGETBV with
// ECX = 1).
inline std::optional<bool> upper_vector_halves_in_use() {
#if defined(__x86_64__)
  unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
  if (__get_cpuid(1, &eax, &ebx, &ecx, &edx) == 0) return std::nullopt;
  const bool os_saves_state = (ecx & (1u << 27)) != 0;  // OSXSAVE
  const bool avx = (ecx & (1u << 28)) != 0;
  if (!os_saves_state || !avx || __get_cpuid_max(0, nullptr) < 0xD) return std::nullopt;
  __cpuid_count(0xD, 1, eax, ebx, ecx, edx);
  if ((eax & (1u << 2)) == 0) return std::nullopt;  // no XGETBV with ECX = 1
  unsigned low = 0, high = 0;
  asm volatile("xgetbv" : "=a"(low), "=d"(high) : "c"(1));
  (void)high;
  return (low & (1u << 2)) != 0;  // the AVX state: the upper halves
#else
  return std::nullopt;
#endif
}

// Puts the upper halves in use, as a library's 256-bit code does that
// returns without vzeroupper. Only where upper_vector_halves_in_use() tells.
inline void put_upper_vector_halves_in_use() {
#if defined(__x86_64__)
  asm volatile("vpcmpeqd %%ymm0, %%ymm0, %%ymm0" ::: "xmm0");
#endif
}

}  // namespace zorvak::testing
