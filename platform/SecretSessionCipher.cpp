#include "platform/SecretSessionCipher.h"

#include <openssl/bn.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/kdf.h>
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

bool hkdfSha256(SecretBytes& secret, unsigned char* key, std::size_t keySize) {
    const std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> context(
        EVP_PKEY_CTX_new_id(EVP_PKEY_HKDF, nullptr), &EVP_PKEY_CTX_free);
    // No salt is the same as the empty salt: both key HMAC with zeros.
    return context && EVP_PKEY_derive_init(context.get()) > 0 &&
           EVP_PKEY_CTX_set_hkdf_md(context.get(), EVP_sha256()) > 0 &&
           EVP_PKEY_CTX_set1_hkdf_key(context.get(), secret.data(),
                                      static_cast<int>(secret.size())) > 0 &&
           EVP_PKEY_derive(context.get(), key, &keySize) > 0 && keySize == 16;
}

} // namespace

void SecretSessionCipher::ClearBignum::operator()(bignum_st* number) const {
    BN_clear_free(number);
}

SecretSessionCipher::SecretSessionCipher() {
    std::unique_ptr<bignum_st, ClearBignum> privateKey(BN_secure_new());
    if (privateKey &&
        BN_priv_rand(privateKey.get(), privateKeyBits, BN_RAND_TOP_ONE, BN_RAND_BOTTOM_ANY) == 1)
        makeKeyPair(std::move(privateKey));
}

SecretSessionCipher::SecretSessionCipher(const QByteArray& privateKey) {
    std::unique_ptr<bignum_st, ClearBignum> number(
        BN_bin2bn(reinterpret_cast<const unsigned char*>(privateKey.constData()),
                  static_cast<int>(privateKey.size()), nullptr));
    if (number)
        makeKeyPair(std::move(number));
}

SecretSessionCipher::~SecretSessionCipher() {
    OPENSSL_cleanse(sessionKey_.data(), sessionKey_.size());
}

void SecretSessionCipher::makeKeyPair(std::unique_ptr<bignum_st, ClearBignum> privateKey) {
    const Bignum p = prime();
    const Bignum generator(BN_new(), &BN_free);
    const Bignum publicKey(BN_new(), &BN_free);
    const BignumContext context(BN_CTX_secure_new(), &BN_CTX_free);
    if (!p || !generator || !publicKey || !context || BN_set_word(generator.get(), 2) != 1 ||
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
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(
        EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    SecretBytes plain(static_cast<std::size_t>(ciphertext.size()) + blockBytes);
    int written = 0;
    int last = 0;
    if (!context ||
        EVP_DecryptInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, sessionKey_.data(),
                           reinterpret_cast<const unsigned char*>(iv.constData())) != 1 ||
        EVP_DecryptUpdate(context.get(), plain.data(), &written,
                          reinterpret_cast<const unsigned char*>(ciphertext.constData()),
                          static_cast<int>(ciphertext.size())) != 1 ||
        EVP_DecryptFinal_ex(context.get(), plain.data() + written, &last) != 1)
        return std::nullopt;
    return std::string(reinterpret_cast<const char*>(plain.data()),
                       static_cast<std::size_t>(written + last));
}
