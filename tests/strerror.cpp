// Prints the C library's text for each errno named on the command line,
// one a line. The command-line tests take the write error lines they
// expect from it: built with the tool's toolchain and started the way the
// tool is, it speaks for the tool's own C library, whose wording is its
// own.
#include <errno.h>
#include <stdio.h>
#include <string.h>

namespace {

struct named_errno {
    const char *name;
    int value;
};

// The errors an unwritable standard output gives.
constexpr named_errno known[] = {
    {"EBADF", EBADF}, {"EIO", EIO}, {"ENOSPC", ENOSPC}, {"EPIPE", EPIPE}};

} // namespace

int main(int argc, char *argv[]) {
    for (int i = 1; i < argc; ++i) {
        const named_errno *found = nullptr;
        for (named_errno const &each : known) {
            if (strcmp(each.name, argv[i]) == 0) {
                found = &each;
            }
        }
        if (found == nullptr) {
            fprintf(stderr, "no such errno here: %s\n", argv[i]);
            return 2;
        }
        printf("%s\n", strerror(found->value));
    }
    return fflush(stdout) == 0 ? 0 : 1;
}
