// Counts the GDI objects this program's own code makes and still holds.
// GetGuiResources answers nothing under Wine, and a trace of the whole
// process mixes in what the system's libraries make; so the program's own
// import table is pointed at counting stand-ins for gdi32's object makers
// and DeleteObject/DeleteDC. Calls from inside system libraries go their
// own way and are not counted.
#pragma once

#include <windows.h>

namespace quib::bench {

// Redirects the calls; once, before the program makes anything.
void CountOwnGdiObjects();

// Objects made through the counted calls and not yet deleted: all of them
// (objectType 0) or those of one OBJ_* type (OBJ_DC counts memory DCs too).
int OwnGdiObjects(DWORD objectType = 0);

}  // namespace quib::bench
