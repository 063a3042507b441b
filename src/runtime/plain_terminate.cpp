// The Windows programs' terminate handler: an uncaught exception ends the
// process at once. The C++ runtime's default handler would first print the
// exception's demangled type, which costs each program the runtime's whole
// demangler and formatted printing, and tells a user of a windowed program
// nothing.
//
// This definition takes the place of the runtime's own default handler,
// which is looked up by this name. The file is linked into each Windows
// executable as an object, never through a library, so that it comes
// before the runtime's.
#include <cstdlib>
#include <exception>

namespace __gnu_cxx {

void __verbose_terminate_handler() { std::abort(); }

}  // namespace __gnu_cxx
