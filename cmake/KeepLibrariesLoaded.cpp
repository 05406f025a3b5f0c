// Under the address sanitizer the GL driver, once unloaded, can no longer be searched for the owners of its
// allocations, so it reports them as leaks. The sanitizer build keeps shared libraries loaded.
#ifdef QM_SANITIZE
extern "C" int dlclose(void*) {
    return 0;
}
#endif
