// The system's message bus library keeps a buffer for the process that the
// leak checker sees as lost; it is not ours to free.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
