#pragma once

#include "service/Registros.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

// What the demo publisher answers. In every text, "{base}" stands for the demo's own
// http://127.0.0.1:PORT, so that links lead back to it.
struct ContaDemo {
    std::string login; // compared without letter case
    std::string senha;
    std::string uf;
    std::string plano;
    std::string tipoAcesso;
    std::string urlLogin = "{base}/site/entrar?token=%s&c=";
    std::string urlImagem = "{base}/logo.jpg";
};

struct VersaoDemo {
    // A client that sends this version is told it is current ("0").
    std::string ultima = "2.00";
    // Otherwise it gets this offer ("2" demands the update).
    std::string codigo = "1";
    std::string titulo = "Nova versão do Sentinax";
    std::string mensagem = "Uma nova versão do Sentinax está disponível. Deseja baixá-la agora?";
    std::string linkDownload = "{base}/download/sentinax-setup-2.01.deb";
    // The installer served under /download/: its size, and how fast it trickles (0: at once).
    std::int64_t tamanhoInstalador = 64 * 1024;
    std::int64_t bytesPorSegundo = 0;
};

struct CenarioDemo {
    std::vector<ContaDemo> contas;
    RetornoGetQuantidadePublicacao publicacoes;
    // How long the answer to a publication check waits: a slow publisher.
    int atrasoPublicacoesSegundos = 0;
    VersaoDemo versao;
};

class CenarioInvalido : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One account (login "12345", password "demo", UF "SP", plan "2", individual access) with three
// unviewed publications, and no newer version.
CenarioDemo cenarioPadrao();

// A scenario file in JSON; every key is optional and falls back to the default scenario:
//   { "contas": [ { "login": "12345", "senha": "demo", "uf": "SP", "plano": "2",
//                   "tipoAcesso": "0", "urlLogin": "...", "urlImagem": "..." } ],
//     "publicacoes": { "codigo": "01", "mensagem": "Você possui 3 ...| Última em ...",
//                      "atraso": 0 },
//     "versao": { "ultima": "2.00", "codigo": "1", "titulo": "...", "mensagem": "...",
//                 "linkDownload": "{base}/download/sentinax-setup-2.01.deb",
//                 "tamanhoInstalador": 65536, "bytesPorSegundo": 0 } }
// Throws CenarioInvalido when the file cannot be read or is not such a JSON object.
CenarioDemo lerCenario(const std::string& caminho);
