#pragma once

// Tells the user that the stored password could not be read because the desktop's keyring is
// locked or unavailable, and how to go on.
void MostrarChaveiroBloqueado();
