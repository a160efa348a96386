#pragma once
// How the C allocator treats big blocks once the game has loaded. Pictures and their textures
// are big blocks made and dropped all through play; glibc, once such a block is freed, raises
// on its own the size it maps up to 32 MiB, and from then on serves them from its heap, whose
// holes it keeps. Loading stays on the heap: its picture threads would fault in and unmap
// fresh pages by the thousand, a start some 50 % longer on a busy machine.
namespace engine {

class HeapPolicy {
public:
    // After loading: what loading freed goes back to the system, and blocks from 16 KiB on
    // are mapped from then on, given back when freed. A level's emoji and small shapes (16 to
    // 128 KiB each) come and go among small blocks: on the heap they left holes that held
    // about a megabyte for good. Does nothing off glibc.
    static void ForPlay();
    // Gives back to the system the free pages inside the heap: the holes many small blocks
    // freed together leave (a screen's textures dropped at once) stay resident otherwise.
    // About 0.1 ms. Does nothing off glibc.
    static void GiveBack();
};

}  // namespace engine
