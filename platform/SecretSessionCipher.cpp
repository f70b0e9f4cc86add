#include "platform/SecretSessionCipher.h"

#include <algorithm>
// AES's block functions: every EVP cipher goes through libcrypto's providers, whose first use
// would cost a start several times what the read itself does.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/aes.h>
#include <openssl/bn.h>
#include <openssl/crypto.h>
#include <sodium.h>
#include <vector>

namespace {

constexpr int primeBytes = 128;
constexpr int blockBytes = 16;
// Far above what a 1024-bit group's strength calls for, and a quarter of a full exponent's cost.
constexpr int privateKeyBits = 256;

using Bignum = std::unique_ptr<BIGNUM, decltype(&BN_free)>;
using BignumContext = std::unique_ptr<BN_CTX, decltype(&BN_CTX_free)>;

Bignum prime() {
    return {BN_get_rfc2409_prime_1024(nullptr), &BN_free};
}

// Big-endian, left-padded with zeros to the prime's length, as the service writes its own.
QByteArray bigEndian(const BIGNUM* number) {
    QByteArray bytes(primeBytes, '\0');
    if (BN_bn2binpad(number, reinterpret_cast<unsigned char*>(bytes.data()), primeBytes) !=
        primeBytes)
        return {};
    return bytes;
}

// Wiped when it goes, whatever the way out.
class SecretBytes {
public:
    explicit SecretBytes(std::size_t size) : bytes_(size) {}
    ~SecretBytes() { OPENSSL_cleanse(bytes_.data(), bytes_.size()); }
    SecretBytes(const SecretBytes&) = delete;
    SecretBytes& operator=(const SecretBytes&) = delete;
    unsigned char* data() { return bytes_.data(); }
    std::size_t size() const { return bytes_.size(); }

private:
    std::vector<unsigned char> bytes_;
};

// HKDF-SHA256 (RFC 5869) with an empty salt and empty info, for one block of output at most.
// libsodium's HMAC spares setting up libcrypto's providers, which costs more than the whole read.
bool hkdfSha256(SecretBytes& secret, unsigned char* key, std::size_t keySize) {
    if (keySize > crypto_auth_hmacsha256_BYTES)
        return false;
    crypto_auth_hmacsha256_state state;
    SecretBytes pseudorandomKey(crypto_auth_hmacsha256_BYTES);
    SecretBytes block(crypto_auth_hmacsha256_BYTES);
    const unsigned char emptySalt = 0;
    const unsigned char counter = 1;
    const bool derived =
        crypto_auth_hmacsha256_init(&state, &emptySalt, 0) == 0 &&
        crypto_auth_hmacsha256_update(&state, secret.data(), secret.size()) == 0 &&
        crypto_auth_hmacsha256_final(&state, pseudorandomKey.data()) == 0 &&
        crypto_auth_hmacsha256_init(&state, pseudorandomKey.data(), pseudorandomKey.size()) == 0 &&
        crypto_auth_hmacsha256_update(&state, &counter, 1) == 0 &&
        crypto_auth_hmacsha256_final(&state, block.data()) == 0;
    sodium_memzero(&state, sizeof state);
    if (derived)
        std::copy_n(block.data(), keySize, key);
    return derived;
}

} // namespace

void SecretSessionCipher::ClearBignum::operator()(bignum_st* number) const {
    BN_clear_free(number);
}

// libsodium's generator rather than libcrypto's, whose first use would cost more than the
// exchange itself.
SecretSessionCipher::SecretSessionCipher() {
    if (sodium_init() < 0)
        return;
    SecretBytes random(privateKeyBits / 8);
    randombytes_buf(random.data(), random.size());
    random.data()[0] |= 0x80;
    makeKeyPair(random.data(), static_cast<int>(random.size()));
}

SecretSessionCipher::SecretSessionCipher(const QByteArray& privateKey) {
    makeKeyPair(reinterpret_cast<const unsigned char*>(privateKey.constData()),
                static_cast<int>(privateKey.size()));
}

SecretSessionCipher::~SecretSessionCipher() {
    OPENSSL_cleanse(sessionKey_.data(), sessionKey_.size());
}

void SecretSessionCipher::makeKeyPair(const unsigned char* privateBytes, int size) {
    std::unique_ptr<bignum_st, ClearBignum> privateKey(BN_secure_new());
    const Bignum p = prime();
    const Bignum generator(BN_new(), &BN_free);
    const Bignum publicKey(BN_new(), &BN_free);
    const BignumContext context(BN_CTX_secure_new(), &BN_CTX_free);
    if (!privateKey || !BN_bin2bn(privateBytes, size, privateKey.get()) || !p || !generator ||
        !publicKey || !context || BN_set_word(generator.get(), 2) != 1 ||
        BN_mod_exp_mont_consttime(publicKey.get(), generator.get(), privateKey.get(), p.get(),
                                  context.get(), nullptr) != 1)
        return;
    publicKey_ = bigEndian(publicKey.get());
    if (!publicKey_.isEmpty())
        privateKey_ = std::move(privateKey);
}

bool SecretSessionCipher::agree(const QByteArray& servicePublicKey) {
    const std::unique_ptr<bignum_st, ClearBignum> privateKey = std::move(privateKey_);
    if (!privateKey || servicePublicKey.isEmpty() || servicePublicKey.size() > primeBytes)
        return false;
    const Bignum p = prime();
    const Bignum theirs(BN_bin2bn(reinterpret_cast<const unsigned char*>(servicePublicKey.data()),
                                  static_cast<int>(servicePublicKey.size()), nullptr),
                        &BN_free);
    const Bignum highest(BN_new(), &BN_free);
    const std::unique_ptr<bignum_st, ClearBignum> shared(BN_secure_new());
    const BignumContext context(BN_CTX_secure_new(), &BN_CTX_free);
    if (!p || !theirs || !highest || !shared || !context || !BN_copy(highest.get(), p.get()) ||
        BN_sub_word(highest.get(), 1) != 1)
        return false;
    // 1 and p - 1 would make the shared secret known to anybody.
    if (BN_cmp(theirs.get(), BN_value_one()) <= 0 || BN_cmp(theirs.get(), highest.get()) >= 0)
        return false;
    SecretBytes secret(primeBytes);
    if (BN_mod_exp_mont_consttime(shared.get(), theirs.get(), privateKey.get(), p.get(),
                                  context.get(), nullptr) != 1 ||
        BN_bn2binpad(shared.get(), secret.data(), primeBytes) != primeBytes ||
        !hkdfSha256(secret, sessionKey_.data(), sessionKey_.size())) {
        OPENSSL_cleanse(sessionKey_.data(), sessionKey_.size());
        return false;
    }
    agreed_ = true;
    return true;
}

std::optional<std::string> SecretSessionCipher::decrypt(const QByteArray& iv,
                                                        const QByteArray& ciphertext) const {
    if (!agreed_ || iv.size() != blockBytes || ciphertext.isEmpty() ||
        ciphertext.size() % blockBytes != 0)
        return std::nullopt;
    AES_KEY schedule;
    unsigned char chain[blockBytes];
    std::copy_n(iv.constData(), blockBytes, chain);
    SecretBytes plain(static_cast<std::size_t>(ciphertext.size()));
    const bool keyed = AES_set_decrypt_key(sessionKey_.data(), 128, &schedule) == 0;
    if (keyed)
        AES_cbc_encrypt(reinterpret_cast<const unsigned char*>(ciphertext.constData()),
                        plain.data(), plain.size(), &schedule, chain, AES_DECRYPT);
    OPENSSL_cleanse(&schedule, sizeof schedule);
    if (!keyed)
        return std::nullopt;
    // PKCS #7: n bytes of value n, 1 to a whole block.
    const unsigned char padding = plain.data()[plain.size() - 1];
    if (padding == 0 || padding > blockBytes)
        return std::nullopt;
    const std::size_t length = plain.size() - padding;
    for (std::size_t i = length; i < plain.size(); ++i)
        if (plain.data()[i] != padding)
            return std::nullopt;
    return std::string(reinterpret_cast<const char*>(plain.data()), length);
}
