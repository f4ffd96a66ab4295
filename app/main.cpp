/*
 * Hands the desktop user interface to the program and returns its exit code.
 */
#include "app/DesktopUiHost.h"
#include "app/Program.h"

int main(int argc, char* argv[]) {
    return Tolvane::Program::Main(argc, argv, Tolvane::MakeDesktopUiHost());
}
