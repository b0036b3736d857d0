// Memory for the tables: one block of zeroed cells, taken from the system
// directly, so that a table of millions of cells needs no pass that writes
// its zeros and costs few page faults. One file per system implements it.
#ifndef VODOSBOR_COMMANDS_TABLE_MEMORY_H_
#define VODOSBOR_COMMANDS_TABLE_MEMORY_H_

#include <cstddef>

namespace vodosbor {

// count doubles, every one 0.0; raises std::bad_alloc when the system has no
// such block. count 0 gives nullptr.
double* AllocateZeroedCells(std::size_t count);
// Gives back a block of AllocateZeroedCells with the same count.
void FreeCells(double* cells, std::size_t count) noexcept;

}  // namespace vodosbor

#endif  // VODOSBOR_COMMANDS_TABLE_MEMORY_H_
