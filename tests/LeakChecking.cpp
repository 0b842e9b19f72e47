#ifdef __SANITIZE_ADDRESS__

// The graphics driver keeps its caches in globals, which would look like leaks once it is unloaded. So it never is.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}

#endif
