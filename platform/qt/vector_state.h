// The state of the processor's vector registers where the windows hand the
// work over to the engine.
//
// Qt's painting leaves the upper halves of the 256-bit vector registers in
// use: its AVX2 fill of memory (QImage::fill, the solid fills of the window
// backing store) returns without a vzeroupper. Until they are marked unused,
// every SSE instruction of code built for the plain x86-64 target, as the
// engine is, waits on them. After a paint, a flow run of the capacity mine
// took up to a quarter longer and an annual run three to four times as long,
// with bit-identical results; the processor's own record of the registers
// in use (XGETBV with ECX = 1) showed the state after Qt's fills and not
// before. The engine stays free of any knowledge of this: the windows call
// the function below where they enter the engine and where they return to
// it after painting (the analysis window's paints during a run, message
// boxes).
#pragma once

namespace zorvak {

// Marks the upper halves of the vector registers unused, on a processor with
// AVX; does nothing on one without. Changes no register the caller uses and
// no rounding or exception mode.
void leave_vector_state_clean();

}  // namespace zorvak
