// Prints a line in two printf calls and two lines in one each, the calls
// of the kinds the tool makes (a constant text, a formatted one), and after each call writes a
// mark, "|", straight to standard output's descriptor, past the C library's buffer: where the marks
// fall among the lines shows what of the printed text had reached the output when each call
// returned. Built with the tool's toolchain, it buffers as the tool does; the command-line tests
// read it at a file, a pipe and a terminal.
#include <stdio.h>
#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace {

bool mark() {
#ifdef _WIN32
    return _write(1, "|", 1) == 1;
#else
    return write(1, "|", 1) == 1;
#endif
}

} // namespace

// The driver's table reads the same pieces: "a ", "line\n", "b 2\n", "c\n".
int main() {
    printf("a ");
    bool marked = mark();
    printf("line\n");
    marked = mark() && marked;
    printf("b %d\n", 2);
    marked = mark() && marked;
    printf("c\n");
    marked = mark() && marked;
    return fflush(stdout) == 0 && marked ? 0 : 1;
}
