#include "platform/SecretSessionCipher.h"

#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>

namespace {

// A session computed with Python's cryptography package (DH in the second Oakley group, HKDF-SHA256
// with no salt and no info, AES-128-CBC with PKCS #7): the service's exponent was picked so that
// the shared secret starts with a zero byte, which the key derivation must keep.
const QByteArray ourPrivateKey = QByteArray::fromHex(
    "5e1ec7ab1e5e1ec7ab1e5e1ec7ab1e5e1ec7ab1e5e1ec7ab1e5e1ec7ab1e5e1ec7ab1e5e1ec7ab1e5e1ec7ab1e5e1e"
    "c7ab1e5e1ec7ab1e5e1ec7ab1e");
const QByteArray ourPublicKey =
    QByteArray::fromHex("8b053a7bd7c0953087b57732de7d734e08bfcf66f1e201fc7b17401c915996f7712ef9d1aa"
                        "067bfd98e9611947719413"
                        "1dabc51a35e23e2ce07d17bece302cff8e55085d0f9a2cadb39340ba71b7c514f8d226c911"
                        "c07800f20968d285b573fa"
                        "f1f8b92463aa8230472a818dbbf93644f265209f4d68b8eb66ff3dc045e25870");
const QByteArray theirPublicKey =
    QByteArray::fromHex("a94ef88cfb14a7689a769904109c1311377850a443d8e48075aa4832e105f3d07af21595ba"
                        "98e99268d104a0b1fbd741"
                        "f705f1aeb1c3d0ae7af7a1bf3f234f935b7cda116796e431f6fdbf6e78fc6c9d15a4af6b82"
                        "139d8c344e525ae36ce660"
                        "e85fbbf6f30d898b364ef32f6eed4ebaaecd244aa61144e1a1f7ee480e74158f");
const QByteArray iv = QByteArray::fromHex("000102030405060708090a0b0c0d0e0f");
const QByteArray ciphertext =
    QByteArray::fromHex("b34aca8194b399b2a4d4e23fb93c61de361f383bd012c3ec9f2aa6d2dfc1cfbbbee4fe4188"
                        "43009cb6ac3a34381f6526");
const std::string plaintext = "S3Nh4VAx/1AQ3Lrbm6YWl1f0w2h6m1aD0v5ZyO7nqIk=";

const QByteArray prime =
    QByteArray::fromHex("FFFFFFFFFFFFFFFFC90FDAA22168C234C4C6628B80DC1CD129024E088A67CC74020BBEA63B"
                        "139B22514A08798E3404DD"
                        "EF9519B3CD3A431B302B0A6DF25F14374FE1356D6D51C245E485B576625E7EC6F44C42E9A6"
                        "37ED6B0BFF5CB6F406B7ED"
                        "EE386BFB5A899FA5AE9F24117C4B1FE649286651ECE65381FFFFFFFFFFFFFFFF");

QByteArray primeMinusOne() {
    QByteArray value = prime;
    value[value.size() - 1] = static_cast<char>(0xfe);
    return value;
}

TEST(SecretSessionCipher, DecryptsASecretOfAKnownSession) {
    SecretSessionCipher cipher(ourPrivateKey);
    EXPECT_EQ(cipher.publicKey().toHex(), ourPublicKey.toHex());
    ASSERT_TRUE(cipher.agree(theirPublicKey));

    EXPECT_EQ(cipher.decrypt(iv, ciphertext), plaintext);
}

TEST(SecretSessionCipher, AFreshKeyPairIsRandomAndAsLongAsThePrime) {
    const SecretSessionCipher first;
    const SecretSessionCipher second;

    EXPECT_EQ(first.publicKey().size(), prime.size());
    EXPECT_EQ(second.publicKey().size(), prime.size());
    EXPECT_NE(first.publicKey(), second.publicKey());
}

struct Exchange {
    const char* name;
    QByteArray theirKey;
    friend void PrintTo(const Exchange& exchange, std::ostream* out) { *out << exchange.name; }
};

class SecretSessionCipherRefuses : public ::testing::TestWithParam<Exchange> {};

// A key that is none of the group's would give a session key an eavesdropper knows, or none: the
// exchange fails, and nothing can be decrypted.
TEST_P(SecretSessionCipherRefuses, AServiceKeyOutsideTheGroup) {
    SecretSessionCipher cipher(ourPrivateKey);

    EXPECT_FALSE(cipher.agree(GetParam().theirKey));
    EXPECT_EQ(cipher.decrypt(iv, ciphertext), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, SecretSessionCipherRefuses,
    ::testing::Values(Exchange{"empty", {}}, Exchange{"zero", QByteArray(1, '\0')},
                      Exchange{"one", QByteArray(1, '\1')},
                      Exchange{"one, padded", QByteArray(127, '\0') + QByteArray(1, '\1')},
                      Exchange{"p - 1", primeMinusOne()}, Exchange{"p", prime},
                      Exchange{"longer than the prime", QByteArray(1, '\0') + theirPublicKey}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(SecretSessionCipher, TheExchangeIsMadeOnceAndTheSecretNotDecryptedBefore) {
    SecretSessionCipher cipher(ourPrivateKey);
    EXPECT_EQ(cipher.decrypt(iv, ciphertext), std::nullopt);
    ASSERT_TRUE(cipher.agree(theirPublicKey));

    EXPECT_FALSE(cipher.agree(theirPublicKey));
    EXPECT_EQ(cipher.decrypt(iv, ciphertext), plaintext);
}

struct Secret {
    const char* name;
    QByteArray iv;
    QByteArray ciphertext;
    friend void PrintTo(const Secret& secret, std::ostream* out) { *out << secret.name; }
};

class SecretSessionCipherRejects : public ::testing::TestWithParam<Secret> {};

// A malformed secret gives no value at all, never a wrong one.
TEST_P(SecretSessionCipherRejects, AMalformedSecret) {
    SecretSessionCipher cipher(ourPrivateKey);
    ASSERT_TRUE(cipher.agree(theirPublicKey));

    EXPECT_EQ(cipher.decrypt(GetParam().iv, GetParam().ciphertext), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(
    Secrets, SecretSessionCipherRejects,
    ::testing::Values(Secret{"IV one byte short", iv.left(15), ciphertext},
                      Secret{"IV one byte long", iv + QByteArray(1, '\0'), ciphertext},
                      Secret{"no IV", {}, ciphertext}, Secret{"no ciphertext", iv, {}},
                      Secret{"ciphertext not whole blocks", iv,
                             ciphertext.left(ciphertext.size() - 1)},
                      // One block whose last byte, 0x11, is more than a block of padding.
                      Secret{"padding longer than a block", iv,
                             QByteArray::fromHex("bed7356a7eb85f44db6b5b2474d60dbf")},
                      // One block ending in 03 02: the bytes before the last are not all its value.
                      Secret{"padding bytes that differ", iv,
                             QByteArray::fromHex("7b36e099b40483a292efcf69ca0081dc")}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

} // namespace
