#pragma once
// The steps of a program's start, timed for tools/bench. When the environment variable
// NORVELLA_START_TRACE names a file, every StartMark keeps the moment (QueryPerformanceCounter,
// comparable across processes) and the working set, and the last mark writes them to that file,
// one line a mark: "<counter> <counts per second> <working set in bytes> <name>". Without the
// variable a mark only tests a flag: nothing is loaded, read or written.
namespace norvella::win {

void StartMark(const char* name);
// The last mark of the start; writes the file. Marks after it are ignored.
void EndStartTrace(const char* name);

}  // namespace norvella::win
