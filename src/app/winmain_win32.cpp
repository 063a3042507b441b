/*
 * Program entry: hands the instance and show command to RunQuib and returns its exit code.
 */
#include <windows.h>

#include "app/application_win32.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand) {
    return quib::RunQuib(instance, showCommand);
}
