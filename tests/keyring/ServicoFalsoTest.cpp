/*
 * Reads a key straight from a Secret Service that the test process itself serves on the session
 * bus. The fixture registers a virtual D-Bus object under the service's name, and a test then
 * calls readUnlockedSecret with a cipher made from a fixed private key, so that the fixed public
 * key, IV and ciphertext have a known plaintext. One test gets the faithful replies; the
 * parameterized one swaps a single reply through the service's responder before it reads. Close
 * calls bypass the responder and are recorded under a mutex, because the test thread polls for
 * them.
 */
#include "platform/SecretServiceRead.h"
#include "platform/SecretSessionCipher.h"
#include "support/KnownSecretSession.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QTest>
#include <QThread>
#include <functional>
#include <gtest/gtest.h>
#include <mutex>
#include <optional>
#include <ostream>

namespace {

using namespace knownSecretSession;

// The faithful OpenSession hands out this path and GetSecret's answer names it again; the case
// with session s2 breaks just that match.
const QString kSessao = "/org/freedesktop/secrets/session/s1";
const QString kItem = "/org/freedesktop/secrets/collection/login/1";
// The faithful search compares the whole map with this one, so a request with one attribute more
// or less finds no item.
const QMap<QString, QString> kAtributos{{"server", "Sentinax"}, {"user", "chave"}};

// The list is converted to object paths so that it travels as an array of paths, not of strings;
// an empty list keeps that type too.
QVariant caminhos(const QStringList& lista) {
    QList<QDBusObjectPath> convertidos;
    for (const QString& caminho : lista)
        convertidos.append(QDBusObjectPath(caminho));
    return QVariant::fromValue(convertidos);
}

// The four fields are wrapped in one D-Bus structure: session, IV, encrypted value and content
// type, in that order. Without beginStructure and endStructure they would not form the single
// argument GetSecret returns.
QVariant segredo(const QString& sessao, const QByteArray& vetor, const QByteArray& cifrado) {
    QDBusArgument campos;
    campos.beginStructure();
    campos << QDBusObjectPath(sessao) << vetor << cifrado << QStringLiteral("text/plain");
    campos.endStructure();
    return QVariant::fromValue(campos);
}

// What a Secret Service that holds the known session's secret answers, as it should.
QDBusMessage respostaFiel(const QDBusMessage& chamada) {
    if (chamada.member() == "OpenSession")
        return chamada.createReply({QVariant::fromValue(QDBusVariant(theirPublicKey)),
                                    QVariant::fromValue(QDBusObjectPath(kSessao))});
    if (chamada.member() == "SearchItems") {
        // A map arrives still marshalled as a QDBusArgument, so it has to be cast before it can be
        // compared.
        const auto pedidos = qdbus_cast<QMap<QString, QString>>(chamada.arguments().at(0));
        // The first list holds the unlocked items and the second the locked ones; the faithful
        // answer puts its item in the first.
        return chamada.createReply(
            {caminhos(pedidos == kAtributos ? QStringList{kItem} : QStringList{}), caminhos({})});
    }
    if (chamada.member() == "GetSecret" && chamada.path() == kItem)
        return chamada.createReply({segredo(kSessao, iv, ciphertext)});
    return chamada.createErrorReply("org.freedesktop.DBus.Error.UnknownMethod", chamada.member());
}

// A Secret Service of the test's own on this bus, on a thread and a connection of its own, as a
// keyring is another process: it answers each call as the case says and remembers the sessions
// closed.
class ServicoSecreto : public QDBusVirtualObject {
public:
    // Called on the service's side without a lock, so a test must assign it before it starts the
    // read.
    std::function<QDBusMessage(const QDBusMessage&)> responder = respostaFiel;

    bool fechou(const QString& sessao) {
        std::lock_guard trava(mutex_);
        return fechadas_.contains(sessao);
    }

    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage& chamada, const QDBusConnection& conexao) override {
        // Handled ahead of the responder, so a case that spoils the replies cannot lose the
        // record. Close is called on the session object itself, which is why the call's path
        // identifies the session.
        if (chamada.member() == "Close") {
            std::lock_guard trava(mutex_);
            fechadas_.append(chamada.path());
            conexao.send(chamada.createReply());
            return true;
        }
        conexao.send(responder(chamada));
        // True tells Qt that the message was dealt with; on false Qt would answer with an error of
        // its own.
        return true;
    }

private:
    std::mutex mutex_;
    QStringList fechadas_;
};

struct Resposta {
    const char* caso;
    // The faithful answer changed, or another in its place; nothing: the faithful one.
    std::function<QDBusMessage(const QDBusMessage& chamada)> desvio;
    bool abreSessao; // whether the session was opened, so must be closed
    // Makes a failing case print its description instead of the bytes of the structure.
    friend void PrintTo(const Resposta& resposta, std::ostream* saida) { *saida << resposta.caso; }
};

class ServicoFalso : public ::testing::TestWithParam<Resposta> {
protected:
    ServicoFalso()
        : conexao_(QDBusConnection::connectToBus(QDBusConnection::SessionBus, "servico")) {
        // The object changes threads before it is registered, so no call can reach it while it
        // still belongs to the test's thread.
        servico_.moveToThread(&linha_);
        linha_.start();
        // SubPath also delivers the calls made to paths below this one, which the session and the
        // item need.
        EXPECT_TRUE(conexao_.registerVirtualObject("/org/freedesktop/secrets", &servico_,
                                                   QDBusConnection::SubPath));
        EXPECT_TRUE(conexao_.registerService("org.freedesktop.secrets"));
    }
    ~ServicoFalso() override {
        // The name goes first so that no new caller finds the service. The thread is then stopped
        // and joined before the members go, since destroying a running QThread aborts the program.
        conexao_.unregisterService("org.freedesktop.secrets");
        conexao_.unregisterObject("/org/freedesktop/secrets", QDBusConnection::UnregisterTree);
        QDBusConnection::disconnectFromBus("servico");
        linha_.quit();
        linha_.wait();
    }

    ServicoSecreto servico_;

private:
    QThread linha_;
    QDBusConnection conexao_;
};

// A service that answers as it should is read: the fixture serves what the cases below spoil.
TEST_F(ServicoFalso, AFaithfulServicesSecretIsRead) {
    SecretSessionCipher cifra(ourPrivateKey);

    EXPECT_EQ(readUnlockedSecret(kAtributos, cifra), plaintext);
    // The close may reach the service after the read has returned, so it is waited for.
    EXPECT_TRUE(QTest::qWaitFor([this] { return servico_.fechou(kSessao); }, 10000));
}

class ServicoFalsoDesviado : public ServicoFalso {};

// Any reply that is not what the read expects gives no value at all, never a wrong one, and the
// session the service opened is closed all the same.
TEST_P(ServicoFalsoDesviado, GivesNothingAndClosesTheSession) {
    const Resposta& caso = GetParam();
    servico_.responder = caso.desvio;
    SecretSessionCipher cifra(ourPrivateKey);

    EXPECT_EQ(readUnlockedSecret(kAtributos, cifra), std::nullopt);
    if (caso.abreSessao) {
        EXPECT_TRUE(QTest::qWaitFor([this] { return servico_.fechou(kSessao); }, 10000));
    }
}

// The faithful answer to every call but member's, which gets answer's.
std::function<QDBusMessage(const QDBusMessage&)>
trocar(const QString& membro, std::function<QDBusMessage(const QDBusMessage&)> resposta) {
    // Both values are captured by copy, because the function lives on in the table of cases after
    // trocar returns.
    return [membro, resposta](const QDBusMessage& chamada) {
        return chamada.member() == membro ? resposta(chamada) : respostaFiel(chamada);
    };
}

std::function<QDBusMessage(const QDBusMessage&)> abrirCom(const QVariantList& saida) {
    return trocar("OpenSession",
                  [saida](const QDBusMessage& chamada) { return chamada.createReply(saida); });
}

std::function<QDBusMessage(const QDBusMessage&)>
segredoCom(const QString& sessao, const QByteArray& vetor, const QByteArray& cifrado) {
    return trocar("GetSecret", [=](const QDBusMessage& chamada) {
        return chamada.createReply({segredo(sessao, vetor, cifrado)});
    });
}

QDBusMessage erro(const QDBusMessage& chamada) {
    return chamada.createErrorReply("org.freedesktop.Secret.Error.IsLocked", "trancado");
}

const QVariant kSessaoAberta = QVariant::fromValue(QDBusObjectPath(kSessao));

// Each row spoils one reply. The flag is false only where the reply to OpenSession carries no
// session path; a bad service key still comes with one, so that session must be closed. A public
// key of 1 gives the shared secret 1 whatever the private key is. The IV is a whole 16-byte block,
// so left(15) is one byte short, and a ciphertext without its last byte is no longer a multiple of
// the block size.
INSTANTIATE_TEST_SUITE_P(
    Respostas, ServicoFalsoDesviado,
    ::testing::Values(
        Resposta{"OpenSession refused", trocar("OpenSession", erro), false},
        Resposta{"OpenSession with no session",
                 abrirCom({QVariant::fromValue(QDBusVariant(theirPublicKey))}), false},
        Resposta{"the service's key as text",
                 abrirCom({QVariant::fromValue(QDBusVariant(QString("chave"))), kSessaoAberta}),
                 true},
        Resposta{"the service's key 1",
                 abrirCom({QVariant::fromValue(QDBusVariant(QByteArray(1, '\1'))), kSessaoAberta}),
                 true},
        Resposta{"only a locked item",
                 trocar("SearchItems",
                        [](const QDBusMessage& chamada) {
                            // The item is only in the second list, the locked one.
                            return chamada.createReply({caminhos({}), caminhos({kItem})});
                        }),
                 true},
        Resposta{"one list of items",
                 trocar("SearchItems",
                        [](const QDBusMessage& chamada) {
                            return chamada.createReply({caminhos({kItem})});
                        }),
                 true},
        Resposta{"GetSecret refused", trocar("GetSecret", erro), true},
        Resposta{"a secret with no content type",
                 trocar("GetSecret",
                        [](const QDBusMessage& chamada) {
                            // Session, IV and ciphertext go out as three separate arguments
                            // instead of one structure.
                            return chamada.createReply(
                                {QVariant::fromValue(QDBusObjectPath(kSessao)), iv, ciphertext});
                        }),
                 true},
        Resposta{"another session's secret",
                 segredoCom("/org/freedesktop/secrets/session/s2", iv, ciphertext), true},
        Resposta{"an IV one byte short", segredoCom(kSessao, iv.left(15), ciphertext), true},
        Resposta{"a ciphertext one byte short", segredoCom(kSessao, iv, ciphertext.chopped(1)),
                 true},
        Resposta{"padding that is not PKCS #7", segredoCom(kSessao, iv, paddingBytesThatDiffer),
                 true}),
    [](const auto& info) { return "caso" + std::to_string(info.index); });

} // namespace
