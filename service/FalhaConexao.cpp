/*
 * Shows one fixed message, so callers pass no failure details.
 */
#include "service/FalhaConexao.h"

#include "platform/Caixas.h"

void MostrarFalhaConexao() {
    MostrarMensagem("Problema na conexão", "Erro ao conectar com o servidor");
}
