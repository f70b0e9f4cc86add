#pragma once

// The box that tells of a service call or a download that failed.
void MostrarFalhaConexao();
