#pragma once

namespace prestador {

// Registers the resources built into the program (the database schema among
// them); safe to call more than once.
void initResources();

}  // namespace prestador
