/*
 * Checks that an IniFile save gathered between beginChanges and commitChanges ends in the same
 * bytes as the same save written key by key. The first test runs each kind of save twice over each
 * starting file, once directly and once in a batch, and compares the two results after opening the
 * sealed passwords. The second abandons a batch halfway and checks that the file on disk never
 * changed. Reads inside a batch see the pending changes, while the file itself changes only at the
 * commit.
 */
#include "settings/Configuracoes.h"
#include "settings/IniFile.h"
#include "settings/SenhaArmazenada.h"
#include "support/Arquivos.h"
#include "support/PastasDeTeste.h"

#include <QTemporaryDir>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

namespace {

using namespace configuracoes;

const ContaAceita kConta{
    "1", "5", "ABC", "Segredo", "MG", "https://site/%s/", "https://site/l.jpg"};

// A sealed password differs on each write: the line keeps its place and is compared by what it
// opens to.
std::string semSenhaSelada(std::string bytes) {
    const std::string chave = "Senha=";
    const size_t inicio = bytes.find(chave);
    if (inicio == std::string::npos)
        return bytes;
    // With no line end after the value, fim is npos; substr and replace both clamp the length, so
    // a password on an unterminated last line is still taken whole.
    const size_t valor = inicio + chave.size();
    const size_t fim = bytes.find_first_of("\r\n", valor);
    const std::string selada = bytes.substr(valor, fim - valor);
    const std::optional<std::string> aberta = senhaDoArquivo(selada, pastaDaChave());
    // The angle brackets mark where the opened text stands, and "?" stands for a value that
    // senhaDoArquivo could not open.
    bytes.replace(valor, fim - valor, "<" + aberta.value_or("?") + ">");
    return bytes;
}

class GravacaoEmLoteTest : public ::testing::Test {
protected:
    std::string caminho(const char* nome) const { return pasta.filePath(nome).toStdString(); }

    QTemporaryDir pasta;
};

// Gathered in memory and written once, a save leaves the very bytes that writing it key by key
// leaves, whatever the file held before.
TEST_F(GravacaoEmLoteTest, OneWriteLeavesTheBytesOfOneWritePerKey) {
    // The starting files differ in what a rewrite could disturb: LF and CRLF line ends, a comment,
    // an unknown section, a byte order mark and a last line with no end. nullopt means that no
    // file exists at all.
    const struct {
        const char* nome;
        std::optional<std::string> bytes;
    } inicios[] = {
        {"no file", std::nullopt},
        {"hand-written",
         "; kept by hand\n[Acesso]\nLogin = velho ;x\nOutra=fica\n\n[Horario]\nIntervalo=1 Hora\n"
         "Horario0=07:00\nHorario5=09:00\nHorario11=23:00\n[Proprio]\nA=1\n[Aviso]\nSemPub=1"},
        {"a mark and UTF-8", "\xEF\xBB\xBF[Personalizar]\r\nCor=Lil\xC3\xA1s\r\n[Outra]\r\n"
                             "Nome=Jos\xC3\xA9\r\n"},
        {"a password in plain text", "[Acesso]\r\nSenha=antiga\r\n[Aviso]\r\nModo=Alerta\r\n"},
    };
    const Notificacoes aviso{ModoAviso::Navegador, std::chrono::seconds(15), true};
    // Two times are saved here while the hand-written file holds Horario0, Horario5 and Horario11,
    // so old and new keys do not line up.
    const Horarios horarios{Intervalo::Personalizado, {"08:00", "12:30"}};
    const Personalizacao personalizacao{"Azul", ""};
    const struct {
        const char* nome;
        std::function<void(IniFile&)> gravar;
    } gravacoes[] = {
        {"first access", [](IniFile& a) { gravarArquivoInicial(a, kConta, pastaDaChave()); }},
        {"account", [](IniFile& a) { gravarConta(a, kConta, pastaDaChave()); }},
        {"save with everything",
         [&](IniFile& a) {
             gravarComTudo(a, aviso);
             gravarComTudo(a, horarios);
             gravarComTudo(a, personalizacao);
             resselarSenha(a, pastaDaChave());
         }},
        {"notifications page left", [&](IniFile& a) { gravarAoSairDaPagina(a, aviso); }},
        {"schedule page left", [&](IniFile& a) { gravarAoSairDaPagina(a, horarios); }},
        {"personalisation page left",
         [](IniFile& a) {
             gravarAoSairDaPagina(a, Personalizacao{"Verde", "Centro"});
         }},
    };
    for (const auto& inicio : inicios) {
        for (const auto& gravacao : gravacoes) {
            // Four starting files and six saves give 24 pairs. Both paths are cleared for each
            // pair, so no result of the previous save leaks into the next.
            const std::string porChave = caminho("por-chave.dat");
            const std::string emLote = caminho("em-lote.dat");
            std::filesystem::remove(porChave);
            std::filesystem::remove(emLote);
            if (inicio.bytes) {
                gravarArquivo(porChave, *inicio.bytes);
                gravarArquivo(emLote, *inicio.bytes);
            }
            // Without beginChanges each change goes to the file by itself; this copy is the
            // reference for the batch.
            IniFile chaveAChave(porChave);
            gravacao.gravar(chaveAChave);
            IniFile lote(emLote);
            lote.beginChanges();
            gravacao.gravar(lote);
            // Nothing reaches the file before the end of the save.
            EXPECT_EQ(lerArquivo(emLote), inicio.bytes.value_or(""))
                << inicio.nome << ", " << gravacao.nome;
            // The batch reaches the disk here. Passwords are sealed separately in the two files,
            // so the raw bytes may differ even when both saves are right.
            lote.commitChanges();
            EXPECT_EQ(semSenhaSelada(lerArquivo(emLote)), semSenhaSelada(lerArquivo(porChave)))
                << inicio.nome << ", " << gravacao.nome;
        }
    }
}

// A save that fails on the way leaves the whole file as it was, and a later save writes at once.
TEST_F(GravacaoEmLoteTest, ASaveThatFailsOnTheWayWritesNothing) {
    const std::string destino = caminho("Sentinax.dat");
    const std::string antes = "[Aviso]\r\nModo=Alerta\r\n[Horario]\r\nHorario0=07:00\r\n";
    gravarArquivo(destino, antes);
    {
        // The block ends the life of arquivo with no commitChanges, which is how a save
        // interrupted by an exception leaves it.
        IniFile arquivo(destino);
        arquivo.beginChanges();
        arquivo.remove("Horario", "Horario0");
        arquivo.write("Aviso", "Modo", "Navegador");
        // Reads made during a batch answer from the pending state: the new Modo is seen and the
        // removed Horario0 reads as empty, though the disk still holds both old lines.
        EXPECT_EQ(arquivo.read("Aviso", "Modo"), "Navegador");
        EXPECT_EQ(arquivo.read("Horario", "Horario0"), "");
        // One character outside Windows-1252 is enough to make the write throw, even inside a
        // batch.
        EXPECT_THROW(arquivo.write("Aviso", "Duracao", "\xE2\x82\xAC\xE4\xB8\x80"), IniWriteError);
    }
    EXPECT_EQ(lerArquivo(destino), antes);

    // A new IniFile starts outside any batch. Horario0 is still there after this write, so the
    // abandoned removal did not carry over.
    IniFile arquivo(destino);
    arquivo.write("Aviso", "Modo", "Navegador");
    EXPECT_EQ(lerArquivo(destino), "[Aviso]\r\nModo=Navegador\r\n[Horario]\r\nHorario0=07:00\r\n");
}

} // namespace
