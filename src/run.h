// The tool's whole run: argument rule, socket library start-up and
// clean-up, conversion and report. Returns the exit status.
#pragma once

int dotquad_run(int argc, char *argv[]);
