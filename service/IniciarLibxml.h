#pragma once

// Sets up libxml2's global state once per process. Its first set-up is not safe from two threads
// at once, and service calls run on several: every use of the library in the service comes after
// this.
void iniciarLibxml();
