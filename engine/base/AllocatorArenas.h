#pragma once

namespace engine {

// Has every thread of the process allocate from one shared heap from now
// on, threads started later included. The C library of a desktop system
// gives each thread that allocates under contention a heap of its own, and
// each keeps the memory freed into it mapped: worker threads that decode big
// pictures one after another would each hold on to the largest set they ever
// had at once. In one heap, a picture freed by one thread is reused by the
// next. Call it before the threads start. Elsewhere it does nothing: the
// allocator of a phone's system hands freed memory back on its own.
void shareOneAllocatorArena();

} // namespace engine
