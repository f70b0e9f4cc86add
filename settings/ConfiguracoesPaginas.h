#pragma once

#include <QString>
#include <QStringList>

// What a load of the settings file puts on the four settings pages. The pages are built the
// first time they are needed, so a load made before that is kept here until then.
struct ConfiguracoesPaginas {
    bool contratoOculto = false;
    QString tipo, login, senha, uf;
    bool avisoNoCanto = false;
    QString duracao;
    bool avisoSemPublicacao = false;
    QString intervalo;
    QStringList horarios;
    QString cor, efeito;
};
