#pragma once

#include "check/ConsultaPublicacoes.h"

#include <QString>

// Why a check ran: its interval came round, a listed clock time came, or the user asked for it
// ("Verificar Agora", in the window or the tray).
enum class MotivoVerificacao { Intervalo, Horario, Pedido };

// The check's line in the log, for support: why it ran, what the service answered (its code and
// count text) or how the call failed, and how long the call took. Nothing of the account: neither
// the password nor the site's link.
QString descreverVerificacao(MotivoVerificacao motivo, const PublicacoesConsultadas& consulta);

// Write the lines (category sentinax.check, info level): a check's, and one for a check that was
// due while another was in flight and so was dropped.
void registrarVerificacao(MotivoVerificacao motivo, const PublicacoesConsultadas& consulta);
void registrarVerificacaoDescartada(MotivoVerificacao motivo);
