// The process's floating-point settings: the one place that touches them.
//
// Nothing reads the hardware's exception flags (WebAssembly has none): the
// report's texts are computed in integers and the float commands decide
// failure from the classes of operand and result. What is left is what their
// double arithmetic assumes, rounding to nearest with ties to even and no
// trap enabled, and that no command leaves a flag raised behind it.
#pragma once

namespace vantrel {

// Start-up settings: the platform's default environment (round to nearest
// even, every trap off, every flag clear; on x86-64 also the x87 at 64-bit
// precision). Called before the first window and by the command-line tool.
void Establish_Float_Settings();

// Lowers every exception flag that the program's arithmetic raised, where the
// platform has flags. On x86-64 that is the SSE unit's (MXCSR) alone: nothing
// outside the tests computes on the x87.
void Clear_Float_Flags();

}  // namespace vantrel
