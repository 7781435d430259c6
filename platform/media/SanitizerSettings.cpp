// The browser engine is never shut down, so it leaves a few blocks behind, and it frees some objects under the wrong
// size. Our own code never passes a size to `delete`, so that check has nothing else to find.
#if __has_feature(address_sanitizer)

extern "C" const char* __asan_default_options() {
    return "new_delete_type_mismatch=0";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libQt6WebEngineCore.so\n";
}

#endif
