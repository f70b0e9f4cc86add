#pragma once

#include <QByteArray>
#include <string>

namespace knownSecretSession {

// A session computed with Python's cryptography package (DH in the second Oakley group, HKDF-SHA256
// with no salt and no info, AES-128-CBC with PKCS #7): the service's exponent was picked so that
// the shared secret starts with a zero byte, which the key derivation must keep.
inline const QByteArray ourPrivateKey = QByteArray::fromHex(
    "5e1ec7ab1e5e1ec7ab1e5e1ec7ab1e5e1ec7ab1e5e1ec7ab1e5e1ec7ab1e5e1ec7ab1e5e1ec7ab1e5e1ec7ab1e5e1e"
    "c7ab1e5e1ec7ab1e5e1ec7ab1e");
inline const QByteArray ourPublicKey =
    QByteArray::fromHex("8b053a7bd7c0953087b57732de7d734e08bfcf66f1e201fc7b17401c915996f7712ef9d1aa"
                        "067bfd98e9611947719413"
                        "1dabc51a35e23e2ce07d17bece302cff8e55085d0f9a2cadb39340ba71b7c514f8d226c911"
                        "c07800f20968d285b573fa"
                        "f1f8b92463aa8230472a818dbbf93644f265209f4d68b8eb66ff3dc045e25870");
inline const QByteArray theirPublicKey =
    QByteArray::fromHex("a94ef88cfb14a7689a769904109c1311377850a443d8e48075aa4832e105f3d07af21595ba"
                        "98e99268d104a0b1fbd741"
                        "f705f1aeb1c3d0ae7af7a1bf3f234f935b7cda116796e431f6fdbf6e78fc6c9d15a4af6b82"
                        "139d8c344e525ae36ce660"
                        "e85fbbf6f30d898b364ef32f6eed4ebaaecd244aa61144e1a1f7ee480e74158f");
inline const QByteArray iv = QByteArray::fromHex("000102030405060708090a0b0c0d0e0f");
inline const QByteArray ciphertext =
    QByteArray::fromHex("b34aca8194b399b2a4d4e23fb93c61de361f383bd012c3ec9f2aa6d2dfc1cfbbbee4fe4188"
                        "43009cb6ac3a34381f6526");
inline const std::string plaintext = "S3Nh4VAx/1AQ3Lrbm6YWl1f0w2h6m1aD0v5ZyO7nqIk=";

// One block that decrypts, under the session's key and IV, to padding that is not PKCS #7: a last
// byte of 0x11, more than a block, and a last pair 03 02.
inline const QByteArray paddingLongerThanABlock =
    QByteArray::fromHex("bed7356a7eb85f44db6b5b2474d60dbf");
inline const QByteArray paddingBytesThatDiffer =
    QByteArray::fromHex("7b36e099b40483a292efcf69ca0081dc");

// The second Oakley group's prime.
inline const QByteArray prime =
    QByteArray::fromHex("FFFFFFFFFFFFFFFFC90FDAA22168C234C4C6628B80DC1CD129024E088A67CC74020BBEA63B"
                        "139B22514A08798E3404DD"
                        "EF9519B3CD3A431B302B0A6DF25F14374FE1356D6D51C245E485B576625E7EC6F44C42E9A6"
                        "37ED6B0BFF5CB6F406B7ED"
                        "EE386BFB5A899FA5AE9F24117C4B1FE649286651ECE65381FFFFFFFFFFFFFFFF");

} // namespace knownSecretSession
