// How the program's memory allocator keeps what is freed.
#pragma once

// Called once at start, before anything is allocated: freed blocks stay with the allocator for reuse instead of
// going back to the system at once.
void TrattieniMemoriaLiberata();
