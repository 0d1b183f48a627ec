#include "platform/core/HeapReuse.h"

#include <malloc.h>

#include "platform/core/HeapPages.h"

void SetUpProgramHeap(char** argv) {
  StartWithLargeHeapPages(argv);
  // Freed heap memory is kept for reuse instead of being handed back at
  // once: the software OpenGL allocates and frees its working memory as it
  // draws a large solid, and pages fetched fresh from the system each time
  // cost the frame more than the drawing.
  mallopt(M_TRIM_THRESHOLD, 256 << 20);
  // Setting the trim threshold also pins the size from which a block is
  // mapped on its own, and handed back when freed, to 128 KiB: every large
  // temporary list (a deletion's vertex normal sums, an open's records)
  // would be fetched fresh, page by page, each time it is made. Blocks up
  // to the largest size the heap allows come from the heap instead.
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
}
