#pragma once

#include "service/FabricaServico.h"
#include "service/Registros.h"
#include "update/BaixarArquivo.h"

#include <QString>
#include <string>

// What the service said of the installed version.
struct VersaoConsultada {
    enum class Situacao { SemResposta, Atual, Oferecida, Exigida };
    Situacao situacao = Situacao::SemResposta;
    // The offer's title, message and installer address, when there is an offer.
    RetornoGetVersao resposta;
};

// Asks the service whether the installed version is current. A failed call, a fault or no record
// is SemResposta (and logged). The log's info line (sentinax.update) tells the result and the
// call's milliseconds.
VersaoConsultada consultarVersao(const FabricaServico& servico, const std::string& versaoInstalada);

// What became of an offered installer.
struct InstaladorNaMesa {
    enum class Situacao {
        SemNome,   // the address names no plain file: nothing fetched
        JaBaixado, // a file of that name is on the Desktop already: left as it is
        Baixado,
        Falhou,    // the download failed (logged): nothing left behind
        Cancelado, // the user stopped it: nothing left behind
    };
    Situacao situacao = Situacao::SemNome;
    QString nome;
};

// Puts the offered installer on the Desktop for the user to run (in the home folder when there is
// no Desktop); the client never runs it. progresso follows the download; when it stops it, the
// download is Cancelado. Touches nothing but the network and that folder: it may run on any
// thread.
InstaladorNaMesa baixarInstalador(const std::string& linkDownload, const BaixarArquivo& baixar,
                                  const std::string& pastaPessoal,
                                  const ProgressoDownload& progresso = {});
