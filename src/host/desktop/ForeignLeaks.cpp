/// Tells the leak checker what is not ours: D-Bus loses a block whenever SDL asks it for a bus and there is none.
#ifdef __SANITIZE_ADDRESS__

#include <sanitizer/lsan_interface.h>

const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so";
}

const char* __lsan_default_options() {
    return "print_suppressions=0";
}

#endif
