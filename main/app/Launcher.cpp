// The program as a user starts it. The C library reads the tunables that
// put the heap on large pages (HeapPages.h) only as a program starts: this
// small program sets them and runs the program proper, beside it, in its
// place (same process, same arguments), which would otherwise start itself
// a second time for them and load its many libraries twice.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/core/HeapPages.h"
#include "platform/core/Paths.h"

int main(int, char** argv) {
  AskForLargeHeapPages();
  const std::string program = ApplicationDir() + VEXOR3D_PROGRAM;
  ::execv(program.c_str(), argv);
  std::fprintf(stderr, "vexor3d: cannot start %s: %s\n", program.c_str(), std::strerror(errno));
  return 127;
}
