#pragma once

// Hands the pages of memory freed so far back to the system. The start's passing work (the
// settings, the service's answers, the logo) leaves freed memory scattered in the heap, which the
// process would otherwise keep for as long as it runs.
void returnFreedMemory();
