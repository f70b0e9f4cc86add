#pragma once

#include "platform/Keyring.h"
#include "platform/KeyringKey.h"

#include <QByteArray>
#include <cstddef>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

// A keyring that answers only when the test says so, from a thread of its own as the desktop's
// does. While it lives it takes the desktop's keyring's place, and the process starts again with
// no key resolved.
class ChaveiroDeTeste final : public KeyringService {
public:
    struct Pedido {
        QString nome;
        std::optional<std::string> gravado; // what a write asked to keep; nothing for a read
    };

    ChaveiroDeTeste() {
        forgetKeyringKey();
        useKeyringService(this);
    }
    ~ChaveiroDeTeste() override {
        useKeyringService(nullptr);
        forgetKeyringKey();
    }

    void read(const QString& name, KeyringAnswer answered) override {
        std::lock_guard lock(mutex_);
        pedidos_.push_back({name, std::nullopt});
        respostas_.push_back(std::move(answered));
    }
    void write(const QString& name, const std::string& value, KeyringAnswer answered) override {
        std::lock_guard lock(mutex_);
        pedidos_.push_back({name, value});
        respostas_.push_back(std::move(answered));
    }

    // Answers the oldest call still waiting; false when none waits.
    bool responder(KeyringReply resposta) {
        KeyringAnswer responde;
        {
            std::lock_guard lock(mutex_);
            if (respondidos_ == respostas_.size())
                return false;
            responde = std::move(respostas_[respondidos_++]);
        }
        std::thread([&] { responde(std::move(resposta)); }).join();
        return true;
    }

    std::vector<Pedido> pedidos() const {
        std::lock_guard lock(mutex_);
        return pedidos_;
    }

private:
    mutable std::mutex mutex_;
    std::vector<Pedido> pedidos_;
    std::vector<KeyringAnswer> respostas_;
    std::size_t respondidos_ = 0;
};

// A key as the keyring keeps it: 32 bytes in Base64.
inline KeyringReply chaveGuardada(char byte) {
    return {KeyringReply::Status::Done, QByteArray(32, byte).toBase64().toStdString()};
}
