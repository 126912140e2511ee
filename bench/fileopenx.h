#pragma once
// The child mode of the benchmark program that fileopen_x_bench.cpp starts
// on an X server: it opens the file of real proportions in the real main
// window each time its input says "open" and answers with what the open did.

namespace benchapp {

// The program's argument that selects the child mode.
inline constexpr const char* fileopenxchild = "--serve-file-opens";

// Runs the child mode until its input ends; the program's exit status.
int servefileopens();

} // namespace benchapp
