// Linked into every program of a sanitized build, so that the leak check reports our leaks and no one else's.

// A graphics driver that is unloaded takes the pointers to its own memory along, and its name with them.
extern "C" int dlclose(void*) {
    return 0;
}

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\nleak:_dri.so\nleak:libEGL\nleak:libGLX\nleak:libX11\nleak:libdbus\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
