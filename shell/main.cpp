/*
 * Starts the desktop app by handing its UI host to Main.
 */
#include "shell/Program.h"
#include "ui/AppMainWindow.h"

int main(int argc, char* argv[]) {
    return Tolvane::Program::Main(argc, argv, Tolvane::MakeDesktopUiHost());
}
