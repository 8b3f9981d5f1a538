// A graphics driver keeps pointers to its memory in its own globals. Once it is unloaded, the leak checker
// can no longer see them, and would blame the test.
#ifdef __SANITIZE_ADDRESS__
extern "C" int dlclose(void*) {
    return 0;
}
#endif
