/*
 * Passes the arguments on and exits with the run's status.
 */
#include "run.h"

int main(int argc, char *argv[]) {
    return dotquad_run(argc, argv);
}
