#pragma once

#include <QByteArray>
#include <array>
#include <memory>
#include <optional>
#include <string>

struct bignum_st;

// Our side of a Secret Service session that carries secrets encrypted: a Diffie-Hellman key pair
// in the second Oakley group (1024-bit MODP, generator 2), the AES-128 key derived from the shared
// secret with HKDF-SHA256 (empty salt, empty info), and the decryption of the secrets the service
// sends (AES-128-CBC, PKCS #7 padding). The private key and the session key are wiped as soon as
// they are no longer needed, and at the latest with the object.
class SecretSessionCipher {
public:
    static constexpr char algorithm[] = "dh-ietf1024-sha256-aes128-cbc-pkcs7";

    // A fresh random key pair.
    SecretSessionCipher();
    // The key pair of a known private exponent (big-endian bytes), to check against known values.
    explicit SecretSessionCipher(const QByteArray& privateKey);
    ~SecretSessionCipher();
    SecretSessionCipher(const SecretSessionCipher&) = delete;
    SecretSessionCipher& operator=(const SecretSessionCipher&) = delete;

    // Ours, big-endian, as long as the prime; empty when no key pair could be made.
    const QByteArray& publicKey() const { return publicKey_; }

    // Derives the session key from the service's public key (big-endian) and forgets the private
    // key. False for a key outside the group's range or when there is no key pair.
    bool agree(const QByteArray& servicePublicKey);

    // A secret's value; nothing before agree, for an IV that is not one block, a length that is
    // not whole blocks, or padding that is not PKCS #7.
    std::optional<std::string> decrypt(const QByteArray& iv, const QByteArray& ciphertext) const;

private:
    struct ClearBignum {
        void operator()(bignum_st* number) const;
    };
    void makeKeyPair(const unsigned char* privateKey, int size);

    std::unique_ptr<bignum_st, ClearBignum> privateKey_;
    QByteArray publicKey_;
    std::array<unsigned char, 16> sessionKey_{};
    bool agreed_ = false;
};
