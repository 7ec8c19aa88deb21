#pragma once

// Fills PCB_TYPE, PCB_STATE and PCB_FAULT with their default rows, each table
// only when it holds no row at all.
void seedDefaults();
