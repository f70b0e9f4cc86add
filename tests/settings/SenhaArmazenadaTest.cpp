#include "settings/SenhaArmazenada.h"
#include "platform/DataProtection.h"
#include "support/Arquivos.h"
#include "support/PastasDeTeste.h"

#include <QTemporaryDir>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const std::string keyFile() {
    return pastaDaChave() + "/chave";
}

TEST(SenhaArmazenada, RoundTripsWithoutStoringThePlainText) {
    const std::string senha = "Açaí&<pass> 1";
    const std::string armazenada = senhaParaArquivo(senha, pastaDaChave());
    EXPECT_EQ(armazenada.rfind("v1:", 0), 0u);
    EXPECT_EQ(armazenada.find(senha), std::string::npos);
    EXPECT_EQ(senhaDoArquivo(armazenada, pastaDaChave()), senha);
    // A fresh nonce each time: equal passwords do not give equal blobs.
    EXPECT_NE(senhaParaArquivo(senha, pastaDaChave()), armazenada);
}

TEST(SenhaArmazenada, TheKeyIsPrivateToTheUser) {
    senhaParaArquivo("x", pastaDaChave());
    struct stat info {};
    ASSERT_EQ(::stat(keyFile().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

// The key is kept in the folder it is given; from a folder without it, what it sealed cannot be
// opened, and is not taken as the password either.
TEST(SenhaArmazenada, TheKeyFileIsKeptInTheFolderGiven) {
    const QTemporaryDir dados;
    const std::string pasta = dados.path().toStdString() + "/Sentinax";
    const std::string outraPasta = dados.path().toStdString() + "/Outra";
    const std::string armazenada = senhaParaArquivo("segredo", pasta);

    EXPECT_TRUE(std::filesystem::is_regular_file(pasta + "/chave"));
    EXPECT_EQ(senhaDoArquivo(armazenada, pasta), "segredo");
    EXPECT_EQ(senhaDoArquivo(armazenada, outraPasta), std::nullopt);
    EXPECT_FALSE(std::filesystem::exists(outraPasta));
}

TEST(SenhaArmazenada, WhatCannotBeUnprotectedIsTakenAsThePassword) {
    const std::string valid = senhaParaArquivo("segredo", pastaDaChave());
    std::string tampered = valid;
    tampered[tampered.size() - 3] = tampered[tampered.size() - 3] == 'A' ? 'B' : 'A';
    const std::string cases[] = {
        "senhaAntiga", "", "v1:", "v1:não é base64!", tampered, "v1:" + std::string(40, 'A')};
    for (const std::string& stored : cases)
        EXPECT_EQ(senhaDoArquivo(stored, pastaDaChave()), stored) << stored;
}

// Here no keyring answers: what its key sealed cannot be opened, and is never the password.
TEST(SenhaArmazenada, WhatTheKeyringsKeySealedIsNeverTakenAsThePassword) {
    const std::string valid = senhaParaArquivo("segredo", pastaDaChave());
    const std::string cases[] = {"v2:", "v2:não é base64!", "v2:" + valid.substr(3),
                                 "v2:" + std::string(40, 'A')};
    for (const std::string& stored : cases) {
        EXPECT_EQ(senhaDoArquivo(stored, pastaDaChave()), std::nullopt) << stored;
        EXPECT_EQ(senhaResselada(stored, pastaDaChave()), std::nullopt) << stored;
    }
    // Without a keyring nothing is sealed again.
    EXPECT_EQ(senhaResselada(valid, pastaDaChave()), std::nullopt);
}

TEST(SenhaArmazenada, AnotherUsersKeyCannotReadIt) {
    const std::string stored = senhaParaArquivo("segredo", pastaDaChave());
    std::filesystem::remove(keyFile());
    const std::string novo = senhaParaArquivo("novo", pastaDaChave());
    EXPECT_EQ(senhaDoArquivo(stored, pastaDaChave()), stored);
    EXPECT_EQ(senhaDoArquivo(novo, pastaDaChave()), "novo");
}

// Only a key file of the user's own counts. Anything else where the key belongs (perhaps put there
// to learn the password) leaves a sealed value unopened, so that it is never sent; the next save
// puts a fresh key of the user's own in its place, never writing through a link.
TEST(SenhaArmazenada, OnlyAKeyFileOfTheUsersOwnIsUsed) {
    const std::string elsewhere = pastasDeTeste().data + "/alheia";
    struct Case {
        const char* name;
        std::function<void()> place; // with the key that sealed the value moved to `elsewhere`
        bool replacedOnSave;
        bool needsSuperuser = false; // to give a file away
    };
    const Case cases[] = {
        {"no key file", [] {}, true},
        {"a link to the key", [&] { std::filesystem::create_symlink(elsewhere, keyFile()); }, true},
        {"the key readable by others",
         [&] {
             std::filesystem::copy_file(elsewhere, keyFile());
             ASSERT_EQ(::chmod(keyFile().c_str(), 0644), 0);
         },
         true},
        {"another user's key",
         [&] {
             std::filesystem::copy_file(elsewhere, keyFile());
             ASSERT_EQ(::chown(keyFile().c_str(), 65534, 65534), 0);
         },
         true, true},
        {"a named pipe", [] { ASSERT_EQ(::mkfifo(keyFile().c_str(), 0600), 0); }, true},
        {"a folder", [] { std::filesystem::create_directory(keyFile()); }, false},
    };
    for (const Case& c : cases) {
        if (c.needsSuperuser && ::geteuid() != 0)
            continue;
        std::filesystem::remove_all(keyFile());
        std::filesystem::remove(elsewhere);
        const std::string stored = senhaParaArquivo("segredo", pastaDaChave());
        std::filesystem::rename(keyFile(), elsewhere);
        const std::string elsewhereBytes = lerArquivo(elsewhere);
        c.place();

        EXPECT_EQ(senhaDoArquivo(stored, pastaDaChave()), std::nullopt) << c.name;
        if (!c.replacedOnSave) {
            EXPECT_THROW(senhaParaArquivo("novo", pastaDaChave()), std::exception) << c.name;
            continue;
        }
        const std::string renewed = senhaParaArquivo("novo", pastaDaChave());
        EXPECT_EQ(senhaDoArquivo(renewed, pastaDaChave()), "novo") << c.name;
        struct stat info {};
        ASSERT_EQ(::lstat(keyFile().c_str(), &info), 0) << c.name;
        EXPECT_TRUE(S_ISREG(info.st_mode)) << c.name;
        EXPECT_EQ(info.st_uid, ::geteuid()) << c.name;
        EXPECT_EQ(info.st_mode & 0777, 0600u) << c.name;
        EXPECT_EQ(lerArquivo(elsewhere), elsewhereBytes) << c.name;
    }
    std::filesystem::remove_all(keyFile());
}

TEST(SenhaArmazenada, ProcessesStartingTogetherAgreeOnOneKey) {
    std::filesystem::remove(keyFile());
    constexpr int children = 6;
    int pipes[children][2];
    for (auto& p : pipes) {
        ASSERT_EQ(::pipe(p), 0);
        if (::fork() == 0) {
            const std::string blob = protectData("mesma", pastaDaChave());
            const auto written = ::write(p[1], blob.data(), blob.size());
            ::_exit(written == static_cast<ssize_t>(blob.size()) ? 0 : 1);
        }
        ::close(p[1]);
    }
    for (auto& p : pipes) {
        std::string blob;
        char buffer[256];
        for (ssize_t n; (n = ::read(p[0], buffer, sizeof buffer)) > 0;)
            blob.append(buffer, static_cast<size_t>(n));
        ::close(p[0]);
        EXPECT_EQ(unprotectData(blob, pastaDaChave()).plain, "mesma");
    }
    while (::wait(nullptr) > 0) {
    }
}

} // namespace
