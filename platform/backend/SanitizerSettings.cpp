// What the sanitizers overlook in other people's libraries. The browser engine, the font library and D-Bus leave a few
// blocks behind, and the first frees some objects under the wrong size; our own code never passes a size to `delete`.
#if __has_feature(address_sanitizer)

// The leak check at exit now and then found a bad record of a library's dynamic thread-local storage and crashed while
// scanning it. Those records are otherwise empty, since small blocks of loaded modules live in static storage.
extern "C" const char* __asan_default_options() {
    return "new_delete_type_mismatch=0:intercept_tls_get_addr=0";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libQt6WebEngineCore.so\nleak:libfontconfig.so\nleak:libdbus-1.so\n";
}

#endif
