// The defaults of the address sanitizer for every program of the sanitize build. ASAN_OPTIONS still overrides
// them.
//
// The runtime records the block of thread-local storage that each library loaded at run time (the graphics
// driver's, say) gets on a thread, and guesses the block's bounds from a header that an older C library put
// in front of it. A block that merely starts 16 bytes past a page boundary is taken for one with that header,
// and the leak check at exit then reads from a wild address and dies; where that happens depends on the
// layout of the heap, and so on the folder that a program was built in. Without the record those blocks are
// no roots of the leak check, which can only make it report more, never less.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
