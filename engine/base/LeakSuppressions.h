#pragma once

// Tells LeakSanitizer what it must not report, in builds with
// AddressSanitizer by GCC (__SANITIZE_ADDRESS__) or by clang
// (__has_feature). Include it in exactly one source file of each program
// that draws text.
//
// fontconfig keeps the values of its patterns behind offset-encoded
// pointers, which LeakSanitizer cannot follow, so the patterns that cairo
// and pango cache for the program's lifetime look lost.

#if defined(__SANITIZE_ADDRESS__)
#define ENGINE_LEAK_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ENGINE_LEAK_SANITIZER 1
#endif
#endif

#if defined(ENGINE_LEAK_SANITIZER)
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
#endif
