// quib-solve and quib-analyse at the limits of memory and threads: malloc's arenas and the number
// of threads sized to an address-space limit (`ulimit -v`), one line and EXIT_OUT_OF_MEMORY for an
// allocation or a thread start that fails, and the end of a run once its output is out.
#pragma once

#include <cstddef>
#include <new>

// Sizes glibc's malloc arenas to the address-space limit, if one is set (each arena reserves
// 64 MB of address space), and installs the last resort for a failure that escapes a thread of
// oneTBB's own (an allocation or a thread start): one line and EXIT_OUT_OF_MEMORY, no abort.
void PrepareForMemoryLimits(const char *program);

// The processors this process may run on.
int ProcessorCount();

// The threads, at most `wanted` and at least 1, whose stacks and working memory fit the
// address-space limit beside `reserve` bytes of the run's own data, and which can be started (a
// trial starts them all and ends them).
int ThreadsWithinLimit(int wanted, std::size_t reserve);

// Prints "PROGRAM: out of memory" with the limit, if one is set, on stderr; EXIT_OUT_OF_MEMORY.
int ReportOutOfMemory(const char *program);

// Ends the process with `status` once the output is written and flushed, so that nothing after
// it (oneTBB's teardown, static destructors) can change the outcome. The sanitizer builds return
// the status instead, for their checks at exit.
int EndRun(int status);

// A program's whole run after its options: `run()` gives the exit status; an allocation that
// fails anywhere in it ends the program with one line and EXIT_OUT_OF_MEMORY. Either way the run
// ends through EndRun.
template <typename Run>
int RunWithinMemory(const char *program, Run run) {
    try {
        return EndRun(run());
    } catch (const std::bad_alloc &) { return EndRun(ReportOutOfMemory(program)); }
}
