/// Tells the leak checker what is not ours: D-Bus loses a block whenever SDL asks it for a bus and there is none.
#ifdef __SANITIZE_ADDRESS__

#include <sanitizer/asan_interface.h>
#include <sanitizer/lsan_interface.h>

const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so";
}

const char* __lsan_default_options() {
    return "print_suppressions=0";
}

// The sanitizer guesses the size of the graphics driver's thread-local blocks from their address. When one happens to
// lie 16 bytes into a page the guess is wild, and the leak check crashes on it.
const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

#endif
