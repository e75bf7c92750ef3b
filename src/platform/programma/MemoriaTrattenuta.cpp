#include "platform/programma/MemoriaTrattenuta.h"

#include <malloc.h>

void TrattieniMemoriaLiberata() {
    // Every open, import, sort and undo step asks for blocks of a few megabytes (a list's tables, their copies,
    // the file read) and frees them at its end. Given back to the system at once, each comes back next time as
    // fresh pages, and the system's work of handing them out costs more than the command's own work at the list's
    // limit. Blocks are therefore taken from the heap whatever their size, and kept and reused: past 32 MB (a table
    // of a full list, such as its HTML page) the allocator would otherwise map each one apart and give it back
    // whole at once. Up to 128 MB freed at the top of the heap stay there.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, 128 << 20);
}
