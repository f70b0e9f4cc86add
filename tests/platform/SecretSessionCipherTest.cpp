/*
 * Checks the key exchange and decryption of SecretSessionCipher with a session whose keys, IV,
 * ciphertext and plaintext are known beforehand. A cipher is built from a private key, agree takes
 * the other side's public key, and only then can decrypt give a value. The two parameterized
 * suites feed it bad public keys and malformed secrets, for which the answers must be false and
 * nullopt.
 */
#include "platform/SecretSessionCipher.h"
#include "support/KnownSecretSession.h"

#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>

namespace {

using namespace knownSecretSession;

// Lowers only the last byte, which equals subtracting one for a prime that ends in 0xff, as no
// borrow is needed.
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

    // The public key has a fixed width: a number that happens to start with zero bytes must keep
    // them, or the size would vary from run to run.
    EXPECT_EQ(first.publicKey().size(), prime.size());
    EXPECT_EQ(second.publicKey().size(), prime.size());
    EXPECT_NE(first.publicKey(), second.publicKey());
}

// PrintTo lets a failure show the name of the case instead of a dump of its bytes.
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
    // The refused key must not leave a usable session behind.
    EXPECT_EQ(cipher.decrypt(iv, ciphertext), std::nullopt);
}

// Zero and p always lead to the shared value 0, one leads to 1, and p - 1 leads to 1 or p - 1,
// whatever the private key. The padded one has 128 bytes, so its value must be judged and not its
// length. The last case is the valid key behind an extra zero byte, refused for its length alone.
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

    // Even the same valid key is refused a second time, and the refusal leaves the first agreement
    // working.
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

// The first five cases have a wrong size: an IV other than 16 bytes, or a ciphertext that is empty
// or not made of whole blocks. The last two have a valid IV and can be told apart from a good
// secret only by the padding found after decryption.
INSTANTIATE_TEST_SUITE_P(
    Secrets, SecretSessionCipherRejects,
    ::testing::Values(Secret{"IV one byte short", iv.left(15), ciphertext},
                      Secret{"IV one byte long", iv + QByteArray(1, '\0'), ciphertext},
                      Secret{"no IV", {}, ciphertext}, Secret{"no ciphertext", iv, {}},
                      Secret{"ciphertext not whole blocks", iv,
                             ciphertext.left(ciphertext.size() - 1)},
                      Secret{"padding longer than a block", iv, paddingLongerThanABlock},
                      Secret{"padding bytes that differ", iv, paddingBytesThatDiffer}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

} // namespace
