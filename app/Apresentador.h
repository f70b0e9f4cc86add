#pragma once

#include "account/ValidarAcesso.h"
#include "app/ui/Caixas.h"
#include "check/ConsultaPublicacoes.h"
#include "schedule/RegrasHorarios.h"
#include "update/Atualizacao.h"

// The one place that tells the user what the operations found and asks what they need to know:
// each outcome becomes the program's boxes, with their titles, texts and answers.
class Apresentador {
public:
    explicit Apresentador(Caixas& caixas) : caixas_(caixas) {}

    void mostrarFalhaConexao() const;
    // The stored password cannot be read now.
    void mostrarChaveiroBloqueado() const;
    // The settings file cannot be read or written: titulo says which.
    void mostrarFalhaConfiguracoes(const QString& titulo) const;
    // True only for "Sim" to saving the changed settings as the window closes.
    bool aceitaGravarAoFechar() const;
    // True only for "Sim" to saving a page the user changed.
    bool aceitaGravarAlteracoes() const;
    void mostrarAcessoIncompleto() const;
    // The service's answer to the typed account, or why there is none.
    void mostrar(const AcessoValidado& validado) const;
    void mostrarFalhaVerificacaoVersao() const;
    // True when the user takes the offered (or demanded) update.
    bool aceitaAtualizacao(const RetornoGetVersao& oferta) const;
    void mostrar(const InstaladorNaMesa& instalador) const;
    // A demanded update where the system's package manager installs the new versions.
    void mostrarAtualizacaoPeloPacote() const;
    // Why a typed clock time was not added to the list.
    void mostrarRecusa(regrasHorarios::Inclusao motivo) const;
    // A check that found no answer to show.
    void mostrar(const PublicacoesConsultadas& consulta) const;

private:
    Caixas& caixas_;
};
