// How a program that loads reports keeps its memory: a load of a large report
// allocates and frees some tens of megabytes. Left to its defaults the C
// library hands much of that back to the system after a load and the next load
// faults it in again, page by page, which costs as much as the load's own work.
// Programs call this once at start-up; the core never does.
#pragma once

namespace zm {

void KeepLoadMemoryBetweenLoads();

// Hands the memory that finished loads left free back to the system (every
// thread's heap), for a program whose next load ran short of it.
void ReleaseFreeLoadMemory();

} // namespace zm
